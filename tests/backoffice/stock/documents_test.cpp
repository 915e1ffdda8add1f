/*
 * Runs stock documents against a test database and compares the journal, register, catalog and
 * working-table rows they leave with literal strings. A document usually goes through Add, Import
 * or Fill, then Save, then Post, and UpdateDocument afterwards carries the result to the catalog.
 * Stored quantities and sums are in thousandths, so 1,5 appears as 1500, while the catalog's PRISE
 * is in hundredths. A second connection plays another back office or a desk wherever two users
 * meet. Expected balances build on the documents and sales entered earlier in the same test, so
 * the order of the steps matters.
 */
#include "backoffice/stock/balances.h"
#include "backoffice/stock/daily_report.h"
#include "backoffice/stock/inventory.h"
#include "backoffice/stock/repricing.h"
#include "backoffice/stock/stock_fixture.h"

namespace backoffice {
namespace {

using support::Sum;
using support::Units;

// Shares a fixed clock and scripted prompts among the tests, so that text containing the time of
// saving can be compared literally and a refusal can be read back as a string.
class Documents : public StockTest {
 protected:
  /// What `operation` is refused with.
  QString Refusal(const std::function<void()>& operation) {
    prompts.Guard(operation);
    return prompts.TakeMessage();
  }
  // Writes sale records only and leaves the catalog's counters alone, so a balance that reflects
  // these sales was worked out from PROD itself. Values are in column order, with KOL and SUM2 in
  // thousandths; REZ comes out as KARD in a daily report's register rows.
  void Sell(const QString& rows) {
    shop.db.Execute("INSERT INTO PROD (COD,KOL,SUM2,REZ,DATETIME) VALUES " + rows);
  }

  const QDateTime now = At("06.03.2024 9:05:07");
  support::ScriptedPrompts prompts{"ZENTOR"};
};

TEST_F(Documents, DifferInSignServicesClientAndThePriceOfAFreeLine) {
  // Gives the bread a last purchase price of 15, which the write-off and the transfers below use
  // for their line at price 0: 2 × 15 = 30000.
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "3", "15")});
  const struct {
    DocType type;
    QString journal;
    QString rows;
    QString serviceStock;
  } cases[] = {
      {DocType::SalesInvoice, "Расходная накладная|25000|ООО 'Ромашка'", "1|-2000|0|1; 3|-1500|-30000|0",
       "5000"},
      {DocType::WriteOff, "Списание товара|55000|", "1|-2000|-30000|1; 3|-1500|-30000|1", "-1500"},
      {DocType::TransferOut, "Перемещение РАСХОД|55000|", "1|-2000|-30000|1; 3|-1500|-30000|1", "-3000"},
      {DocType::TransferIn, "Перемещение ПРИХОД|55000|", "1|2000|30000|1; 3|1500|30000|1", "-1500"},
      {DocType::PurchaseInvoice, "Приходная накладная|25000|ООО 'Ромашка'", "1|2000|0|1; 3|1500|30000|1",
       "0"},
  };
  // The cases share one database and their order counts. The service's register balance runs
  // -1500, -3000, -1500, 0 from the write-off on; the sales invoice's service row has RUN 0 and
  // stays out of it.
  for (const auto& c : cases) {
    GoodsDocument document(shop.db, c.type);
    // The cheese line of -1 counts in the journal sum but gets no register row, and the unknown
    // code 99 adds nothing. With the bread at 0 the sum is 30 - 5 = 25000; with the bread at its
    // purchase price it is 30 + 30 - 5 = 55000.
    for (const PickedGoods& line :
         {Line(kBread, "2", "0"), Line(kDelivery, "1,5", "20"), Line(kCheese, "-1", "5"), Line(99, "1")}) {
      document.Add(line);
    }
    // The client is stored without the outer blanks and with its quotes intact, and only for the
    // two invoice types; the write-off and the transfers leave it empty.
    document.Save({now, " ООО 'Ромашка' "}, now);
    document.Post();
    document.UpdateDocument();

    const db::Values number{document.Entry().DocNum};
    EXPECT_EQ(shop.Value("SELECT DTYPE,SUMM,KLIENT FROM JOURNAL WHERE ID=?", number), c.journal);
    EXPECT_EQ(shop.Value("SELECT COD,KOL,SUMM,RUN FROM REGISTR WHERE DOC=? ORDER BY ID", number), c.rows)
        << c.journal;
    EXPECT_EQ(shop.Value("SELECT OST FROM TOVAR WHERE COD=3"), c.serviceStock) << c.journal;
  }
  // ID>1 passes over the opening purchase. One distinct value is expected because each of the five
  // documents was saved with the same time.
  EXPECT_EQ(shop.Value("SELECT DISTINCT CNTRL FROM JOURNAL WHERE ID>1"), "60390507");
  EXPECT_EQ(shop.Count("DOCUMENT"), 0);
}

