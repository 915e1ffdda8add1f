/*
 * Drives one grocery desk through a working day and checks that the cash total on screen, both
 * printed reports and the KASSA rows agree. Each step builds on those before it: cash put in, two
 * sales, a return and cash taken out make the figures, the X report prints them and leaves them
 * standing, and the Z report prints them again and resets the total. A changed price or amount
 * therefore shifts the expected text of both reports.
 */
#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
namespace setting = common::setting;

using WorkingDay = Grocery;

TEST_F(WorkingDay, SalesACardPaymentAReturnAndCashMovesAddUpInTheXAndZReports) {
  // Twelve pairs of dash and space fill exactly the 24 columns set as the print width below.
  constexpr const char* kRule = "- - - - - - - - - - - - ";
  shop.Set(setting::PrintMode(1), 2);
  shop.Set(setting::PrintWidth(1), 24);
  desk.machine.clock.now = QDateTime(QDate(2024, 3, 1), QTime(18, 30));
  desk.LogInAs(pos::Role::Senior);
  const auto moveCash = [&](Qt::Key key, const QString& amount) {
    Activate(desk.Window());
    Press(key);
    Type(amount);
    Press(Qt::Key_Return);
  };

  moveCash(Qt::Key_F8, "500");
  desk.Enter(1, "2");
  desk.Scan(kMilk);
  desk.PayCash("100");
  desk.Scan(kVodka);
  desk.PayByCard("60");
  desk.Scan(kBread);
  desk.Choose("mnuBack");
  moveCash(Qt::Key_F9, "200");
  // 500 put in + 100,90 of cash sales - 12,50 returned - 200 taken out = 388,40; the 60 paid by
  // card stays out.
  EXPECT_EQ(desk.Text("TxtXGT"), "388,40");

  Press(Qt::Key_F6);
  // The return takes a receipt number but is not a paid receipt, hence 2 paid and a last number of
  // 3.
  EXPECT_THAT(desk.PrintFile(),
              ElementsAre("Х - ОТЧЁТ Касса №1", "Кассир №12  Кассир2", kRule, "Сумма продаж          160,90",
                          "Скидка: 0  =            0,00", "Сумма со скид         160,90",
                          "Сумма термин           60,00", "Сумма наличн          100,90", kRule,
                          "Возврат товара        -12,50", kRule, "Аванс             500,00",
                          "Инкассация              200,00", kRule, "В КАССЕ               388,40", kRule,
                          "Кол-во оплач.чеков: 2", "Последний чек № 3", "01.03.2024"));

  // The Z report on the raw printer: the drawer opens first, and the text is in the printer's code page.
  shop.Set(setting::PrintMode(1), 1);
  const QString device = desk.machine.home.Path("printer");
  desk.machine.settings.Set("ports/COM1", device);
  sys::WriteFile(device, {});
  desk.LogInAs(pos::Role::Senior);
  // Emptied again after the login, so that the comparison below sees only what the Z report sends.
  sys::WriteFile(device, {});
  desk.Choose("mnuZZ");
  // The empty last element makes the join end the text with a line break.
  const QStringList z = {"Z-ОТЧЁТ ДНЕВНОЙ Касса №1",
                         "Кассир №12  Кассир2",
                         kRule,
                         "Сумма продаж          160,90",
                         "Скидка: 0  =            0,00",
                         "Сумма со скид         160,90",
                         "Сумма термин           60,00",
                         "Сумма наличн          100,90",
                         kRule,
                         "Возврат товара        -12,50",
                         kRule,
                         "Аванс             500,00",
                         "Инкассация             200,00",
                         kRule,
                         "В КАССЕ               388,40",
                         kRule,
                         "Кол-во оплач.чеков: 2",
                         "Последний чек № 3",
                         "01.03.2024",
                         "КАССА ОБНУЛЕНА!",
                         ""};
  EXPECT_EQ(sys::ReadFile(device), QByteArray::fromHex("1B7000FAFA0D0A") + ToCp1251(z.join("\r\n")));

  // Closing deletes no rows: all five moves remain and still sum to 388.400, though the screen
  // total is back to zero.
  EXPECT_EQ(shop.Value("SELECT COUNT(*),MIN(N4),SUM(PLUS+SUM2-MINUS) FROM KASSA"), "5|10|388.400");
  EXPECT_EQ(desk.Text("TxtXGT"), "0,00");
  desk.Scan(kMilk);
  EXPECT_FALSE(CanChoose(desk.Window(), "mnuEnter"));
  Press(Qt::Key_F2);
  EXPECT_EQ(FindWindow("Dialog1"), nullptr);
}

}  // namespace
