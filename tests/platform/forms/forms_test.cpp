/*
 * Drives real windows with synthetic keys, clicks and activations, and checks focus, message
 * boxes, timers, scanner input and the data grid. Most of the window tests share one fixture whose
 * form logs its activations, empties its box when focus leaves and throws on Enter, so a wrong
 * focus event shows up as lost text or an extra log entry. The grid tests build their own windows
 * and compare scroll positions or whole images. Settle lets pending events run, so it has to come
 * between a change and the check that depends on it.
 */
#include <gmock/gmock.h>

#include <QScreen>
#include <QScrollBar>

#include "platform/forms/data_grid.h"
#include "platform/forms/timer.h"
#include "support/shop.h"
#include "support/user.h"

namespace {

using namespace support;
using namespace std::chrono_literals;
using testing::ElementsAre;

// The handlers make events visible: losing the focus wipes what was typed, and Enter always fails.
struct Recorder : forms::Form {
  Recorder(forms::Prompts& prompts, QStringList& log) : Form(prompts, "Recorder", ""), log(log) {
    OnFocusOut(box, [this] { box->clear(); });
    OnEnter(box, [] { throw Error("сбой"); });
  }
  void OnActivate() override { log << "activate"; }
  void OnDeactivate() override { log << "deactivate"; }

  QStringList& log;
  // Created by its initializer before the constructor's body runs, so the handlers can be attached
  // there.
  QLineEdit* box = Make<QLineEdit>("box");
};

class Forms : public testing::Test {
 protected:
  // `slot` stays last, since its form keeps a reference to the log and has to be destroyed before
  // it.
  ScriptedPrompts prompts{"TEST"};
  QStringList log;
  forms::FormSlot<Recorder> slot{prompts, log};
};

/// Does `action` to the real modal box once it is open.
void InOpenBox(std::function<void()> action) {
  // The box blocks its caller, so the action is queued beforehand and run by the box's own event
  // loop. Calling this after the box has opened would be too late.
  QTimer::singleShot(0, [action = std::move(action)] {
    Settle();
    action();
  });
}

TEST_F(Forms, HidingKeepsAWindowsStateAndClosingResetsIt) {
  slot.Show().box->setText("typed");
  slot.Hide();
  EXPECT_EQ(slot.Show().box->text(), "typed");
  // Unlike Hide, closing unloads the form, so the next Show builds a new one with an empty box.
  slot->close();
  EXPECT_EQ(slot.Loaded(), nullptr);
  EXPECT_EQ(slot.Show().box->text(), "");
}

TEST_F(Forms, AMessageBoxIsNeitherADeactivationNorALossOfFocus) {
  Click(slot.Show().box);
  Type("typed");
  forms::BoxPrompts boxes("TEST");
  InOpenBox([] { Press(Qt::Key_Escape); });
  EXPECT_FALSE(boxes.Confirm("?"));
  Activate(&slot.Get());
  // The text would be gone if the box had counted as a loss of focus, because the form clears it
  // then.
  EXPECT_EQ(slot->box->text(), "typed");
  EXPECT_THAT(log, ElementsAre("activate"));

  // A second form of the program, unlike a message box, does count as a deactivation.
  forms::Form other(prompts, "other", "");
  other.Show();
  Settle();
  Activate(&slot.Get());
  EXPECT_THAT(log, ElementsAre("activate", "deactivate", "activate"));
}

TEST_F(Forms, AWindowHiddenOrClosedGivesTheFocusBackToTheOneItWasOpenedFrom) {
  Click(slot.Show().box);
  for (const bool close : {false, true}) {
    forms::Form card(prompts, "card", "");
    card.Show();
    Settle();
    if (close)
      card.close();
    else
      card.hide();
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &slot.Get()) << close;
    EXPECT_EQ(Focused(), "box") << close;
  }
}

TEST_F(Forms, AFailingHandlerIsShownAndTheWindowGoesOn) {
  Click(slot.Show().box);
  Press(Qt::Key_Return);
  EXPECT_EQ(prompts.TakeMessage(), "сбой");
  Type("ещё");
  EXPECT_EQ(slot->box->text(), "ещё");
}

