/*
 * Prints sales and returns through each driver type and compares the driver's recorded calls,
 * joined into one text, with the expected ones. A test shapes desk.receipt, calls Start for a
 * type, scripts the driver's answers and then prints; Calls() gives what the driver was sent and
 * Told() what the cashier was shown. The script has to follow Start, which forgets the earlier
 * one. Reading the calls empties the record, so a comparison sees just what came since the last
 * reading. Types 2 and 3 stand for settings without a driver and get no call.
 */
#include <QDir>

#include "fiscal_fixture.h"
#include "platform/system/text_file.h"
#include "support/shop.h"

namespace {

using namespace pos;
using namespace support;
using Return = FiscalPrinter::ReturnPrint;

class FiscalReceipt : public FiscalTest {
 protected:
  // The lines make 25,00 + 55,00 = 80,00, the sum behind the 80 and the 8000 in the expected
  // payments.
  FiscalReceipt() { desk.receipt.lines = TwoLines(); }

  static Payment Cash(const QString& tendered) { return {.tendered = Sum(tendered)}; }
  // Without a terminal's answer the drivers get a bare payment, such as pay;2;50.00; for type 7;
  // with one, the slip's fields follow.
  static Payment Card(const QString& amount, TerminalReply reply = {}) {
    return {1, Sum(amount), false, reply};
  }

