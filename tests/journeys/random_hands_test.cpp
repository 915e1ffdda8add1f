// A user who presses anything: a seeded stream of keys, clicks, scans and answers over each program's
// windows. Neither program may crash, show a database failure or leave the shop's books unsound, and
// afterwards each still does its ordinary work.

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <random>

#include "support/desk/grocery.h"
#include "support/mutations.h"
#include "support/office/back_office.h"

namespace {

using namespace support;

constexpr const char* kAnswers[] = {"",           "0",
                                    "1",          "2",
                                    "3",          "5",
                                    "-1",         "1,5",
                                    "12",         "99999",
                                    "сто",        "4820000000017",
                                    "481",        "482",
                                    "AB12345678", "'",
                                    "Д'жин;",     "\"\n\r",
                                    "31.12.2010", "0,001",
                                    "1e9",        "2300001001500"};
constexpr const char* kTexts[] = {"1",  "12", "0",  "-5", "1,5", "99999999999",   "ж",   "хл",        "Торт",
                                  "a'", ";",  "\"", "%",  "_",   "2300001001500", "481", "31.12.2010"};
constexpr Qt::Key kKeys[] = {
    Qt::Key_Return,   Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,   Qt::Key_Backspace,
    Qt::Key_Delete,   Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,  Qt::Key_Right, Qt::Key_PageUp,
    Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End,    Qt::Key_Plus,  Qt::Key_Minus, Qt::Key_Asterisk,
    Qt::Key_0,        Qt::Key_1,     Qt::Key_2,      Qt::Key_3,     Qt::Key_5,     Qt::Key_9,
    Qt::Key_F1,       Qt::Key_F2,    Qt::Key_F3,     Qt::Key_F4,    Qt::Key_F5,    Qt::Key_F6,
    Qt::Key_F7,       Qt::Key_F8,    Qt::Key_F9,     Qt::Key_F10,   Qt::Key_F11,   Qt::Key_F12,
    Qt::Key_A,        Qt::Key_B,     Qt::Key_Comma,  Qt::Key_Period};

/// Database failures and the texts of exceptions that no code meant to show.
bool IsAFault(const QString& message) {
  return message.contains("Ошибка базы данных") || message.contains("std::") ||
         message.contains("bad_optional") || message.contains("basic_string") || message.contains("vector");
}

bool Reachable(const QAction* item) {
  if (item->isSeparator() || !item->isVisible() || !item->isEnabled() || item->objectName().isEmpty())
    return false;
  for (QObject* holder : item->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(holder)) return Reachable(menu->menuAction());
  }
  return true;
}

/// What lies inside a calendar: its month and year buttons and boxes, and its days. A year typed there makes
/// any report over the period take one query for each of its days, which over centuries outlasts the test.
bool InCalendarHeading(const QWidget* control) {
  for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
    if (qobject_cast<const QCalendarWidget*>(holder)) return true;
  }
  return false;
}

bool InCalendar(const QWidget* control) {
  return control && (qobject_cast<const QCalendarWidget*>(control) || InCalendarHeading(control));
}

template <class Control>
QList<Control*> Usable(QWidget* window) {
  QList<Control*> found = window->findChildren<Control*>();
  found.removeIf([](Control* control) {
    return !control->isVisible() || !control->isEnabled() || InCalendarHeading(control);
  });
  return found;
}

/// Presses, clicks and answers at random, from a seed, and remembers what it did.
class Hands {
 public:
  Hands(ScriptedPrompts& prompts, std::uint32_t seed) : random_(seed) {
    prompts.improviseChoice = [this](const forms::Message&) { return Below(2) == 0; };
    prompts.improviseAnswer = [this](const forms::Question& question) {
      if (question.entry == forms::Question::Entry::LatinKeys && Below(2)) return RandomStamp();
      return QString(kAnswers[Below(std::ssize(kAnswers))]);
    };
  }

  /// One key, text, click, menu item or grid row in one of the windows on the screen.
  void Act() {
    QWidget* const window = PickWindow();
    if (!window) return;
    Activate(window);
    // Text typed or scanned into a calendar edits its year: there the hands only move by days (see PressAny).
    if (InCalendar(QApplication::focusWidget())) return PressAny();
    switch (Below(12)) {
      case 0: {
        const QString text = RandomText();
        return Do("type " + text, [&] { Type(text); });
      }
      case 1: return Scan(window);
      case 2: return ClickAny(Usable<QAbstractButton>(window));
      case 3: return ChooseAny(window);
      case 4: return PickRow(window);
      case 5: return FillAny(Usable<QLineEdit>(window));
      case 6: return SwitchAny(window);
      default: return PressAny();
    }
  }

