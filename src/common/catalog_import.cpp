#include "common/catalog_import.h"

#include <QRegularExpression>

#include <limits>
#include <optional>
#include <unordered_set>

#include "common/schema.h"
#include "platform/db/batches.h"
#include "platform/system/sheet_reader.h"
#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "platform/values/number_text.h"

namespace common {
namespace {

enum Column {
  kCode,
  kName,
  kPrice,
  kBarcode,
  kTax,
  kExcise,
  kCategory,
  kScales,
  kPlace,
  kUkt,
  kGroup,
  kColumns
};

constexpr int kHighestCode = 999'999;

struct TextColumn {
  Column column;
  int length;
  const char* whenEmpty;
  bool digits = false;  ///< a number in it stands for its digits
};
constexpr TextColumn kTexts[] = {
    {kName, kNameLength, ""}, {kBarcode, 20, "0", true}, {kUkt, 24, "", true}, {kGroup, 50, "ТОВАР"}};

struct NumberColumn {
  Column column;
  int least;
  int most;
};
template <class Whole>
constexpr NumberColumn Holding(Column column) {
  return {column, std::numeric_limits<Whole>::min(), std::numeric_limits<Whole>::max()};
}
constexpr NumberColumn kNumbers[] = {Holding<std::int32_t>(kPrice),  Holding<std::uint8_t>(kTax),
                                     Holding<std::uint8_t>(kExcise), Holding<std::uint8_t>(kCategory),
                                     Holding<std::int16_t>(kScales), Holding<std::uint8_t>(kPlace)};

// The code, the main-row mark, kTexts, kNumbers, and the columns that start at 0.
constexpr const char* kCatalogColumns =
    "COD,COD1,NAME,BARCODE,UKT,T1,PRISE,NDS,N1,REZ,N4,N2,ID,OST,KOL,N5,N7";
constexpr size_t kCatalogColumnCount = 17;

QStringView WithoutBlanks(QStringView cell) {
  while (cell.startsWith(u' ')) cell = cell.sliced(1);
  while (cell.endsWith(u' ')) cell.chop(1);
  return cell;
}

/// A barcode or a classification code kept as a number arrives as "4.8200000000000000587e+24" once it has
/// many digits: it is read as the digits the number shows, "4820000000000000000000000".
QString AsDigits(const QString& text) {
  static const QRegularExpression scientific(R"(\A([0-9])(?:\.([0-9]+))?e\+?([0-9]{1,3})\z)");
  constexpr int kMostZeros = 100;
  bool isNumber = false;
  const double number = text.toDouble(&isNumber);
  if (!isNumber || !text.contains(u'e', Qt::CaseInsensitive)) return text;
  const QRegularExpressionMatch shortest =
      scientific.match(QString::number(number, 'e', QLocale::FloatingPointShortest));
  const QString fraction = shortest.captured(2);
  const int zeros = shortest.captured(3).toInt() - static_cast<int>(fraction.size());
  if (!shortest.hasMatch() || zeros < 0 || zeros > kMostZeros) return text;
  return shortest.captured(1) + fraction + QString(zeros, u'0');
}

/// An empty cell is 0. Nothing for one that holds no number, or a number outside the column's range.
std::optional<int> WholeNumber(const QStringList& cells, const NumberColumn& column) {
  const QStringView cell = WithoutBlanks(cells[column.column]);
  std::optional<Decimal> number =
      cell.isEmpty() ? Decimal() : Decimal::FromChars(cell.toString().toStdString());
  if (!number) number = ParseNumber(cell.toString());  // a number kept as text: "1 250,00"
  if (!number) return std::nullopt;
  const Decimal whole = number->Rounded(0, Rounding::HalfEven);
  if (whole < column.least || whole > column.most) return std::nullopt;
  return whole.ToInt(Rounding::HalfEven);
}

class PriceListBuilder {
 public:
  void Add(const QStringList& cells) {
    const int sheetRow = ++list_.rowCount + 1;
    if (const QString fault = Accept(cells); !fault.isEmpty())
      list_.skipped << QString("пропущена строка %1 - %2").arg(sheetRow).arg(fault);
  }

