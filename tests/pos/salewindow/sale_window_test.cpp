/*
 * Works the sale window as a cashier would, by keys, clicks, scans and timer ticks, and checks the
 * focus, the current goods, the receipt lines, the messages and the places of the controls. The
 * search and sorting tests step through one desk, where each step starts from the row and focus
 * that the step before left. The layout tests instead open a fresh CashDesk on the same shop for
 * each combination of settings, and read the geometry either in pixels or in the units of the
 * canvas. Misplaced and Clipped gather the offending controls by name, so that a failure tells
 * which ones they are.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>

#include "platform/forms/readout.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::ElementsAre;
namespace setting = common::setting;

class SaleWindow : public Grocery {
 protected:
  forms::DataGrid* Goods() { return Child<forms::DataGrid>(desk.Window(), "DataGrid1"); }
  // Column 1 of the goods grid is the name; column 0 is the code.
  QString CurrentGoods() { return Goods()->Text(Goods()->CurrentRow(), 1); }
};

TEST_F(SaleWindow, LettersJumpToANameAndEnterListsTheNamesThatHoldThem) {
  // This name holds the typed letters but does not begin with them, so the jump while typing
  // passes it by, and only the list that Enter opens shows it.
  shop.AddGoods({.code = 1234567, .name = "Кофе молотый"});
  desk.LogInAs();
  Type("мол");
  EXPECT_EQ(Focused() + ' ' + CurrentGoods(), "TextFind Молоко 2,5% 1л");
  Press(Qt::Key_Return);
  auto* const list = Child<QListWidget>(desk.Window(), "ListFind");
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text().simplified(), "Молоко 2,5% 1л 000002");
  // Down takes the first entry of the list, which is the coffee, closes the list and hands the
  // focus to the grid.
  Press(Qt::Key_Down);
  EXPECT_EQ(Focused() + ' ' + CurrentGoods(), "DataGrid1 Кофе молотый");
  EXPECT_FALSE(list->isVisible());

  // In an SQL LIKE pattern an underscore matches any one character. Here it has to match only
  // itself, so no name is found, and the goods chosen before stay current.
  Type(" _");
  Press(Qt::Key_Return);
  EXPECT_EQ(Told(), "Наименование НЕ найдено!\n\r'_'");
  EXPECT_EQ(Focused() + ' ' + CurrentGoods(), "DataGrid1 Кофе молотый");

  Type("хл");
  Press(Qt::Key_Escape);
  // Esc empties the box but keeps the row that the letters had already jumped to.
  EXPECT_EQ(Focused() + ' ' + CurrentGoods(), "DataGrid1 Хлеб белый");
  EXPECT_EQ(TextOf(desk.Window(), "TextFind"), "") << "Esc abandons the search";
  // An emoji that an earlier hand stored became "??", and a search for one would find it.
  shop.AddGoods({.code = 4321, .name = "Чай ??"});
  Type("к🍵");
  EXPECT_EQ(Told(), "Недопустимые символы в тексте!");
  // Only the character that was refused is missing: the letter typed before it stays in the box,
  // and so does its jump to the coffee.
  EXPECT_EQ(desk.Text("TextFind"), "к");
  EXPECT_EQ(CurrentGoods(), "Кофе молотый");
}

TEST_F(SaleWindow, AnArrowInTheSearchBoxMovesTheListPastItsEndAndBack) {
  desk.LogInAs();
  Type("хл");  // the last goods
  Press(Qt::Key_Down);
  EXPECT_EQ(Focused(), "DataGrid1");
  // A current row of -1 means that the position is outside the rows. The grid still knows on which
  // side, as the steps below show.
  EXPECT_EQ(Goods()->CurrentRow(), -1);
  Press(Qt::Key_Return);
  EXPECT_EQ(desk.Text("txtKod"), "") << "past the end Enter selects nothing";
  // The new goods sort before the bread, so the bread remains the last row after the refresh, and
  // the position past the end must not slip onto a row.
  shop.AddGoods({.code = 7, .name = "Соль", .price = "2", .barcode = "487"});
  Tick(desk.Window(), "Timer2");
  EXPECT_EQ(Goods()->RowCount(), 7);
  EXPECT_EQ(Goods()->CurrentRow(), -1) << "and a refresh keeps it there";
  // Each blank puts the focus back into the search box. A second Down past the end goes no
  // farther, so a single Up is enough to return to the last row.
  for (const auto key : {Qt::Key_Down, Qt::Key_Up}) {
    Type(" ");
    Press(key);
  }
  EXPECT_EQ(CurrentGoods(), "Хлеб белый");

  Press(Qt::Key_Home);
  Type(" ");
  // From the first row Up leads to the position before the rows, which also reads as -1.
  Press(Qt::Key_Up);
  EXPECT_EQ(Goods()->CurrentRow(), -1);
  Press(Qt::Key_Up);
  EXPECT_EQ(Goods()->CurrentRow(), -1) << "the goods grid's own arrows go on from where the list was left";
  // A single Down reaches the first row although Up was pressed twice: the position before the
  // rows is one place, however often Up is pressed there.
  Press(Qt::Key_Down);
  EXPECT_EQ(CurrentGoods(), "Водка");
}

TEST_F(SaleWindow, TheCodeAndNameBoxesFindGoodsOrSayWhyNot) {
  desk.LogInAs();
  // The rows build on one another: where a search fails, found repeats the goods that the last
  // successful one left current. Leading zeros do not matter, so 006 finds code 6, while 1,5
  // passes as a number but fits no code. The apostrophe in 'праг is searched for as a plain
  // character, and the case of letters is ignored.
  const struct {
    QString box, typed, found, message;
  } cases[] = {
      {"txtKod", "006", "Пакет", ""},
      {"txtKod", "77", "Пакет", "ТАКОГО ТОВАРА В БАЗЕ ДАННЫХ НЕТ!"},
      {"txtKod", "1,5", "Пакет", "ТАКОГО ТОВАРА В БАЗЕ ДАННЫХ НЕТ!"},
      {"txtKod", "хлеб", "Пакет", "Введите числовое значение!"},
      {"txtName", "'праг", "Торт 'Прага'", ""},
      {"txtName", "820", "Молоко 2,5% 1л", ""},
      {"txtName", "икра", "Молоко 2,5% 1л", "Товар не найден!\n\r'икра'"},
      {"txtName", "🍵", "Молоко 2,5% 1л", "Недопустимые символы в тексте!"},
  };
  shop.AddGoods({.code = 4321, .name = "Чай ??"});
  for (const auto& c : cases) {
    Fill(desk.Window(), c.box, c.typed);
    Press(Qt::Key_Return);
    EXPECT_EQ(Told(), c.message) << c.typed;
    EXPECT_EQ(CurrentGoods(), c.found) << c.typed;
    // A hit moves on to the grid, while a miss keeps the focus in the box, where the text can be
    // corrected.
    EXPECT_EQ(Focused(), c.message.isEmpty() ? "DataGrid1" : c.box);
  }
}

TEST_F(SaleWindow, TopRowDigitsAreHotKeysAndEachSelectionProposesOneAnew) {
  // Gives key 7 the milk; key 3 is left without goods and only produces the message.
  shop.db.Execute("UPDATE HOTKEYS SET CODE=2 WHERE ID=7");
  desk.LogInAs();
  Type("3");
  EXPECT_EQ(Told(), "Клавиша не используется!");
  // The first digit selects the milk as a hot key and moves on to the quantity, so the 1 and the 2
  // that follow are typed there and make 12 instead of acting as hot keys.
  Type("712");
  EXPECT_EQ(desk.Text("txtKod") + ' ' + desk.Text("txtValue"), "2 12");
  Press(Qt::Key_Escape);
  Type("7");
  // The click must not break the proposal: the 5 replaces the proposed one, giving 5 × 35,90 =
  // 179,50, where an appended digit would make 15 or 51.
  Click(desk.Window(), "txtValue");
  Type("5");
  Press(Qt::Key_Return);
  EXPECT_THAT(desk.Lines(), ElementsAre("2|Молоко 2,5% 1л|5,000|35,90|179,50"));
}

TEST_F(SaleWindow, SortingAndRefreshingKeepTheSameGoodsCurrent) {
  desk.LogInAs();
  // The last row by name is the bread, which has to stay current when the order changes to price.
  Press(Qt::Key_End);
  Click(desk.Window(), "CmdPrise");
  EXPECT_EQ(GridRows(Goods()).mid(0, 2),
            QStringList({"6|Пакет|0,000|1,00|486", "1|Хлеб белый|10,000|12,50|481"}));
  EXPECT_EQ(CurrentGoods(), "Хлеб белый");

  shop.AddGoods({.code = 7, .name = "Соль", .price = "2", .barcode = "487"});
  // KOL counts against the stock shown: 10,000 less 2500 thousandths leaves 7,500. The salt at
  // 2,00 lands between the bag and the bread, so the bread also changes its row number in this
  // refresh.
  shop.db.Execute("UPDATE TOVAR SET KOL=2500 WHERE COD=1");
  Tick(desk.Window(), "Timer2");
  EXPECT_EQ(GridRows(Goods()).mid(1, 2),
            QStringList({"7|Соль|0,000|2,00|487", "1|Хлеб белый|7,500|12,50|481"}));
  EXPECT_EQ(CurrentGoods(), "Хлеб белый");

  shop.AddGoods({.code = 8, .name = "Сахар", .barcode = "488"});
  // No tick is fired after the sugar was added, so the scan has to bring the new row into the grid
  // before it can become current.
  desk.Scan("488");
  EXPECT_EQ(CurrentGoods(), "Сахар");
}

TEST_F(SaleWindow, AFailingRefreshIsReportedOnce) {
  desk.LogInAs();
  // The observer sees each statement of this desk and throws, so both refreshes below fail, yet
  // only the first may speak.
  desk.State().db.Observe([](const QString&) { throw db::ConnectionLost(); });
  Tick(desk.Window(), "Timer2");
  Tick(desk.Window(), "Timer2");
  EXPECT_EQ(Told(), "Нет соединения с Базой Данных!");
}

TEST_F(SaleWindow, ASerialScannerLosesNoScanOfABurstEvenBehindAMessage) {
  // A pseudoterminal plays the scanner: the test keeps the master end, and the desk opens the
  // other end by its path as COM3.
  const int scanner = posix_openpt(O_RDWR | O_NOCTTY);
  // Both calls return 0 on success and -1 on failure, so the sum is 0 only if both succeeded.
  ASSERT_EQ(grantpt(scanner) + unlockpt(scanner), 0);
  const auto send = [scanner](const QByteArray& bytes) {
    ASSERT_EQ(write(scanner, bytes.data(), static_cast<size_t>(bytes.size())), bytes.size());
  };
  desk.machine.settings.Set("ports/COM3", ptsname(scanner));
  shop.Set(setting::Scanner(1), "3_19200");
  desk.LogInAs();
  auto* const tray = Child<QSystemTrayIcon>(desk.Window(), "TrayData");
  // Icons have no comparison of their own, so their rendered pixels are compared.
  const auto picture = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
  EXPECT_EQ(tray->toolTip(), "COM-порт открыт");
  EXPECT_EQ(picture(tray->icon()), picture(desk.Window()->windowIcon()));

  // The box that is awaited here is the message about the unknown code 999, which opens the burst
  // below. The bytes sent meanwhile complete the 48 at the end of that burst to 482.
  desk.prompts.WhileNextIsOpen([&] {
    send("2\r\n");
    Settle();
    EXPECT_EQ(desk.Text("TextSumK"), "") << "scans wait for the box to close";
  });
  send("999\r\n" + QByteArray("481\r\n").repeated(100) + "48");
  // The total is 100 breads and the one article 482 whose code came in two parts. A lost scan
  // would leave it below 101.
  EXPECT_TRUE(WaitFor([&] { return desk.Text("TextSumK") == "101"; }));
  EXPECT_EQ(Told(), "ТАКОГО ШТРИХКОДА В БАЗЕ ДАННЫХ НЕТ!");

  // Closing the master end hangs up the line, which the desk has to notice by itself. Its path is
  // gone as well, so the next login cannot open the port.
  close(scanner);
  EXPECT_TRUE(WaitFor([&] { return tray->toolTip() == "COM-порт закрыт!!!"; }));
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto* const splash = *std::ranges::find(windows, "frmSplash1", &QWidget::objectName);
  EXPECT_EQ(picture(tray->icon()), picture(splash->windowIcon()));
  EXPECT_NE(picture(tray->icon()), picture(desk.Window()->windowIcon()));
  desk.LogInAs();
  EXPECT_EQ(Told(), "не могу отрыть порт COM3!");
}

/// The names of the controls that leave the window or lie on one another without being meant to.
QStringList Misplaced(QWidget* window) {
  const QWidget* const canvas = Child(window, "canvas");
  // Only direct children are taken, as their geometries share the coordinates of the canvas; the
  // contents of a panel are not looked at.
  QList<QWidget*> controls = canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Panels and the scroll keys may lie on other controls, and hidden controls cover nothing.
  controls.removeIf([](const QWidget* control) {
    const QString name = control->objectName();
    return control->isHidden() || name.endsWith("Panel") || name.startsWith("CmdUp") ||
           name.startsWith("CmdDw");
  });
  QStringList misplaced;
  for (const QWidget* a : controls) {
    if (!canvas->rect().contains(a->geometry())) misplaced << a->objectName();
    for (const QWidget* b : controls) {
      // Ordering the two pointers reports each pair once and keeps a control from being compared
      // with itself. Controls that merely touch share no pixel and do not count.
      if (a < b && a->geometry().intersects(b->geometry()))
        misplaced << a->objectName() + '+' + b->objectName();
    }
  }
  return misplaced;
}

/// The names of the buttons and labels whose caption is wider than they are. A readout makes its text
/// smaller, but not below a size that can still be read.
QStringList Clipped(QWidget* window) {
  QStringList clipped;
  const auto check = [&](const QWidget* control, const QString& text, int room) {
    // Visibility is asked relative to the window, so the answer does not depend on the window
    // itself being shown.
    if (control->isVisibleTo(window) && control->fontMetrics().horizontalAdvance(text) > room)
      clipped << control->objectName() + ": " + text;
  };
  for (const QPushButton* button : Child(window, "canvas")->findChildren<QPushButton*>())
    check(button, button->text(), button->contentsRect().width() - 4);
  for (const QLabel* label : Child(window, "canvas")->findChildren<QLabel*>()) {
    if (!dynamic_cast<const forms::Readout*>(label)) {
      check(label, label->text(), label->contentsRect().width());
      continue;
    }
    const QRect room = label->contentsRect().adjusted(2, 0, -2, 0);
    const int flags = label->alignment().toInt() | Qt::TextSingleLine;
    // The font is fitted with the same room and flags as the measurement below, so a readout is
    // reported only if its text is too wide even in the fitted size.
    const QFont fitted = forms::FittedFont(label->font(), label->text(), room.size(), flags);
    if (label->isVisibleTo(window) &&
        QFontMetrics(fitted).boundingRect(room, flags, label->text()).width() > room.width())
      clipped << label->objectName() + ": " + label->text();
  }
  return clipped;
}

TEST_F(SaleWindow, EveryLayoutFitsTheScreenWithoutOverlaps) {
  // The discount, the receipt split, the receipt line and the drawer amount give the controls
  // something to show, so that they take part in the checks with real text.
  GiveAutomaticDiscount(5, 0);
  shop.Set(setting::kReceiptSplit, "2111");
  shop.db.Execute("INSERT INTO CHECK1 (COD,NAME,KOL,PRISE,COST) VALUES (1,'Хлеб',1,10,10)");
  shop.db.Execute("INSERT INTO KASSA (OPER,PLUS,TER) VALUES ('Ввод в кассу',1234567.89,1)");  // the drawer
  for (int monitor = 0; monitor <= 4; ++monitor) {
    for (int mode = 0; mode <= 2; ++mode) {
      SCOPED_TRACE(QString("monitor %1, input mode %2").arg(monitor).arg(mode));
      shop.Set(setting::MonitorType(1), monitor);
      // The density alternates instead of adding a third loop: monitor 1 is dense in modes 0 and 2
      // and not in mode 1. Each monitor and each mode meets both densities, though a pair of them
      // meets only one.
      shop.Set(setting::HighDensity(1), (monitor + mode) % 2);
      shop.Set(setting::kInputMode, mode);
      CashDesk laidOut(shop);
      laidOut.LogInAs();
      EXPECT_TRUE(laidOut.Window()->screen()->availableGeometry().contains(laidOut.Window()->geometry()));
      EXPECT_THAT(Misplaced(laidOut.Window()), testing::IsEmpty());
      EXPECT_THAT(Clipped(laidOut.Window()), testing::IsEmpty());
      const auto* const priceSwitch = Child<QPushButton>(laidOut.Window(), "CmdOPT");
      EXPECT_EQ(priceSwitch->isVisibleTo(laidOut.Window()), mode == 2);
      // The long caption is used only where a layout exists and the button is shown; otherwise it
      // keeps the short one.
      EXPECT_EQ(priceSwitch->text(), monitor != 0 && mode == 2 ? "Переключить цену" : "Перекл. цену");
    }
  }
}

TEST_F(SaleWindow, EachMonitorTypeSizesTheReceiptColumnsAndPlacesTheDrawerAndTheTime) {
  shop.Set(setting::kReceiptSplit, "2111");
  shop.db.Execute("INSERT INTO KASSA (OPER,PLUS,TER) VALUES ('Ввод в кассу',500,1)");
  // Places and widths are in the units of the canvas, not in pixels. High density widens the
  // columns: for monitor 2 in mode 0 the code goes from 900 to 2000, while the drawer and the time
  // stay where they are.
  const struct {
    int monitor, mode;
    bool dense;
    QPoint drawer;
    int timeLabel, code, amount, split;
  } cases[] = {
      {1, 0, false, {9290, 14930}, 13070, 800, 800, 150},
      {1, 1, true, {7790, 14930}, 13070, 1700, 1800, 400},
      {2, 0, false, {9290, 13930}, 15470, 900, 900, 200},
      {2, 0, true, {9290, 13930}, 15470, 2000, 2000, 450},
      {2, 1, false, {9290, 13930}, 15470, 800, 800, 150},
      {2, 1, true, {9290, 13930}, 15470, 1700, 1800, 450},
      {3, 0, false, {8290, 11970}, 12570, 900, 1000, 150},
      {3, 1, true, {8290, 11970}, 12570, 1700, 1800, 400},
      {4, 0, false, {11790, 15970}, 17970, 900, 900, 200},
      {4, 0, true, {11790, 15970}, 17970, 2000, 2000, 450},
      {4, 1, true, {11790, 15970}, 17970, 1800, 1900, 450},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("monitor %1, input mode %2, dense %3").arg(c.monitor).arg(c.mode).arg(c.dense));
    shop.Set(setting::MonitorType(1), c.monitor);
    shop.Set(setting::HighDensity(1), c.dense ? 1 : 0);
    shop.Set(setting::kInputMode, c.mode);
    CashDesk laidOut(shop);
    laidOut.LogInAs();
    QWidget* const window = laidOut.Window();
    const auto* const canvas = Child<forms::Canvas>(window, "canvas");
    EXPECT_EQ(canvas->PlaceOf(Child(window, "TxtXGT")).topLeft(), c.drawer);
    EXPECT_EQ(canvas->PlaceOf(Child(window, "Label5")).left(), c.timeLabel);
    const std::vector<forms::GridColumn>& columns = Child<forms::DataGrid>(window, "DataGrid2")->Columns();
    // The widths below are read by index up to 5, so the test must stop here if a column is
    // missing.
    ASSERT_EQ(columns.size(), 6U);
    // Column 1 is left out of the comparison; columns 2 to 4 share one width.
    EXPECT_THAT((std::vector{columns[0].width, columns[2].width, columns[3].width, columns[4].width,
                             columns[5].width}),
                ElementsAre(c.code, c.amount, c.amount, c.amount, c.split));
  }
}

TEST_F(SaleWindow, AHighDensityScreenLeavesTheGoodsAStripThatTheLayoutsEndAboveADiscountsOwn) {
  GiveAutomaticDiscount(5, 0);
  shop.Set(setting::HighDensity(1), 1);
  // The heights differ by where the strip ends. A layout ends it at 440 + 2584 = 3024, or 2300 +
  // 724 = 3024 under a discount, while the discount's own start and end put it at 3040, as 2300 +
  // 740 and 440 + 2600. Monitor 3 has 2600 in both cases.
  const struct {
    int monitor;
    int laidOut, laidOutUnderADiscount;
  } cases[] = {{1, 2584, 724}, {2, 2584, 724}, {3, 2600, 2600}, {4, 2584, 724}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("monitor %1").arg(c.monitor));
    shop.Set(setting::MonitorType(1), c.monitor);
    CashDesk dense(shop);
    dense.LogInAs();
    const auto goods = [&] {
      return Child<forms::Canvas>(dense.Window(), "canvas")->PlaceOf(Child(dense.Window(), "DataGrid1"));
    };
    // The width is taken from the grid itself, so only the left edge, the top and the height are
    // really checked.
    EXPECT_EQ(goods(), QRect(0, 440, goods().width(), c.laidOut));
    dense.Scan(kBread);  // the discount starts
    EXPECT_EQ(goods(), QRect(0, 2300, goods().width(), 740));
    // The discount is still running, so this login lays the window out again with the goods
    // already moved down to 2300.
    dense.LogInAs();
    EXPECT_EQ(goods(), QRect(0, 2300, goods().width(), c.laidOutUnderADiscount));
    dense.prompts.WillConfirm();
    dense.Choose("mnuChekDelete");  // and ends
    // The height is now 2600 whatever the monitor, not the laidOut value from the login: the end
    // of a discount sets the strip without running the layout.
    EXPECT_EQ(goods(), QRect(0, 440, goods().width(), 2600));
  }
}

TEST_F(SaleWindow, AHighDensityScreenGoesWithoutTheScrollKeysUnderEveryMonitorTypeAndTouchModeSwitch) {
  const struct {
    int monitor;
    bool dense, scrolls;
  } cases[] = {{0, true, false}, {0, false, true}, {1, true, false}, {4, true, false}, {5, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("monitor %1, dense %2").arg(c.monitor).arg(c.dense));
    shop.Set(setting::MonitorType(1), c.monitor);
    shop.Set(setting::HighDensity(1), c.dense ? 1 : 0);
    shop.Set(setting::kInputMode, 1);
    CashDesk tablet(shop);
    tablet.LogInAs();
    const auto scrollKeys = [&] {
      QList<bool> shown;
      for (const char* name : {"CmdUp1", "CmdUp", "CmdDw", "CmdDw1"})
        shown << Child(tablet.Window(), name)->isVisible();
      return shown;
    };
    // The parentheses matter: they build four equal values, where braces would build a list of
    // two.
    EXPECT_EQ(scrollKeys(), QList<bool>(4, c.scrolls));
    // Input mode 1 starts with touch on, so the first click on Check1 turns it off and the second
    // on again. With touch back on, the keys return only where the screen is not dense.
    for (const bool touch : {false, true}) {
      tablet.Choose("mnuSens");
      Click(Window("Form6"), "Check1");
      EXPECT_EQ(scrollKeys(), QList<bool>(4, touch && c.scrolls)) << touch;
    }
  }
}

TEST_F(SaleWindow, AMonitorTypeWithoutALayoutKeepsTheDesignedPlacesThroughATouchModeSwitch) {
  shop.Set(setting::kReceiptSplit, "2111");
  // Lists each control with its place in canvas units. Both windows create their controls in the
  // same order, so the lists can be compared entry by entry.
  const auto places = [](QWidget* window) {
    const auto* const canvas = Child<forms::Canvas>(window, "canvas");
    QStringList shown;
    for (QWidget* control : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect place = canvas->PlaceOf(control);
      shown << QString("%1 %2,%3 %4x%5")
                   .arg(control->objectName())
                   .arg(place.x())
                   .arg(place.y())
                   .arg(place.width())
                   .arg(place.height());
    }
    return shown;
  };
  const auto split = [](QWidget* window) {
    return Child<forms::DataGrid>(window, "DataGrid2")->Columns().at(5).width;
  };
  shop.Set(setting::MonitorType(1), 0);
  // Monitor type 0 provides the reference: its window shows the places as designed, and it stays
  // open for all the comparisons below.
  CashDesk designed(shop);
  designed.LogInAs();
  EXPECT_EQ(split(designed.Window()), 150);

  shop.Set(setting::MonitorType(1), 5);
  desk.LogInAs();
  EXPECT_EQ(places(desk.Window()), places(designed.Window()));
  // The split column is the exception: type 5 gives it no width although the receipt split is set,
  // where type 0 gives it 150.
  EXPECT_EQ(split(desk.Window()), 0);
  desk.Choose("mnuSens");
  Click(Window("Form6"), "Check1");
  // The switch is stored with the shop, so the login at the end starts in touch mode and must
  // still leave the places alone.
  EXPECT_EQ(shop.Value("SELECT N5 FROM CONST WHERE COD=3"), "1");
  EXPECT_TRUE(Child(desk.Window(), "CmdG1")->isVisible());
  EXPECT_EQ(places(desk.Window()), places(designed.Window()));
  desk.LogInAs();
  EXPECT_EQ(places(desk.Window()), places(designed.Window()));
}

}  // namespace