  int Below(qsizetype bound) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(bound) - 1)(random_);
  }

  /// The last events, to repeat a failure by hand.
  QString Trail() const { return trail_.join("\n"); }

 private:
  QWidget* PickWindow() {
    QWidget* const active = QApplication::activeWindow();
    if (active && active->isVisible() && Below(4)) return active;
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf([](QWidget* window) {
      return !window->isVisible() || qobject_cast<QMenu*>(window) || window->objectName().isEmpty();
    });
    return windows.isEmpty() ? nullptr : windows[Below(windows.size())];
  }

  void Do(const QString& what, const std::function<void()>& action) {
    const QWidget* const active = QApplication::activeWindow();
    trail_ << (active ? active->objectName() : QString("-")) + ": " + what;
    if (trail_.size() > 40) trail_.removeFirst();
    try {
      action();
    } catch (const Error& error) {
      trail_ << "  (" + error.Text() + ")";  // the focus or a control vanished under the hands
    }
  }

  QString RandomText() { return kTexts[Below(std::ssize(kTexts))]; }

  QString RandomStamp() {
    QString stamp;
    for (int i = 0; i < 10; ++i) stamp += QChar(Below(3) ? 'A' + Below(26) : '0' + Below(10));
    return stamp;
  }

  void PressAny() {
    Qt::Key key = kKeys[Below(std::ssize(kKeys))];
    // In a calendar, pages and years go by so fast that a period soon spans centuries, and a report then
    // takes a query for each of its days. Days and weeks it may move by.
    if (InCalendar(QApplication::focusWidget())) {
      constexpr Qt::Key kDayKeys[] = {Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                      Qt::Key_Down, Qt::Key_Return, Qt::Key_Escape};
      key = kDayKeys[Below(std::ssize(kDayKeys))];
      return Do(QString("press %1").arg(QKeySequence(key).toString()), [&] { Press(key); });
    }
    const Qt::KeyboardModifiers modifiers = Below(5) == 0   ? Qt::ControlModifier
                                            : Below(6) == 0 ? Qt::KeypadModifier
                                            : Below(8) == 0 ? Qt::ShiftModifier
                                                            : Qt::NoModifier;
    Do(QString("press %1 %2").arg(QKeySequence(key).toString()).arg(modifiers.toInt()),
       [&] { Press(key, modifiers); });
  }

  void Scan(QWidget* window) {
    const QString scan = Below(3) ? QString(kAnswers[Below(std::ssize(kAnswers))]) : RandomStamp();
    Do("scan " + scan, [&] {
      Activate(window);
      Press(Qt::Key_B, Qt::ControlModifier);
      Type(scan);
      Press(Qt::Key_Return);
    });
  }

  void ClickAny(QList<QAbstractButton*> buttons) {
    // A button's own drop-down menu would wait for a click that this hand cannot give while it waits.
    buttons.removeIf([](QAbstractButton* button) {
      auto* const tool = qobject_cast<QToolButton*>(button);
      return tool && tool->menu();
    });
    if (buttons.isEmpty()) return;
    QAbstractButton* const button = buttons[Below(buttons.size())];
    Do("click " + button->objectName() + " " + button->text(), [&] {
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
      Settle();
    });
  }

  void ChooseAny(QWidget* window) {
    QList<QAction*> items = window->findChildren<QAction*>();
    items.removeIf([](QAction* item) { return !Reachable(item); });
    if (items.isEmpty()) return;
    QAction* const item = items[Below(items.size())];
    Do("choose " + item->objectName(), [&] {
      item->trigger();
      Settle();
    });
  }

  void PickRow(QWidget* window) {
    QList<forms::DataGrid*> grids = Usable<forms::DataGrid>(window);
    grids.removeIf([](forms::DataGrid* grid) { return grid->RowCount() == 0; });
    if (grids.isEmpty()) return;
    forms::DataGrid* const grid = grids[Below(grids.size())];
    const int row = Below(grid->RowCount());
    const bool twice = Below(3) == 0;
    Do(QString("%1 %2 row %3").arg(twice ? "double-click" : "click", grid->objectName()).arg(row),
       [&] { twice ? DoubleClickRow(grid, row) : ClickRow(grid, row); });
  }

  void FillAny(const QList<QLineEdit*>& boxes) {
    if (boxes.isEmpty()) return;
    QLineEdit* const box = boxes[Below(boxes.size())];
    const QString text = RandomText();
    Do("fill " + box->objectName() + " " + text, [&] {
      QTest::mouseClick(box, Qt::LeftButton);
      box->selectAll();
      Type(text);
    });
  }

  void SwitchAny(QWidget* window) {
    if (Below(2)) {
      const QList<QTabBar*> strips = Usable<QTabBar>(window);
      if (strips.isEmpty()) return;
      QTabBar* const strip = strips[Below(strips.size())];
      const int tab = Below(strip->count());
      return Do(QString("tab %1 %2").arg(strip->objectName()).arg(tab), [&] {
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab).center());
        Settle();
      });
    }
    const QList<QComboBox*> lists = Usable<QComboBox>(window);
    if (lists.isEmpty()) return;
    QComboBox* const list = lists[Below(lists.size())];
    Do("pick in " + list->objectName(), [&] {
      list->setFocus();
      Press(Below(2) ? Qt::Key_Down : Qt::Key_Up);
    });
  }

  std::mt19937 random_;
  QStringList trail_;
};