TEST_F(Documents, ASalesInvoiceGivesItsBalanceOnlyToTheCatalogRowsOfStockGoods) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "10")});
  // 700 is a marker no document here would produce: a row that still shows it afterwards was not
  // written by UpdateDocument. The bread's row with COD1=2 becomes a service while its other row
  // stays a stock item.
  shop.db.Execute(
      "UPDATE TOVAR SET OST=700, N6=IF(COD1=2,1,N6)");  // one of the bread's barcodes is a service
  GoodsDocument invoice(shop.db, DocType::SalesInvoice);
  for (const int code : {kBread, kDelivery}) invoice.Add(Line(code, "2"));
  invoice.Save({now}, now);
  invoice.Post();
  invoice.UpdateDocument();
  EXPECT_EQ(shop.Value("SELECT COD,COD1,OST FROM TOVAR WHERE COD<>? ORDER BY COD,COD1", {kCheese}),
            "1|1|10000; 1|2|700; 3|1|700");
}

TEST_F(Documents, ComeBackLineByLineAlsoForDeletedGoods) {
  // The cheese line costs 0,5 × 0,005 = 0,0025, which is rounded to the even thousandth and stored
  // as 2.
  const int number = Post(DocType::WriteOff, "01.03.2024",
                          {Line(kCheese, "0,5", "0,005"), Line(kBread, "2"), Line(kBread, "2")});
  shop.db.Execute("DELETE FROM TOVAR WHERE COD=?", {kCheese});

  // Only the quantity and the sum survive in the register, so the price is derived again: 0,002 /
  // 0,5 = 0,004, not the 0,005 that was entered. Equal bread lines stay two lines, and the bread's
  // two catalog rows do not multiply them. The deleted item comes last although it was entered
  // first.
  const GoodsDocument again(shop.db, DocType::WriteOff, *FindDocument(shop.db, number));
  EXPECT_EQ(shop.Value("SELECT NAME,KOL,PRISE,COST,TYP FROM DOCUMENT ORDER BY ID"),
            "Хлеб|2000|1000|2000|3; Хлеб|2000|1000|2000|3; -----! УДАЛЕННЫЙ ТОВАР !----|500|4|2|3");
}

TEST_F(Documents, AreNotSavedOnceDeletedOrPostedElsewhere) {
  // Either statement may go without a WHERE, as the journal holds just this invoice: the first
  // turn of the loop leaves it empty.
  for (const QString meanwhile : {"DELETE FROM JOURNAL", "UPDATE JOURNAL SET RUN='OK'"}) {
    GoodsDocument invoice(shop.db, DocType::PurchaseInvoice);
    invoice.Add(Line(kBread, "1"));
    invoice.Save({now}, now);
    shop.db.Execute(meanwhile);
    // Taken after the interference, so the comparison shows that neither refused call changed
    // anything.
    const QStringList before = shop.Fingerprint();

    EXPECT_EQ(Refusal([&] { invoice.Save({now}, now); }), "ОШИБКА записи документа") << meanwhile;
    EXPECT_EQ(Refusal([&] { invoice.Post(); }), "ОШИБКА записи документа") << meanwhile;
    EXPECT_EQ(shop.Fingerprint(), before);
  }
}

