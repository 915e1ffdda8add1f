#include "backoffice/exchange/storage.h"

#include <QHash>
#include <QUuid>

#include "common/shop_settings.h"
#include "platform/db/batches.h"

namespace backoffice {
namespace {

/// What a second copy of the orders is told. A lock of a name just made is never held by another.
Error CopyUnderWay() { return Error("Выгрузка уже идёт в другой копии программы!"); }

QString DatabaseName(db::Connection& db) {
  return db.Query("SELECT IF(@@lower_case_table_names, LOWER(DATABASE()), DATABASE())").Scalar().Text();
}

db::Values FirstCells(db::Row row, qsizetype count) {
  db::Values cells;
  cells.reserve(static_cast<size_t>(count) + 1);
  for (int column = 0; column < count; ++column) cells.push_back(row[column].AsValue());
  return cells;
}

struct DirectoryTable {
  QString name;
  QString columns;
  QString filter;
};

DirectoryTable TableOf(Directory directory) {
  switch (directory) {
    case Directory::Goods:
      return {"TOVAR", "ID,COD,COD1,NAME,OST,KOL,PRISE,BARCODE,NDS,REZ,N1,N2,N4,T1,N5,N7,UKT"};
    case Directory::Waiters: return {"KLIENT", "COD,NAME,TOTAL,SUM1,DATETIME,NUM"};
    case Directory::PanelKeys: break;
  }
  return {"HOTKEYS", "ID,CODE,REZ,LV", " WHERE LV IS NOT NULL"};
}

struct OrderTable {
  const char* name;
  const char* columns;  ///< those that are copied as they are
  const char* time;     ///< this one is copied as `timeValue`
  const char* timeValue;
  const char* closed;
  /// What tells rows apart on both sides, where their IDs differ. Several rows may share it.
  const char* identity;
};

constexpr OrderTable kSoldLines{
    .name = "PROD",
    .columns = "COD,NAME,KOL,PRISE,SKID,SUM2,TER,PERS,REZ,NUM,N1,N2,N3,N4,T1,N5,N6,UKT",
    .time = "DATETIME",
    .timeValue = "DATETIME",
    .closed = "N4>2 AND DATETIME IS NOT NULL",
    .identity = "CONCAT_WS('|',DATETIME,TER,NUM,COD,KOL,SUM2)"};
constexpr OrderTable kCashRows{
    .name = "KASSA",
    .columns = "OPER,SUM1,SKID,SUM2,PLUS,MINUS,TER,PERS,TIM,NUM,N1,N2,N3,N4,T1,N5,N6",
    .time = "DAT",
    .timeValue = "DATE(DAT)",
    .closed = "N4>2",
    .identity = "CONCAT_WS('|',DATE(DAT),TIM,TER,NUM,OPER,SUM2)"};

/// One table's share of an order copy.
class OrderRows {
 public:
  OrderRows(db::Connection& main, db::Connection& storage, const OrderTable& table)
      : main_(main),
        storage_(storage),
        table_(table),
        timeColumn_(static_cast<int>(QString(table.columns).count(',')) + 1),
        rows_(
            main.Query(QString("SELECT %1,%2,ID,%3 FROM %4 WHERE %5 AND N7 IS NULL ORDER BY ID")
                           .arg(table.columns, table.timeValue, table.identity, table.name, table.closed))) {}

  int Count() const { return rows_.Count(); }

  /// Inserts the rows that the storage lacks. `advance` is told of each row once it is stored.
  void Store(int stamp, const std::function<void()>& advance) {
    if (rows_.Empty()) return;
    QMultiHash<QString, int> strays = StrayCopies();
    db::InBatches(rows_, [&](std::span<const db::Row> batch) {
      std::vector<db::Values> copies;
      for (const db::Row row : batch) {
        const db::Value id = row[timeColumn_ + 1].Int64();
        if (const auto stray = strays.constFind(row[timeColumn_ + 2].Text()); stray != strays.cend()) {
          stamps_.push_back({id, *stray});
          strays.erase(stray);
        } else {
          stamps_.push_back({id, stamp});
          copies.emplace_back(FirstCells(row, timeColumn_ + 1)).emplace_back(stamp);
        }
      }
      storage_.InsertRows(table_.name, QString("%1,%2,N7").arg(table_.columns, table_.time), copies);
      for (size_t row = 0; row < batch.size(); ++row) advance();
    });
  }

  void Stamp() { db::UpdateRows(main_, table_.name, "ID,N7", stamps_); }

