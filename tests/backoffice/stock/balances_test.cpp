#include "backoffice/stock/balances.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QTemporaryDir>

#include <ctime>
#include <random>

#include "backoffice/stock/catalog_stock.h"
#include "backoffice/stock/document_types.h"
#include "backoffice/stock/register_setup.h"
#include "backoffice/stock/unreported_sales.h"
#include "common/register_tables.h"
#include "common/schema.h"
#include "platform/values/dates.h"
#include "support/local_servers.h"
#include "support/shop.h"

namespace backoffice {
namespace {

using support::Sum;
using support::Units;

class Register : public testing::Test {
 protected:
  /// Goods 1 to `count`, each with a posted opening balance of its code in units, all at one moment, as a
  /// register just made by one opening invoice has them, with no statistics of its tables taken since.
  void OpenWith(int count) {
    common::CreateRegisterTables(shop.db);
    std::vector<db::Values> goods;
    for (int code = 1; code <= count; ++code) goods.push_back({code, 1, "Товар", 0, 0});
    shop.db.InsertRows("TOVAR", "COD,COD1,NAME,OST,KOL", goods);
    shop.db.Execute(
        "INSERT INTO REGISTR (DOC,COD,DOCTYP,DATEDOC,KOL,SUMM,OSTKOL,RUN) SELECT 1,COD,1,'2024-03-01 09:00:00',"
        "COD*1000,COD*5000,COD*1000,1 FROM TOVAR");
  }
  /// Books a sale of one unit of each of `codes` at 2024-03-06 10:00, as a desk does: its lines and, added
  /// to them, the sold counters. A desk must not wait for the back office, so it waits for no lock at all.
  void Sell(std::initializer_list<int> codes) {
    db::Transaction transaction(shop.db);
    shop.db.Execute("SET SESSION innodb_lock_wait_timeout=1");
    for (const int code : codes) {
      shop.db.Execute("INSERT INTO PROD (COD,KOL,DATETIME) VALUES (?,1000,'2024-03-06 10:00:00')", {code});
      shop.db.Execute("UPDATE TOVAR SET KOL=IFNULL(KOL,0)+1000 WHERE COD IN (?)", {code});
    }
    transaction.Commit();
  }

  void AddRows(const QString& rows) {
    common::CreateRegisterTables(shop.db);
    shop.db.Execute("INSERT INTO REGISTR (COD,DOCTYP,DATEDOC,KOL,SUMM,OSTKOL,RUN) VALUES " + rows);
  }
  QString Mode() { return shop.Value("SELECT N3 FROM CONST WHERE COD=7"); }
  /// The stretches whose sales no posted report holds.
  QString Unreported() {
    QStringList periods;
    for (const Period& period : UnreportedPeriods(shop.db))
      periods << FormatDateTime(period.from) + " - " + FormatDateTime(period.to);
    return periods.join("; ");
  }
  static QDateTime At(const QString& moment) { return ParseDateTime(moment).value(); }

