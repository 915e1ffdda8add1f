#include "common/catalog_import.h"

#include <limits>
#include <optional>
#include <unordered_set>

#include "common/schema.h"
#include "platform/db/batches.h"
#include "platform/system/sheet_reader.h"
#include "platform/system/text_file.h"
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
};
constexpr TextColumn kTexts[] = {
    {kName, kNameLength, ""}, {kBarcode, 20, "0"}, {kUkt, 24, ""}, {kGroup, 50, "ТОВАР"}};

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
    for (const TextColumn& column : kTexts) {
      const QString text = WithoutBlanks(cells[column.column]).left(column.length).toString();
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
    return {};
  }

  PriceList list_;
  std::unordered_set<int> codes_;
};

}  // namespace

PriceList ReadPriceList(const QString& path, KeyCell key, const Progress& progress) {
  PriceListBuilder builder;
  bool pastTitle = false;
  const auto take = [&](const QStringList& cells) {
    if (!std::exchange(pastTitle, true)) return true;
    if (WithoutBlanks(cells[key == KeyCell::Name ? kName : kCode]).isEmpty()) return false;
    builder.Add(cells);
    return true;
  };
  sys::ReadFirstSheet({.path = path, .columns = kColumns}, take, progress);
  // A title row alone asks for an empty catalog. A blank sheet is the wrong file, or the wrong sheet.
  if (!pastTitle) throw sys::FileError("Первый лист пуст в файле", path);
  return builder.Take();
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