TEST_F(Documents, OfOneTypeAreInWorkInOneBackOfficeAtATime) {
  db::Connection otherOffice(shop.ConnectionString());
  // The open inventory blocks another inventory only; the purchase invoices below open beside it.
  Inventory mine(shop.db);
  mine.Add(Line(kBread, "1"));
  EXPECT_EQ(Refusal([&] { Inventory theirs(otherOffice); }), "существует открытый документ Инвентаризация!");
  {
    GoodsDocument theirs(otherOffice, DocType::PurchaseInvoice);
    theirs.Add(Line(kCheese, "1"));
    EXPECT_EQ(Refusal([&] { GoodsDocument again(shop.db, DocType::PurchaseInvoice); }),
              "существует открытая Приходная Накладная!");
    // The saved invoice stops being in work when its object goes out of scope at the brace, which
    // is what lets the next purchase invoice open.
    theirs.Save({now}, now);
  }
  GoodsDocument myInvoice(shop.db, DocType::PurchaseInvoice);
  myInvoice.Add(Line(kBread, "1"));
  // An inventory not yet saved keeps its lines under document number -1. The other office's cheese
  // line is gone from DOCUMENT, so only this office's bread remains.
  EXPECT_EQ(shop.Value("SELECT DOC,COD FROM DOCINVENT ORDER BY ID"), "-1|1");
  EXPECT_EQ(shop.Value("SELECT TYP,COD FROM DOCUMENT"), "1|1");
}

TEST_F(Documents, FindGoodsByBarcodeExactlyOrWithoutLeadingZeros) {
  shop.AddGoods({.code = 4, .barcode = "77"});
  // An exact match comes before one without leading zeros: 0077 finds the bread although 77
  // belongs to item 4. Letter case counts, a code of zeros alone finds nothing, and text that is
  // not a plain number is never read as SQL. Code 0 stands for no item found.
  const std::pair<QString, int> cases[] = {
      {"4820001", kBread}, {"004820001", kBread}, {"0077", kBread}, {"77", 4},
      {"AB-12", kCheese},  {"ab-12", 0},          {"0", 0},         {"000", 0},
      {"0 OR 1=1", 0}};
  for (const auto& [barcode, code] : cases) {
    EXPECT_EQ(FindItemByBarcode(shop.db, barcode).value_or(CatalogItem()).code, code) << barcode;
  }
}

