/*
 * Writes the rows of a journal view to a CSV report: a title line, a blank line, the column names,
 * one line for each row read and, where given, a closing total. The exported functions differ only
 * in the Layout that they fill in; Export does the writing and takes each line's cells from Cells.
 * For the sold lines, NamingOf first derives the file prefix and the title from the filter. The
 * report comes back unfinished, so the caller still has to finish it.
 */
#include "backoffice/journal/sales_export.h"

#include "platform/forms/data_grid.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"

namespace backoffice {
namespace {

struct Layout {
  QString prefix;
  QStringList title;
  // The number of names split at the semicolons is the column count, so columns after them stay
  // out of the file. The 12 names of the sold lines leave out the last two that the query selects.
  QString header;                ///< as many of the view's columns are written as it names
  std::map<int, int> decimals;   ///< by column; other numbers keep the decimals that they have
  bool omitsLastIfNull = false;  ///< the cell together with its separator
  std::optional<Decimal> total;
};

// A null cell goes to FormatField even in a column with fixed decimals, so that Number() is not
// asked for a value that is not there.
QStringList Cells(const PagedRows& rows, db::Row row, int columns, const Layout& layout) {
  QStringList cells;
  for (int column = 0; column < columns; ++column) {
    const auto decimals = layout.decimals.find(column);
    cells << (decimals == layout.decimals.end() || row[column].IsNull()
                  ? forms::FormatField(row[column], rows.KindOf(column), std::nullopt)
                  : FormatNumber(row[column].Number(), decimals->second));
  }
  // An order with no paid cash row has a null last column, so its line ends after 12 cells,
  // without a trailing separator.
  if (layout.omitsLastIfNull && row[columns - 1].IsNull()) cells.removeLast();
  return cells;
}

WrittenReport Export(Office& office, const QString& folder, PagedRows& rows, const Layout& layout) {
  // Leaves before the report object exists, so an empty view creates none and the caller gets
  // null.
  if (rows.Count() == 0) return nullptr;
  const QStringList header = layout.header.split(';');
  auto file = std::make_unique<common::CsvReport>(office.machine, folder, layout.prefix);
  file->Line(layout.title);
  file->Line();
  file->Line(header);
  for (int index = 0; index < rows.Count(); ++index) {
    // A position that yields no row is skipped, so the file may hold fewer lines than Count().
    if (const std::optional<db::Row> row = rows.At(index))
      file->Line(Cells(rows, *row, static_cast<int>(header.size()), layout));
  }
  if (layout.total) {
    file->Line();
    // Four empty cells put the label in the fifth column and the amount in the sixth, under the
    // sums of the sold lines.
    file->Line({"", "", "", "", "ИТОГО:", FormatNumber(*layout.total)});
  }
  return file;
}

QString ExciseSuffix(ExciseFilter excise) {
  return excise == ExciseFilter::Alcohol    ? " (Алкоголь)"
         : excise == ExciseFilter::NoExcise ? " (не Акциз)"
                                            : "";
}

QString ReceiptTitle(PagedRows& lines) {
  const std::optional<db::Row> first = lines.Count() > 0 ? lines.At(0) : std::nullopt;
  // NamingOf runs before Export has checked for rows, so an empty view must be survived here; its
  // empty title is never written.
  if (!first) return {};
  return "КОПИЯ ЧЕКА(ЗАКАЗА) № " + (*first)[sold_line::Num].Text() + Blanks(8) +
         FormatDateTime((*first)[sold_line::DateTime].DateTime()) + Blanks(3) +
         (*first)[sold_line::Ter].Text();
}

struct Naming {
  QString key;  ///< as it stands in the file's name
  QString title;
};

// A terminal filter with number 5 and no shift gives the key Term and the title "ПРОДАЖИ ПО
// ТЕРМИНАЛУ №5 ЗА весь период".
Naming NamingOf(Office& office, PagedRows& lines, const SalesFilter& filter) {
  const QString number = QString::number(filter.number);
  const QString period = " ЗА " + PeriodText(filter.shift);
  switch (filter.key) {
    case GridKey::Data: return {"Data", "ПРОДАЖИ ТОВАРА" + period + ExciseSuffix(filter.excise)};
    case GridKey::Term: return {"Term", "ПРОДАЖИ ПО ТЕРМИНАЛУ №" + number + period};
    case GridKey::Chek: return {"Chek", ReceiptTitle(lines)};
    case GridKey::Kod: return {"Kod", "ПРОДАЖИ ТОВАРА (КОД=" + number + ")" + period};
    case GridKey::NeOpl: return {"NeOpl", "НЕОПЛАЧЕННЫЕ ЗАКАЗЫ" + period};
    case GridKey::Fisk: return {"Fisk", "ОПЛАЧЕННЫЕ ПО КАССЕ ЗАКАЗЫ" + period};
    case GridKey::Ofc: return {"Ofc", "ПРОДАЖИ ПО КОДУ ОФИЦИАНТА №" + number + period};
    case GridKey::DKart: return {"DKart", "ПРОДАЖИ ПО ДИСКОНТНОЙ КАРТЕ №" + number + period};
    // Leaves the switch for the return below it, so that only this key pays for the query of the
    // first sale's time.
    case GridKey::All: break;
  }
  return {"ALL", "ТАБЛИЦА ПРОДАЖ ЗА ПЕРИОД: с " + FormatDateTime(ReadFirstSaleTime(office.db)) + " по " +
                     FormatDateTime(office.machine.clock.Now()) + ExciseSuffix(filter.excise)};
}

}  // namespace

WrittenReport ExportProdCSV(Office& office, const QString& folder, PagedRows& lines,
                            const SalesFilter& filter, const std::optional<Decimal>& total) {
  const Naming naming = NamingOf(office, lines, filter);
  return Export(
      office, folder, lines,
      {.prefix = "Prod" + naming.key + '_',
       .title = {"", naming.title},
       // The last cell is the fiscal mark, not the order's status.
       .header = "Код;Наименование;Кол-во;Цена;Скидка;Сумма;Офиц;Дата Время;Терм;Заказ;Д.Карта;Статус",
       .decimals = {{sold_line::Price, 2}, {sold_line::Dscnt, 2}, {sold_line::Summ, 2}},
       .total = total});
}

WrittenReport ExportDeleteCSV(Office& office, const QString& folder, PagedRows& annulments) {
  return Export(office, folder, annulments,
                {.prefix = "Delete_",
                 .title = {"", "ТАБЛИЦА АННУЛЯЦИЙ"},
                 .header = "Код;Наименование;Кол-во;Цена;Дата Время;Терм;Зак;Персонал",
                 .decimals = {{annulment::Value, 3}, {annulment::Price, 2}},
                 .omitsLastIfNull = true});
}

WrittenReport ExportZakazCSV(Office& office, const QString& folder, PagedRows& orders) {
  return Export(
      office, folder, orders,
      {.prefix = "Zakaz_",
       .title = {"", "", "", "", "ЖУРНАЛ ЗАКАЗОВ"},
       .header =
           "Тер;Заказ;Стол;Код;Официант;Сумма;Скидка;Оплата;ДКарта;ЗаказНачало;ЗаказКонец;Исполнение;Закрыт",
       .decimals = {{order::Summ, 2}, {order::Dscnt, 2}, {order::Pay, 2}},
       .omitsLastIfNull = true});
}

}  // namespace backoffice