 private:
  /// Identity and stamp of each stored row that no stamped source row accounts for: what a copy leaves when
  /// it is cut off between its two commits.
  QMultiHash<QString, int> StrayCopies() const {
    const QString stamped = QString("SELECT %1,N7 FROM %2 WHERE N7 IS NOT NULL AND (%3>=? OR %3 IS NULL)")
                                .arg(table_.identity, table_.name, table_.time);
    const db::Value since = EarliestTime();
    QMultiHash<QString, int> strays;
    for (const db::Row row : storage_.Query(stamped, {since})) strays.insert(row[0].Text(), row[1].Int());
    for (const db::Row row : main_.Query(stamped, {since})) {
      const auto copy = strays.constFind(row[0].Text(), row[1].Int());
      if (copy != strays.cend()) strays.erase(copy);
    }
    return strays;
  }

  db::Value EarliestTime() const {
    std::optional<QString> earliest;  // the server's form of a time sorts as text
    for (const db::Row row : rows_) {
      const db::Field time = row[timeColumn_];
      if (!time.IsNull() && (!earliest || time.Text() < *earliest)) earliest = time.Text();
    }
    return earliest;
  }

  db::Connection& main_;
  db::Connection& storage_;
  const OrderTable& table_;
  int timeColumn_;  // of rows_; the ID and the identity follow it
  db::Recordset rows_;
  std::vector<db::Values> stamps_;
};

}  // namespace

bool IsSameDatabase(db::Connection& one, db::Connection& other) {
  // Host names, ports and sockets prove nothing, but only the same server knows of a lock just taken.
  return DatabaseName(one) == DatabaseName(other) &&
         db::NamedLock(one, QUuid::createUuid().toString(), 0, CopyUnderWay(), db::LockName::Digest)
             .IsSeenBy(other);
}

bool HasStorageMark(db::Connection& db) {
  return !common::ShopSettings(db).IsNull(common::setting::kStorageMark);
}

void SetStorageMark(db::Connection& db, bool marked) {
  // Not through WriteSetting: a database without this row takes no mark, and that is no error.
  constexpr common::Setting kMark = common::setting::kStorageMark;
  db.Execute(QString("UPDATE CONST SET %1=? WHERE COD=?").arg(kMark.field),
             {marked ? db::Value("резервный") : db::Value(), kMark.row});
}

QDateTime NewestSale(db::Connection& db) {
  return db.Query("SELECT MAX(DATETIME) FROM PROD").Scalar().DateTime();
}

bool CopyDirectory(db::Connection& main, db::Connection& storage, Directory directory,
                   const Progress& progress) {
  const DirectoryTable table = TableOf(directory);
  const db::Recordset rows = main.Query("SELECT " + table.columns + " FROM " + table.name + table.filter);
  if (rows.Empty()) return false;

  db::Transaction transaction(storage);
  storage.Execute("DELETE FROM " + table.name);
  std::int64_t done = 0;
  db::InBatches(rows, [&](std::span<const db::Row> batch) {
    std::vector<db::Values> copies;
    for (const db::Row row : batch) copies.push_back(FirstCells(row, std::ssize(rows.Columns())));
    storage.InsertRows(table.name, table.columns, copies);
    for (size_t row = 0; row < batch.size(); ++row) progress(++done, rows.Count());
  });
  transaction.Commit();
  return true;
}

bool CopyClosedOrders(db::Connection& main, db::Connection& storage, QDate today, const Progress& progress) {
  // Named as copies of earlier versions name it. A copy whose connection drops goes no further: the lock went
  // with it, and another copy may take it.
  const db::NamedLock onlyCopy(main, DatabaseName(main) + " order copy", 0, CopyUnderWay(),
                               db::LockName::Digest);
  progress(1, 1);  // while the rows are read
  OrderRows soldLines(main, storage, kSoldLines);
  OrderRows cashRows(main, storage, kCashRows);
  progress(0, 1);
  if (cashRows.Count() == 0) return false;

  const int stamp = today.toString(u"ddMMyy").toInt();
  // Without sold lines the bar keeps a step for them, which it never takes.
  const std::int64_t total = std::max(soldLines.Count(), 1) + cashRows.Count();
  std::int64_t done = 0;
  const auto advance = [&] { progress(++done, total); };
  db::Transaction storing(storage);
  soldLines.Store(stamp, advance);
  cashRows.Store(stamp, advance);

  db::Transaction stamping(main);
  soldLines.Stamp();
  cashRows.Stamp();
  // In this order, so that no row counts as copied before it is.
  storing.Commit();
  stamping.Commit();
  return true;
}

}  // namespace backoffice
