/*
 * Cuts the one stored string of each kitchen into its own name and those of its three workshops,
 * and joins them again for storing. No separators are stored, so reading, padding and cutting must
 * all use NameWidth: 14 + 3 * 12 = 50 characters for a kitchen. Save cuts names but does not pad
 * them, so Complete has to run first, or a short name would pull the later ones out of their
 * places.
 */
#include "backoffice/reports/kitchen_names.h"

#include <algorithm>

#include "platform/values/code_pages.h"
#include "platform/values/text.h"

namespace backoffice {
namespace {

/// A kitchen's setting is its four names side by side, each as wide as this.
int NameWidth(int workshop) { return workshop == 0 ? 14 : 12; }

// Kitchens count from 1, the array of settings from 0.
common::Setting SettingOf(int kitchen) { return common::setting::kKitchenNames[kitchen - 1]; }

QString UsualName(int kitchen, int workshop, const char* beforeWorkshop) {
  const QString name = "Кухня" + QString::number(kitchen);
  return workshop == 0 ? name : name + beforeWorkshop + QString::number(workshop);
}

QString WithoutLeadingBlanks(const QString& text) {
  return text.mid(std::ranges::find_if(text, [](QChar c) { return c != ' '; }) - text.begin());
}

}  // namespace

KitchenNames::KitchenNames(const common::ShopSettings& settings) {
  for (int kitchen = 1; kitchen <= kKitchens; ++kitchen) {
    // Skipping a null setting leaves the names empty, as Unnamed expects. Padding would turn them
    // into blanks, which count as names.
    if (settings.IsNull(SettingOf(kitchen))) continue;
    QString stored = settings.Text(SettingOf(kitchen));
    for (int workshop = 0; workshop <= kWorkshops; ++workshop) {
      const int width = NameWidth(workshop);
      At(kitchen, workshop) = PadRight(stored.left(width), width);
      stored.remove(0, width);
    }
  }
}

QString KitchenNames::Label(int local) const {
  if (local == kBar) return "Бар";
  // One digit is a kitchen, two are a kitchen and its workshop: 2 gives kitchen 2 and workshop 0,
  // 23 gives kitchen 2 and workshop 3.
  const int kitchen = local < 10 ? local : local / 10;
  const int workshop = local < 10 ? 0 : local % 10;
  const QString& name = At(kitchen, workshop);
  return name.isEmpty() ? UsualName(kitchen, workshop, "-") : name;
}

void KitchenNames::Complete() {
  for (int kitchen = 1; kitchen <= kKitchens; ++kitchen) {
    if (Unnamed(kitchen)) continue;
    for (int workshop = 0; workshop <= kWorkshops; ++workshop) {
      // A name of blanks alone becomes empty here and so gets the usual one: workshop 3 of kitchen
      // 2 becomes "Кухня2 Цех3", 11 characters padded to 12.
      const QString name = WithoutLeadingBlanks(At(kitchen, workshop));
      At(kitchen, workshop) =
          PadRight(name.isEmpty() ? UsualName(kitchen, workshop, " Цех") : name, NameWidth(workshop));
    }
  }
}

void KitchenNames::Save(db::Connection& db) const {
  db::Transaction transaction(db);
  for (int kitchen = 1; kitchen <= kKitchens; ++kitchen) {
    QString stored;
    for (int workshop = 0; workshop <= kWorkshops; ++workshop)
      stored += Storable(At(kitchen, workshop)).left(NameWidth(workshop));
    // A kitchen without names is stored as null rather than as an empty string, so that the
    // constructor finds it unnamed again.
    common::WriteSetting(db, SettingOf(kitchen), Unnamed(kitchen) ? db::Value() : db::Value(stored));
  }
  transaction.Commit();
}

bool KitchenNames::Unnamed(int kitchen) const {
  for (int workshop = 0; workshop <= kWorkshops; ++workshop) {
    if (!At(kitchen, workshop).isEmpty()) return false;
  }
  return true;
}

}  // namespace backoffice
