/*
 * Lays out goods movement as CSV text or as a spreadsheet, either one item document by document or
 * all items with one line each. The four writers share their building blocks: a few leading cells
 * come first, LineFigures or TotalFigures picks the five quantities, and CsvCells or SheetCells
 * appends them. The target gets a name prefix and a callback that fills the file. The two formats
 * of a report are written by separate functions, so a column added to one has to be added to the
 * other.
 */
#include "backoffice/reports/movement_export.h"

#include <array>

#include "platform/values/number_text.h"

namespace backoffice {
namespace {

using Align = sys::SheetWriter::Align;

constexpr const char* kTitle = "ДВИЖЕНИЕ ТОВАРА";
constexpr const char* kSummaryPrefix = "Tovar_ALL_";
constexpr int kHeadingHeight = 25;

/// The five quantities that every line ends with.
using Figures = std::array<std::optional<Quantity>, 5>;

QStringList Headings(const QStringList& front) {
  // These names stand in the order of Figures, so moving one means moving its value in LineFigures
  // and TotalFigures too.
  return front + QStringList{"ОстатокНАЧ", "Приход", "Реализац", "РасходПроч", "ОстатокКОН"};
}
QStringList DocumentHeadings() { return Headings({"Документ", "№", "ДатаВремя"}); }
QStringList SummaryHeadings() { return Headings({"Код", "Наименование"}); }

/// A movement is shown only when it is above 0.
Figures LineFigures(std::optional<Quantity> opening, const Flow& flow, Quantity closing) {
  // A movement of 0 or less becomes an empty cell, while the balances pass unfiltered. Opening 5,
  // sales 2, closing 3 and no other movement give 5, empty, 2, empty, 3.
  const auto shown = [](Quantity moved) { return moved.IsPositive() ? std::optional(moved) : std::nullopt; };
  return {opening, shown(flow.receipts), shown(flow.sales), shown(flow.otherIssues), closing};
}

Figures TotalFigures(const MovedItem& item) {
  // Unlike in a line, a total of 0 is kept and printed.
  return {item.opening, item.flow.receipts, item.flow.sales, item.flow.otherIssues, item.closing};
}

/// Every line of the files ends with an empty field.
QStringList CsvCells(QStringList cells, const Figures& figures) {
  // A missing figure still takes up its field, so the ones after it stay under their headings.
  for (const auto& figure : figures) cells << (figure ? ' ' + FormatNumber(*figure, 3) : QString());
  return cells << QString();
}

sys::SheetRow SheetCells(sys::SheetRow cells, const Figures& figures) {
  for (const auto& figure : figures) cells.push_back(figure ? figure->Exact() : sys::SheetCell());
  return cells;
}

void AddSheetHead(sys::SheetWriter& sheet, const QString& title, const common::ShiftPeriod& period,
                  const QStringList& headings) {
  sheet.AddRow({"", sys::Bold(title)});
  sheet.AddRow({"", period.Caption()});
  sheet.AddRow(sys::SheetRow(headings.begin(), headings.end()), kHeadingHeight);
}

QString ItemPrefix(const MovedItem& item) { return QString("Tovar_%1_").arg(item.code); }

QString ItemTitle(const MovedItem& item) {
  return QStringList{kTitle, QString::number(item.code), item.name, "ПО ДОКУМЕНТАМ"}.join(' ');
}

QString DateText(const QDateTime& moment) {
  // A moment at exactly midnight is shown as a date alone, even if the document was really entered
  // at 00:00.
  return moment.time() == QTime(0, 0) ? FormatDate(moment.date()) : FormatDateTime(moment);
}

}  // namespace

void TovarDocToCSV(const ItemMovement& movement, const common::ReportTarget& target) {
  target.SaveCsv(ItemPrefix(movement.item), [&](common::CsvReport& file) {
    file.Line({"", "", ItemTitle(movement.item)});
    file.Line({"", "", movement.period.Caption()});
    file.Row(DocumentHeadings() << QString());
    // The braces fill just the first of the five figures and leave the other four empty, so this
    // line shows the opening balance alone, after three blanks for the document columns.
    file.Row(CsvCells({"", "", ""}, {movement.item.opening}));
    // The names bind by position, so they must follow the order of the members in the document's
    // struct. The opening figure is left empty in each line because a document carries the balance
    // after it.
    for (const auto& [name, number, date, flow, balanceAfter] : movement.documents)
      file.Row(
          CsvCells({name, QString::number(number), DateText(date)}, LineFigures({}, flow, balanceAfter)));
    file.Row(CsvCells({"ИТОГО", "", ""}, TotalFigures(movement.item)));
  });
}

void TovarDocToExcel(const ItemMovement& movement, const common::ReportTarget& target) {
  target.SaveSheet(ItemPrefix(movement.item), [&](sys::SheetWriter& sheet) {
    sheet.SetColumns("A:A", 20);
    sheet.SetColumns("B:B", 6);
    sheet.SetColumns("C:C", 18);
    // D to H are the five figures after three document columns; the summary has two leading
    // columns, so its figures take C to G.
    sheet.SetColumns("D:H", 11, Align::Right);
    AddSheetHead(sheet, ItemTitle(movement.item), movement.period, DocumentHeadings());
    sheet.AddRow(SheetCells({"", "", ""}, {movement.item.opening}));
    for (const auto& [name, number, date, flow, balanceAfter] : movement.documents)
      sheet.AddRow(SheetCells({name, Decimal(number), DateText(date)}, LineFigures({}, flow, balanceAfter)));
    sheet.AddRow(sys::AllBold(SheetCells({"", "", "ИТОГО"}, TotalFigures(movement.item))),
                 common::kTotalsRowHeight);
  });
}

void TovarAllToCSV(const MovementSummary& summary, const common::ReportTarget& target) {
  target.SaveCsv(kSummaryPrefix, [&](common::CsvReport& file) {
    file.Line({"", kTitle});
    file.Line({"", summary.period.Caption()});
    file.Row(SummaryHeadings() << QString());
    int done = 0;
    for (const auto& [code, name, opening, flow, closing] : summary.items) {
      file.Row(CsvCells({QString::number(code), name}, LineFigures(opening, flow, closing)));
      // The count is raised before the call, so progress runs from 1 up to the number of items,
      // and an empty summary reports none.
      target.progress(++done, std::ssize(summary.items));
    }
  });
}

void TovarAllToExcel(const MovementSummary& summary, const common::ReportTarget& target) {
  target.SaveSheet(kSummaryPrefix, [&](sys::SheetWriter& sheet) {
    sheet.SetColumns("A:A", 6);
    sheet.SetColumns("B:B", 40);
    sheet.SetColumns("C:G", 12, Align::Right);
    AddSheetHead(sheet, kTitle, summary.period, SummaryHeadings());
    int done = 0;
    for (const auto& [code, name, opening, flow, closing] : summary.items) {
      sheet.AddRow(SheetCells({Decimal(code), name}, LineFigures(opening, flow, closing)));
      target.progress(++done, std::ssize(summary.items));
    }
  });
}

}  // namespace backoffice