TEST_F(Forms, TimersWaitWhileABoxIsOpen) {
  int ticks = 0;
  forms::Timer timer(prompts, forms::Timer::Kind::OneShot, 0ms, [&] { ++ticks; });
  timer.Start();
  // Settle runs while the box is open, so the 0 ms timer is overdue by then and would have ticked
  // if boxes did not hold it back. The tick is postponed, not lost: it comes once after the box
  // closes.
  prompts.WhileNextIsOpen(Settle);
  prompts.WillConfirm();
  prompts.Confirm("?");
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(WaitFor([&] { return ticks == 1; }));
}

TEST_F(Forms, AScanUnderTheRussianLayoutIsReadAsLatinKeys) {
  forms::BoxPrompts boxes("TEST");
  InOpenBox([] {
    Type("ФИС123ф");
    Press(Qt::Key_Return);
  });
  // Ф, И and С lie on the keys A, B and C; case is kept and digits pass unchanged.
  EXPECT_EQ(boxes.Ask({.entry = forms::Question::Entry::LatinKeys}), "ABC123a");
  // With Ctrl held the event carries no text, so the key has to be recognised from the Cyrillic
  // key code.
  EXPECT_TRUE(forms::Key(QKeyEvent(QEvent::KeyPress, u'И', Qt::ControlModifier, "")).IsCtrl('B'));
  EXPECT_FALSE(forms::Key(QKeyEvent(QEvent::KeyPress, u'И', {}, "и")).IsCtrl('B'));
}

TEST_F(Forms, AGridFormatsItsRowsAndNeverClipsANumber) {
  Shop shop(Shop::Schema::Empty);
  forms::DataGrid grid;
  grid.resize(500, 200);
  grid.SetColumns({{"Код", 0}, {.caption = "Сумма", .width = 100, .decimals = 2}, {"Кол"}, {"Дата"}});
  grid.Bind(
      shop.db.Query("SELECT seq, 1234567.125, 0.500, TIMESTAMP '2010-12-31 08:05:00' FROM seq_1_to_1000"));
  grid.show();
  Activate(&grid);
  // The first column has width 0 and is missing from the row's text. Two decimals round
  // 1234567.125 to 1234567,13, a column without decimals drops the zeros of 0.500, and the hour
  // has no leading zero.
  EXPECT_EQ(GridRows(&grid).first(), "1234567,13|0,5|31.12.2010 8:05:00");
  EXPECT_GT(grid.columnWidth(1), grid.fontMetrics().horizontalAdvance("1234567,13"));

  Press(Qt::Key_End);
  EXPECT_EQ((*grid.CurrentRecord())[0].Int(), 1000);
  // The second argument is the row's place on the screen, counted from 0: row 500 with three rows
  // above it puts 500 - 3 = 497 at the top.
  grid.SetCurrentRow(500, 3);
  EXPECT_EQ(grid.TopRow(), 497);
}

// The current row stays whole when the rows get less room, but a grid scrolled to the right stays there.
TEST_F(Forms, AGridKeepsItsPlaceAcrossWhenItsRowsGetLessRoom) {
  const forms::DataGrid::CellText cells = [](int row, int column) {
    return QString("%1.%2").arg(row).arg(column);
  };
  const struct {
    const char* change;
    int rows;
    std::function<void(forms::DataGrid&)> squeeze;
  } cases[] = {
      {"lines that bring the vertical scroll bar", 3, [&](forms::DataGrid& grid) { grid.Update(40, cells); }},
      {"a grid 20 pixels lower", 40,
       [](forms::DataGrid& grid) { grid.resize(grid.width(), grid.height() - 20); }},
  };
  for (const auto& [change, rows, squeeze] : cases) {
    QWidget window;
    auto* const grid = new forms::DataGrid(&window);
    grid->setGeometry(0, 0, 400, 200);
    grid->SetColumns({{"Код"}, {"Название", 3000}, {"Цена", 2000}, {"Кол", 2000}, {"Штрихкод", 2000}});
    grid->Bind(rows, cells);
    window.show();
    Activate(&window);
    grid->SetCurrentRow(std::min(rows, grid->ScreenRows()) - 1);  // the lowest row shown whole
    QScrollBar* const across = grid->horizontalScrollBar();
    across->setValue(across->maximum());
    const int place = across->value();
    // The columns must be wider than the window, or the check of the place below would compare 0
    // with 0.
    ASSERT_GT(place, 0);
    squeeze(*grid);
    Settle();
    EXPECT_EQ(across->value(), place) << change;
    const int top = grid->rowViewportPosition(grid->CurrentRow());
    EXPECT_TRUE(top >= 0 && top + grid->rowHeight(grid->CurrentRow()) <= grid->viewport()->height())
        << change;
  }
}

