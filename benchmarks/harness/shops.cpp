#include "harness/shops.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include "backoffice/stock/daily_report.h"
#include "backoffice/stock/document_types.h"
#include "common/passwords.h"
#include "common/register_tables.h"
#include "harness/timing.h"
#include "platform/db/structure.h"
#include "setup/installer.h"

// The rows are made inside the server, from its sequence tables: sending millions would take minutes.

namespace bench {
namespace {

using backoffice::DocType;

// clang-format off
//                            goods   cards days  soldLines recent recentGoods longShift documents
constexpr ShopSize kSmall    {  1'000,    100,   2,    10'000, 5'000,      1'000,     0,    20};
constexpr ShopSize kLarge    {100'000, 50'000, 100, 2'000'000, 5'000,      1'000, 5'000, 2'000};
constexpr ShopSize kTinySmall{    300,     20,   2,       400,   200,        300,     0,    20};
constexpr ShopSize kTinyLarge{    500,     50,  40,     2'000,   200,        300,    50,    20};
// clang-format on

constexpr int kLinesPerReceipt = 4;
constexpr int kLinesPerDocument = 100;
constexpr int kStaples = 10;
constexpr int kRegisterDays = 100;
/// The days whose sales no posted daily report closes yet: it is the morning after, before yesterday's
/// report.
constexpr int kUnreportedDays = 2;
constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A table whose column `seq` counts from `first` to `last`.
QString Sequence(int first, int last) { return QString("seq_%1_to_%2").arg(first).arg(last); }

/// An expression that takes the comma-separated `words` in turn as `counter` rises.
QString Cycle(const QString& counter, const QString& words) {
  const QStringList list = words.split(',');
  return QString("ELT(1+(%1) MOD %2,'%3')").arg(counter).arg(list.size()).arg(list.join("','"));
}

QString PersonName() {
  return "CONCAT(" + Cycle("seq", "Коваль,Шевчук,Бондарь,Мельник,Ткаченко,Лысенко,Романюк") + ",' '," +
         Cycle("seq", "Анна,Олег,Ирина,Виктор,Мария,Павел,Елена,Юрий,Дарья,Фёдор,Яна") + ')';
}

void AddGoods(db::Connection& db, const ShopSize& size) {
  const QString name =
      "CONCAT(" +
      Cycle(
          "seq",
          "Арахис,Батон,Вафли,Горошек,Джем,Ежевика,Желе,Зефир,Икра,Йогурт,Кефир,Лимонад,Молоко,Нектар,Орехи,"
          "Печенье,Рис,Сыр,Творог,Уксус,Фасоль,Хлеб,Цукаты,Чай,Шоколад,Щербет,Эклер,Яблоки,Ёрш") +
      ",' '," +
      Cycle("seq", "Рассвет,Берёзка,Хуторок,Волна,Добрыня,Лукошко,Янтарь,Полесье,Нива,Умка,Сказка") +
      ",' ',50*(1+seq MOD 19),' г арт. ',seq)";
  // Prices are multiples of 20 kopecks, so that 5 % off comes to whole kopecks.
  db.Execute(
      "INSERT INTO TOVAR (COD,COD1,NAME,OST,KOL,PRISE,BARCODE,NDS,REZ,ID,N1,N2,N4,T1,N5,N7,UKT) SELECT seq,1," +
      name +
      ",0,0,500+seq*37 MOD 900*20,CONCAT('482',LPAD(seq,10,'0')),1,seq MOD 10,4500+seq*37 MOD 900*180,"
      "seq MOD 20=0," +
      Cycle("seq", "0,0,1,2,3,11,22") + ",0,'ТОВАР',0,0,'' FROM " + Sequence(1, size.goods));
  db.Execute("UPDATE HOTKEYS SET CODE=1+ID MOD ?", {size.goods});
}

void AddPeople(db::Connection& db, const ShopSize& size) {
  db.Execute("INSERT INTO PERSON (COD,NAME,PASS,ROLE) SELECT seq," + PersonName() + ",?,3 FROM " +
                 Sequence(1, kWaiters),
             {common::HashPassword(kPassword)});
  db.Execute("INSERT INTO KLIENT (COD,NAME,TOTAL,SUM1) SELECT COD,NAME,0,0 FROM PERSON");

  db.Execute("INSERT INTO TOTALSKID (ID,CARD,TOV,PROZ,TOTAL,REZ) SELECT 101+seq,101,seq,5,0,0 FROM " +
             Sequence(0, 9));
  db.Execute(
      "INSERT INTO DISCOUNT (BARCODE,TOTAL,LASTCASH,PROZ,REZ)"
      " SELECT CONCAT('20',LPAD(seq,11,'0')),1,'0',IF(seq MOD 2,5,101),seq FROM " +
      Sequence(1, size.cards));
  db.Execute(QString("INSERT INTO DKHOLDER (ID,CARD,NAME,FNAME,ADRES,TEL) SELECT seq,BARCODE,%1,%1,'',''"
                     " FROM (SELECT REZ AS seq,BARCODE FROM DISCOUNT) Cards")
                 .arg(PersonName()));
}

/// Receipts are counted from 0 across all desks and days; the desks take them in turn.
struct SalesDay {
  QDateTime start;
  qint64 seconds;
  int firstReceipt;
  int receipts;
  int goods;  ///< the codes from 1 that are sold
};

void AddSalesDay(db::Connection& db, const ShopSize& size, const SalesDay& day, bool closed) {
  const int firstLine = day.firstReceipt * kLinesPerReceipt;
  const int lastLine = firstLine + day.receipts * kLinesPerReceipt - 1;
  const QString lines =
      QString(
          "SELECT seq, seq DIV %1 AS receipt, 1+seq MOD 3 AS pieces, 1+seq*7919 MOD %2 AS goods,"
          " IF(seq DIV %1 MOD 7=0, 1+seq DIV %1 DIV 7 MOD %3, 0) AS card FROM %4")
          .arg(kLinesPerReceipt)
          .arg(day.goods)
          .arg(size.cards)
          .arg(Sequence(firstLine, lastLine));
  db.Execute(
      QString(
          "INSERT INTO PROD (ID,COD,NAME,KOL,PRISE,SKID,SUM2,TER,PERS,DATETIME,REZ,NUM,N1,N4,N5,UKT)"
          " SELECT seq+1,COD,NAME,pieces*1000,PRISE*10,IF(card,pieces*PRISE/2,0),pieces*PRISE*IF(card,9.5,10),"
          " 1+receipt MOD %1*2,1+receipt DIV %1 MOD %2,? + INTERVAL (receipt-?)*? DIV ? SECOND,card,1+receipt DIV %1,"
          " N1,3,N2,UKT FROM (%3) Sold STRAIGHT_JOIN TOVAR ON COD=goods AND COD1=1")
          .arg(std::size(kTerminals))
          .arg(kWaiters)
          .arg(lines),
      {day.start, day.firstReceipt, day.seconds, day.receipts});
  db.Execute(
      "INSERT INTO KASSA (OPER,SUM1,SKID,SUM2,PLUS,MINUS,TER,PERS,DAT,TIM,NUM,N1,N2,N3,N4,N5)"
      " SELECT IF(REZ,CONCAT('Дисконтная карта № ',REZ),'        Чек'),SUM(SUM2+SKID)/1000,SUM(SKID)/1000,"
      " SUM(SUM2)/1000,0,0,TER,PERS,DATETIME,DATETIME,NUM,1+NUM MOD 4,SUM(SUM2)/10,1+NUM MOD 25,?,REZ"
      " FROM PROD WHERE ID BETWEEN ? AND ? GROUP BY NUM,TER,PERS,DATETIME,REZ ORDER BY NUM,TER",
      {closed ? db::Value(10) : db::Value(), firstLine + 1, lastLine + 1});
}

void DropIndexes(support::Shop& shop, const QString& table) {
  const QStringList indexes = shop.Rows(
      "SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS"
      " WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME=? AND INDEX_NAME<>'PRIMARY'",
      {table});
  for (const QString& index : indexes) shop.db.Execute("DROP INDEX `" + index + "` ON " + table);
}

/// A shop's sales put each line into the sold lines' index on goods among its goods' earlier lines, all over
/// the index, whose pages then split now and then and keep about 30 % free. Built at once, the index is
/// packed nearly full, and each line sold into a page that has not split since splits it: a booking of a
/// thousand lines split about 420 pages and wrote eight times the redo of a later one, until every page had
/// split once, which the rows before it and its own first runs took in turns. The other indexes of the sold
/// lines and the cash rows grow at their ends, and are as full as built.
void AddIndexOnGoods(support::Shop& shop) {
  constexpr int kFillOfGrownIndex = 70;  // percent of each page
  const QString usual = shop.Value("SELECT @@GLOBAL.innodb_fill_factor");
  shop.db.Execute(QString("SET GLOBAL innodb_fill_factor=%1").arg(kFillOfGrownIndex));
  try {
    db::AddMissingIndex(shop.db, "PROD", "COD,DATETIME");
  } catch (...) {
    shop.db.Execute("SET GLOBAL innodb_fill_factor=" + usual);
    throw;
  }
  shop.db.Execute("SET GLOBAL innodb_fill_factor=" + usual);
}

void AddSales(support::Shop& shop, const ShopSize& size, const QDateTime& now) {
  db::Connection& db = shop.db;
  // Building an index once is many times quicker than keeping it up row by row. The installer puts them back.
  for (const char* table : {"PROD", "KASSA"}) DropIndexes(shop, table);

  constexpr int kRecentDays = 2;
  const int recent = size.recentLines / kLinesPerReceipt;
  const int earlier = size.soldLines / kLinesPerReceipt - kRecentDays * recent;
  for (int daysAgo = size.days - 1, sold = 0; daysAgo >= 0; --daysAgo) {
    const bool isRecent = daysAgo < kRecentDays;
    const int receipts = isRecent ? recent : (earlier - sold) / (daysAgo + 1 - kRecentDays);
    const QDateTime start = now.date().addDays(-daysAgo).startOfDay();
    const qint64 seconds = daysAgo == 0 ? now.time().msecsSinceStartOfDay() / 1000 : kSecondsPerDay;
    AddSalesDay(db, size, {start, seconds, sold, receipts, isRecent ? size.recentGoods : size.goods},
                daysAgo > 0);
    sold += receipts;
  }
  AddIndexOnGoods(shop);
  setup::Install(db);

  db.Execute("UPDATE CONST SET N4=(SELECT IFNULL(MAX(NUM),0) FROM KASSA WHERE TER=COD)");
  db.Execute("UPDATE KASSA SET N4=NULL WHERE TER=? AND NUM>(SELECT N4-? FROM CONST WHERE COD=?)",
             {kLongShiftTerminal, size.longShiftReceipts, kLongShiftTerminal});
}

void AddDocuments(db::Connection& db, const ShopSize& size, QDate today) {
  // Purchases come first, until all goods are in stock.
  constexpr DocType kLaterTypes[] = {DocType::PurchaseInvoice, DocType::SalesInvoice, DocType::WriteOff};
  const QDateTime start = today.addDays(-kRegisterDays).startOfDay();
  std::vector<db::Values> documents;
  for (int i = 0; i < size.documents; ++i) {
    const bool stocked = i * (kLinesPerDocument - kStaples) >= size.goods;
    const DocType type = stocked ? kLaterTypes[i % std::ssize(kLaterTypes)] : DocType::PurchaseInvoice;
    const QDateTime moment = start.addSecs(qint64{i} * kRegisterDays * kSecondsPerDay / size.documents);
    // Until the lines are made, REZ carries the type's code.
    documents.push_back({i + 1, JournalText(type), moment, "", "", i, "OK", Code(type)});
  }
  db.InsertRows("JOURNAL", "ID,DTYPE,DATEDOC,KLIENT,PRIM,CNTRL,RUN,REZ", documents);
}

void AddRegister(db::Connection& db, const ShopSize& size, QDate today) {
  common::CreateRegisterTables(db);
  common::WriteSetting(db, common::setting::kOfficeMode, -1);
  AddDocuments(db, size, today);

  const QString lines =
      QString(
          "SELECT ID AS DOC,REZ AS DOCTYP,DATEDOC,seq,IF(REZ=%1,20,-2) AS pieces,"
          " IF(seq<=%2,seq,%2+1+((ID-1)*(%3-%2)+seq-%2-1) MOD (%4-%2)) AS goods FROM JOURNAL,%5")
          .arg(Code(DocType::PurchaseInvoice))
          .arg(kStaples)
          .arg(kLinesPerDocument)
          .arg(size.goods)
          .arg(Sequence(1, kLinesPerDocument));
  db.Execute(
      "INSERT INTO REGISTR (DOC,DOCTYP,COD,KOL,SUMM,OSTKOL,KARD,DATEDOC,DOCNEXT,DATENEXT,RUN,REZ)"
      " SELECT DOC,DOCTYP,COD,pieces*1000,pieces*PRISE*IF(pieces>0,7,10),SUM(pieces*1000) OVER history,0,DATEDOC,"
      " LEAD(DOC) OVER history,LEAD(DATEDOC) OVER history,1,0 FROM (" +
      lines +
      ") Moved STRAIGHT_JOIN TOVAR ON COD=goods AND COD1=1 WINDOW history AS (PARTITION BY COD ORDER BY DOC) ORDER BY DOC,seq");
  db.Execute(
      "UPDATE JOURNAL SET REZ=0, SUMM=(SELECT ABS(SUM(REGISTR.SUMM)) FROM REGISTR WHERE DOC=JOURNAL.ID)");
  db.Execute(
      "UPDATE TOVAR JOIN (SELECT COD,SUM(KOL) AS balance FROM REGISTR GROUP BY COD) Stock"
      " USING (COD) SET OST=balance");

  // Each earlier day's sales were closed by a posted daily report. Its register rows are left out: the
  // generated history is the other documents', which stands for the shop's own.
  std::vector<db::Values> reports;
  for (int daysAgo = size.days - 1; daysAgo >= kUnreportedDays; --daysAgo) {
    reports.push_back({JournalText(DocType::DailyReport),
                       backoffice::DailyReport::DateOf(today.addDays(-daysAgo)), 0, "", "", 0, "OK", 0});
  }
  db.InsertRows("JOURNAL", "DTYPE,DATEDOC,SUMM,KLIENT,PRIM,CNTRL,RUN,REZ", reports);
  db.Execute(
      "UPDATE TOVAR JOIN (SELECT COD,SUM(KOL) AS sold FROM PROD WHERE DATETIME>=? GROUP BY COD) Unreported"
      " USING (COD) SET KOL=sold",
      {today.addDays(1 - kUnreportedDays)});
}

/// Leaves the server with fresh statistics and nothing to write out behind a measurement's back.
void LetServerRest(support::Shop& shop) {
  const QString tables = shop.Rows("SHOW TABLES").join(',');
  shop.db.Query("ANALYZE TABLE " + tables);
  shop.db.Execute("FLUSH TABLES " + tables + " FOR EXPORT");
  shop.db.Execute("UNLOCK TABLES");
}

/// The name of a kept shop's database: its size.
QString KeptName(const ShopSize& size) {
  return QString("bench_%1_goods_%2_lines_%3_documents")
      .arg(size.goods)
      .arg(size.soldLines)
      .arg(size.documents);
}

/// The kept shop of this size, generated if the server has none yet. Its sales end on the day it was made.
std::unique_ptr<support::Shop> Kept(const ShopSize& size) {
  const QString server = qEnvironmentVariable("DORVANO_TEST_SERVER");
  db::Connection db(server);
  const QString name = KeptName(size);
  const bool exists =
      !db.Query("SELECT 1 FROM information_schema.SCHEMATA WHERE SCHEMA_NAME=?", {name}).Empty();
  if (!exists) db.Execute("CREATE DATABASE " + name);
  auto shop = std::make_unique<support::Shop>(server + ";DATABASE=" + name);
  if (!exists) {
    try {
      setup::Install(shop->db);
      Generate(*shop, size);
    } catch (...) {
      db.Execute("DROP DATABASE " + name);  // so that the next run does not take half a shop
      throw;
    }
  }
  return shop;
}

/// Waits until the server has written out the pages that were changed in bulk, such as every row of the
/// catalog.
void AwaitWrittenPages(support::Shop& shop) {
  constexpr int kFewPages = 200;
  constexpr int kPatienceMs = 60'000;
  // Meanwhile it writes them as fast as the disk takes them: at its usual pace of 200 pages a second the
  // pages of a refresh of the large shop took 7 to 13 s, and those of the rows of a full run minutes.
  constexpr int kPagesPerSecond = 20'000;
  const QStringList usual = shop.Value(
                                    "SELECT @@GLOBAL.innodb_max_dirty_pages_pct,@@GLOBAL.innodb_io_capacity,"
                                    "@@GLOBAL.innodb_io_capacity_max")
                                .split('|');
  shop.db.Execute(QString("SET GLOBAL innodb_io_capacity_max=%1").arg(2 * kPagesPerSecond));
  shop.db.Execute(QString("SET GLOBAL innodb_io_capacity=%1").arg(kPagesPerSecond));
  shop.db.Execute("SET GLOBAL innodb_max_dirty_pages_pct=0");  // the server then writes them out at once
  QElapsedTimer waited;
  waited.start();
  while (shop.Value("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS"
                    " WHERE VARIABLE_NAME='INNODB_BUFFER_POOL_PAGES_DIRTY'")
                 .toInt() > kFewPages &&
         waited.elapsed() < kPatienceMs) {
    QThread::msleep(50);
  }
  shop.db.Execute("SET GLOBAL innodb_max_dirty_pages_pct=" + usual[0]);
  shop.db.Execute("SET GLOBAL innodb_io_capacity=" + usual[1]);
  shop.db.Execute("SET GLOBAL innodb_io_capacity_max=" + usual[2]);
}

}  // namespace

std::unique_ptr<support::Shop> Generate(const ShopSize& size) {
  auto shop = std::make_unique<support::Shop>();
  Generate(*shop, size);
  return shop;
}

void Generate(support::Shop& shop, const ShopSize& size) {
  const QDateTime now = QDateTime::currentDateTime();
  common::WriteSetting(shop.db, common::setting::kShiftHour, 0);
  AddGoods(shop.db, size);
  AddPeople(shop.db, size);
  AddSales(shop, size, now);
  AddRegister(shop.db, size, now.date());
  LetServerRest(shop);
}

Shops::Shops(bool tinySize, bool keep)
    : tiny(tinySize),
      smallSize(tiny ? kTinySmall : kSmall),
      largeSize(tiny ? kTinyLarge : kLarge),
      keep_(keep) {}

support::Shop& Shops::GenerateOnce(std::unique_ptr<support::Shop>& shop, const ShopSize& size) {
  if (!shop) {
    const Duration time = Time([&] { shop = keep_ ? Kept(size) : Generate(size); });
    QTextStream(stderr) << QString("%1 a shop of %2 goods and %3 sold lines in %4 s\n")
                               .arg(keep_ ? "Found or generated" : "Generated")
                               .arg(size.goods)
                               .arg(size.soldLines)
                               .arg(time.count() / 1000, 0, 'f', 1);
  }
  return *shop;
}

support::Shop& Shops::Small() { return GenerateOnce(small_, smallSize); }

support::Shop& Shops::Large() { return GenerateOnce(large_, largeSize); }

void Shops::Settle() {
  // Both shops are on one server, whose pages are written out together.
  if (large_ || small_) AwaitWrittenPages(large_ ? *large_ : *small_);
}

}  // namespace bench