TEST_F(Documents, DailyReportGroupsTheShiftsSalesAndBringsReturnsBack) {
  // The shift runs from 08:00:00 on the 5th, included, to 08:00:00 on the 6th, excluded, so the
  // two sales of 99000 fall just outside it. Sales are grouped by item, unit price and card, with
  // a NULL card equal to 0: 1000 for 15500 and 2000 for 31000 become one row of 3000 for 46500.
  // Item 4 nets to zero and gets no row.
  Sell(
      "(1,1000,99000,0,'2024-03-05 07:59:59'),(1,1000,99000,0,'2024-03-06 08:00:00'),"
      "(1,1000,15500,0,'2024-03-05 08:00:00'),(1,2000,31000,NULL,'2024-03-06 07:59:59'),"
      "(1,1000,15500,7,'2024-03-05 12:00:00'),(1,1000,14000,0,'2024-03-05 12:00:00'),"
      "(2,500,100000,0,'2024-03-05 12:00:00'),(2,-900,-180000,0,'2024-03-05 13:00:00'),"
      "(3,1000,30000,0,'2024-03-05 12:00:00'),"
      "(4,1000,5000,0,'2024-03-05 12:00:00'),(4,-1000,-5000,0,'2024-03-05 12:00:00')");
  const QDate day(2024, 3, 5);
  // Fill is told the hour directly, but UpdateDocument takes no argument, so the hour has to be in
  // the settings as well.
  shop.Set(common::setting::kShiftHour, 8);
  DailyReport report(shop.db);
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { report.Fill(day, 8, now); });
  report.Save({DailyReport::DateOf(day)}, now);
  report.Post();

  // 14000 + 46500 + 15500 + 30000 - 80000 = 26000: the cheese had more returned than sold, so it
  // lowers the sum and goes back into stock with a positive quantity.
  EXPECT_EQ(shop.Value("SELECT DATEDOC,SUMM,PRIM FROM JOURNAL"),
            "2024-03-05 23:00:00|26000|Закрытие продаж 06.03.2024 9:05:07 за 05.03.2024");
  EXPECT_EQ(shop.Value("SELECT COD,KOL,SUMM,KARD,OSTKOL,RUN FROM REGISTR ORDER BY ID"),
            "1|-1000|-14000|0|-5000|1; 1|-3000|-46500|0|-5000|1; 1|-1000|-15500|7|-5000|1; "
            "2|400|80000|0|400|1; 3|-1000|-30000|0|0|0");

  // The register holds the shift's sales now, so the counters keep only those of the shift after it: the
  // register begins with this report, and what was sold before is not its to take. The service's stay 0. A
  // report opened from the journal writes the same.
  const QString catalog = "SELECT DISTINCT COD,OST,KOL FROM TOVAR ORDER BY COD";
  // A wrong counter in every row proves that UpdateDocument works the counters out anew instead of
  // adjusting them. The bread's 1000 is the sale at 08:00:00 on the 6th.
  shop.db.Execute("UPDATE TOVAR SET KOL=1");
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { report.UpdateDocument(); });
  EXPECT_EQ(shop.Value(catalog), "1|-5000|1000; 2|400|0; 3|0|0");

  // A document type can be in work only once, so the first report must be closed before the same
  // one is opened from the journal.
  report.Close();
  DailyReport reopened(shop.db, report.Entry());
  EXPECT_EQ(reopened.DocSum(), Sum("26"));
  // The counters are spoiled again, or the values left by the first update would satisfy the check
  // without any work by the reopened report.
  shop.db.Execute("UPDATE TOVAR SET KOL=1");
  reopened.UpdateDocument();
  EXPECT_EQ(shop.Value(catalog), "1|-5000|1000; 2|400|0; 3|0|0");
}

TEST_F(Documents, OnlyOneDailyReportOfADayIsEverPosted) {
  Sell("(1,1000,15500,0,'2024-03-05 12:00:00')");
  const QDate day(2024, 3, 5);
  db::Connection otherOffice(shop.ConnectionString());
  std::vector<int> numbers;
  // Both offices can save a report of the same day while neither is posted. Each report leaves
  // work at the end of its turn, which frees the type for the next office.
  for (db::Connection* office : {&shop.db, &otherOffice}) {
    DailyReport report(*office);
    report.Fill(day, 0, now);
    report.Save({DailyReport::DateOf(day)}, now);
    numbers.push_back(report.Entry().DocNum);
  }
  // The temporary report lives for this statement only, so the type is free again when the second
  // one is opened.
  DailyReport(shop.db, *FindDocument(shop.db, numbers[0])).Post();

  const QString refusal = "Существует проведённый Дневной Отчёт за 05.03.2024!";
  DailyReport second(otherOffice, *FindDocument(otherOffice, numbers[1]));
  EXPECT_EQ(Refusal([&] { second.Post(); }), refusal);
  // Without this the next report would be refused for being opened beside this one, and Fill would
  // not be reached.
  second.Close();
  EXPECT_EQ(Refusal([&] { DailyReport(otherOffice).Fill(day, 0, now); }), refusal);
  // One sale of 1 was deducted once, although two reports of it were saved.
  EXPECT_EQ(GetOstKol(shop.db, kBread), Units("-1"));
}

