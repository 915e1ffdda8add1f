// The sale window's life cycle, and how it shows the desk's state.

#include "pos/salewindow/sale_window.h"

#include <QScreen>
#include <QVBoxLayout>

#include "platform/db/structure.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "pos/completion/closing.h"
#include "pos/receipt/open_receipt.h"
#include "pos/salewindow/brand.h"

namespace pos {
namespace {

using namespace std::chrono_literals;
using enum forms::Timer::Kind;

// Quantity and price take their decimals from the configuration and the settings, while the cost
// is fixed at two. Any column past 4 falls to the default and shows the excise value as a plain
// number.
QString LineText(const Desk& desk, const ReceiptLine& line, int column) {
  switch (column) {
    case 0: return QString::number(line.code);
    case 1: return line.name;
    case 2: return FormatFixed(line.quantity, desk.config.QuantityDecimals());
    case 3: return FormatFixed(line.price, desk.settings.PriceDecimals());
    case 4: return FormatFixed(line.cost, 2);
    default: return QString::number(static_cast<int>(line.excise));
  }
}

// SkidProz carries two meanings, so the order of the checks matters. With a card, a value from
// kFirstCardKind up is a kind of card and must not be printed as a percentage. Zero stands for a
// bonus card. Anything else is a percentage, so 5 gives "Скидка 5%".
QString DiscountName(const Desk& desk, const Discount& discount) {
  if (discount.card && discount.SkidProz >= Discount::kFirstCardKind)
    return desk.Translate("Дисконтная карта");
  if (discount.SkidProz == 0) return desk.Translate("Бонусная карта");
  return desk.Translate("Скидка") + ' ' + QString::number(discount.SkidProz) + '%';
}

// The label is set before the guarded query, so a query that throws leaves just "server: " without
// a version.
std::unique_ptr<common::frmSplash> MakeAbout(Desk& desk) {
  QString server = "server: ";
  desk.prompts.Guard([&] { server += db::ServerVersion(desk.db); });
  return std::make_unique<common::frmSplash>(
      desk.prompts, DorvanoBrand(),
      common::frmSplash::Texts{QString(kProgramTitle) + (desk.settings.PlimMode ? " Plim" : ""),
                               QString("Version ") + kReleaseDate, server});
}

}  // namespace

// Members are built in the header's order, not in the order written here. Several of them take
// till_ or *menus_ in their header initialisers, so those two must stay declared ahead of them.
// The constructor only builds and wires the window; goods, receipt and scanner port wait for Open.
Form1::Form1(Desk& desk, FiscalPrinter& fiscal, TradeScales& scales)
    : Form(desk.prompts, "Form1", QString(kProgramTitle) + " - " + desk.config.Text(ResourceConfig::Place)),
      desk_(desk),
      till_{desk, fiscal, scales, *this},
      c_(*this, desk),
      menus_(new SaleMenus(*this, desk)),
      scanner_(*this, desk, [this](const QString& scan) { RouteScan(scan); }),
      Timer1(prompts_, OneShot, 40s, [this] { EndShowingChange(); }),
      Timer2(prompts_, Repeating, 3s, [this] { DateRefresh(); }),
      Timer3(prompts_, OneShot, 500ms, [this] { DateRefresh(); }),
      payment_([this] {
        auto dialog = std::make_unique<Dialog1>(till_, *this);
        On(dialog.get(), &Dialog1::ScanBegun, [this] { BeginScan(); });
        // Once the receipt is paid, a pending card request is dropped, so a late answer can't
        // finish a payment again.
        On(dialog.get(), &Dialog1::Paid, [this] { terminal_.DropPayment(); });
        return dialog;
      }),
      about_([this] { return MakeAbout(desk_); }) {
  Timer1.Name(this, "Timer1");
  Timer2.Name(this, "Timer2");
  Timer3.Name(this, "Timer3");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 0);
  layout->setMenuBar(menus_);
  layout->addWidget(c_.canvas);
  setMinimumSize(640, 440);

  PlaceDesigned(c_, desk_);
  ConnectEntryBoxes();
  ConnectSearch();
  ConnectGrids();
  ConnectKeys();
  BindCommands();
  ConnectTouch();
  // The window starts with no goods selected and both entry buttons disabled, the same state as
  // after a finished entry.
  ClearItemEntry();
}

Form1::~Form1() = default;

