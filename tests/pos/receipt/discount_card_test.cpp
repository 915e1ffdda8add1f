/*
 * Scans discount cards on a receipt and checks the totals shown, the percent stored in the CHECK1
 * lines, and what a payment leaves in KASSA and in the card's or voucher's own row. The REZ column
 * of DISCOUNT tells the three kinds of card apart: one percent for the whole receipt, percents by
 * category from TOTALSKID, and a bonus card that may offer a voucher. A change to the receipt
 * after the card drops the discount, so the order of the scans matters in each test.
 */
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;

class DiscountCards : public Grocery {
 protected:
  static constexpr const char* kPercentCard = "2000000000011";
  static constexpr const char* kKindCard = "2000000000028";
  static constexpr const char* kBonusCard = "2000000000035";

  DiscountCards() {
    shop.AddGoods({.code = 7, .name = "Кофе", .price = "200", .barcode = "487", .category = 1});
    shop.AddGoods({.code = 8, .name = "Чай", .price = "50", .barcode = "488", .category = 2});
    AddCard(kPercentCard, 10, 1, "1234,50");
    AddCard(kKindCard, 105, 2, "500");
    AddCard(kBonusCard, 0, 3, "0");
    // Category, percent and the sum in kopecks from which the percent holds. The 50001 lies one
    // kopeck above the 500,00 of the second card, so category 2 gets nothing from it.
    for (const auto& [category, percent, from] :
         {std::tuple{1, 10, 0}, {1, 5, 10000}, {1, 20, 100000}, {2, 30, 50001}, {3, 40, 0}}) {
      // Category and percent together keep the ID unique: category 1 at 5 % becomes 115.
      shop.db.Execute("INSERT INTO TOTALSKID (ID,CARD,TOV,PROZ,TOTAL,REZ) VALUES (?,105,?,?,?,0)",
                      {100 + category * 10 + percent, category, percent, from});
    }
  }

  // The number goes into REZ and picks the kind of card. The sum is stored in hundredths, so
  // "1234,50" becomes 123450.
  void AddCard(const QString& barcode, int percent, int number, const QString& sum) {
    shop.db.Execute(
        "INSERT INTO DISCOUNT (BARCODE,TOTAL,LASTCASH,PROZ,REZ) VALUES (?,?,'0',?,?)",
        {barcode, Money::Round(*ParseNumber(sum), 2, Rounding::HalfAway).Hundredths(Rounding::HalfEven),
         percent, number});
  }
  QString Discounts() { return shop.Value("SELECT COD,SKID FROM CHECK1"); }
  // Total, discounted total, kind of discount and the card's sum. An empty last box leaves a
  // trailing space.
  QString Shown() {
    return desk.Total() + ' ' + desk.Text("TextSkid") + ' ' + desk.Text("TextPrSk") + ' ' +
           desk.Text("TextDiscount");
  }
};

TEST_F(DiscountCards, APercentCardLastsUntilTheReceiptChanges) {
  desk.LogInAs();
  desk.Scan("487");
  desk.Scan(kBread);
  desk.Scan(kPercentCard);
  // 200,00 and 12,50 make 212,50, less 10 % is 191,25.
  EXPECT_EQ(Shown(), "212,50 191,25 Скидка 10% Сумма:  1 234,50");
  EXPECT_EQ(Discounts(), "7|10; 1|10");
  EXPECT_EQ(Focused(), "DataGrid1");

  // More bread joins its old line, yet the discount goes from both lines and the card would have
  // to be scanned again.
  desk.Scan(kBread);
  EXPECT_FALSE(desk.State().receipt.SkidOn());
  EXPECT_EQ(Discounts(), "7|0; 1|0");
  EXPECT_FALSE(Child(desk.Window(), "TextSkid")->isVisible());
}

TEST_F(DiscountCards, AKindOfCardGivesEachCategoryItsBestPercentWithinTheCardsSum) {
  desk.LogInAs();
  for (const char* barcode : {"487", "488", kBread}) desk.Scan(barcode);
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] { desk.Scan(kKindCard); });
  // Category 1 gets 10 % rather than the 5 % of a higher threshold; 2 lies above the card's sum, 0 has none.
  EXPECT_EQ(Discounts(), "7|10; 8|0; 1|0");
  // Only the coffee is reduced: 10 % of 200,00 takes 20,00 off 262,50.
  EXPECT_EQ(Shown(), "262,50 242,50 Дисконтная карта Сумма:  500,00");

  desk.PayCash();
  // The card grows by the sum before the discount: 500,00 and 262,50 make 762,50, not the 742,50
  // that the paid amount would give.
  EXPECT_EQ(shop.Value("SELECT TOTAL FROM DISCOUNT WHERE REZ=2"), "76250");
  EXPECT_EQ(shop.Value("SELECT SUM1,SKID,SUM2 FROM KASSA"), "262.500|20.000|242.500");
}

TEST_F(DiscountCards, OnlyARegisteredCardOnAReceiptWithLinesIsTaken) {
  desk.LogInAs();
  desk.Scan(kPercentCard);
  EXPECT_EQ(Told(), "Чек не набран!");
  desk.Scan(kBread);
  // An unknown number, the mere beginning of a number, and a known number with text behind it: a
  // card has to match as a whole.
  for (const char* card : {"2000000000099", "20", "2000000000011' OR 1=1"}) {
    desk.Scan(card);
    EXPECT_EQ(Told(), "ДИСКОНТНАЯ КАРТА НЕ ЗАРЕГИСТРИРОВАНА!") << card;
  }
  EXPECT_FALSE(desk.State().receipt.SkidOn());
  EXPECT_EQ(Discounts(), "1|0");
}