TEST_F(Documents, AReportAndAnInventoryAreSavedAndPostedWhollyOrNotAtAll) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "10", "12"), Line(kCheese, "3", "150")});
  Sell(
      "(1,2000,31000,0,'2024-03-05 12:00:00'),(2,1000,200000,7,'2024-03-05 13:00:00'),"
      "(3,1000,30000,0,'2024-03-05 14:00:00')");
  DailyReport report(shop.db);
  report.Fill({2024, 3, 5}, 0, now);
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] {
    report.Save({DailyReport::DateOf({2024, 3, 5})}, now);
  });
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { report.Post(); });

  Inventory inventory(shop.db);
  inventory.Fill(std::nullopt);
  // With the report posted the book balance is 10 - 2 = 8, so a count of 7,5 leaves -0,5 at the
  // purchase price of 12, or -6000. The cheese keeps its book quantity as the count and therefore
  // gets no register row.
  inventory.SetCount(shop.Value("SELECT ID FROM DOCINVENT WHERE COD=1").toInt(), Units("7,5"));
  inventory.Save({now}, now);
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { inventory.Post(); });

  EXPECT_EQ(shop.Value("SELECT DTYPE,RUN FROM JOURNAL ORDER BY ID"),
            "Приходная накладная|OK; Дневной Отчёт|OK; ИНВЕНТАРИЗАЦИЯ|OK");
  EXPECT_EQ(RegisterRows(report.Entry().DocNum),
            "1|-2000|-31000|8000|1; 2|-1000|-200000|2000|1; 3|-1000|-30000|0|0");
  EXPECT_EQ(RegisterRows(inventory.Entry().DocNum), "1|-500|-6000|7500|1");
}

TEST_F(Documents, InventoryIsFilledByLocationAndPostsEveryDifference) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "10", "12"), Line(kCheese, "3", "150,005")});
  // The location is the tens of N2: 21 belongs to location 2, and the 35 used further down to
  // location 3.
  shop.db.Execute("UPDATE TOVAR SET N2=21 WHERE COD=?", {kCheese});
  Inventory inventory(shop.db);
  const QString sheet = "SELECT COD,OST,KOL,PRC,PRCR FROM DOCINVENT ORDER BY ID";
  inventory.Fill(1);
  inventory.Fill(2);
  EXPECT_EQ(shop.Value(sheet), "2|3000|3000|150005|200000");
  inventory.Fill(std::nullopt);  // adds the bread, and leaves the cheese on its one line
  EXPECT_EQ(shop.Value(sheet), "2|3000|3000|150005|200000; 1|10000|10000|12000|15500");
  // Adding by hand refuses an item already on the sheet, whereas the import below adds to its
  // line: 3000 + 500 = 3500.
  EXPECT_EQ(Refusal([&] { inventory.Add(Line(kBread, "1")); }), "Товар Хлеб уже выбран в документе!!! ");
  const CountedGoods counted[] = {{kCheese, "", Units("0,5")}};
  inventory.Import(counted);
  EXPECT_EQ(shop.Value("SELECT KOL FROM DOCINVENT WHERE COD=?", {kCheese}), "3500");

  // The difference of -0,4 is valued twice: at the purchase price of 150,005 for the register,
  // -60002, and at the selling price of 200 for the journal, -80000.
  inventory.SetCount(shop.Value("SELECT ID FROM DOCINVENT WHERE COD=2").toInt(), Units("2,6"));
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] {
    // The note of 30 characters is cut to 24 behind the stamp that precedes it.
    inventory.Save({now, {}, QString(30, 'x')}, now);
  });
  inventory.Post();

  const int number = inventory.Entry().DocNum;
  EXPECT_EQ(RegisterRows(number), "2|-400|-60002|2600|1");
  EXPECT_EQ(shop.Value("SELECT SUMM,PRIM FROM JOURNAL WHERE ID=?", {number}),
            "-80000|сформ 06.03.2024 9:05:07 " + QString(24, 'x'));
  inventory.Close();
  // A saved inventory's lines stay in DOCINVENT under its number after Close, the unchanged bread
  // among them.
  EXPECT_EQ(shop.Count("DOCINVENT WHERE DOC=" + QString::number(number)), 2);
}

