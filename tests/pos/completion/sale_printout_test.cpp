/*
 * Sells goods and checks what comes out on paper in each print mode: the plain print file, the raw
 * byte stream sent to a port, and the pages of a page printer. The fixture fixes the heading, the
 * paper width and the clock, so whole printouts can be compared line by line. Print settings are
 * put in place before login, and the output of the sale is read after payment from the simulated
 * machine's files or printer. Database rows are compared as well where paper and books must agree.
 */
#include <QProcess>
#include <QRegularExpression>

#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsSupersetOf;
namespace setting = common::setting;

class SalePrintout : public Grocery {
 protected:
  SalePrintout() {
    // N6 to N9 are the heading lines and N10 the closing one; the empty N8 still takes up a line.
    // The 40 signs of N9 exceed the width of 24 and must come out cut to it.
    shop.db.Execute("UPDATE CONST SET N6='ЧЕК', N7='Лавка', N8='', N9=?, N10='СПАСИБО' WHERE COD=3",
                    {QString(40, '=')});
    shop.Set(setting::PrintWidth(1), 24);
    desk.machine.clock.now = QDateTime(QDate(2024, 3, 1), QTime(9, 5));
  }

  // Needs a logged-in desk. Two loaves at 12,50 and one milk at 35,90 make 60,90, so without
  // discount or tax the change from 100 is 39,10.
  void SellBreadAndMilk() {
    desk.Enter(1, "2");
    desk.Scan(kMilk);
    desk.PayCash("100");
  }

  static constexpr const char* kRule = "- - - - - - - - - - - - ";
};

TEST_F(SalePrintout, ThePrintFileHoldsTheReceiptInEveryMode) {
  GiveAutomaticDiscount(5, 0);
  shop.db.Execute("UPDATE CONST SET N8=1, N9='110Сбор', N10='910Нет', T6=1 WHERE COD=1");
  desk.LogInAs();
  SellBreadAndMilk();
  // After 5 percent discount the goods cost 57,855; 10 percent tax adds 5,79 and gives 63,64. The
  // discount line is 5 percent of the untaxed 60,90, thus 3,05, and the subtotal is those two
  // added: 63,64 + 3,05 = 66,69.
  EXPECT_THAT(
      desk.PrintFile(),
      ElementsAre("ЧЕК", "Лавка", "", QString(24, '='), "Кассир 13          № 1", "01.03.2024 09:05:00",
                  kRule, "Хлеб белый", "2 x    12,50       25,00", "Молоко 2,5% 1л     35,90", kRule,
                  "Промеж. Cумма          66,69", "Скидка                  3,05", "Сбор:               5,79",
                  "ИТОГО                      63,64", "Наличные                   100,00",
                  "Cдача                     -36,36", kRule, "СПАСИБО", "          "));
  EXPECT_EQ(shop.Value("SELECT SUM2 FROM KASSA"), "63.640");
}

TEST_F(SalePrintout, TheDiscountIsWhatTheCustomerWasSparedSoThatTheReceiptAddsUp) {
  GiveAutomaticDiscount(1, 0);  // 0,125 on the bread: its half kopeck goes to the amount charged
  desk.LogInAs();
  desk.Scan(kBread);
  desk.PayCash("12,38");
  // Rounding both parts on their own would give 12,38 + 0,13 = 12,51, one kopeck more than the
  // price. The discount is therefore price less charge, 0,12.
  EXPECT_THAT(desk.PrintFile(), IsSupersetOf({"Промеж. Cумма          12,50", "Скидка                  0,12",
                                              "ИТОГО                      12,38"}));
  EXPECT_EQ(shop.Value("SELECT SUM1,SKID,SUM2 FROM KASSA"), "12.500|0.120|12.380");
}

TEST_F(SalePrintout, TheRawPrinterGetsItsCodePageAndNoCommandFromAName) {
  // The name carries the bytes 1B 70, the same pair that begins the second command expected below.
  // The escape byte must reach the printer as a space, leaving "Молоко p".
  shop.db.Execute("UPDATE TOVAR SET NAME=? WHERE COD=2", {"Молоко\x1Bp"});
  shop.Set(setting::PrintMode(1), 1);
  const QString device = desk.machine.home.Path("printer");
  desk.machine.settings.Set("ports/COM1", device);
  sys::WriteFile(device, {});
  sys::WriteLines(desk.machine.home.Path("PrintCOM.txt"), {"1,27,116,17,29,86,1,27,33,16,0,0,29,107,3,0,0"});
  desk.LogInAs();
  // Login prints as well, so the file standing in for the port is emptied again to hold nothing
  // but the sale.
  sys::WriteFile(device, {});
  SellBreadAndMilk();

  const QStringList lines = {"ЧЕК",
                             "Лавка",
                             "",
                             QString(24, '='),
                             "Кассир 13          № 1",
                             "01.03.2024 09:05:00",
                             kRule,
                             "Хлеб белый      ",
                             "2 x 12,50       =  25,00",
                             "Молоко p           35,90",
                             kRule,
                             "ИТОГО              60,90",
                             "Наличные           100,00",
                             "Cдача             -39,10",
                             kRule,
                             "СПАСИБО",
                             ""};
  // The first command repeats the bytes 27, 116, 17 of PrintCOM.txt. The empty last element of the
  // list makes the joined text end in a line break.
  EXPECT_EQ(sys::ReadFile(device),
            QByteArray::fromHex("1B74110D0A 1B7000FAFA0D0A") + ToCp866(lines.join("\r\n")));
}

