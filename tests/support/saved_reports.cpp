/*
 * Writes sales into the shop for reports to read, and reads back the files that the reports save.
 * A sheet is converted by the external ssconvert to Gnumeric's XML, which a streaming parser turns
 * into rows of text, sizes and alignments. The parser makes a single pass, so it relies on styles
 * coming before the cells that use them.
 */
#include "support/saved_reports.h"

#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "platform/system/text_file.h"
#include "support/user.h"

namespace support {
namespace {

QByteArray AsGnumericXml(const QString& path) {
  QProcess reader;
  reader.start("env", {"LC_ALL=C.UTF-8", "ssconvert", "-T", "Gnumeric_XmlIO:sax:0", path, "fd://1"});
  if (!reader.waitForFinished() || reader.exitCode() != 0) throw Error("no readable sheet in " + path);
  return reader.readAllStandardOutput();
}

/// Gnumeric's own format: styles for regions, then the sizes of columns and rows, then the cells.
class SheetParser {
 public:
  explicit SheetParser(const QByteArray& xml) : xml_(xml) {}

  SavedSheet Parse() {
    while (!xml_.atEnd()) {
      if (xml_.readNext() == QXmlStreamReader::StartElement) TakeElement();
    }
    qsizetype columns = 0;
    for (const QStringList& row : cells_) {
      sheet_.rows << row.join('|');
      columns = std::max(columns, row.size());
    }
    // Column sizes may be given beyond the last cell, so the list is cut to the columns in use;
    // columns without a size get 0.
    sheet_.widths.resize(static_cast<size_t>(columns));
    for (const auto& [column, right] : allRight_) {
      // One letter per column, so this holds for columns 0 to 25, A to Z.
      if (right) sheet_.rightAligned.insert(QChar('A' + column));
    }
    return sheet_;
  }

 private:
  struct Region {
    QRect cells;
    bool right = false;
    bool bold = false;
  };

  QString Text(const char* attribute) const { return xml_.attributes().value(attribute).toString(); }
  int Int(const char* attribute) const { return Text(attribute).toInt(); }

  void TakeElement() {
    constexpr double kPointsPerCharacter = 5.25;
    const QString element = xml_.name().toString();
    // A missing attribute reads as 0, and an element without a count describes one column or row.
    const int count = std::max(1, Int("Count"));
    if (element == "StyleRegion") {
      // Both corners belong to the rectangle. The Style and Font elements that follow fill in this
      // last region.
      regions_.push_back({{QPoint(Int("startCol"), Int("startRow")), QPoint(Int("endCol"), Int("endRow"))}});
    } else if (element == "Style") {
      regions_.back().right = Text("HAlign").endsWith("RIGHT");
    } else if (element == "Font") {
      regions_.back().bold = Int("Bold") != 0;
    } else if (element == "ColInfo") {
      // Only the new entries get this width, so columns must come in rising order. With two widths
      // known, number 2 and count 3 add entries 2 to 4; 42 points make 8 characters.
      sheet_.widths.resize(static_cast<size_t>(Int("No") + count),
                           static_cast<int>(Text("Unit").toDouble() / kPointsPerCharacter));
    } else if (element == "RowInfo" && Int("HardSize") != 0) {
      // The file counts rows from 0 and `heights` from 1: number 4 with count 2 sets rows 5 and 6.
      for (int row = 1; row <= count; ++row)
        sheet_.heights[Int("No") + row] = qRound(Text("Unit").toDouble());
    } else if (element == "Cell") {
      TakeCell();
    }
  }

  void TakeCell() {
    const QPoint at(Int("Col"), Int("Row"));
    // Each cell must lie in a region already read, as the result is used without a check.
    const Region& style =
        *std::ranges::find_if(regions_, [at](const Region& r) { return r.cells.contains(at); });
    // A cell without a value type is taken as a formula; a type not listed here makes at() throw.
    const std::map<QString, QString> marks{{"40", "#"}, {"60", ""}, {"", "formula:"}};
    const QString mark = (style.bold ? "*" : "") + marks.at(Text("ValueType"));
    // Cells must come row by row and from left to right, as a resize to a smaller size would drop
    // some. Gaps become empty strings: column 3 after column 0 adds two.
    cells_.resize(at.y() + 1);
    cells_.last().resize(at.x());
    const QString text = xml_.readElementText();
    // Fifteen digits hide binary noise: 0.10000000000000001 is shown as 0.1.
    cells_.last() << mark + (mark.endsWith('#') ? QString::number(text.toDouble(), 'g', 15) : text);
    // A column starts as right-aligned and loses that for good at the first cell that is not.
    allRight_.try_emplace(at.x(), true).first->second &= style.right;
  }

  QXmlStreamReader xml_;
  SavedSheet sheet_;
  std::vector<Region> regions_;
  QList<QStringList> cells_;
  std::map<int, bool> allRight_;
};

}  // namespace

void AddSoldLines(Shop& shop, const std::vector<SoldLine>& lines) {
  std::vector<db::Values> rows;
  for (const SoldLine& line : lines) {
    // The product is rounded before the discount is taken off: 0,5 of 12,50 less 1 gives 5,25.
    const Money paid = RoundToKopeck(Units(line.quantity) * Sum(line.price)) - Sum(line.discount);
    rows.push_back({line.time, line.person, line.terminal, line.receipt, line.code, line.name,
                    Units(line.quantity).Thousandths(), Sum(line.price).Thousandths(),
                    Sum(line.discount).Thousandths(), paid.Thousandths(), line.card, line.local, line.excise,
                    line.orderState});
  }
  shop.db.InsertRows("PROD", "DATETIME,PERS,TER,NUM,COD,NAME,KOL,PRISE,SKID,SUM2,REZ,N5,N1,N4", rows);
}

void PickPeriod(QWidget* window, QDate start, QDate end) {
  Click(window, "CmdPlus1");
  PickDate(window, "Month1", start);
  Click(window, "CmdPlus2");
  PickDate(window, "Month2", end);
}

QStringList TakeSavedCsv(ScriptedPrompts& prompts) {
  const QString message = prompts.TakeMessage();
  const QRegularExpressionMatch saved = QRegularExpression(" (/.*\\.csv)\n\r").match(message);
  if (!saved.hasMatch()) throw Error("no file was saved: " + message);
  return QStringList{QFileInfo(saved.captured(1)).fileName()} + sys::ReadLines(saved.captured(1));
}

SavedSheet TakeOpenedSheet(RecordedPrograms& programs) {
  // Empties the record, so the next call sees only programs started after this one.
  const QString command = std::exchange(programs.started, {}).join(" | ");
  if (!command.startsWith("open /")) throw Error("no sheet was opened: " + command);
  // Everything after the first space, so a path may itself contain spaces.
  const QString path = command.section(' ', 1);
  SavedSheet sheet = SheetParser(AsGnumericXml(path)).Parse();
  sheet.fileName = QFileInfo(path).fileName();
  return sheet;
}

}  // namespace support
