/*
 * Lists the goods for the label scales and keeps the scales' model, option and address. Model and
 * option share one setting as two digits, the model first. Reading replaces unusable values with
 * defaults, whereas saving refuses them before anything is written.
 */
#include "pos/admin/label_scales.h"

#include <QStringList>

#include "common/shop_settings.h"
#include "platform/values/number_text.h"

namespace pos {
namespace {

namespace setting = common::setting;

bool IsAddress(const QString& text) {
  const QStringList parts = text.split('.');
  if (parts.size() != 4) return false;
  for (const QString& part : parts) {
    const std::optional<int> number = part.size() <= 3 ? ParseInteger(part) : std::nullopt;
    if (!number || *number < 0 || *number > 0xFF || !part.front().isDigit()) return false;
  }
  return true;
}

}  // namespace

db::Recordset WeighedGoods(db::Connection& db) {
  return db.Query("SELECT N4,COD,NAME,PRISE/100 FROM TOVAR WHERE COD1=1 AND N4>0 ORDER BY N4,COD");
}

LabelScalesSetup ReadLabelScalesSetup(db::Connection& db) {
  const common::ShopSettings shop(db);
  LabelScalesSetup setup;
  const QString model = shop.Text(setting::kLabelScalesModel);
  // "36" gives model 3 with option 6. A model outside 1 to 6 becomes 1, so "70" is read as model 1
  // with option 0.
  const int first = ParseInteger(model.left(1)).value_or(1);
  setup.model = first >= 1 && first <= kLastLabelScalesModel ? first : 1;
  setup.option = ParseInteger(model.mid(1, 1)).value_or(0);
  if (const QString address = shop.Text(setting::kLabelScalesAddress); IsAddress(address))
    setup.address = address;
  return setup;
}

void SaveLabelScalesSetup(db::Connection& db, const LabelScalesSetup& setup) {
  // The option has to be a single digit because reading takes just one character for it.
  if (setup.model < 1 || setup.model > kLastLabelScalesModel || setup.option < 0 || setup.option > 9)
    throw OutOfRange();
  if (!IsAddress(setup.address)) throw Error("Введите IP-адрес весов, например 192.168.0.202");
  db::Transaction transaction(db);
  common::WriteSetting(db, setting::kLabelScalesModel, QString("%1%2").arg(setup.model).arg(setup.option));
  common::WriteSetting(db, setting::kLabelScalesAddress, setup.address);
  transaction.Commit();
}

}  // namespace pos