// Runs again at each login on the same window, so it first closes what the last user may have left
// open, then redraws for the new user's rights and settings. The timers and the scanner that
// OnClose stopped come back here, the repeating timer through ShowDesk.
void Form1::Open() {
  payment_.Hide();  // it was opened under the last user's rights
  if (touchScreen_) touchScreen_->Leave();
  panelEditor_.Hide();  // like the payment dialog, it may not be the new user's to use
  hotKeys_.Hide();
  ShowDesk();
  ReloadGoods();
  desk_.reservedLines = ReceiptTable(desk_.db, desk_.RezervNum).Count();
  RecalcReceiptTotals(till_);
  if (KassaSum(till_).IsZero()) c_.TxtXGT->hide();
  c_.TxtDate->setText(FormatDate(db::ServerToday(desk_.db)));
  scanner_.Open();
  menus_->Item(Command::mnuOpt)->setChecked(desk_.settings.OptAccess);
  // The window is placed only when it comes up from hidden, so a login over a visible window
  // leaves it where it stands. It goes to the top of the screen, centred across: on a 1920 pixel
  // wide area starting at 0, a window 1000 wide lands at 959 - 500 = 459.
  if (!isVisible()) {
    resize(sizeHint());
    move(screen()->availableGeometry().center().x() - width() / 2, screen()->availableGeometry().top());
  }
  Show();
  FocusGoods();
}

void Form1::OnClose() {
  for (forms::Timer* timer : {&Timer1, &Timer2, &Timer3}) timer->Stop();
  scanner_.Close();
  terminal_.Stop();
}

// Brings every part that depends on the user, the rights, the settings or the closed shift up to
// date, so it has to run after any of these change. It ends with ShowReceipt, which fills the
// grids and fields laid out just before.
void Form1::ShowDesk() {
  const Settings& settings = desk_.settings;
  c_.Translate(desk_);
  c_.TxtTerm->setText(QString::number(desk_.TermNum));
  c_.TxtKassir->setText(QString::number(desk_.UserCode));
  c_.TxtKassName->setText(desk_.userName);
  c_.txtPrise->setFocusPolicy(settings.PriseEdit ? Qt::StrongFocus : Qt::NoFocus);
  c_.txtPrise->setReadOnly(!settings.PriseEdit);
  settings.autoRefresh ? Timer2.Start() : Timer2.Stop();

  menus_->Update();
  adminCommands_.HideForbidden();
  // CanRun asks for both a bound handler and the user's right, so a key is greyed out under the
  // same rule that its command is run by.
  c_.CmdEnter->SetEnabled(menus_->CanRun(Command::mnuEnter));
  c_.CmdEnterTerm->SetEnabled(menus_->CanRun(Command::mnuEnterTerm));
  // After a Z report nothing on the touch screen leads to a sale.
  c_.CmdEsc->SetEnabled(menus_->CanRun(Command::mnuChekDelete) && !desk_.shiftClosed);
  c_.CmdRez->SetEnabled(menus_->CanRun(Command::mnuRezerv) && !desk_.shiftClosed);
  for (CmdKey* panel : c_.CmdG) panel->SetEnabled(!desk_.shiftClosed);
  c_.CmdOPT->setEnabled(menus_->CanRun(Command::mnuPer));
  EnableTouchKeys();

  FormatSaleGrids(c_, desk_);
  LayoutMainWindow(c_, desk_);
  ShowInputMode(c_, desk_);
  ShowReceipt();
}

void Form1::ShowReceipt() {
  // Equality here means the panel is out of step with the receipt: hidden while the discount is
  // on, or shown while it is off. Only then is the layout redone.
  if (c_.discountPanel->isHidden() == desk_.receipt.SkidOn()) LayoutDiscount(c_, desk_);
  ShowLines();
  ShowTotals();
  ShowMarks();
  if (touchScreen_ && touchScreen_->isVisible()) touchScreen_->KeysKol();
}

void Form1::ShowLines() {
  // The row and its place on the screen are read before the update and put back after it, so that
  // redrawing doesn't move the cashier's selection.
  forms::DataGrid& grid = *c_.DataGrid2;
  const int row = grid.CurrentRow();
  const int screenRow = grid.ScreenRow();
  // A key mostly changes a line or two of a long receipt, and only those are drawn again.
  grid.Update(static_cast<int>(desk_.receipt.lines.size()),
              [this, lines = desk_.receipt.lines](int line, int column) {
                // The function holds its own copy of the lines, so what it returns stays the same
                // while the receipt changes, until the next ShowLines hands over a new copy.
                return LineText(desk_, lines.at(static_cast<size_t>(line)), column);
              });
  grid.SetCurrentRow(row, screenRow);
}

