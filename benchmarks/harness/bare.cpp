/*
 * Times SQL over plain ODBC connections, as a baseline for the same work done by the programs.
 * BareConnection executes a statement and fetches whatever it selects, and it stays open across
 * the runs of a measurement, so connecting is not timed. Inserts are prepared over the shop's
 * usual connection, which turns a table's rows into finished statements, and are then sent over
 * the bare one. Samples that prepare and clean up for themselves get a function from RunOn, which
 * encodes the statements before its clock starts.
 */
#include "harness/bare.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/db/odbc.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"
#include "platform/values/code_pages.h"

namespace bench {
namespace {

using db::odbc::Handle;

// A larger number makes longer statements, and the server refuses one that exceeds its
// max_allowed_packet.
constexpr int kRowsPerInsert = 500;

// ODBC takes its text through non-const pointers, hence the mutable reference. The callers pass
// SQL_NTS as the length, which relies on the zero that QByteArray keeps after its data.
SQLCHAR* Chars(QByteArray& text) { return reinterpret_cast<SQLCHAR*>(text.data()); }

/// None of the programs' database layer but its handles, so that the layer's cost shows in a ratio.
class BareConnection {
 public:
  explicit BareConnection(const support::Shop& shop) {
    // ODBC allocates no connection handle before the environment's version is set. That is why the
    // connection is an optional, filled in only after this call.
    environment_.Check(SQLSetEnvAttr(environment_.Get(), SQL_ATTR_ODBC_VERSION,
                                     reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
    connection_.emplace(SQL_HANDLE_DBC, &environment_);
    // Statements arrive as cp1251 bytes. In latin1 every byte is a character, so none is rejected
    // as malformed, as it could be under UTF-8.
    QByteArray text = shop.ConnectionString().toUtf8() + ";CHARSET=latin1";
    connection_->Check(SQLDriverConnect(connection_->Get(), nullptr, Chars(text), SQL_NTS, nullptr, 0,
                                        nullptr, SQL_DRIVER_NOPROMPT));
  }
  // The body runs before the members are destroyed, so the connection is closed before its handle
  // is freed.
  ~BareConnection() { SQLDisconnect(connection_->Get()); }

  void Run(QByteArray sql) {
    const Handle statement(SQL_HANDLE_STMT, &*connection_);
    statement.Check(SQLExecDirect(statement.Get(), Chars(sql), SQL_NTS));
    SQLSMALLINT columns = 0;
    statement.Check(SQLNumResultCols(statement.Get(), &columns));
    // An INSERT or a COMMIT has no result columns, and fetching from it would be an error.
    if (columns > 0) FetchAll(statement, static_cast<size_t>(columns));
  }

 private:
  static void FetchAll(const Handle& statement, size_t columns) {
    struct Cell {
      // Room for 255 bytes and the closing zero. Each row overwrites the one before, as the values
      // are only fetched, not used.
      std::array<char, 256> text;
      SQLLEN length;
    };
    std::vector<Cell> cells(columns);
    // The driver keeps these addresses until the statement goes, so the vector has its final size
    // before the first binding. Columns count from 1, hence the increment before use. The length
    // has to be bound too, since a NULL is reported through it.
    for (SQLUSMALLINT column = 0; Cell & cell : cells) {
      statement.Check(SQLBindCol(statement.Get(), ++column, SQL_C_CHAR, cell.text.data(),
                                 static_cast<SQLLEN>(cell.text.size()), &cell.length));
    }
    // SQL_NO_DATA is the normal end of the rows, so it is tested before Check sees the result.
    for (SQLRETURN result; (result = SQLFetch(statement.Get())) != SQL_NO_DATA;) statement.Check(result);
  }

  // Declared before the connection and so destroyed after it: an environment can be freed only
  // once its connections are gone.
  Handle environment_{SQL_HANDLE_ENV, nullptr};
  std::optional<Handle> connection_;
};

// The server writes the literals itself. QUOTE escapes a text and turns a null into the word NULL,
// which matters because CONCAT_WS would skip a real null and shift the later values. A row of 5,
// O'Neil and null becomes '5','O\'Neil',NULL. The statements name no columns, so the target must
// have the source's columns in the same order.
QByteArrayList InsertStatements(db::Connection& db, const QString& source, const QString& target) {
  const QString cells = "QUOTE(" + db::ColumnNames(db, source).join("),QUOTE(") + ')';
  const db::Recordset rows = db.Query("SELECT CONCAT_WS(','," + cells + ") FROM " + source);
  QByteArrayList statements;
  // 1200 rows make statements of 500, 500 and 200 rows; an empty table makes none.
  for (int first = 0; first < rows.Count(); first += kRowsPerInsert) {
    QStringList tuples;
    for (int row = first; row < std::min(first + kRowsPerInsert, rows.Count()); ++row)
      tuples << rows[row][0].Text();
    statements << ToCp1251(QString("INSERT INTO " + target + " VALUES (" + tuples.join("),(") + ')'));
  }
  return statements;
}

/// Runs on `bare`, which must outlive them.
BareRun RunOn(BareConnection& bare) {
  return [&bare](const QStringList& statements) {
    std::vector<QByteArray> texts;
    for (const QString& statement : statements) texts.push_back(ToCp1251(statement));
    return Time([&] {
      for (const QByteArray& text : texts) bare.Run(text);
    });
  };
}

}  // namespace

Duration BareFetch(const support::Shop& shop, const QStringList& queries, int runs) {
  BareConnection bare(shop);
  const Work fetch = [&] {
    for (const QString& query : queries) bare.Run(ToCp1251(query));
  };
  return Median(fetch, runs);
}

QString GoodsListQuery() {
  return QString(
             "SELECT COD,NAME,ROUND((OST-KOL)/1000,3),ROUND(PRISE/100,2),BARCODE,NDS,REZ,"
             "ROUND(ID/1000,3),N1,UKT FROM TOVAR WHERE COD1=1 ORDER BY %1,COD")
      .arg(db::Cyrillic("NAME"));
}

Duration BareGoodsList(const support::Shop& shop) { return BareFetch(shop, GoodsListQuery()); }

std::function<Duration()> BareInsertRun(support::Shop& shop, const QString& table) {
  struct Insertion {
    Insertion(support::Shop& shop, const QString& table, const QString& copy)
        : statements(InsertStatements(shop.db, table, copy)), bare(shop) {}
    QByteArrayList statements;
    BareConnection bare;
  };
  const QString copy = "BARE_" + table;
  // A std::function must be copyable, so the connection is held through a shared pointer, and
  // copies of the returned function use the same one.
  const auto insertion = std::make_shared<Insertion>(shop, table, copy);
  return [&shop, table, copy, insertion] {
    // Each run starts from an empty copy, created and dropped outside the timing. It cannot be a
    // temporary table, which only the connection that created it would see: the rows come in over
    // the bare one.
    shop.db.Execute("CREATE TABLE " + copy + " LIKE " + table);
    const Duration time = Time([&] {
      insertion->bare.Run("START TRANSACTION");
      for (const QByteArray& statement : insertion->statements) insertion->bare.Run(statement);
      // Besides ending the single transaction, this releases its lock on the copy, for which the
      // DROP TABLE on the other connection would wait.
      insertion->bare.Run("COMMIT");
    });
    shop.db.Execute("DROP TABLE " + copy);
    return time;
  };
}

Duration BareInsert(support::Shop& shop, const QString& table, int runs) {
  return MedianOf(BareInsertRun(shop, table), runs);
}

Duration BareMedianOf(const support::Shop& shop, const std::function<Duration(const BareRun&)>& sample,
                      int runs) {
  BareConnection bare(shop);
  const BareRun run = RunOn(bare);
  return MedianOf([&] { return sample(run); }, runs);
}

Medians MediansInTurn(const support::Shop& shop, const std::function<Duration()>& sample,
                      const std::function<Duration(const BareRun&)>& bareSample, int runs) {
  BareConnection bare(shop);
  // Holds a reference to the connection above, so both have to live until InTurn returns.
  const BareRun run = RunOn(bare);
  return InTurn(
      sample, [&] { return bareSample(run); }, runs);
}

Medians MediansInTurn(const support::Shop& shop, const std::function<Duration()>& sample,
                      const QStringList& statements, int runs) {
  return MediansInTurn(
      shop, sample, [&](const BareRun& run) { return run(statements); }, runs);
}

}  // namespace bench
