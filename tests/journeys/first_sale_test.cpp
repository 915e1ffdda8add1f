/*
 * Two journeys at the cash desk, checked through the screen, the print file and the KASSA rows.
 * The first pays one receipt in cash and one by card. The second kills a child process in
 * mid-receipt and lets a new desk on the same database finish that receipt.
 */
#include <QDir>

#include <csignal>

#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

using FirstSale = Grocery;

TEST_F(FirstSale, ACashierLogsInScansSearchesTypesAndIsPaid) {
  shop.AddPerson(5, "Анна", 1, "пароль");
  desk.LogIn("Анна", "пароль");

  desk.Scan(kMilk);
  Type("хл");
  Press(Qt::Key_Escape);
  Press(Qt::Key_Return);
  Type("2");
  Press(Qt::Key_Return);
  desk.Enter(6, "3");
  // 35,90 for milk, 25,00 for two loaves and 3,00 for three of item 6; paying 100 then leaves
  // 63,90 - 100 = -36,10, the change.
  EXPECT_EQ(desk.Total(), "63,90");
  desk.PayCash("100");
  EXPECT_EQ(desk.Total(), "-36,10");

  desk.Scan(kBread);
  desk.PayByCard();
  EXPECT_THAT(desk.PrintFile(), Contains("Кассир 5          № 2"));
  EXPECT_THAT(desk.PrintFile(), Contains("Оплата картой             12,50"));
  // SUM2 holds the cash due, not the 100 handed over, and zero for a card.
  EXPECT_THAT(shop.Rows("SELECT NUM,SUM1,SUM2 FROM KASSA"), ElementsAre("1|63.900|63.900", "2|12.500|0.000"));
  Tick(desk.Window(), "Timer2");
  EXPECT_THAT(GridRows(desk.Window(), "DataGrid1"), Contains("1|Хлеб белый|7,000|12,50|481"));

  desk.Window()->close();
  EXPECT_TRUE(desk.Ended());
}

TEST(PowerCut, AnOpenReceiptSurvivesTheKillingOfTheProgram) {
  // The doomed process runs this test anew from its top, and learns of the shop through its environment.
  constexpr const char* kHandedOver = "DORVANO_DOOMED_SHOP";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto shop = qEnvironmentVariableIsSet(kHandedOver)
                        ? std::make_unique<Shop>(qEnvironmentVariable(kHandedOver))
                        : std::make_unique<Shop>();
  // Must precede the child's start, which inherits the environment.
  qputenv(kHandedOver, shop->ConnectionString().toUtf8());
  // Only the child runs this block. SIGKILL lets no destructor run, so the home folder is removed
  // by hand first.
  EXPECT_EXIT(
      {
        shop->AddGoods({.price = "12,50", .barcode = "481"});
        CashDesk doomed(*shop);
        doomed.LogInAs();
        doomed.Scan("481");
        doomed.Scan("481");
        QDir(doomed.machine.home.Root()).removeRecursively();
        std::raise(SIGKILL);
      },
      testing::KilledBySignal(SIGKILL), "");

  CashDesk desk(*shop);
  desk.LogInAs();
  EXPECT_THAT(desk.Lines(), ElementsAre("1|Хлеб|2,000|12,50|25,00"));
  desk.PayCash();
  EXPECT_EQ(shop->Value("SELECT NUM,SUM2 FROM KASSA"), "1|25.000");
}

}  // namespace
