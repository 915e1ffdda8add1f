// The places where goods are made or poured, and the names that the shop has given to its kitchens.
#pragma once

#include <QString>

#include <array>

#include "common/shop_settings.h"

namespace backoffice {

/// PROD.N5: 0 is the bar, k a kitchen, 10k + w its workshop w.
inline constexpr int kBar = 0;
/// In the order of the reports.
inline constexpr int kKitchenLocals[] = {1, 11, 12, 13, 2, 21, 22, 23, 3, 31, 32, 33};

struct KitchenNames {
  static constexpr int kKitchens = 3;
  static constexpr int kWorkshops = 3;

  KitchenNames() = default;
  /// The stored names, padded with blanks; those of a kitchen that has none are empty.
  explicit KitchenNames(const common::ShopSettings& settings);

  /// Kitchens count from 1; workshop 0 is the kitchen itself.
  QString& At(int kitchen, int workshop) { return names_.at(Index(kitchen, workshop)); }
  const QString& At(int kitchen, int workshop) const { return names_.at(Index(kitchen, workshop)); }

  /// What the reports call a localisation.
  QString Label(int local) const;

  /// Pads the names of each kitchen that has any text at all, and fills its gaps with the usual names.
  void Complete();
  /// Stores all completed names, cut to their widths, or none.
  void Save(db::Connection& db) const;

 private:
  static size_t Index(int kitchen, int workshop) {
    const int index = 4 * workshop + kitchen;
    return static_cast<size_t>(index);
  }
  bool Unnamed(int kitchen) const;

  std::array<QString, 16> names_;
};

}  // namespace backoffice
