// The numbered values that are fixed when the cash-desk program is built.
#pragma once

#include <QString>

#include <map>

namespace pos {

enum class ResourceConfig {
  DataAccessFile = 101,
  Plim = 103,
  Terminal = 104,      ///< unless the file ZVKm says otherwise
  ReserveTable = 107,  ///< likewise
  QuantityFormat = 108,
  WeighedPrefix = 110,      ///< the default of the shop's setting
  WeighedCodeDigits = 111,  ///< likewise
  CardPrefix = 112,         ///< likewise
  PasswordCardPrefix = 113,
  ScalesPort = 126,
  CardPayKind = 127,  ///< 0 offers no card payment
  LabelScales = 132,
  CashDrawer = 133,
  PriceLock = 134,
  AnnulmentLog = 135,
  Place = 140,
  BonusReceiver = 141,
};

class BuiltInConfig {
 public:
  /// The standard build's values, except for those in `changes`: "103=0,140=Shop".
  explicit BuiltInConfig(const QString& changes = {});

  const QString& Text(ResourceConfig id) const { return values_.at(id); }
  /// 0 unless the value is a whole number.
  int Number(ResourceConfig id) const;
  /// The switches that only 1 turns on.
  bool IsOn(ResourceConfig id) const { return Number(id) == 1; }
  /// How many decimals the grids give a quantity.
  int QuantityDecimals() const;

 private:
  std::map<ResourceConfig, QString> values_;
};

}  // namespace pos
