// Every menu item of the sale window and of the back office's main window does something in each edition and
// mode: none is offered without the code behind it, and none is disabled but by a rule that the user can
// know.
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>

#include "pos/salewindow/sale_menus.h"
#include "pos/touch/touch_controls.h"
#include "support/desk/grocery.h"
#include "support/office/back_office.h"

namespace {

using namespace support;
using testing::UnorderedElementsAreArray;
namespace setting = common::setting;

/// The names of the items that the user sees, in the menus that he sees; or only those of them disabled.
QStringList ShownItems(const QWidget* window, bool onlyDisabled = false) {
  QStringList shown;
  std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& items) {
    for (const QAction* item : items) {
      if (!item->isVisible() || item->isSeparator()) continue;
      if (item->menu()) {
        walk(item->menu()->actions());
      } else if (!onlyDisabled || !item->isEnabled()) {
        shown << item->objectName();
      }
    }
  };
  walk(window->findChild<QMenuBar*>()->actions());
  return shown;
}

/// The touch keys beside the receipt and on the touch screen that show but cannot be pressed.
QStringList GreyKeys(QWidget* window) {
  QStringList grey;
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    const auto* key = dynamic_cast<const pos::CmdKey*>(button);
    if (key && key->isVisibleTo(window) && !key->Enabled()) grey << key->objectName();
  }
  return grey;
}

/// The commands that a desk's rules would let its user run but that have nothing bound to them.
QStringList Unbound(CashDesk& desk) {
  const auto* menus = desk.Window()->findChild<pos::SaleMenus*>();
  const QMetaEnum commands = QMetaEnum::fromType<pos::Command>();
  QStringList unbound;
  for (int i = 0; i < commands.keyCount(); ++i) {
    const auto command = static_cast<pos::Command>(commands.value(i));
    if (pos::IsAllowed(desk.State(), command) && !menus->CanRun(command)) unbound << commands.key(i);
  }
  return unbound;
}

TEST(SaleWindowItems, AManagerCanUseEveryShownItemInEachEditionAndMode) {
  const struct {
    QString edition;
    int inputMode, fiscalType, bonusCards;
    QStringList disabled;
  } cases[] = {
      {"103=1", 0, 0, 0, {}},
      {"103=1", 1, 1, 1, {}},
      {"103=0", 0, 1, 1, {}},
      {"103=0", 1, 0, 0, {}},
      // Wholesale access and touch mode share one setting, and the touch panels belong to touch mode.
      {"103=0", 2, 0, 1, {"mnuSens"}},
  };
  for (const auto& c : cases) {
    const QString which =
        QString("%1, input mode %2, printer %3").arg(c.edition).arg(c.inputMode).arg(c.fiscalType);
    Shop shop;
    shop.Set(setting::kInputMode, c.inputMode);
    shop.Set(setting::FiscalType(1), c.fiscalType);
    shop.Set(setting::kBonusOn, c.bonusCards);
    CashDesk desk(shop, c.edition);
    desk.LogInAs(pos::Role::Manager);
    EXPECT_EQ(ShownItems(desk.Window(), true), c.disabled) << which;
    EXPECT_GT(ShownItems(desk.Window()).size(), 25) << which;
    EXPECT_EQ(Unbound(desk), QStringList()) << which;
    if (c.inputMode != 1) continue;
    EXPECT_EQ(GreyKeys(desk.Window()), QStringList()) << which;
    Click(desk.Window(), "CmdG1");
    // The level key of the level on view is the only one that cannot be pressed.
    EXPECT_EQ(GreyKeys(desk.Window()), QStringList{"CmdG1(1)"}) << which;
  }
}

using SaleWindowRules = Grocery;

TEST_F(SaleWindowRules, CountingAndAClosedShiftDisableWhatTheyForbidAndNothingElse) {
  desk.LogInAs(pos::Role::Manager);
  desk.prompts.WillConfirm();
  desk.Choose("mnuRevis");
  EXPECT_THAT(ShownItems(desk.Window(), true),
              UnorderedElementsAreArray(
                  {"mnuEnter", "mnuEnterTerm", "mnuBack", "mnuChekDelete", "mnuRezerv", "mnuReg"}));
  desk.prompts.WillConfirm();
  desk.Choose("mnuRevis");
  EXPECT_EQ(ShownItems(desk.Window(), true), QStringList());

  desk.Scan(kBread);
  desk.PayCash();
  desk.Choose("mnuZZ");
  EXPECT_THAT(ShownItems(desk.Window(), true),
              UnorderedElementsAreArray(
                  {"mnuEnter", "mnuEnterTerm", "mnuIn", "mnuOut", "mnuBack", "mnuPrint", "mnuXX", "mnuZZ"}));
  EXPECT_EQ(Unbound(desk), QStringList());
}

/// Each shown item of the back office's main window, chosen, opens its window or asks its question.
TEST(MainWindowItems, EveryShownItemOpensItsWindowInEachMode) {
  const QStringList always = {"mnuSystem=Form9",        "mnuTabel=FormTab",       "mnuTabelTime=FormTabTim",
                              "mnuTabelDk=FormTabDk",   "mnuTabelChk=FormTabChk", "mnuClearProd=frmClear",
                              "mnuDelCheck=frmDelChek", "mnuExport=frmExpImp",    "mnuAbout=frmSplash"};
  const QStringList withRegister = {"mnuDocPN=frmDocPrN",
                                    "mnuDocRN=frmDocRhN",
                                    "mnuDocSP=frmDocSP",
                                    "mnuDocIN=frmDocIN",
                                    "mnuPereozenk=frmDocPRC",
                                    "mnuDocPERplus=frmDocPERplus",
                                    "mnuDocPERminus=frmDocPERmin",
                                    "mnuDocDO=frmDocDO",
                                    "mnuReportSaldo=FormTabOst",
                                    "mnuReportRun=FormTabRun",
                                    "mnuRegistr=FormJrnl",
                                    "mnuDelOneDoc=?Введите номер документа",
                                    "mnuClearDoc=?Удалить ВСЕ документы  и очистить регистр остатков?"};
  using enum BackOffice::Mode;
  const struct {
    BackOffice::Mode mode;
    QStringList items;
  } cases[] = {{Plain, always}, {Register, always + withRegister}, {Plim, {}}};  // Plim has no menu row
  for (const auto& c : cases) {
    Shop shop;
    BackOffice office(shop);
    QWidget* const window = office.Start(c.mode);
    QStringList outcomes;
    for (const QString& item : ShownItems(window)) {
      QWidgetList before = QApplication::topLevelWidgets();
      before.removeIf([](const QWidget* shown) { return !shown->isVisible(); });
      office.prompts.lastBox = {};
      office.prompts.lastQuestion = {};
      if (item == "mnuDelOneDoc") office.prompts.WillType("");
      if (item == "mnuClearDoc") office.prompts.WillConfirm(false);
      Choose(window, item);
      QString outcome = item + '=';
      for (QWidget* opened : QApplication::topLevelWidgets()) {
        if (!opened->isVisible() || before.contains(opened)) continue;  // or it was open already
        outcome += opened->objectName();
        opened->close();
      }
      outcome += office.prompts.lastQuestion.text.isEmpty() ? "" : '?' + office.prompts.lastQuestion.text;
      outcome += office.prompts.lastBox.text.isEmpty() ? "" : '?' + office.prompts.lastBox.text;
      outcomes << outcome;
      Settle();
    }
    EXPECT_THAT(outcomes, UnorderedElementsAreArray(c.items)) << static_cast<int>(c.mode);
  }
}

}  // namespace