// An item's line comes from its first catalog row of the location, and its unreported sales stay on the
// shelf when any of its rows, the first or not, is a service.
TEST_F(Documents, AnInventoryLineTakesTheFirstRowOfItsItemInTheLocation) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "10", "12"), Line(kCheese, "3", "150")});
  // Only the bread's second row becomes a service in location 3. Its sale of 2 is then not
  // deducted in either case below, so the balance stays 10000, while the cheese drops from 3 to 2.
  shop.db.Execute("UPDATE TOVAR SET N2=35,NAME='Хлеб ржаной',PRISE=1700,N6=1 WHERE COD=? AND COD1=2",
                  {kBread});
  Sell("(1,2000,31000,0,'2024-03-05 12:00:00'),(2,1000,200000,0,'2024-03-05 12:00:00')");
  const QString sheet = "SELECT COD,NAME,OST,PRCR FROM DOCINVENT ORDER BY ID";
  const struct {
    std::optional<int> location;
    QString lines;
  } cases[] = {
      {3, "1|Хлеб ржаной|10000|17000"},
      {std::nullopt, "1|Хлеб|10000|15500; 2|Сыр д'Ор|2000|200000"},
  };
  for (const auto& c : cases) {
    Inventory inventory(shop.db);
    inventory.Fill(c.location);
    EXPECT_EQ(shop.Value(sheet), c.lines) << c.lines;
    // The next case cannot open its own inventory until this one is closed.
    inventory.Close();
  }
}

// The register holds the bread's sales of the 4th; those of the 5th, whose report is not posted, have left
// the shelf too. A service's sales never come off its balance.
TEST_F(Documents, AnInventorysBookBalanceLeavesOutTheSalesThatNoPostedReportHolds) {
  shop.Set(common::setting::kShiftHour, 8);
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "10", "12"), Line(kDelivery, "4", "1")});
  // The sale at 07:59:59 on the 5th still belongs to the shift of the 4th, so the posted report
  // holds 2 + 1 = 3 of the bread. The book balance is 10 - 3 - 3 = 4, and the service stays at 4
  // despite its sale.
  Sell(
      "(1,2000,31000,0,'2024-03-04 12:00:00'),(1,1000,15500,0,'2024-03-05 07:59:59'),"
      "(1,3000,46500,0,'2024-03-05 08:00:00'),(3,1000,30000,0,'2024-03-05 09:00:00')");
  DailyReport report(shop.db);
  report.Fill({2024, 3, 4}, 8, now);
  report.Save({DailyReport::DateOf({2024, 3, 4})}, now);
  report.Post();
  report.Close();

  const QString book = "SELECT COD,OST FROM DOCINVENT ORDER BY COD";
  const CountedGoods counted[] = {{kBread, "", Units("1")}, {kDelivery, "", Units("1")}};
  // Fill, Add and Import must arrive at the same book balance; only the counted quantities may
  // differ, and the query leaves those out.
  const std::function<void(Inventory&)> ways[] = {
      [](Inventory& sheet) { sheet.Fill(std::nullopt); },
      [](Inventory& sheet) {
        sheet.Add(Line(kBread, "1"));
        sheet.Add(Line(kDelivery, "1"));
      },
      [&](Inventory& sheet) { sheet.Import(counted); },
  };
  for (const auto& way : ways) {
    Inventory inventory(shop.db);
    way(inventory);
    EXPECT_EQ(shop.Value(book), "1|4000; 3|4000");
    inventory.Close();
  }
}