/// Sales, returns and cash rows as the books must hold them whatever was pressed.
void ExpectSoundBooks(Shop& shop) {
  EXPECT_EQ(shop.Count("PROD P WHERE NOT EXISTS (SELECT 1 FROM KASSA K WHERE K.TER=P.TER AND K.NUM=P.NUM)"),
            0)
      << "sold lines without their receipt";
  EXPECT_THAT(shop.Rows("SELECT TER,NUM FROM KASSA WHERE NUM>0 GROUP BY TER,NUM HAVING COUNT(*)>1"),
              testing::IsEmpty())
      << "a receipt number given twice";
  EXPECT_THAT(shop.Rows("SELECT K.TER FROM KASSA K JOIN CONST C ON C.COD=K.TER GROUP BY K.TER"
                        " HAVING MAX(K.NUM) > MAX(C.N4+0)"),
              testing::IsEmpty())
      << "a receipt number above its terminal's counter";
  EXPECT_THAT(
      shop.Rows("SELECT T.COD,T.KOL,SUM(P.KOL) FROM TOVAR T LEFT JOIN PROD P ON P.COD=T.COD"
                " WHERE T.COD1=1 GROUP BY T.COD,T.KOL HAVING IFNULL(T.KOL,0) <> IFNULL(SUM(P.KOL),0)"),
      testing::IsEmpty())
      << "sold counters that are not the sum of the sold lines";
}

void ExpectNoFault(ScriptedPrompts& prompts, const Hands& hands) {
  for (const QString& message : prompts.TakeMessages())
    EXPECT_FALSE(IsAFault(message)) << message << "\nafter:\n" << hands.Trail();
}

class RandomHands : public Grocery {
 protected:
  RandomHands() {
    shop.AddPerson(5, "Анна", 3, "пароль");
    shop.db.Execute("INSERT INTO DISCOUNT (BARCODE,PROZ,REZ,TOTAL) VALUES ('2912345678901',5,7,0)");
  }

  /// The back office's reports take longer, so it gets fewer events in the same time.
  static int Events(int usual = 3000) { return Mutations::Runs(usual); }

  /// As a cashier who walked away and came back: the program started anew if it ended, and logged into.
  void BackToTheTill(Hands& hands) {
    if (desk.Ended()) desk.Start();
    if (FindWindow("frmLogin") && (!FindWindow("Form1") || hands.Below(3) == 0))
      desk.SubmitLogin("Анна", "пароль");
  }
};

TEST_F(RandomHands, AtTheCashDeskLeaveTheBooksSoundAndTheDeskWorking) {
  Hands hands(desk.prompts, Mutations::Seed());
  desk.LogIn("Анна", "пароль");
  for (int event = 0; event < Events() && !HasFailure(); ++event) {
    hands.Act();
    ExpectNoFault(desk.prompts, hands);
    BackToTheTill(hands);
  }
  ASSERT_FALSE(HasFailure()) << "seed " << Mutations::Seed() << ", after:\n" << hands.Trail();
  ExpectSoundBooks(shop);

  // Still a till: a fresh start sells a loaf.
  desk.prompts.improviseChoice = {};
  desk.prompts.improviseAnswer = {};
  shop.db.Execute("DELETE FROM CHECK1");
  desk.Start();
  desk.SubmitLogin("Анна", "пароль");
  desk.prompts.TakeMessages();
  const int receipts = shop.Count("KASSA");
  desk.Scan(kBread);
  desk.PayCash("100");
  EXPECT_EQ(shop.Count("KASSA"), receipts + 1) << desk.prompts.TakeMessage();
  desk.prompts.TakeMessages();
  ExpectSoundBooks(shop);
}

TEST_F(RandomHands, InTheBackOfficeShowNoFaultAndLeaveItWorking) {
  BackOffice office(shop);
  Hands hands(office.prompts, Mutations::Seed());
  office.Start(BackOffice::Mode::Register);
  for (int event = 0; event < Events(1500) && !HasFailure(); ++event) {
    hands.Act();
    ExpectNoFault(office.prompts, hands);
    if (office.exitCode || !FindWindow("Form2")) office.Launch();
  }
  ASSERT_FALSE(HasFailure()) << "seed " << Mutations::Seed() << ", after:\n" << hands.Trail();
  ExpectSoundBooks(shop);

  office.prompts.improviseChoice = {};
  office.prompts.improviseAnswer = {};
  office.Launch();
  ASSERT_NE(office.window, nullptr) << office.prompts.TakeMessage();
  office.prompts.TakeMessages();
  office.OpenTab("sprav");
  EXPECT_TRUE(office.window->isVisible());
}

}  // namespace