TEST_F(SalePrintout, ThePagePrinterGetsItsOwnLayout) {
  shop.Set(setting::PrintMode(1), 0);
  shop.Set(setting::PrintWidth(1), 30);
  desk.LogInAs();
  SellBreadAndMilk();
  // This matcher ignores order and additional lines, so it pins the wording of the page and not
  // its sequence.
  EXPECT_THAT(desk.machine.printer.LastLines(),
              IsSupersetOf({"Кассир Кассир3", "01.03.2024 09:05:00 №1", "Наименование Сумма", "Хлеб белый",
                            "2 x 12,50 = 25,00", "Молоко 2,5% 1л 35,90", "ИТОГО: 60,90", "Наличные 100,00",
                            "Cдача -39,10"}));
}

/// The top of each word's letters on the first page, in points, as an independent reader finds them.
std::map<QString, double> WordTops(const QString& pdf) {
  QProcess reader;
  reader.start("pdftotext", {"-bbox", "-l", "1", pdf, "-"});
  // A failed run of the tool fails the test but does not stop it: the map stays empty, and looking
  // up a word then yields 0.
  EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0);
  std::map<QString, double> tops;
  static const QRegularExpression word(R"re(yMin="([\d.]+)"[^>]*>([^<]+)</word>)re");
  // The first occurrence of a word wins, since try_emplace leaves an existing entry alone; later
  // repeats on the page don't move its position.
  for (const auto& match : word.globalMatch(QString::fromUtf8(reader.readAllStandardOutput())))
    tops.try_emplace(match.captured(2), match.captured(1).toDouble());
  return tops;
}

TEST_F(SalePrintout, TheFrameUnderTheHeadingLeavesTheFirstItemLegible) {
  shop.Set(setting::PrintMode(1), 0);
  desk.LogInAs();
  SellBreadAndMilk();
  std::map<QString, double> tops = WordTops(desk.machine.printer.LastFile());
  // The frame runs 100 twips, 5 points, below the heading's line, whose height the two item lines show.
  const double line = tops["2"] - tops["Хлеб"];
  const double frame = tops["Наименование"] + line + 5;
  // The item may start at the frame, give or take a tenth of a point for rounding, but less than
  // one point below it.
  EXPECT_GE(tops["Хлеб"], frame - 0.1);
  EXPECT_LT(tops["Хлеб"], frame + 1);
}

TEST_F(SalePrintout, APrinterThatFailsIsReportedAndTheReceiptStaysPaid) {
  shop.Set(setting::PrintMode(1), 0);
  desk.LogInAs();
  // Taken away after login, because login prints too and would report the missing printer first.
  desk.machine.printer.installed = false;
  SellBreadAndMilk();
  EXPECT_EQ(Told(), "Чек записан, но не напечатан!\nнет принтера");
  // A second payment finds no open receipt, which proves that the failed printout did not undo the
  // sale.
  desk.PayCash();
  EXPECT_EQ(Told(), "Чек не набран!");
  EXPECT_EQ(shop.Count("KASSA"), 1);
}

TEST_F(SalePrintout, TheSettingsDecideWhichLinesAreFiscalAndWhichArePrintedPlain) {
  const struct {
    const char* split;
    Qt::Key pay;
    QString marks;        // of bread, vodka and the bag, then of the cash row
    QString plainTotals;  // of the plain receipts, in order
  } cases[] = {
      {"1111", Qt::Key_F2, "1; 1; NULL; 1", ""},
      {"1211", Qt::Key_F2, "1; 1; NULL; 1", "1,00"},
      {"1111", Qt::Key_F4, "NULL; NULL; NULL; NULL", ""},
      {"1211", Qt::Key_F4, "NULL; NULL; NULL; NULL", "113,50"},
      {"2111", Qt::Key_F2, "NULL; 1; NULL; 1", "12,50"},
      {"2211", Qt::Key_F2, "NULL; 1; NULL; 1", "12,50 1,00"},
      {"2211", Qt::Key_F4, "NULL; NULL; NULL; NULL", "113,50"},
  };
  shop.db.Execute("UPDATE CONST SET T2=1, T5=1 WHERE COD=1");
  const QString device = desk.machine.home.Path("printer");
  desk.machine.settings.Set("ports/COM1", device);
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1 F%2").arg(c.split).arg(c.pay - Qt::Key_F1 + 1));
    shop.Set(setting::kReceiptSplit, c.split);
    sys::WriteFile(device, {});
    desk.Start();  // a later login would keep the split that an earlier one found on
    desk.LogInAs();
    for (const char* barcode : {kBread, kVodka, kBag}) desk.Scan(barcode);
    Press(c.pay);
    Press(Qt::Key_Return);

    // Rows of earlier cases remain in the tables, so the number just booked picks out the rows of
    // this one.
    const db::Values number{desk.State().ChekNo};
    EXPECT_EQ(shop.Value("SELECT N6 FROM PROD WHERE NUM=? ORDER BY ID", number) + "; " +
                  shop.Value("SELECT N6 FROM KASSA WHERE NUM=?", number),
              c.marks);
    EXPECT_EQ(sys::ReadLines(device).filter("ИТОГО").join(' ').remove("ИТОГО").simplified(), c.plainTotals);
  }
}

}  // namespace
