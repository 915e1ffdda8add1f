#include "pos/salewindow/shift_commands.h"

#include "pos/completion/closing.h"
#include "pos/completion/plain_printer.h"
#include "pos/completion/receipt_copy.h"
#include "pos/completion/returns.h"
#include "pos/completion/shift_report.h"
#include "pos/completion/shift_rows.h"
#include "pos/receipt/open_receipt.h"
#include "pos/salewindow/sale_menus.h"

namespace pos {
namespace {

constexpr const char* kNoSales = "Продажи отсутствуют!";

}  // namespace

ShiftCommands::ShiftCommands(Till& till, SaleMenus& menus, forms::FormSlot<Dialog1>& payment,
                             forms::Form& saleWindow, std::function<void()> beginScan)
    : till_(till),
      desk_(till.desk),
      payment_(payment),
      saleWindow_(saleWindow),
      beginScan_(std::move(beginScan)),
      copies_([this] {
        auto dialog = std::make_unique<Dialog2>(till_, saleWindow_);
        dialog->On(dialog.get(), &Dialog2::ScanBegun, [this] { beginScan_(); });
        return dialog;
      }),
      journal_([this] {
        auto journal = std::make_unique<Form2>(till_, saleWindow_);
        journal->On(journal.get(), &Form2::ScanBegun, [this] { beginScan_(); });
        return journal;
      }) {
  using enum Command;
  menus.Bind(mnuIn, [this] { payment_->OpenForCashMove(CashMove::Deposit); });
  menus.Bind(mnuOut, [this] { payment_->OpenForCashMove(CashMove::Withdrawal); });
  menus.Bind(mnuBack, [this] { Return(); });
  menus.Bind(mnuOpenBox, [this] {
    till_.fiscal.OpenBoxFisk();
    OpenBoxNF(desk_);
  });
  menus.Bind(mnuKassa, [this] {
    KassaSum(till_);
    till_.fiscal.KassaFisk();
  });
  menus.Bind(mnuXX, [this] { XReportNF(till_); });
  menus.Bind(mnuZZ, [this] { ZReportNF(till_); });
  menus.Bind(mnuLastChkNF, [this] { CopyLastReceipt(); });
  menus.Bind(mnuPrint, [this] { ListReceipts(); });
  menus.Bind(mnuSale, [this] { OpenJournal(); });

  // The journal stays above the sale window only until the cashier works in its grids or scans again.
  if (auto* scanner = saleWindow.findChild<QLineEdit*>("TxtSkaner"))
    saleWindow.OnFocusIn(scanner, [this] { journal_.Hide(); });
  for (const char* name : {"DataGrid1", "DataGrid2"}) {
    auto* grid = saleWindow.findChild<forms::DataGrid*>(name);
    if (!grid) continue;
    saleWindow.OnFocusIn(grid, [this] { journal_.Hide(); });
    saleWindow.OnEvent(grid->viewport(), QEvent::MouseButtonPress, [this](QEvent&) {
      journal_.Hide();
      return false;
    });
  }
}

void ShiftCommands::Return() {
  if (RequireLines(desk_)) {
    till_.fiscal.ArticleSync();
    BackChek(till_);
  }
  till_.view.FocusGoods();
}

void ShiftCommands::CopyLastReceipt() {
  const Settings& settings = desk_.settings;
  // A terminal that prints its receipts fiscally copies them through the fiscal printer.
  if (settings.FiskType != 0 && !settings.ChekSplit) return;
  // A desk without a printer shows the last document it wrote, which is its last sale receipt or later.
  if (!PrintsOnPaper(settings)) return ShowPrintFile(desk_);
  const db::Recordset receipts = ReadReceiptsOfDay(desk_.db, desk_.TermNum);
  if (receipts.Empty()) return desk_.Warn(kNoSales);
  CopyChekNF(desk_, ReceiptOf(receipts[receipts.Count() - 1]));
}

void ShiftCommands::ListReceipts() {
  db::Recordset receipts = ReadReceiptsOfDay(desk_.db);
  if (receipts.Empty()) return desk_.Warn(kNoSales);
  copies_->Open(std::move(receipts));
}

void ShiftCommands::OpenJournal() { journal_->Open(); }

}  // namespace pos