// The fill takes each item's latest purchase price as GetLastPurchasePrice does: to the thousandth, halves
// to the even one, and 0 for a line of no quantity.
TEST_F(Documents, AnInventorysPurchasePricesAreTheRegistersHalvedToEven) {
  // Both inputs are in thousandths, so the price is summ × 1000 / kol: 25 over 2000 is 12,5 and
  // goes to 12, while 35 over 2000 is 17,5 and goes to 18. The signs cancel or carry through in
  // the same way.
  const struct {
    int summ;
    int kol;
    int price;
  } cases[] = {{25, 2000, 12},   {35, 2000, 18},   {10, 3000, 3},    {20, 3000, 7},
               {-35, 2000, -18}, {35, -2000, -18}, {-25, -2000, 12}, {5, 0, 0}};
  QStringList rows, expected;
  for (int code = 11; const auto& c : cases) {
    shop.AddGoods({.code = code, .name = "Товар"});
    rows << QString("(%1,1,'2024-03-01 10:00:00',%2,%3,1000,1)").arg(code).arg(c.kol).arg(c.summ);
    // The code moves on here, after the row above has used it, so both lists describe the same
    // item. The second loop starts from 11 again for the same reason.
    expected << QString("%1|%2").arg(code++).arg(c.price);
  }
  shop.db.Execute("INSERT INTO REGISTR (COD,DOCTYP,DATEDOC,KOL,SUMM,OSTKOL,RUN) VALUES " + rows.join(','));
  Inventory inventory(shop.db);
  inventory.Fill(std::nullopt);
  EXPECT_EQ(shop.Value("SELECT COD,PRC FROM DOCINVENT ORDER BY ID"), expected.join("; "));
  for (int code = 11; const auto& c : cases)
    EXPECT_EQ(GetLastPurchasePrice(shop.db, code++), Money::FromThousandths(c.price))
        << c.summ << '/' << c.kol;
}

// A daily report posted by another back office while the fill reads comes off the book balance once.
TEST_F(Documents, AnInventoryFilledWhileAReportIsPostedTakesItsSalesOffOnce) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "10", "12")});
  Sell("(1,2000,31000,0,'2024-03-04 12:00:00'),(1,1000,15500,0,'2024-03-05 12:00:00')");
  db::Connection otherOffice(shop.ConnectionString());
  DailyReport report(otherOffice);
  report.Fill({2024, 3, 4}, 0, now);
  report.Save({DailyReport::DateOf({2024, 3, 4})}, now);
  // Once the fill has read which sales are unreported, just before the statement that reads the balances.
  shop.db.Observe([&](const QString& sql) {
    // The DocRun test keeps a later matching statement from posting the report again.
    if (sql.startsWith("INSERT INTO DOCINVENT") && !report.Entry().DocRun) report.Post();
  });
  Inventory inventory(shop.db);
  inventory.Fill(std::nullopt);
  // The callback refers to locals of this test, so it is removed before they go out of scope.
  shop.db.Observe({});
  EXPECT_TRUE(report.Entry().DocRun);
  // 10 - 2 - 1 = 7. Taking the reported 2 off both in the register and as an unreported sale would
  // give 5.
  EXPECT_EQ(shop.Value("SELECT COD,OST FROM DOCINVENT"), "1|7000");
}

