/*
 * Makes a database for a test, fills and reads it through the test's own connection, and drops it
 * when the Shop goes. The checksums of its tables serve as a picture of its state, which
 * ExpectAllOrNothing compares before and after the failures it injects into the connection under
 * test.
 */
#include "support/shop.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QUuid>

#include "setup/installer.h"

namespace support {

// The Id128 form is 32 hex digits without braces or dashes, so the name can stand unquoted in SQL.
Shop::Shop(Schema schema) : name_("shop_" + QUuid::createUuid().toString(QUuid::Id128)) {
  const QString server = qEnvironmentVariable("DORVANO_TEST_SERVER");
  if (server.isEmpty()) throw Error("DORVANO_TEST_SERVER is not set: run the tests through ./test");
  db::Connection(server).Execute("CREATE DATABASE " + name_);
  connectionString_ = server + ";DATABASE=" + name_;
  db.Open(connectionString_);
  if (schema == Schema::Version0) setup::InstallBase(db);
  if (schema == Schema::Current) setup::Install(db);
}

// `name_` stays empty here, which tells the destructor to leave the database alone.
Shop::Shop(const QString& connectionString) : db(connectionString), connectionString_(connectionString) {}

Shop::~Shop() {
  if (name_.isEmpty()) return;
  try {
    db.Execute("DROP DATABASE " + name_);
  } catch (const Error& error) {
    // An exception must not leave a destructor, so a failed drop is reported as a test failure
    // instead.
    ADD_FAILURE() << error.what();
  }
}

void Shop::AddGoods(const GoodsRow& goods) {
  std::vector<db::Values> rows;
  for (const QString& barcode : QStringList{goods.barcode} + goods.extraBarcodes) {
    // One row per barcode, numbered by COD1: the main barcode gets 1, the first extra one 2.
    // Amounts are stored as whole numbers, so a price of "10" goes in as 1000 hundredths. The
    // values must keep the order of the column list below.
    rows.push_back({goods.code, rows.size() + 1, goods.name, Units(goods.stock).Thousandths(), 0,
                    Sum(goods.price).Hundredths(Rounding::HalfEven), barcode, goods.taxGroup, goods.category,
                    Sum(goods.wholesale).Thousandths(), static_cast<int>(goods.excise), 0, 0,
                    goods.parts * 1000, 0, goods.ukt});
  }
  db.InsertRows("TOVAR", "COD,COD1,NAME,OST,KOL,PRISE,BARCODE,NDS,REZ,ID,N1,N2,N4,N5,N7,UKT", rows);
}

void Shop::AddPerson(int code, const QString& name, int role, const QString& password) {
  db.Execute("INSERT INTO PERSON (COD,NAME,PASS,ROLE) VALUES (?,?,?,?)", {code, name, password, role});
}

QStringList Shop::Rows(const QString& sql, const db::Values& values) {
  const db::Recordset rows = db.Query(sql, values);
  QStringList texts;
  for (const db::Row row : rows) {
    QStringList cells;
    for (int i = 0; i < std::ssize(rows.Columns()); ++i) cells << (row[i].IsNull() ? "NULL" : row[i].Text());
    texts << cells.join('|');
  }
  return texts;
}

// The inner query lists the tables, and the outer one returns a row with the checksum for each of
// them.
QStringList Shop::Fingerprint() { return Rows("CHECKSUM TABLE " + Rows("SHOW TABLES").join(',')); }

void Shop::Disconnect(db::Connection& victim) {
  db.Execute("KILL " + victim.Query("SELECT CONNECTION_ID()").Scalar().Text());
}

void ExpectAllOrNothing(Shop& shop, db::Connection& connection, ScriptedPrompts& prompts,
                        const std::function<void()>& operation) {
  const QStringList before = shop.Fingerprint();
  // The observer refers to locals of this function, and the ASSERT macros return early, so it has
  // to be removed on every way out.
  const auto stopObserving = qScopeGuard([&] { connection.Observe({}); });
  for (int failing = 1;; ++failing) {
    int seen = 0;
    bool committed = false;
    QString failed;
    connection.Observe([&](const QString& sql) {
      // What is read after the commit only refreshes the screen. A write after it would be a second half.
      if (committed && (sql.startsWith("SELECT") || sql == "START TRANSACTION" || sql == "COMMIT")) return;
      // Throws once per run, so a rollback sent after the failure gets through. An operation of
      // three counted statements runs four times: failing at 1, 2 and 3, then to the end.
      if (++seen == failing) {
        failed = sql;
        throw db::Error("injected failure");
      }
      committed = committed || sql == "COMMIT";
    });
    prompts.Guard(operation);
    if (failed.isEmpty()) {
      EXPECT_GT(failing, 1) << "the operation sent no statement";
      return;
    }
    ASSERT_EQ(shop.Fingerprint(), before) << "after the failure of: " << failed;
    ASSERT_NE(prompts.TakeMessage(), "") << "nobody was told of the failure of: " << failed;
  }
}

}  // namespace support
