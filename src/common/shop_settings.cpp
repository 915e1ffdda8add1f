/*
 * Reads settings from a copy of CONST held in memory, while WriteSetting goes straight to the
 * database and leaves a copy already read unchanged.
 */
#include "common/shop_settings.h"

#include <algorithm>

#include "platform/values/number_text.h"

namespace common {

std::optional<Decimal> ShopSettings::Number(Setting setting) const { return ParseNumber(Text(setting)); }

std::optional<int> ShopSettings::Integer(Setting setting) const { return ParseInteger(Text(setting)); }

int ShopSettings::ShiftHour() const {
  const int hour = Integer(setting::kShiftHour).value_or(0);
  // A stored 7 gives 7; 24, -1 or text gives 0.
  return hour >= 0 && hour <= 23 ? hour : 0;
}

db::Field ShopSettings::Find(Setting setting) const {
  const auto& columns = rows_.Columns();
  const auto column = std::ranges::find(columns, QLatin1String(setting.field), &db::Recordset::Column::name);
  // SELECT * keeps the table's column order, so COD must be the first column of CONST.
  const auto row = std::ranges::find(rows_, setting.row, [](db::Row r) { return r[0].Int(); });
  if (column == columns.end() || row == rows_.end()) return {};
  return (*row)[static_cast<int>(column - columns.begin())];
}

void WriteSetting(db::Connection& db, Setting setting, const db::Value& value) {
  // A placeholder cannot stand for a column name, so the field goes into the text.
  if (db.Execute(QString("UPDATE CONST SET %1=? WHERE COD=?").arg(setting.field), {value, setting.row}) ==
      0) {
    throw db::Error(QString("В таблице CONST нет строки %1").arg(setting.row));
  }
}

}  // namespace common