// A grid is not repainted when the focus comes or goes, nor when its window is activated or another one is,
// so it must look the same either way, strongly or faintly marked.
TEST_F(Forms, AGridLooksTheSameWithTheFocusAsWithoutAndInAWindowThatIsNotActive) {
  QWidget window;
  auto* const box = new QLineEdit(&window);
  auto* const grid = new forms::DataGrid(&window);
  grid->setGeometry(0, 30, 400, 200);
  grid->SetColumns({{"Код"}, {.caption = "Название", .stretch = true}});
  grid->Bind(50, [](int row, int column) {
    return column == 0 ? QString::number(row) : QString("Товар %1").arg(row);
  });
  window.show();
  Activate(&window);
  for (const bool strong : {false, true}) {
    grid->SetHighlight(strong);
    grid->SetCurrentRow(3);
    box->setFocus();
    Settle();
    // The reference image, taken while the line edit has the focus; the grid with the focus and
    // the grid in an inactive window are both compared with it.
    const QImage without = grid->grab().toImage();
    grid->setFocus();
    Settle();
    ASSERT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->grab().toImage(), without) << strong;
    QWidget other;
    other.show();
    Activate(&other);
    ASSERT_FALSE(window.isActiveWindow());
    EXPECT_EQ(grid->grab().toImage(), without) << strong;
    Activate(&window);
  }
}

// An update draws again only the cells that it changed, so what the grid has drawn by then must be what it
// would draw afresh: after lines added, changed on the screen and off it, taken away, and the list scrolled.
TEST_F(Forms, AnUpdatedGridShowsWhatItWouldShowDrawnAfresh) {
  QWidget window;
  auto* const grid = new forms::DataGrid(&window);
  grid->setGeometry(0, 0, 400, 200);
  grid->SetColumns({{"Код"}, {.caption = "Название", .stretch = true}, {"Кол"}});
  QStringList names;
  for (int line = 0; line < 30; ++line) names << QString("Товар %1").arg(line);
  // Each binding has the lines of its moment, as the sale window's has, and no others.
  const auto lines = [&names] {
    return [names](int row, int column) {
      EXPECT_LT(row, names.size()) << "a row that this binding does not have";
      if (column == 0 || row >= names.size()) return QString::number(row);
      return column == 1 ? names.at(row) : QString::number(names.at(row).size());
    };
  };
  grid->Bind(static_cast<int>(names.size()), lines());
  window.show();
  Activate(&window);
  // Takes the pixels that are really on the screen, including any left over from earlier painting.
  // `afresh` makes the grid paint itself anew, and its image is converted to RGB32 for the
  // comparison.
  const auto drawn = [&] {
    Settle();
    const QPoint corner = grid->mapTo(&window, QPoint());
    return window.screen()
        ->grabWindow(window.winId(), corner.x(), corner.y(), grid->width(), grid->height())
        .toImage();
  };
  const auto afresh = [&] { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  // The steps build on each other and cannot be reordered: names[30] exists only after the first
  // step has made 31 lines. Removing two leaves 29, so 28 is the last row; then 3 lines remain,
  // and two more make 4 the last.
  const struct {
    const char* change;
    std::function<void()> edit;
    int current;
  } steps[] = {
      {"a line at the end", [&] { names << "Новый товар"; }, 30},
      {"a line on the screen", [&] { names[25] = "Товар с длинным названием"; }, 30},
      {"the top line, partly on the screen", [&] { names[22] = "Товар наверху"; }, 30},
      {"the current line", [&] { names[30] = "Другой новый товар"; }, 30},
      {"a line above the screen", [&] { names[2] = "Другой товар"; }, 2},
      {"two lines taken away", [&] { names.remove(28, 2); }, 28},
      {"the last lines of the screen", [&] { names = names.first(3); }, 1},
      {"lines added to a part of the screen",
       [&] {
         names << "Ещё"
               << "И ещё";
       },
       4},
  };
  grid->SetCurrentRow(29);
  for (const auto& [change, edit, current] : steps) {
    // Finishes all earlier painting, so that only the update under test has anything left to draw.
    drawn();
    edit();
    grid->Update(static_cast<int>(names.size()), lines());
    grid->SetCurrentRow(current);
    const QImage shown = drawn();  // first, so that the grid has done all it had to
    EXPECT_EQ(shown, afresh()) << change;
  }
}

}  // namespace