void Form1::ShowTotals() {
  const Receipt& receipt = desk_.receipt;
  const Totals totals = desk_.ReceiptTotals();
  // The two part sums stay blank unless the split is switched on, no inventory is being counted
  // and the part is not zero.
  const auto part = [&](Money sum) {
    return desk_.settings.ChekSplit && !desk_.RevisMode && !sum.IsZero() ? FormatNumber(sum) : QString();
  };
  c_.TextSumma->setText(desk_.RevisMode ? "УЧЁТ" : FormatNumber(totals.ChekSum));
  c_.TextSumK->setText(receipt.lines.empty() ? QString() : FormatGeneral(totals.ChekKol));
  c_.TextSum1->setText(part(totals.ChekSum1));
  c_.TextSum2->setText(part(totals.ChekSum2));
  c_.TextSkid->setText(receipt.discount ? FormatNumber(totals.due) : QString());
  c_.TextPrSk->setText(receipt.discount ? DiscountName(desk_, *receipt.discount) : QString());
  const AppliedCard* const card = receipt.Card();
  c_.TextDiscount->setText(card && card->sumShown
                               ? desk_.Translate("Сумма") + ":  " + FormatNumber(card->accumulated)
                               : QString());
  // While counting, the drawer field serves as the running sum of the sheet, since the main field
  // holds the word "УЧЁТ" instead of a number.
  if (desk_.RevisMode) ShowDrawerSum(totals.ChekSum, !receipt.lines.empty());
}

void Form1::ShowMarks() {
  const Receipt& receipt = desk_.receipt;
  forms::SetTextColour(c_.TextSumma, receipt.OptMode || desk_.RevisMode ? kBlue : kRed);
  c_.TextOpt->setVisible(receipt.OptMode);
  // This field has two uses. While counting it shows the bare number of lines, such as "12", even
  // when that is 0. Otherwise it shows the reserved lines, such as "резерв: 3", and disappears
  // when there are none.
  c_.TextRezerv->setVisible(desk_.RevisMode || desk_.reservedLines > 0);
  c_.TextRezerv->setText(desk_.RevisMode
                             ? QString::number(receipt.lines.size())
                             : desk_.Translate("резерв") + ": " + QString::number(desk_.reservedLines));
}

void Form1::LineEntered(int code) {
  // A new line is the last one, and a merged line is the only one of its goods.
  const Lines& lines = desk_.receipt.lines;
  // The search runs from the end. With codes 7, 9, 7 and code 7 it stops at once, rend - last is
  // 3, and the row is 2. A code that is not in the receipt gives -1.
  const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                 [code](const ReceiptLine& line) { return line.code == code; });
  c_.DataGrid2->SetCurrentRow(static_cast<int>(lines.rend() - last) - 1);
  if (!desk_.RevisMode) c_.TxtXGT->hide();
}

void Form1::ShowOperation() {
  c_.TxtTime->setText(FormatTime(desk_.machine.clock.Now().time()));
  c_.TxtNChek->setText(QString::number(desk_.ChekNo));
}

// The change is written over the total after ShowReceipt, because ShowTotals fills the same field
// and would wipe it out. It stays until Timer1 fires after 40 seconds or something else redraws
// the totals; BeginEntry stops the timer when the next entry starts.
void Form1::ShowClosed(Money rest) {
  if (touchScreen_) touchScreen_->Leave();  // the next receipt starts from the sale window
  ShowReceipt();
  ShowOperation();
  c_.TextSumma->setText(FormatNumber(rest));
  c_.TxtXGT->hide();
  Timer1.Start();
  // The single refresh comes half a second later, through the event loop, so it doesn't hold up
  // the closing of the receipt.
  if (desk_.settings.autoRefresh || !desk_.settings.OstHide) Timer3.Start();
  repaint();  // the cashier counts out the change while the printer is still at work
}

void Form1::EndShowingChange() {
  ShowTotals();
  till_.fiscal.DisplayText({}, {}, false);
}

void Form1::ShowDrawerSum(Money sum, bool visible) {
  c_.TxtXGT->setText(FormatNumber(sum));
  c_.TxtXGT->setVisible(visible);
}

void Form1::FocusGoods() {
  forms::Focus(c_.DataGrid1);
  // After a message box the window may not be active yet, and then these get no focus event to close them.
  c_.TextFind->hide();
  c_.ListFind->hide();
}

// Shared by Timer2 and Timer3, as is the failure flag. The goods are read again only while the
// receipt is empty; during a sale just the date is renewed. The first failure is thrown on and the
// following ones are swallowed until a refresh succeeds. If the ticks at 3, 6 and 9 seconds fail,
// only the first is reported; after a success at 12, a failure at 15 is reported again.
void Form1::DateRefresh() {
  try {
    c_.TxtDate->setText(FormatDate(db::ServerToday(desk_.db)));
    if (desk_.receipt.lines.empty()) c_.DataGrid1->Refresh();
    refreshFailing_ = false;
  } catch (const Error&) {
    // Once is enough: a box every three seconds would lock the cashier out.
    if (!std::exchange(refreshFailing_, true)) throw;
  }
}

}  // namespace pos