class BonusVouchers : public DiscountCards {
 protected:
  // Made on request, because a shop without the table is a case of its own.
  void MakeVouchers() {
    shop.db.Execute(
        "CREATE TABLE VAUCHER (ID int NOT NULL AUTO_INCREMENT PRIMARY KEY, BAR varchar(20), RST int, BOT int,"
        " USR varchar(20), CHAT varchar(20), DATV datetime, VCHR double, BON int, LIM int, RUN int, TER int,"
        " NUM int, SUMM varchar(20), SKID varchar(20), DAT datetime)");
  }
  // The limit is the largest share of the receipt in percent that the voucher may pay. A run of 0
  // marks a voucher that is still open, and daysAgo moves its date into the past.
  void AddVoucher(const QString& card, const QString& amount, int limit, int daysAgo = 0, int run = 0) {
    shop.db.Execute(
        "INSERT INTO VAUCHER (BAR,RST,BOT,USR,CHAT,DATV,VCHR,BON,LIM,RUN) VALUES"
        " (?,1,0,'0','0',NOW() - INTERVAL ? DAY,?,5,?,?)",
        {card, daysAgo, amount, limit, run});
  }
};

TEST_F(BonusVouchers, WithoutTheTableOrTodaysOpenVoucherNothingIsOffered) {
  desk.LogInAs();
  desk.Scan(kVodka);
  desk.Scan(kBonusCard);
  EXPECT_EQ(Shown(), "100,00 100,00 Бонусная карта Сумма:  0,00");

  MakeVouchers();
  // Each of the three misses one condition: the first is yesterday's, the second already closed,
  // the third belongs to another card.
  AddVoucher(kBonusCard, "50", 100, 1);
  AddVoucher(kBonusCard, "50", 100, 0, 1);
  AddVoucher(kPercentCard, "50", 100);
  desk.Scan(kBonusCard);
  EXPECT_EQ(Discounts(), "3|0");
}

TEST_F(BonusVouchers, AnAutomaticDiscountOfNoPercentOffersNoVoucher) {
  MakeVouchers();
  AddVoucher("", "50", 100);  // a voucher that names no card
  // Zero percent from a sum of zero: the discount is on from the first line and shows its label,
  // but both totals stay equal and the voucher stays open.
  GiveAutomaticDiscount(0, 0);
  desk.LogInAs();
  desk.Scan(kVodka);
  EXPECT_EQ(Shown(), "100,00 100,00 Бонусная карта ");
  EXPECT_EQ(shop.Value("SELECT RUN FROM VAUCHER"), "0");
}

TEST_F(BonusVouchers, TheWriteOffKeepsWithinTheVoucherAndItsPercentAndClosesItWithTheSale) {
  MakeVouchers();
  AddVoucher(kBonusCard, "30", 20);
  desk.LogInAs();
  desk.Scan(kVodka);
  desk.Scan(kBread);

  // More than either bound allows. The answer is cut down to 22,50 and not refused.
  desk.prompts.WillType("99");
  desk.Scan(kBonusCard);
  EXPECT_EQ(desk.prompts.lastQuestion.proposal,
            "22,50");  // 20 % of 112,50 is less than the 30 of the voucher
  // The lines hold whole percents, so the sum is spread: 22 % of 100,00 is 22,00, and the 0,50
  // left over is 4 % of the bread's 12,50.
  EXPECT_EQ(Discounts(), "3|22; 1|4");
  EXPECT_EQ(Shown(), "112,50 90,00 Бонусная карта Сумма:  0,00");

  // Scanning the card again replaces the first write-off. The vodka alone can carry 15,00, so the
  // bread goes back to 0.
  desk.prompts.WillType("15");
  desk.Scan(kBonusCard);
  EXPECT_EQ(Discounts(), "3|15; 1|0");
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] { desk.PayCash(); });
  // The voucher notes the sale's total and the write-off in kopecks.
  EXPECT_EQ(shop.Value("SELECT TER,NUM,SUMM,SKID,RUN FROM VAUCHER"), "1|1|11250|1500|1");
  EXPECT_EQ(shop.Value("SELECT SKID,SUM2 FROM KASSA"), "15.000|97.500");
}

TEST_F(BonusVouchers, AVoucherThatTheReceiptLosesIsNotClosed) {
  MakeVouchers();
  AddVoucher(kBonusCard, "10", 100);
  desk.LogInAs();
  desk.Scan(kVodka);
  desk.prompts.WillType("10");
  desk.Scan(kBonusCard);
  // The bread drops the discount, and with it the claim on the voucher, so the payment takes the
  // full 112,50 and leaves the voucher open.
  desk.Scan(kBread);
  desk.PayCash();
  EXPECT_EQ(shop.Value("SELECT RUN FROM VAUCHER"), "0");
  EXPECT_EQ(shop.Value("SELECT SKID,SUM2 FROM KASSA"), "0.000|112.500");
}

}  // namespace
