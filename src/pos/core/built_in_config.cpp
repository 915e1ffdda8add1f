/*
 * Fills a map with the standard values and then overwrites those named in the change list. Numbers
 * and switches are kept as text and parsed at each reading.
 */
#include "pos/core/built_in_config.h"

#include <QStringList>

#include "platform/values/number_text.h"

namespace pos {
namespace {

using enum ResourceConfig;

// Each ResourceConfig needs a row here: Text() looks it up with at(), which throws for an id that
// is absent, and the constructor refuses to change it.
constexpr struct {
  ResourceConfig id;
  const char* value;
  const char* description;
} kStandard[] = {
    {DataAccessFile, "C:\\DORVANO.udl", "Путь к базе данных"},
    {Plim, "1", "Plim версия "},
    {Terminal, "1", "№ терминала: Таблица хранения чека"},
    {ReserveTable, "2", "Таблица хранения резервного чека"},
    {QuantityFormat, "0.000", "Точность количества товара"},
    {WeighedPrefix, "23", "Префикс Штрих-кода весов.товара"},
    {WeighedCodeDigits, "5", "Формат кода в штрих-коде вес.товара"},
    {CardPrefix, "20", "Префикс Штрих-кода Дисконтн.карты"},
    {PasswordCardPrefix, "98", "Префикс Штрих-кода карточки-пароля"},
    {ScalesPort, "1", "№ СОМпорта ВесовНаТерминале"},
    {CardPayKind, "1", "Банк.Терминал (0-откл,1-п/авт)"},
    {LabelScales, "1", "Показать выгрузку на весы (0-нет,1-да)"},
    {CashDrawer, "1", "Денежный ящик ФП (0-нет,1-да)"},
    {PriceLock, "1", "Блокировка изменения цены (0-нет,1-да) !авто!"},
    {AnnulmentLog, "1", "Таблица слежения (0-нет,1-да)"},
    {Place, "ZVK", "Место установки"},
    {BonusReceiver, "localhost/bots/dscnt/recvr.php", "Ресивер Telegram-BOTa (бонус-карты)"},
};

}  // namespace

BuiltInConfig::BuiltInConfig(const QString& changes) {
  for (const auto& entry : kStandard) values_[entry.id] = entry.value;
  // Commas separate the changes, so a value cannot contain one; empty parts are skipped.
  for (const QString& change : changes.split(',', Qt::SkipEmptyParts)) {
    // A part that does not start with a number gives id 0, which has no row, and so ends in the
    // error below.
    const auto value = values_.find(static_cast<ResourceConfig>(change.section('=', 0, 0).toInt()));
    if (value == values_.end()) throw Error("Нет такого встроенного значения: " + change);
    // Everything after the first equals sign is the value: "140=a=b" stores "a=b", and "140" alone
    // stores an empty text.
    value->second = change.section('=', 1);
  }
}

int BuiltInConfig::Number(ResourceConfig id) const { return ParseInteger(Text(id)).value_or(0); }

int BuiltInConfig::QuantityDecimals() const {
  // Counts the characters after the point: "0.000" gives 3, and "0" gives 0.
  return static_cast<int>(Text(QuantityFormat).section('.', 1).size());
}

}  // namespace pos