// The fill locks no row that a desk writes: a sale booked while its transaction is open, after the statement
// that read the catalog and the sales, waits for nothing, and the sheet holds what stood before it.
TEST_F(Documents, ADeskSellsWhileAnInventoryIsFilled) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kBread, "10", "12")});
  Sell("(1,2000,31000,0,'2024-03-05 12:00:00')");
  db::Connection desk(shop.ConnectionString());
  // A blocked write gives up after one second, so a lock held by the fill shows as an error
  // instead of a long wait.
  desk.Execute("SET SESSION innodb_lock_wait_timeout=1");
  bool written = false, sold = false;
  shop.db.Observe([&](const QString& sql) {
    if (sql.startsWith("INSERT INTO DOCINVENT")) {
      written = true;  // the sale comes after it, while its transaction is open
      return;
    }
    if (!written || sold) return;
    // Set before the sale is made, so that later statements of the fill do not book another.
    sold = true;
    db::Transaction sale(desk);
    desk.Execute("INSERT INTO PROD (COD,KOL,DATETIME) VALUES (1,1000,'2024-03-05 13:00:00')");
    desk.Execute("UPDATE TOVAR SET KOL=IFNULL(KOL,0)+1000 WHERE COD=1");
    sale.Commit();
  });
  Inventory inventory(shop.db);
  inventory.Fill(std::nullopt);
  shop.db.Observe({});
  // Without this check the test would also pass if no statement followed the insert and the desk
  // never sold.
  EXPECT_TRUE(sold);
  EXPECT_EQ(shop.Value("SELECT COD,OST FROM DOCINVENT"), "1|8000");
}

TEST_F(Documents, TakeFileRecordsOfKnownGoodsOnlyWhileUnposted) {
  Post(DocType::PurchaseInvoice, "01.03.2024", {Line(kCheese, "3", "150")});
  // Code 99 is not in the catalog and is left out of the returned count of 3. The second cheese
  // record is a negative correction.
  const CountedGoods records[] = {{kBread, "", Units("2")},
                                  {kCheese, "", Units("0,5")},
                                  {99, "", Units("1")},
                                  {kCheese, "", Units("-0,1")}};
  Inventory inventory(shop.db);
  GoodsDocument transfer(shop.db, DocType::TransferOut);
  inventory.Add(Line(kBread, "1", "9"));

  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { EXPECT_EQ(inventory.Import(records), 3); });
  EXPECT_EQ(transfer.Import(records), 3);
  // The inventory merges records by item: the bread is 1 + 2 = 3 and keeps its price of 9, and the
  // cheese is 0,5 - 0,1 = 0,4. The transfer keeps a line per record and values it at the selling
  // price, so the cheese costs 100000 and not 75000.
  EXPECT_EQ(shop.Value("SELECT COD,OST,KOL,PRC FROM DOCINVENT ORDER BY ID"),
            "1|0|3000|9000; 2|3000|400|150000");
  EXPECT_EQ(shop.Value("SELECT COD,KOL,COST FROM DOCUMENT ORDER BY ID"),
            "1|2000|31000; 2|500|100000; 2|-100|-20000");

  transfer.Save({now}, now);
  transfer.Post();
  EXPECT_THROW(transfer.Import(records), Error);
  // The refused import added nothing, and the transfer's lines remain because the posted document
  // is still open.
  EXPECT_EQ(shop.Count("DOCUMENT"), 3);
}

TEST_F(Documents, RepricingWritesTheFirstOfAdjacentLinesAndTheLastOfLinesApart) {
  shop.AddGoods({.code = 4, .name = "Квас", .price = "7,77"});
  Repricing repricing(shop.db);
  // The two bread lines are adjacent, so 99 wins over 50. The cheese lines have another item
  // between them, so the later 12,345 is written.
  for (const PickedGoods& line :
       {Line(kBread, "0", "99"), Line(kBread, "0", "50"), Line(kCheese, "0", "0"),
        Line(kDelivery, "0", "12,355"), Line(kCheese, "0", "12,345"), Line(4, "0", "0")}) {
    repricing.Add(line);
  }
  repricing.Save({now}, now);
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { repricing.Post(); });

  // A line at 0 keeps the catalog price.
  EXPECT_EQ(shop.Value("SELECT PRISE FROM TOVAR ORDER BY COD"), "9900; 9900; 1234; 1236; 777");
  EXPECT_EQ(shop.Value("SELECT RUN,SUMM FROM JOURNAL"), "OK|0");
  // Repricing moves no goods, so it leaves the register empty and its journal sum at 0.
  EXPECT_EQ(shop.Count("REGISTR"), 0);
}

}  // namespace
}  // namespace backoffice