  PriceList Take() { return std::move(list_); }

 private:
  /// Returns what is wrong with the row, if it was not accepted.
  QString Accept(const QStringList& cells) {
    const std::optional<int> code = WholeNumber(cells, {kCode, 1, kHighestCode});
    if (!code) return "неверный код товара";
    if (WithoutBlanks(cells[kName]).isEmpty()) return "пустое наименование";

    db::Values row{*code, 1};
    row.reserve(kCatalogColumnCount);
    QStringList cut;
    for (const TextColumn& column : kTexts) {
      QString text = WithoutBlanks(cells[column.column]).toString();
      if (column.digits) text = AsDigits(text);
      // The tables hold Windows-1251 bytes: any other letter would be stored as "?".
      if (!FitsCp1251(text)) return QString("недопустимые символы в колонке %1").arg(column.column + 1);
      if (text.size() > column.length) {
        cut << QString("строка %1 - текст в колонке %2 обрезан до %3 символов")
                   .arg(list_.rowCount + 1)
                   .arg(column.column + 1)
                   .arg(column.length);
        text.truncate(column.length);
      }
      row.emplace_back(text.isEmpty() ? QString(column.whenEmpty) : text);
    }
    for (const NumberColumn& column : kNumbers) {
      const std::optional<int> number = WholeNumber(cells, column);
      if (!number) return QString("неверное число в колонке %1").arg(column.column + 1);
      row.emplace_back(*number);
    }
    if (!codes_.insert(*code).second) return "повтор кода товара";
    row.resize(kCatalogColumnCount, 0);
    list_.goods.push_back(std::move(row));
    list_.skipped << cut;
    return {};
  }

  PriceList list_;
  std::unordered_set<int> codes_;
};

}  // namespace

PriceList ReadPriceList(const QString& path, KeyCell key, const Progress& progress) {
  PriceListBuilder builder;
  const Column keyColumn = key == KeyCell::Name ? kName : kCode;
  int sheetRow = 0;
  int stopRow = 0;
  int unreadRows = 0;
  const auto take = [&](const QStringList& cells) {
    if (++sheetRow == 1) return true;
    if (stopRow == 0 && WithoutBlanks(cells[keyColumn]).isEmpty()) stopRow = sheetRow;
    if (stopRow == 0) {
      builder.Add(cells);
    } else if (!cells.join(QString()).trimmed().isEmpty()) {
      ++unreadRows;  // the user must hear of these before the old catalog goes
    }
    return true;
  };
  sys::ReadFirstSheet({.path = path, .columns = kColumns}, take, progress);
  // The converter may read nothing of a sheet that holds cells, in other columns or in a form it cannot read.
  if (sheetRow == 0) {
    throw sys::FileError("Не удалось прочитать справочник из файла", path,
                         "В колонках A-K первого листа не прочитано ни одной ячейки.");
  }
  PriceList list = builder.Take();
  if (unreadRows > 0) {
    list.unreadRows = unreadRows;
    list.unreadNote = QString("строка %1 - %2, не прочитано %3 строк")
                          .arg(stopRow)
                          .arg(key == KeyCell::Name ? "пустое наименование" : "пустой код")
                          .arg(unreadRows);
  }
  return list;
}

void ReplaceCatalog(db::Connection& db, const PriceList& list, const Progress& progress) {
  db::RetryOnDeadlock([&] {
    db::Transaction transaction(db);
    db.Execute("DELETE FROM TOVAR");
    std::int64_t stored = 0;
    db::InBatches(list.goods, [&](std::span<const db::Values> batch) {
      db.InsertRows("TOVAR", kCatalogColumns, batch);
      progress(stored += std::ssize(batch), std::ssize(list.goods));
    });
    transaction.Commit();
  });
}

}  // namespace common
