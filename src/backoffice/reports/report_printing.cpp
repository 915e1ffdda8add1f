#include "backoffice/reports/report_printing.h"

#include "platform/values/text.h"

namespace backoffice {
namespace {

constexpr int kFontPoints = 10;

// A line is printed as a label and two columns of figures, which start at these twips.
constexpr int kLabelCharacters = 22;
constexpr int kColumnCharacters = 10;
constexpr int kFirstColumn = 2100;
constexpr int kSecondColumn = 3100;

// The letters are narrowed so that each piece just fills the room up to the next.
constexpr double kLabelPitch = 1.0 * kFirstColumn / kLabelCharacters;
constexpr double kColumnPitch = 1.0 * (kSecondColumn - kFirstColumn) / kColumnCharacters;

void PrintWhole(devices::Page& page, const QString& text) { page.PrintPieces({{text, 0, kLabelPitch}}); }

void PrintInColumns(devices::Page& page, const QString& line, LineWidth width) {
  const int label = kLabelCharacters + ExtraColumns(width);
  const int shift = qRound(ExtraColumns(width) * kLabelPitch);
  // The last piece takes all that is left, so that a large amount keeps its last digits.
  page.PrintPieces({{line.left(label), 0, kLabelPitch},
                    {line.mid(label, kColumnCharacters), kFirstColumn + shift, kColumnPitch},
                    {line.mid(label + kColumnCharacters), kSecondColumn + shift, kColumnPitch}});
}

}  // namespace

void PrintReportList(common::Machine& machine, const QStringList& lines, LineWidth width) {
  machine.printer.Print([&](devices::Page& page) {
    page.SetFontSize(kFontPoints);
    PrintWhole(page, FormatDate(machine.clock.Today()));
    page.Print(Blanks(10));
    if (!lines.isEmpty()) PrintWhole(page, lines.first());
    for (const QString& line : lines.mid(1)) PrintInColumns(page, line, width);
    page.Print(Blanks(10));
  });
}

}  // namespace backoffice
