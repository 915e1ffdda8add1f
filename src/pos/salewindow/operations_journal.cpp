/*
 * Shows sold lines in one grid and the open shift's cash rows in another, in a compact or a search
 * layout. The search buttons turn their boxes into a JournalView, and Load reads its lines and
 * remembers it in view_, which Open loads again. Esc and Ctrl+B only hide the window, so a search
 * is still there at the next Open, while Exit goes back to the compact layout and today's lines.
 */
#include "pos/salewindow/operations_journal.h"

#include "platform/db/structure.h"
#include "platform/forms/paged_grid.h"
#include "platform/forms/twips.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "pos/salewindow/leaving_keys.h"

namespace pos {
namespace {

// Design units of the canvas. The sales grid's two heights count from the top of the window and
// include the caption: the compact grid is 3075 - 285 = 2790 tall, the search one 5500 - 285 =
// 5215, which ends 70 above the search row at 5570.
constexpr int kWidth = 10215;
constexpr int kCaption = 285;
constexpr int kCompactHeight = 3075;
constexpr int kSearchHeight = 5500;
constexpr int kRowTop = 5570;
constexpr int kRowHeight = 375;

// ByDay reads back only the first ten characters of the box, so the suffix does no harm after a
// ten-character date such as 05.03.2024.
QString DateText(QDate date) { return FormatDate(date) + " г."; }

}  // namespace

// Members are initialised in the order of their declaration, so desk_ is ready when Caption4,
// JournalDate and view_ use it.
Form2::Form2(Till& till, QWidget& saleWindow)
    : Form(till.desk.prompts, "Form2", till.desk.Translate("ЖУРНАЛ ОПЕРАЦИЙ")),
      till_(till),
      desk_(till.desk),
      canvas_(Make<forms::Canvas>("canvas")),
      DataGrid3(Make<forms::DataGrid>("DataGrid3")),
      DataGrid4(Make<forms::DataGrid>("DataGrid4")),
      Caption4(Make<forms::Readout>("Caption4", desk_.Translate("Движение кассы"))),
      Text1(Make<QLineEdit>("Text1")),
      Text2(Make<QLineEdit>("Text2")),
      TextDate(Make<QLineEdit>("TextDate")),
      LblSum(Make<forms::Readout>("LblSum", "0,00")),
      JournalDate(db::ServerToday(desk_.db)),
      view_(Today()) {
  forms::FillWith(this, canvas_);
  canvas_->SetDesignSize({kWidth, kRowTop + kRowHeight + 60});
  StayAbove(&saleWindow);

  canvas_->Place(Make<forms::Readout>("Caption3", desk_.Translate("Таблица продаж")),
                 {0, 0, kWidth, kCaption});
  canvas_->Place(DataGrid3, {0, kCaption, kWidth, kCompactHeight - kCaption});
  canvas_->Place(Caption4, {0, 3120, kWidth, kCaption});
  // This grid reaches down to 5970 and so covers the place of the search row, which is why
  // ShowSearch never shows both.
  canvas_->Place(DataGrid4, {0, 3120 + kCaption, kWidth, 2850 - kCaption});

  using forms::Align;
  const int quantity = desk_.config.QuantityDecimals();
  DataGrid3->SetColumns({{"cod", 795},
                         {"name", 3200},
                         {"value", 720, Align::Right, quantity},
                         {"price", 700, Align::Right, 3},
                         {"dscnt", 700, Align::Right, 3},
                         {"summ", 700, Align::Right, 3},
                         {"ter", 405, Align::Centre},
                         {"kas", 405, Align::Centre},
                         {"datetime", 1750},
                         {"num", 575}});
  DataGrid4->SetColumns({{"операция", 1800},
                         {"ввод", 900, Align::Right, 2},
                         {"вывод", 900, Align::Right, 2},
                         {"сумма 1", 900, Align::Right, 2},
                         {"скид", 800, Align::Right, 2},
                         {"сумма 2", 900, Align::Right, 2},
                         {"тер", 405, Align::Centre},
                         {"кас", 405, Align::Centre},
                         {"дата", 1000},
                         {"время", 800},
                         {"чек", 575}});

  // Also enters the control in searchRow_, the list by which ShowSearch shows and hides the row. A
  // control placed there by other means would stay visible over the cash rows.
  const auto place = [&](QWidget* control, int left, int width) {
    canvas_->Place(control, {left, kRowTop, width, kRowHeight});
    searchRow_ << control;
  };
  place(Text1, 120, 735);
  place(CmdFiltr = MakeButton("CmdFiltr", desk_.Translate("ПО КОДУ"), [this] { ByCode(); }), 960, 1095);
  place(Text2, 2160, 735);
  place(CmdFilCheck = MakeButton("CmdFilCheck", desk_.Translate("ПО № ЧЕКА"), [this] { ByReceipt(); }), 3000,
        1095);
  place(CmdMinus = MakeButton("CmdMinus", "<", [this] { StepDay(-1); }), 4200, 255);
  place(TextDate, 4455, 1245);
  place(CmdPlus = MakeButton("CmdPlus", ">", [this] { StepDay(1); }), 5700, 255);
  place(CmdDat = MakeButton("CmdDat", desk_.Translate("ПО ДАТЕ"), [this] { ByDay(); }), 6000, 1095);
  place(LblSum, 7140, 1575);
  canvas_->SetFontSize(LblSum, 14);
  place(CmdExit = MakeButton("CmdExit", desk_.Translate("ВЫХОД"), [this] { Exit(); }), 8880, 1215);
  // Comes after the last `place`, for it hides only what searchRow_ already holds.
  ShowSearch(false);
  QWidget* previous = DataGrid3;
  for (QWidget* next : std::initializer_list<QWidget*>{Text1, CmdFiltr, Text2, CmdFilCheck, CmdMinus,
                                                       TextDate, CmdPlus, CmdDat, CmdExit, DataGrid4}) {
    setTabOrder(previous, next);
    previous = next;
  }

  On(DataGrid3, &forms::DataGrid::doubleClicked, [this] { Search(); });
  OnKey(DataGrid3, [this](const forms::Key& key) {
    // Enter copies the line into the search boxes; other keys only matter here if they leave the
    // journal.
    if (!key.IsEnter()) return LeavingKey(key);
    TakeCurrentLine();
    return true;
  });
  OnKey(DataGrid4, [this](const forms::Key& key) {
    // From the cash rows a typed character closes the journal too. Keys that give no character,
    // apart from Esc and Ctrl+B, go on to the grid, so it can still be moved through.
    if (!key.Character() && !key.IsEscape() && !key.IsCtrl('B')) return false;
    // LeavingKey hides the window itself for its two keys; a plain character needs the hide here
    // and moves no focus.
    if (!LeavingKey(key)) hide();
    return true;
  });
  for (QWidget* control : std::initializer_list<QWidget*>{Text1, Text2, CmdFiltr, CmdFilCheck, CmdExit})
    OnKey(control, [this](const forms::Key& key) { return LeavingKey(key); });
}

// Asks the server for its date at each call, so Exit picks up a new day if the program has run
// past midnight.
JournalView Form2::Today() const {
  return {.kind = JournalView::Kind::Day, .day = db::ServerToday(desk_.db)};
}

void Form2::Open() {
  Show();
  Load(view_);
  DataGrid4->Bind(ReadOpenShift(desk_.db));
  DataGrid4->MoveLast();
  forms::Focus(DataGrid3);
}

void Form2::Load(const JournalView& view) {
  auto lines = std::make_shared<db::PagedRows>(ReadJournalLines(desk_.db, view));
  // Set only once the read has returned, so an exception there leaves the former view in force.
  // Open passes view_ itself, which makes this a harmless self-assignment.
  view_ = view;
  forms::BindRows(DataGrid3, lines, prompts_);
  DataGrid3->MoveLast();
}

// The sum is asked of the database for the whole view rather than added up from the paged rows of
// the grid.
void Form2::ShowTotal(const JournalView& view) {
  LblSum->setText(FormatNumber(JournalTotal(desk_.db, view)));
}

void Form2::ShowSearch(bool shown) {
  // Only the height differs between the layouts; position and width are taken from the present
  // place.
  QRect place = canvas_->PlaceOf(DataGrid3);
  place.setHeight((shown ? kSearchHeight : kCompactHeight) - kCaption);
  canvas_->Place(DataGrid3, place);
  DataGrid4->setVisible(!shown);
  Caption4->setVisible(!shown);
  for (QWidget* control : searchRow_) control->setVisible(shown);
}

void Form2::Search() {
  ShowSearch(true);
  TextDate->setText(DateText(JournalDate));
  // Neither all lines nor the lines of one item get a total, so a sum from an earlier search must
  // not stay beside them.
  LblSum->clear();
  Load({.kind = JournalView::Kind::All});
}

std::optional<int> Form2::NumberIn(QLineEdit* box) {
  const std::optional<int> number = ParseInteger(box->text().trimmed());
  // Zero is a valid number here; only text that does not parse is refused, and the box is emptied
  // for a new try.
  if (!number) {
    desk_.Alert("Введите числовое значение!");
    box->clear();
    forms::Focus(box);
  }
  return number;
}

void Form2::ByCode() {
  const std::optional<int> code = NumberIn(Text1);
  if (!code) return;
  Load({.kind = JournalView::Kind::Goods, .number = *code});
  LblSum->clear();
}

void Form2::ByReceipt() {
  const std::optional<int> number = NumberIn(Text2);
  if (!number) return;
  const JournalView view{.kind = JournalView::Kind::Receipt, .number = *number};
  Load(view);
  ShowTotal(view);
}

void Form2::ByDay() {
  const std::optional<QDate> day = ParseDate(TextDate->text().left(10));
  if (!day) return desk_.Alert("Неправильно введена дата!");
  const JournalView view{.kind = JournalView::Kind::Day, .day = *day};
  Load(view);
  ShowTotal(view);
}

void Form2::StepDay(int days) {
  // Changes only the date in the box. The lines and the total stay as they are until CmdDat is
  // pressed.
  JournalDate = JournalDate.addDays(days);
  TextDate->setText(DateText(JournalDate));
}

void Form2::Exit() {
  ShowSearch(false);
  // Makes today the remembered view, so the next Open does not return to the search.
  Load(Today());
  hide();
  till_.view.FocusGoods();
}

void Form2::TakeCurrentLine() {
  const int row = DataGrid3->CurrentRow();
  if (row < 0) return;
  // Columns 0 and 9 are "cod" and "num" in the list given to SetColumns; moving a column there
  // means changing these numbers.
  Text1->setText(DataGrid3->Text(row, 0));
  Text2->setText(DataGrid3->Text(row, 9));
  // In the compact layout the button is hidden, so the boxes are filled but the focus stays in the
  // grid.
  if (CmdFiltr->isVisible()) forms::Focus(CmdFiltr);
}

bool Form2::LeavingKey(const forms::Key& key) {
  return UseLeavingKey(key, {.leave = [this] { hide(); },
                             .toScanner = [this] { emit ScanBegun(); },
                             .escaped = [this] { till_.view.FocusGoods(); }});
}

}  // namespace pos