  support::Shop shop;
  support::ScriptedPrompts prompts{"ZENTOR"};
};

TEST_F(Register, IsCreatedOnlyOnRequestAndKeepsItsRows) {
  CreateRegistr(shop.db, prompts, false);
  EXPECT_EQ(Mode(), "0");
  EXPECT_FALSE(common::HasRegisterTables(shop.db));
  EXPECT_EQ(GetOstKol(shop.db, 1), Quantity());

  shop.db.Execute("INSERT INTO TOVAR (COD,COD1) VALUES (1,1)");
  for (const bool oldServer : {true, false}) {
    prompts.WillConfirm(oldServer);
    CreateRegistr(shop.db, prompts, true);
    shop.db.Execute("INSERT INTO JOURNAL (SUMM) VALUES (1)");
  }
  EXPECT_EQ(Mode(), "-1");
  EXPECT_EQ(shop.Count("JOURNAL"), 2);
  EXPECT_EQ(shop.Value("SELECT N5,N7 FROM TOVAR"), "0|0");
}

// All goods are those of the catalog.
TEST_F(Register, AnswersFromTheLatestPostedRow) {
  for (const int code : {1, 2, 3}) shop.AddGoods({.code = code});
  AddRows(
      "(1,1,'2024-03-02 10:00:00',2000,24689,5000,1),"  // 12,3445 a unit
      "(1,3,'2024-03-02 10:00:00',-1000,-9000,4000,1),"
      "(1,1,'2024-03-01 10:00:00',3000,30000,3000,1),"
      "(1,1,'2024-03-03 10:00:00',1000,99000,0,0),"
      "(2,1,'2024-03-01 10:00:00',0,5000,0,1)");
  const int codes[] = {1, 2, 3};
  const QDateTime first({2024, 3, 1}, {10, 0});

  for (const Quantity balance : {GetOstKol(shop.db, 1), Balances(shop.db)[1], Balances(shop.db, codes)[1]}) {
    EXPECT_EQ(balance, Units("4"));
  }
  for (const Money price : {GetLastPurchasePrice(shop.db, 1), LastPurchasePrices(shop.db)[1],
                            LastPurchasePrices(shop.db, codes)[1]}) {
    EXPECT_EQ(price, Sum("12,344"));
  }
  EXPECT_EQ(GetOstKolDate(shop.db, 1, first), Units("3"));
  EXPECT_EQ(BalancesAt(shop.db, first)[1], Units("3"));
  EXPECT_EQ(GetOstKolDate(shop.db, 1, first.addSecs(-1)), Quantity());
  EXPECT_EQ(GetLastPurchasePrice(shop.db, 2), Money());
  EXPECT_EQ(Balances(shop.db)[3], Quantity());

  shop.db.Execute("ALTER TABLE REGISTR DROP OSTKOL");
  EXPECT_THROW(GetOstKol(shop.db, 1), db::Error);
}

// Stock goods count the sales that no posted daily report holds; a service, and without a register every
// item, those of the shift that runs now, which before the start hour began the day before.
TEST_F(Register, RefreshGivesTheCatalogItsBalancesAndTheSalesThatTheRegisterDoesNotHoldYet) {
  shop.AddGoods({.code = 1, .stock = "7", .extraBarcodes = {"482"}});
  shop.AddGoods({.code = 2, .stock = "9"});
  shop.AddGoods({.code = 3, .name = "Доставка", .stock = "1"});
  shop.db.Execute("UPDATE TOVAR SET N6=1 WHERE COD=3");
  shop.Set(common::setting::kShiftHour, 8);
  shop.db.Execute("UPDATE TOVAR SET KOL=500");
  shop.db.Execute(
      "INSERT INTO PROD (COD,KOL,DATETIME) VALUES (1,1,'2024-03-04 07:59:59'),(1,20,'2024-03-04 08:00:00'),"
      "(1,300,'2024-03-05 07:59:59'),(1,4000,'2024-03-05 08:00:00'),"
      "(3,60,'2024-03-04 09:00:00'),(3,5,'2024-03-05 09:00:00'),(3,7,'2024-03-06 01:00:00')");
  const auto refresh = [&] { RefreshTovOst(shop.db, {{2024, 3, 6}, {2, 0}}); };
  const QString catalog = "SELECT COD,OST,KOL FROM TOVAR ORDER BY COD";

  refresh();
  EXPECT_EQ(shop.Value(catalog), "1|7000|4000; 1|7000|4000; 2|9000|0; 3|1000|12");

  // The report of the 4th holds its shift's sales, from 8 o'clock to 8 o'clock; an unposted one holds none.
  AddRows("(1,1,'2024-03-01 10:00:00',3000,30000,3000,1)");
  shop.db.Execute(
      "INSERT INTO JOURNAL (DTYPE,DATEDOC,RUN) VALUES ('Дневной Отчёт','2024-03-04 23:00:00','OK'),"
      "('Дневной Отчёт','2024-03-05 23:00:00',NULL),('Приходная накладная','2024-03-03 23:00:00','OK')");
  support::ExpectAllOrNothing(shop, shop.db, prompts, refresh);
  EXPECT_EQ(shop.Value(catalog), "1|3000|4001; 1|3000|4001; 2|0|0; 3|0|12");
}

// Sales from before the register's earliest posted row are not the register's to take; an unposted row
// earlier still, or a posted report of services alone, which posts no row, does not begin it.
TEST_F(Register, RefreshCountsTheSalesFromTheRegistersEarliestPostedRowOn) {
  shop.AddGoods({.code = 1});
  shop.db.Execute(
      "INSERT INTO PROD (COD,KOL,DATETIME) VALUES (1,1,'2024-03-02 12:00:00'),(1,20,'2024-03-03 09:59:59'),"
      "(1,300,'2024-03-03 10:00:00'),(1,4000,'2024-03-04 12:00:00')");
  const QString counter = "SELECT KOL FROM TOVAR";
  AddRows("(1,1,'2024-03-01 10:00:00',5000,0,0,0)");
  RefreshTovOst(shop.db, {{2024, 3, 5}, {9, 0}});
  EXPECT_EQ(shop.Value(counter), "0");

  AddRows("(1,1,'2024-03-03 10:00:00',5000,0,5000,1)");
  shop.db.Execute(
      "INSERT INTO JOURNAL (DTYPE,DATEDOC,RUN) VALUES ('Дневной Отчёт','2024-03-02 23:00:00','OK')");
  RefreshTovOst(shop.db, {{2024, 3, 5}, {9, 0}});
  EXPECT_EQ(shop.Value(counter), "4300");
}

// The refresh works on all goods at once; asking the register and the sales item by item must agree with it
// whatever the rows: moments that several rows share, unposted rows, stock that no row gives, returns, sales
// just inside and outside the shifts that posted reports close, services, and codes far apart.
// The 4th's report was posted at 21:30 of its shift, the 7th's at 1:30 of the 8th; the 5th has none. What the
// 4th's left stays unreported until a report of the 5th takes it; the 6th's starts at its own shift.
TEST_F(Register, AReportFilledBeforeItsShiftEndedHoldsItUpToItsFill) {
  AddRows("(1,1,'2024-03-01 00:00:00',1000,1000,1000,1)");
  shop.Set(common::setting::kShiftHour, 8);
  shop.db.Execute(
      "INSERT INTO JOURNAL (DTYPE,DATEDOC,SUMM,RUN,REZ) VALUES (?,'2024-03-04 23:00:00',0,'OK',77400),"
      "(?,'2024-03-06 23:00:00',0,'OK',0),(?,'2024-03-07 23:00:00',0,'OK',91800),"
      "(?,'2024-03-05 23:00:00',0,NULL,0)",
      {JournalText(DocType::DailyReport), JournalText(DocType::DailyReport),
       JournalText(DocType::DailyReport), JournalText(DocType::DailyReport)});
  EXPECT_EQ(Unreported(),
            "01.03.2024 0:00:00 - 04.03.2024 8:00:00; 04.03.2024 21:30:00 - 06.03.2024 8:00:00; "
            "08.03.2024 1:30:00 - 31.12.9999 0:00:00");
}

// A report that kept the stretch of its fill holds it whatever the shop's hour is now; one saved before
// reports kept theirs holds its shift at the shop's hour, as it always did. So does every report on a
// register that an earlier version made, until a back office of this one completes it.
TEST_F(Register, AReportHoldsTheStretchItKeptOrElseItsShiftAtTheShopsHour) {
  AddRows("(1,1,'2024-03-01 00:00:00',1000,1000,1000,1)");
  shop.db.Execute(
      "INSERT INTO JOURNAL (ID,DTYPE,DATEDOC,SUMM,RUN,REZ) VALUES (1,?,'2024-03-04 23:00:00',0,'OK',0),"
      "(2,?,'2024-03-05 23:00:00',0,'OK',0)",
      {JournalText(DocType::DailyReport), JournalText(DocType::DailyReport)});
  common::KeepStretch(shop.db, 2, {8, {At("05.03.2024 8:00"), At("06.03.2024 8:00")}});
  EXPECT_EQ(Unreported(),
            "01.03.2024 0:00:00 - 04.03.2024 0:00:00; 05.03.2024 0:00:00 - 05.03.2024 8:00:00; "
            "06.03.2024 8:00:00 - 31.12.9999 0:00:00");
  for (const auto& [report, held] : {std::pair{1, "04.03.2024 0:00:00 - 05.03.2024 0:00:00"},
                                     {2, "05.03.2024 8:00:00 - 06.03.2024 8:00:00"}}) {
    const std::optional<Period> stretch = common::PostedStretch(shop.db, report);
    ASSERT_TRUE(stretch) << report;
    EXPECT_EQ(FormatDateTime(stretch->from) + " - " + FormatDateTime(stretch->to), held);
  }
  EXPECT_FALSE(common::PostedStretch(shop.db, 3));
  shop.db.Execute("DROP TABLE DOCSTRETCH");
  EXPECT_EQ(Unreported(), "01.03.2024 0:00:00 - 04.03.2024 0:00:00; 06.03.2024 0:00:00 - 31.12.9999 0:00:00");
}

// The days that the clocks change on are 23 and 25 hours long, and the hour skipped in spring starts no
// shift.
TEST_F(Register, CountsTheRunningShiftByTheDateAndTheHourOnTheDaysThatTheClocksChange) {
  const std::optional<QByteArray> zone =
      qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
  const auto restore = qScopeGuard([&] {
    zone ? qputenv("TZ", *zone) : qunsetenv("TZ");
    tzset();
  });
  qputenv("TZ", "Europe/Kyiv");
  tzset();

  const struct {
    QDateTime now;
    int hour;
    QDateTime from;
  } cases[] = {
      {{{2024, 3, 31}, {8, 30}}, 8, {{2024, 3, 31}, {8, 0}}},
      {{{2024, 3, 31}, {7, 59}}, 8, {{2024, 3, 30}, {8, 0}}},
      {{{2024, 3, 31}, {4, 30}}, 3, {{2024, 3, 31}, {4, 0}}},
      {{{2024, 10, 27}, {7, 30}}, 8, {{2024, 10, 26}, {8, 0}}},
      {{{2024, 10, 27}, {8, 0}}, 8, {{2024, 10, 27}, {8, 0}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunningShift(c.now, c.hour).from, c.from) << c.now.toString() << ' ' << c.hour;
  }
  EXPECT_EQ(BusinessDay({2024, 3, 30}, 8).from.secsTo(BusinessDay({2024, 3, 30}, 8).to), 23 * 3600);
  EXPECT_EQ(BusinessDay({2024, 10, 26}, 8).from.secsTo(BusinessDay({2024, 10, 26}, 8).to), 25 * 3600);
  const Period march = BusinessDays({2024, 3, 30}, {2024, 3, 31}, 3);
  EXPECT_EQ(march.from, QDateTime({2024, 3, 30}, {3, 0}));
  EXPECT_EQ(march.to, QDateTime({2024, 4, 1}, {3, 0}));
  EXPECT_EQ(BusinessDay({2024, 3, 31}, 3).from, QDateTime({2024, 3, 31}, {4, 0}));
}

TEST_F(Register, RefreshAgreesWithAskingItemByItem) {
  std::mt19937 random(20261229);
  const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
  QList<int> codes;
  for (int code = 1; code <= 60; ++code) codes << code;
  codes << 70000 << 2000000;
  for (const int code : codes) {
    shop.AddGoods(
        {.code = code,
         .barcode = QString::number(code),
         .stock = QString::number(pick(50)),
         .extraBarcodes = code % 4 == 0 ? QStringList{"x" + QString::number(code)} : QStringList{}});
  }
  shop.db.Execute("UPDATE TOVAR SET KOL=COD MOD 5, OST=IF(COD MOD 7=0,NULL,OST), N6=IF(COD MOD 11=0,1,NULL)");
  QStringList rows;
  for (int row = 0; row < 400; ++row) {
    rows << QString("(%1,1,'2024-03-0%2 1%3:00:00',%4,0,%5,%6)")
                .arg(codes[pick(55)])
                .arg(1 + pick(5))
                .arg(pick(3))
                .arg(pick(9000) - 3000)
                .arg(pick(90000) - 20000)
                .arg(pick(6) > 0 ? 1 : 0);
  }
  AddRows(rows.join(','));
  QStringList sales;
  for (int sale = 0; sale < 300; ++sale) {
    sales << QString("(%1,%2,'2024-03-0%3 %4:59:59',%5)")
                 .arg(codes[pick(static_cast<int>(codes.size()))])
                 .arg(pick(7000) - 1000)
                 .arg(3 + pick(4))
                 .arg(6 + pick(4))
                 .arg(1 + pick(4));
  }
  shop.db.Execute("INSERT INTO PROD (COD,KOL,DATETIME,TER) VALUES " + sales.join(','));
  shop.Set(common::setting::kShiftHour, 8);
  // The shifts of the 3rd and the 5th are closed, that of the 4th is not, and those of the 6th and later
  // still run. A line belongs to the shift that had begun when it was sold.
  shop.db.Execute(
      "INSERT INTO JOURNAL (DTYPE,DATEDOC,RUN) VALUES ('Дневной Отчёт','2024-03-03 23:00:00','OK'),"
      "('Дневной Отчёт','2024-03-05 23:00:00','OK'),('Дневной Отчёт','2024-03-04 23:00:00',NULL)");

  RefreshTovOst(shop.db, {{2024, 3, 6}, {9, 0}});
  QStringList expected;
  for (const QString& code : shop.Rows("SELECT COD FROM TOVAR ORDER BY COD,COD1")) {
    const QString sold = shop.Value(
        code.toInt() % 11 == 0
            ? "SELECT IFNULL(SUM(KOL),0) FROM PROD WHERE COD=? AND DATETIME>='2024-03-06 08:00:00'"
              " AND DATETIME<'2024-03-07 08:00:00'"
            : "SELECT IFNULL(SUM(KOL),0) FROM PROD P WHERE COD=? AND NOT EXISTS (SELECT 1 FROM JOURNAL J"
              " WHERE J.DTYPE='Дневной Отчёт' AND J.RUN='OK'"
              " AND J.DATEDOC=DATE(P.DATETIME-INTERVAL 8 HOUR)+INTERVAL 23 HOUR)",
        {code});
    expected << code + '|' + QString::number(GetOstKol(shop.db, code.toInt()).Thousandths()) + '|' + sold;
  }
  EXPECT_EQ(shop.Rows("SELECT COD,OST,KOL FROM TOVAR ORDER BY COD,COD1"), expected);
  EXPECT_GT(shop.Count("TOVAR WHERE KOL<>0"), 10);
}

// The refresh reads the sales and the counters at one moment and writes its parts after it: a sale booked
// after that moment, in a part written already or in one still to come, is counted once.
TEST_F(Register, ASaleBookedDuringARefreshIsCountedOnce) {
  OpenWith(6000);
  shop.db.Execute("INSERT INTO PROD (COD,KOL,DATETIME) VALUES (10,2000,'2024-03-06 09:00:00')");
  shop.db.Execute("UPDATE TOVAR SET KOL=-1");  // every row is to be written, in more than one part
  db::Connection office(shop.ConnectionString());
  std::vector<std::int64_t> positions;
  RefreshTovOst(office, {{2024, 3, 6}, {11, 0}}, [&](std::int64_t position, std::int64_t) {
    positions.push_back(position);
    if (position == 0) Sell({10});
    if (position == 1) Sell({10, 20, 5500});
  });
  EXPECT_GT(positions.size(), 3u);
  EXPECT_EQ(shop.Value("SELECT COD,OST,KOL FROM TOVAR WHERE COD IN (10,20,5500,5501) ORDER BY COD"),
            "10|10000|4000; 20|20000|1000; 5500|5500000|1000; 5501|5501000|0");
  EXPECT_EQ(shop.Count("TOVAR WHERE OST<>COD*1000"), 0);
}

// A document's update of the catalog does the same for its goods, however little memory the server gives a
// table of a connection's own.
TEST_F(Register, ASaleBookedDuringADocumentsUpdateIsCountedOnce) {
  OpenWith(3000);
  shop.db.Execute("UPDATE TOVAR SET KOL=-1");
  db::Connection office(shop.ConnectionString());
  office.Execute("SET SESSION max_heap_table_size=16384, tmp_table_size=16384");
  // Before each transaction, and right after the read while its transaction is still open: it locks no sold
  // line and no catalog row, and each part only its own rows.
  int sales = 0;
  const auto sell = [&] {
    Sell({5, 2800});
    ++sales;
  };
  office.Observe(
      [&](const QString& sql) {
        if (sql == "START TRANSACTION") sell();
      },
      [&](const QString& sql) {
        if (sql.startsWith("INSERT INTO STOCK_TARGETS")) sell();
      });
  CopyBalancesToCatalog(office, {"SELECT COD FROM TOVAR WHERE COD<=?", {3000}});
  office.Observe({});
  EXPECT_GT(sales, 1);
  const QString sold = QString::number(sales * 1000);
  EXPECT_EQ(shop.Value("SELECT COD,OST,KOL FROM TOVAR WHERE COD IN (4,5,2800) ORDER BY COD"),
            "4|4000|0; 5|5000|" + sold + "; 2800|2800000|" + sold);
}

// A writer's connection that drops after it took the lock has lost the lock with it: going on through a new
// connection would write beside another writer. Once the lock is let go, the next writer connects again.
TEST_F(Register, ARefreshWhoseConnectionDropsAfterItTookTheLockGoesNoFurther) {
  OpenWith(10);
  db::Connection office(shop.ConnectionString());
  const QString id = office.Query("SELECT CONNECTION_ID()").Scalar().Text();
  office.Observe({}, [&](const QString& sql) {
    if (sql.contains("GET_LOCK")) shop.db.Execute("KILL " + id);
  });
  EXPECT_THROW(RefreshTovOst(office, {{2024, 3, 6}, {11, 0}}), db::ConnectionLost);
  office.Observe({});
  EXPECT_EQ(shop.Count("TOVAR WHERE OST<>0"), 0);

  RefreshTovOst(office, {{2024, 3, 6}, {11, 0}});
  EXPECT_EQ(shop.Count("TOVAR WHERE OST<>COD*1000"), 0);
}

// A holder whose computer lost power keeps the lock for hours: the message says which computer, and since
// when it has said nothing. Over the network the server lists the holder with the port of its side, which
// names no computer: a program on the server's own computer is named alike over the network and through the
// socket.
TEST_F(Register, AWriterThatFindsTheStockBusyNamesTheComputerThatHoldsIt) {
  const QTemporaryDir folder;
  support::LoopbackServer server(folder.path());
  server.InstallAccounts();
  server.Start();
  db::Connection(server.SocketConnectionString()).Execute("CREATE DATABASE shop");
  db::Connection reader(server.SocketConnectionString() + ";DATABASE=shop");
  QStringList listed;  // the holders' hosts as the server lists them
  // What the refusal says of the holder's computer.
  const auto named = [&](const QString& holderConnection) -> QString {
    db::Connection holder(holderConnection + ";DATABASE=shop");
    listed << reader
                  .Query("SELECT HOST FROM information_schema.PROCESSLIST WHERE ID=?",
                         {holder.Query("SELECT CONNECTION_ID()").Scalar().Int()})
                  .Scalar()
                  .Text();
    const CatalogStockLock held(holder);
    const QDateTime now = reader.Query("SELECT NOW()").Scalar().DateTime();
    try {
      const CatalogStockLock refused(reader, 0);
    } catch (const Error& error) {
      const QStringList lines = error.Text().split('\n');
      EXPECT_EQ(lines[0], "Остатки на Кассе сейчас обновляет другая программа. Повторите позже.");
      const QString about = lines.value(1);
      const QString since = about.section("Последний её запрос: ", 1).chopped(1);
      EXPECT_TRUE(ParseDateTime(since)) << about;
      EXPECT_LE(std::abs(ParseDateTime(since).value_or(now).secsTo(now)), 2) << about;
      return about.section(" Последний", 0, 0);
    }
    ADD_FAILURE() << "taken twice";
    return {};
  };
  const QString overNetwork = named(server.ConnectionString());
  EXPECT_EQ(overNetwork, named(server.SocketConnectionString()));
  EXPECT_TRUE(overNetwork.startsWith("Её компьютер: ")) << overNetwork;
  ASSERT_EQ(listed.size(), 2);
  EXPECT_TRUE(listed[0].contains(':')) << "the server listed no port to leave out: " << listed[0];
  const CatalogStockLock taken(reader, 0);
}

// An item's latest purchase is found through an index that holds the document type: a register made before
// it gets it at the next start of the back office, and its answers stay.
TEST_F(Register, MadeBeforeTheIndexOfPurchasesGetsItAtTheNextStart) {
  shop.AddGoods({.code = 1});
  AddRows("(1,1,'2024-03-01 10:00:00',2000,9000,2000,1),(1,2,'2024-03-02 10:00:00',-1000,-7000,1000,1)");
  const auto byType = [&] {
    return shop.Value(
        "SELECT INDEX_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA=DATABASE()"
        " AND TABLE_NAME='REGISTR' GROUP BY INDEX_NAME"
        " HAVING GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX)='COD,RUN,DOCTYP,DATEDOC,ID,SUMM,KOL'");
  };
  ASSERT_NE(byType(), "");
  shop.db.Execute("ALTER TABLE REGISTR DROP INDEX `" + byType() + '`');
  EXPECT_EQ(GetLastPurchasePrice(shop.db, 1), Sum("4,5"));

  EXPECT_TRUE(common::UpdateDataBase(shop.db, common::Upgrader::BackOffice, prompts));
  EXPECT_NE(byType(), "");
  EXPECT_EQ(GetLastPurchasePrice(shop.db, 1), Sum("4,5"));
  EXPECT_EQ(LastPurchasePrices(shop.db)[1], Sum("4,5"));
  EXPECT_EQ(prompts.TakeMessage(), "");
}

// A register just made by a large opening invoice has no statistics yet; each item still gets its own
// balance and price.
TEST_F(Register, AnItemOfALargeOpeningInvoiceGetsItsBalance) {
  OpenWith(3000);
  std::vector<int> codes;
  for (int code = 1; code <= 3000; code += 3) codes.push_back(code);
  const ByCode<Quantity> some = Balances(shop.db, codes);
  const ByCode<Quantity> all = Balances(shop.db);
  const ByCode<Money> prices = LastPurchasePrices(shop.db, codes);
  for (const int code : codes) {
    ASSERT_EQ(some[code], Units(QString::number(code))) << code;
    ASSERT_EQ(all[code], Units(QString::number(code))) << code;
    ASSERT_EQ(prices[code], Sum("5")) << code;
  }
  EXPECT_EQ(some[2], Quantity());

  CopyBalancesToCatalog(shop.db, {"SELECT COD FROM REGISTR WHERE COD MOD 3=1", {}});
  EXPECT_EQ(shop.Count("TOVAR WHERE OST=COD*1000 AND COD MOD 3=1"), 1000);
  EXPECT_EQ(shop.Count("TOVAR WHERE OST=0"), 2000);
}

}  // namespace
}  // namespace backoffice