  // The receipt and each of its lines hold the percentage, so both are set. Lines assigned after
  // this call would carry no discount.
  void Discount(int percent) {
    desk.receipt.discount = pos::Discount{percent};
    for (ReceiptLine& line : desk.receipt.lines) line.discountPercent = percent;
  }
  // Types 7 and 9 are sent the part of the stamp text before the @; type 10 gets that part too,
  // and the 482001 after it as the last argument of its line.
  void OneStampedLine() {
    desk.settings.AkzRule = 15;
    desk.receipt.lines = {{{8, "Вино", 15, 0, ExciseKind::Excise, "2204 10"},
                           Units("1"),
                           Sum("90"),
                           Sum("90"),
                           0,
                           "AB12345678@482001"}};
  }
  // The totals are taken from the receipt as it stands now, so lines and discounts must be set
  // before. The 2 and 17 repeat the fixture's TermNum and UserCode and come back in type 4's
  // OpenFiscalReceipt. Passing last as false makes this a part of a sale with more to follow.
  QString Sell(const Payment& payment, bool last = true) {
    fiscal->PrintChekFisk({desk.receipt, desk.ReceiptTotals(), payment, 2, 17}, desk.receipt.lines, last);
    return Calls();
  }
  /// The calls of a sale from the first that starts with `first`.
  QString SellFrom(const QString& first, const Payment& payment, bool last = true) {
    const QString calls = Sell(payment, last);
    // If the text is not found, indexOf gives -1 and mid(-1) returns the whole string, so the
    // failed comparison shows all the calls.
    return calls.mid(calls.indexOf(first));
  }
  QString LogPath() const { return pc.home.Path("ZVKfpLog.txt"); }
};

TEST_F(FiscalReceipt, ACashSaleGoesToEachDriverInItsOwnWords) {
  // The drivers differ in units: half a kilogram at 110,00 is 0.5 and 110 for type 1, 500 and 110
  // for type 5, and 500 and 11000 for type 10. The line without tax goes out as 6, 4 and 0 to the
  // same three. The ukt loses its blank and precedes the name, with a # except for type 4.
  const std::map<int, QString> expected = {
      {1,
       "Sale_(&3, &'7', &'Чай', &2d, &12.5d, &2, &true) "
       "Sale_(&3, &'1234', &'040610# Сыр', &0.5d, &110d, &6, &true) Pay_(&3, &100d, &3, &true, &0d)"},
      {2, ""},
      {4,
       "GetArticle(&7L) s1? s4? GetArticle(&1234L) s1? SetArticle(&1234L, &5, 1, &110d, '5829', &'040610 Сыр') ? "
       "OpenFiscalReceipt(&17b, '5829', &2b) ? RegistrItem(&7L, &2d, 0d, 0) ? RegistrItem(&1234L, &0.5d, 0d, 0) ? "
       "SubTotal(0, 0) ? Total('', 1, &100d) ? CloseFiscalReceipt() ?"},
      {5,
       "ClearError() FiscalReceiptType=4 BeginFiscalReceipt(true) ? "
       "PrintRecItem(&'Чай', 0, &2000L, 1L, &12.5c, '') ? PrintRecItem(&'040610# Сыр', 0, &500L, 4L, &110c, '') ? "
       "PrintRecTotal(0, &100c, &'0') ? EndFiscalReceipt(true) ?"},
      {7,
       "open_port;3;115200; open_receipt;0; get_plu_info;7; sale_plu;0;0;1;2.000;7;12.50; get_plu_info;1234; "
       "add_plu;1234;0;1;0;1;1;1;0.00;0;040610# Сыр;0; sale_plu;0;0;1;0.500;1234;110.00; "
       "get_cashbox_sum; pay;0;100.00; close_port;"},
      {9,
       "OpenSaleCheck_(&3) Sale_(&3, &'7', &'Чай', &2d, &12.5d, &2, &true, &0b, 0, '', &0L) "
       "Sale_(&3, &'1234', &'040610# Сыр', &0.5d, &110d, &6, &true, &0b, 0, '', &0L) "
       "Pay_(&3, &100d, &3, &true, &0d)"},
      {10,
       "SetVirtualPrinterKeyPosition(1) OpenCheck(&'Касса № 2') "
       "FiscalLineEx(&'Чай', &2000L, &1250L, 1, &2, &0, &7L) "
       "FiscalLineEx(&'040610# Сыр', &500L, &11000L, 1, &0, &0, &1234L) AddPayment(&10000L, 0) CloseCheck()"},
  };
  for (const auto& [type, calls] : expected) {
    Start(type);
    // The stored price equals the one on the receipt, so type 4 sends no ChangeArticlePrice.
    driver.Returns("s4?", "12.50");
    // The last argument lets that many readings pass first. Article 7 therefore counts as present,
    // while the second reading gives F for 1234, which has to be created with SetArticle.
    driver.Returns("s1?", "F", 1);
    Answers("get_plu_info;7;", "0;7;");
    // An answer without the code means that the printer does not know the article, so add_plu goes
    // before its sale; article 7 is found and sold at once.
    Answers("get_plu_info;1234;", "0;");
    Answers("get_cashbox_sum;", "0;100.00;");
    EXPECT_EQ(Sell(Cash("100")), calls) << type;
  }
}

TEST_F(FiscalReceipt, ADiscountedCardSaleCarriesTheDiscountAndTheTerminalsAnswer) {
  // The lines lose 2,50 and 5,50, which leaves 72,00 to pay. Types 1, 7 and 9 get the 8,00 as one
  // discount, types 4 and 5 get ten percent with each line, and type 10 a sum with each line, 550
  // kopecks for the second.
  Discount(10);
  const struct {
    int type;
    QString from;
    QString calls;
  } cases[] = {
      {1, "Discount",
       "DiscountMarkUp_(&3, 'D', 'S', 'T', &8d, &true, &'ВАША СКИДКА') Pay_(&3, &72d, &0, &true, &0d)"},
      {4, "RegistrItem(&1234",
       "RegistrItem(&1234L, &0.5d, -10d, 0) ? SubTotal(0, 0) ? "
       "Total('Оплата кредитной картой', 4, 0) ? CloseFiscalReceipt() ?"},
      {5, "PrintRecItemAdj",
       "PrintRecItemAdjustment(3, '', &10c, 0) ? "
       "PrintRecItem(&'040610# Сыр', 0, &500L, 4L, &110c, '') ? PrintRecItemAdjustment(3, '', &10c, 0) ? "
       "PrintRecTotal(0, &72c, &'3;55') ? EndFiscalReceipt(true) ?"},
      {7, "discount",
       "discount_surcharge;0;1;1;8.00; show_subtotal; "
       "pay;2;0;4711;VISA;Банк;POS-9;2;4444333322221111;A1B2C3;72.00; close_port;"},
      {9, "&10L) Disc",
       "&10L) DiscountMarkUp_(&3, '', '', '', &8d, &true, '') "
       "Pay_(&3, &72d, &0, &true, &0d, 4711L, &'Банк@POS-9', &'VISA@4444333322221111@A1B2C3', 7200L)"},
      {10, "&1234L",
       "&1234L, 0, '', &550L) "
       "AddSlip(1, '1', &'POS-9', 'ПЛАТІЖ', &'4444333322221111', &'A1B2C3', &'VISA', &'4711') "
       "AddPayment(&7200L, 1) CloseCheck()"},
  };
  for (const auto& c : cases) {
    Start(c.type);
    // The card covers the whole subtotal, so type 7 gets 0 as the amount. A card sum of 50 against
    // 80.00, in the next test, is sent as 50.00.
    Answers("show_subtotal;", "0;72.00;");
    // Type 5 asks the cashier for a number on a card sale; the 55 typed here returns in the
    // payment's '3;55'.
    if (c.type == 5) pc.prompts.WillType("55");
    EXPECT_EQ(SellFrom(c.from, Card("72", Reply())), c.calls) << c.type;
  }
}

TEST_F(FiscalReceipt, ThePaymentDependsOnWhatWasTenderedAndOnWhichPartThisIs) {
  // When more parts follow, the tendered 100 is not passed on: type 1 gets 0 and type 10 the 80,00
  // due. A card payment of 50 leaves 30,00 for a second payment in cash. A transaction of "0"
  // counts as no terminal answer, so type 9 gets no slip fields.
  const struct {
    int type;
    Payment payment;
    bool last;
    QString calls;
  } cases[] = {
      {1, Cash("100"), false, "Pay_(&3, &0d, &3, &true, &0d)"},
      {4, {}, true, "Total('', 1, 0) ? CloseFiscalReceipt() ?"},
      {5, {}, true, "PrintRecTotal(0, &80c, &'0') ? EndFiscalReceipt(true) ?"},
      {7, {}, true, "110.00; pay;0;0; close_port;"},
      {7, Cash("100,01"), true, "get_cashbox_sum; pay;0;0; close_port;"},
      {7, Card("50"), true, "show_subtotal; pay;2;50.00; pay;0;0; close_port;"},
      {9, Card("80", {.transaction = "0"}), true, "Pay_(&3, &80d, &0, &true, &0d)"},
      {10, Card("50"), true, "AddPayment(&5000L, 1) AddPayment(&3000L, 0) CloseCheck()"},
      {10, Cash("100"), false, "AddPayment(&8000L, 0) CloseCheck()"},
  };
  for (const auto& c : cases) {
    Start(c.type);
    // Type 7 compares the tendered cash with this sum: 100,00 is sent as the amount in the first
    // test, but 100,01 exceeds it and goes as 0.
    Answers("get_cashbox_sum;", "0;100.00;");
    Answers("show_subtotal;", "0;80.00;");
    // The negative sum is what is still due after the card, 80.00 - 50.00, and it brings on the
    // closing cash payment.
    Answers("pay;2;50", "0;-30.00;");
    EXPECT_EQ(Sell(c.payment, c.last).right(c.calls.size()), c.calls) << c.type;
  }

  Start(7);
  desk.settings.ChekSplit = true;
  // With the split on, the card is measured against the 55,00 of this line instead of the 80,00 of
  // both: 54 is sent as an amount, 55 covers it and goes as 0. No cash payment follows in either
  // case.
  desk.receipt.lines[1].excise = ExciseKind::Cigarettes;
  EXPECT_EQ(SellFrom("pay", Card("54"), false), "pay;2;54.00; close_port;");
  EXPECT_EQ(SellFrom("pay", Card("55"), false), "pay;2;0; close_port;");
}

TEST_F(FiscalReceipt, RoundingTheLinesDiscountsLeavesNoKopeckToPayInCash) {
  // Ten percent of the total 3,12 is 0,31, which leaves the 2,81 on the card. Rounded line by line
  // it is 3 × 0,10 = 0,30, which leaves 2,82 on the printer. The card payment has to take the
  // printer's sum, or one kopeck would stay open.
  desk.receipt.lines.assign(3, {{7, "Чай"}, Units("1"), Sum("1,04"), Sum("1,04")});
  Discount(10);
  Start(10);
  EXPECT_EQ(SellFrom("AddPayment", Card("2,81")), "AddPayment(&282L, 1) CloseCheck()");
}

// The booking of the sale has recorded the stamps already.
TEST_F(FiscalReceipt, AStampIsPrintedAndNotRecordedAgain) {
  // A database stands behind the desk so that the count below would show a stamp written while
  // printing.
  Shop shop;
  desk.db.Open(shop.ConnectionString());
  OneStampedLine();
  const std::map<int, QString> expected = {
      {7, "sale_plu;0;0;1;1.000;8;90.00; print_attrib_excise_stamp;AB12345678; pay"},
      {9, "&15, &true, &1b, 0, &'AB12345678', &0L) ChMarka_(&3, 0, &'AB12345678') Pay_"},
      {10,
       "SetDoubledTaxCalcMode(&5, &1) AddExciseStamp(&'AB12345678') "
       "FiscalLineEx(&'220410# Вино', &1000L, &9000L, 1, &1, &5, &8L, 0, '', 0, &'482001') AddPayment"},
  };
  for (const auto& [type, calls] : expected) {
    Start(type);
    EXPECT_THAT(Sell({}).toStdString(), testing::HasSubstr(calls.toStdString()));
    EXPECT_EQ(shop.Count("AKZMARK"), 0) << type;
    EXPECT_EQ(Told(), "") << type;
  }
}

TEST_F(FiscalReceipt, NamesAreCutAndNeverHoldASeparator) {
  // Six characters and 54 letters make 60. Type 1 keeps 50 of them. Types 7 and 9 keep 48 with the
  // code in front counted in: 12 + 6 + 30 and 6 + 6 + 36. The control character becomes a blank
  // for all three, the semicolon for type 7 and the @ for type 9.
  const QString longName = "А;Б@В\x1B" + QString(54, u'я');
  // For type 7 the ukt also decides a number in the article's record: 2402209000 gives 42 and
  // 2208601100 gives 28, while the twelve digits of 240220900012 give 3 although they begin like
  // the first.
  const struct {
    int type;
    QString ukt;
    QString part;
  } cases[] = {
      {1, "", "&'А;Б@В " + QString(44, u'я') + "'"},
      {9, "22 03", "&'2203# А;Б В " + QString(36, u'я') + "'"},
      {7, "2402209000", ";1;42;0.00;0;2402209000# А Б@В " + QString(30, u'я') + ";0;"},
      {7, "2208601100", ";1;28;0.00;"},
      {7, "240220900012", ";1;3;0.00;"},
  };
  for (const auto& c : cases) {
    Start(c.type);
    desk.receipt.lines = {
        {{7, longName, 1, 0, ExciseKind::Cigarettes, c.ukt}, Units("1"), Sum("5"), Sum("5")}};
    EXPECT_THAT(Sell({}).toStdString(), testing::HasSubstr(c.part.toStdString()));
  }

  // Each field but the first and the amount holds a separator. Type 7 parts its fields with
  // semicolons and type 9 joins them with @, so each blanks its own separator and keeps the other.
  const TerminalReply odd{"1", "A;B@C", "1;2", "3@4", "5.00", "a@b", "c;d"};
  // The loop above ended with type 7, which is still running here.
  EXPECT_EQ(SellFrom("pay", Card("5", odd)), "pay;2;0;1;A B@C;a@b;c d;2;1 2;3@4;5.00; close_port;");
  Start(9);
  EXPECT_EQ(SellFrom("1L", Card("5", odd)), "1L, &'a b@c;d', &'A;B C@1;2@3 4', 500L)");
}

TEST_F(FiscalReceipt, AReturnGoesToEachDriverInItsOwnWords) {
  // A two-digit group reaches each driver in another form: 1 for types 1 and 9, 22 for type 5, 23
  // unchanged for type 7, and the digits 2 and 3 apart for type 10, after a call of
  // SetDoubledTaxCalcMode.
  desk.receipt.lines[0].taxGroup = 23;
  const QString disbursed =
      "Disburse_(&3, &'7', &'Чай', &2d, &12.5d, &1, &true) "
      "Disburse_(&3, &'1234', &'040610# Сыр', &0.5d, &110d, &6, &true) Pay_(&3, 0, 3, &true, &0d)";
  const std::map<int, QString> expected = {
      {1, disbursed},
      {3, ""},
      {4,
       "OpenReturnReceipt(&17b, '5829', &2b) ? RegistrItem(&7L, &2d, 0, 0) ? RegistrItem(&1234L, &0.5d, 0, 0) ? "
       "SubTotal(0, 0) ? Total('ВОЗВРАТНЫЙ ЧЕК', 1, 0) ? CloseFiscalReceipt() ? DisplayTextLL('ВОЗВРАТНЫЙ ЧЕК!')"},
      {5,
       "ClearError() FiscalReceiptType=7 BeginFiscalReceipt(true) ? "
       "PrintRecItem(&'Чай', 0, &2000L, 22L, &12.5c, '') ? PrintRecItem(&'040610# Сыр', 0, &500L, 4L, &110c, '') ? "
       "PrintRecTotal(0, &80c, '0') ? EndFiscalReceipt(true) ?"},
      {7,
       "open_port;3;115200; open_receipt;1; get_plu_info;7; add_plu;7;23;1;0;1;1;1;0.00;0;Чай;0; "
       "sale_plu;0;0;1;2.000;7;12.500; get_plu_info;1234; sale_plu;0;0;1;0.500;1234;110.000; pay;0;0; close_port;"},
      {9, "OpenDisbCheck_(&3) " + disbursed},
      {10,
       "SetVirtualPrinterKeyPosition(1) OpenReturnCheck(&'Касса № 2') SetDoubledTaxCalcMode(&3, &2) "
       "FiscalLineEx(&'Чай', &2000L, &1250L, 1, &2, &3, &7L) "
       "FiscalLineEx(&'040610# Сыр', &500L, &11000L, 1, &0, &0, &1234L) CloseCheck()"},
  };
  for (const auto& [type, calls] : expected) {
    Start(type);
    // This time 1234 is the article the printer knows, so add_plu is expected for 7 instead.
    Answers("get_plu_info;1234;", "0;1234;");
    EXPECT_EQ(fiscal->PrintReturnFisk(), type == 3 ? Return::NotRegistered : Return::Registered);
    EXPECT_EQ(Calls(), calls) << type;
    fiscal->BackFisk();
    // BackFisk repeats the calls of PrintReturnFisk, except that type 4 gets 0 for both the user
    // and the terminal. For the other types the replacement finds nothing to change.
    EXPECT_EQ(Calls(), QString(calls).replace("&17b, '5829', &2b", "&0b, '5829', &0b")) << type;
  }
}

TEST_F(FiscalReceipt, ADriverThatFailsIsReportedOnceAndStillGetsTheRestOfTheReceipt) {
  for (const int type : kFiscalTypes) {
    Start(type);
    // Taken from a working driver, this is the measure for the failing run: a failed call is
    // recorded as well, and the calls after it must still come.
    const QString whole = Sell(Cash("100"));
    // A call fails if it contains this text. Types 4 and 7 sell by code and not by name, so for
    // them the selling command itself is given.
    driver.Fails(type == 7 ? "sale_plu" : type == 4 ? "RegistrItem" : "Чай");
    EXPECT_EQ(Sell(Cash("100")), whole) << type;
    EXPECT_EQ(Told(), kPrinterOff) << type;

    driver.Fails("");
    Sell({});
    EXPECT_EQ(Told(), kPrinterOff) << type;
    fiscal->ArticleSync();
    // Types 4 and 5 report a return that broke off as Aborted, the others as NotRegistered.
    EXPECT_EQ(fiscal->PrintReturnFisk(), type == 4 || type == 5 ? Return::Aborted : Return::NotRegistered)
        << type;
    EXPECT_EQ(Told(), kPrinterOff) << type;
  }

  Choose(1);  // and never started
  Sell({});
  EXPECT_EQ(Told(), kPrinterOff);
}

TEST_F(FiscalReceipt, TheExellioCancelsAReceiptAtTheFirstRefusal) {
  Start(4);
  // Two readings of the error code pass, for the opening and the first line, and the third gives
  // 12. The receipt is then cancelled before its subtotal.
  driver.Returns("LastError", 12, 2);
  EXPECT_EQ(fiscal->PrintReturnFisk(), Return::Aborted);
  EXPECT_EQ(Calls(),
            "OpenReturnReceipt(&17b, '5829', &2b) ? RegistrItem(&7L, &2d, 0, 0) ? "
            "RegistrItem(&1234L, &0.5d, 0, 0) ? ShowError(-1) CancelReceipt()");

  // One kopeck of difference makes type 4 change the stored price. The error code still reads 12,
  // yet a refused price change does not end the sale; the refused opening of the receipt does.
  driver.Returns("s4?", "12.49");
  EXPECT_EQ(Sell({}),
            "GetArticle(&7L) s1? s4? ChangeArticlePrice('5829', &7L, &12.5d) ? ShowError(-1) "
            "GetArticle(&1234L) s1? s4? ChangeArticlePrice('5829', &1234L, &110d) ? ShowError(-1) "
            "OpenFiscalReceipt(&17b, '5829', &2b) ? ShowError(-1) CancelReceipt()");

  Start(4);
  // After the first failed GetArticle the second article is not asked for, and the sale goes
  // straight on to the receipt.
  driver.Fails("GetArticle");
  EXPECT_TRUE(Sell({}).startsWith("GetArticle(&7L) OpenFiscalReceipt"));
  EXPECT_EQ(Told(), kPrinterOff) << "the printer may have sold at its old prices";
}

TEST_F(FiscalReceipt, TheDatecsStopsOnlyWhenTheReceiptCannotBegin) {
  Start(5);
  // The prompt comes before the first driver call, so a sale given up there leaves no receipt open
  // on the printer.
  pc.prompts.WillType("");
  EXPECT_EQ(Sell(Card("80")), "");

  driver.Returns("ErrorString", "Paper");
  // The opening and the first line pass, then the second line, the total and the end each read
  // 114. That makes three messages, and the return still counts as Registered because the receipt
  // had begun.
  driver.Returns("ResultCode", 114, 2);
  EXPECT_EQ(fiscal->PrintReturnFisk(), Return::Registered);
  EXPECT_TRUE(Calls().endsWith("EndFiscalReceipt(true) ? ErrorString?"));
  EXPECT_EQ(pc.prompts.TakeMessages(), QStringList(3, "Error 114: Paper"));

  // Now the opening itself reads 114, so no line is sent. The sale and the return below add one
  // message each.
  EXPECT_EQ(Sell({}), "ClearError() FiscalReceiptType=4 BeginFiscalReceipt(true) ? ErrorString?");
  EXPECT_EQ(fiscal->PrintReturnFisk(), Return::Aborted);
  EXPECT_EQ(pc.prompts.TakeMessages(), QStringList(2, "Error 114: Paper"));
}

TEST_F(FiscalReceipt, TheLogTracesMiniFpSalesAndCashOutsWithoutTheCardsSecrets) {
  pc.clock.now = QDateTime({2024, 3, 1}, {8, 5});
  desk.receipt.lines.resize(1);
  Start(7);
  Sell({});
  fiscal->FiskLog = true;
  // Returns and reports leave no trace even with the log on, so the file must not exist yet.
  fiscal->BackFisk();
  fiscal->XReportFisk();
  EXPECT_FALSE(QFile::exists(LogPath()));

  // The answers apply to each command that contains the text. A command without an answer gets its
  // own text back, which is why show_subtotal appears twice in the log.
  Answers("_port", "0;");
  Answers("_plu", "0;");
  Answers("get_cashbox_sum", "0;500;");
  Sell(Card("25", Reply()));
  // Set after the sale on purpose of order: the sale's pay command is still echoed with its card
  // data, so the log's answer line needs the mask as much as the sent one.
  Answers("pay", "0;0;");
  fiscal->FiskCashW(Sum("72"), Reply());
  const QString sent = "01.03.2024 8:05:00  ";
  const QString got = "                -->  ";
  // The card number keeps its last four digits and the authorisation code none. The placeholder is
  // 2 in a sale and 1 in a cash-out.
  const QString paid = "pay;2;0;4711;VISA;Банк;POS-9;%1;************1111;******;72.00;";
  EXPECT_THAT(sys::ReadLines(LogPath()),
              testing::ElementsAreArray<QString>({sent + "open_port;3;115200;",
                                                  got + "0;",
                                                  sent + "open_receipt;0;",
                                                  sent + "get_plu_info;7;",
                                                  got + "0;",
                                                  sent + "add_plu;7;2;1;0;1;1;1;0.00;0;Чай;0;",
                                                  sent + "sale_plu;0;0;1;2.000;7;12.50;",
                                                  got + "0;",
                                                  sent + "show_subtotal;",
                                                  got + "show_subtotal;",
                                                  sent + paid.arg(2),
                                                  got + paid.arg(2),
                                                  sent + "close_port;",
                                                  sent + "open_port;3;115200;",
                                                  got + "0;",
                                                  sent + "get_cashbox_sum;",
                                                  got + "0;500;",
                                                  sent + "cash_withdrawal;72.00;0;",
                                                  got + "cash_withdrawal;72.00;0;",
                                                  sent + paid.arg(1),
                                                  got + "0;0;",
                                                  sent + "close_port;"}));

  QFile::remove(LogPath());
  // A folder with the log's name makes each attempt to write it fail. The sale must still reach
  // its end, and the cashier is told once, not for each line.
  QDir().mkdir(LogPath());
  EXPECT_TRUE(Sell({}).endsWith("pay;0;0; close_port;"));
  EXPECT_EQ(Told().count("Не удалось записать файл"), 1);
}

}  // namespace
