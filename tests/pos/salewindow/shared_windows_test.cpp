/*
 * Checks which roles can open the sales table and the goods import from the sale window, and then
 * runs each of them through to its result. The table is compared as the saved file, the import as
 * the contents of TOVAR and of the goods grid. The import is also made to fail partway, to show
 * that the old goods are then kept in full.
 */
#include <QProgressBar>

#include "common/shop_settings.h"
#include "support/desk/grocery.h"
#include "support/saved_reports.h"
#include "support/sheet_files.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::StartsWith;
using Role = pos::Role;

class SharedWindows : public Grocery {
 protected:
  // The saved file takes its name from this moment: 20240315_093015.
  SharedWindows() { desk.machine.clock.now = QDateTime({2024, 3, 15}, {9, 30, 15}); }
};

TEST_F(SharedWindows, EachRoleReachesWhatItMayAndTheTableByCashierNeedsTheFullEdition) {
  // Days then begin at midnight, which is why the heading gives both ends of the period as
  // 0:00:00.
  shop.Set(common::setting::kShiftHour, 0);
  AddSoldLines(shop, {{.time = "2024-03-01 12:00:00", .person = 13, .price = "12,50"},
                      {.time = "2024-03-02 09:00:00", .person = 13, .quantity = "2"}});
  const struct {
    Role role;
    bool pivot;
    bool import;
  } cases[] = {{Role::Cashier, false, true},
               {Role::Guard, false, false},
               {Role::Senior, true, true},
               {Role::Manager, true, true}};
  // The last role is the manager, and the desk stays logged in as one for the table below.
  for (const auto& c : cases) {
    desk.LogInAs(c.role);
    EXPECT_EQ(CanChoose(desk.Window(), "mnuTabel"), c.pivot) << static_cast<int>(c.role);
    EXPECT_EQ(CanChoose(desk.Window(), "mnuImpTov"), c.import) << static_cast<int>(c.role);
  }

  desk.Choose("mnuTabel");
  QWidget* const form = Window("FormTab");
  EXPECT_EQ(TextOf(form, "CmdTab"), "Сохранить");
  // The end is not part of the period: up to 0:00 on 3 March only the columns for the 1st and the
  // 2nd appear, and 12,50 + 20,00 makes 32,50.
  PickPeriod(form, {2024, 3, 1}, {2024, 3, 3});
  Click(form, "Option1(1)");
  Click(form, "CmdTab");
  EXPECT_THAT(TakeSavedCsv(desk.prompts),
              ElementsAre("Tabel_20240315_093015.csv", ";;ПРОДАЖИ ПО КАССИРАМ",
                          ";;за период с 0:00:00 01.03.2024 по 0:00:00 03.03.2024",
                          "№;Код;Имя;Сумма;01.03.2024;02.03.2024;", "1;13;Кассир3;32,50;12,50;20,00;",
                          ";;ИТОГО;32,50;12,50;20,00;"));

  // The role is not enough here: with this setting the command is hidden even from a manager.
  CashDesk plim(shop, "103=1");
  plim.LogInAs(Role::Manager);
  EXPECT_FALSE(Child<QAction>(plim.Window(), "mnuTabel")->isVisible());
}

TEST_F(SharedWindows, AnyCashierCanReplaceTheCatalogWithTheAdministratorsPassword) {
  // Prices are in hundredths, so 4590 becomes 45,90. The row without a code is skipped, while the
  // one without a name ends the list.
  SaveSheet(desk.machine.home.Path("price.xlsx"),
            {"Код|Наименование|Цена", "7|Кефир|4590", "9|Сок|12000", "|Без кода", "8||100"});
  // Each try reads the sheet anew, which takes long enough for the stock refresh to come in between and take
  // the failure meant for the import.
  shop.Set(common::setting::kAutoRefresh, 0);
  desk.LogInAs(Role::Junior);
  desk.Choose("mnuImpTov");
  QWidget* const window = Window("frmImpTov");
  EXPECT_EQ(window->windowTitle(), "Импорт Справочника Товаров из файла .xls");
  EXPECT_TRUE(Child(window, "ProgressBar1")->isHidden());
  Fill(window, "TextPath", desk.machine.home.Path("price.xlsx"));

  desk.prompts.WillType("1");
  Click(window, "CmdRun");
  EXPECT_EQ(desk.prompts.TakeMessage(), "Пароль неверный!");
  EXPECT_EQ(desk.prompts.lastQuestion.title, "пароль системного администратора");
  // A wrong password ends the import before it touches the goods.
  EXPECT_EQ(shop.Count("TOVAR"), 7);

  // The row without a name ends the list, and the cashier is asked whether the rows from it on may go.
  ExpectAllOrNothing(shop, desk.State().db, desk.prompts, [&] {
    // Both answers are given inside the action, since each repeated run asks for the password and
    // the confirmation again.
    desk.prompts.WillType("731586");
    desk.prompts.WillConfirm();
    Click(window, "CmdRun");
  });

  EXPECT_EQ(desk.prompts.TakeMessage(), "Загрузка справочника завершена!");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(Focused(), "DataGrid1");
  EXPECT_TRUE(Child(window, "ProgressBar1")->isHidden());
  EXPECT_EQ(shop.Value("SELECT COD,NAME,PRISE FROM TOVAR ORDER BY COD"), "7|Кефир|4590; 9|Сок|12000");
  EXPECT_THAT(GridRows(desk.Window(), "DataGrid1"),
              ElementsAre("7|Кефир|0,000|45,90|0", "9|Сок|0,000|120,00|0"));
  // The replaced goods took their barcodes with them, and the imported ones have 0, so a scan that
  // used to find bread now finds nothing.
  desk.Scan("481");
  EXPECT_EQ(desk.prompts.TakeMessage(), "ТАКОГО ШТРИХКОДА В БАЗЕ ДАННЫХ НЕТ!");
}

}  // namespace
