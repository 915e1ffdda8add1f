#include "pos/salewindow/receipt_copy_dialog.h"

#include "platform/forms/readout.h"
#include "platform/forms/twips.h"
#include "platform/values/dates.h"
#include "platform/values/number_text.h"
#include "pos/completion/plain_printer.h"
#include "pos/completion/receipt_copy.h"
#include "pos/salewindow/leaving_keys.h"

namespace pos {
namespace {

QString CellText(const db::Recordset& receipts, int row, int column) {
  const ReceiptOfDay receipt = ReceiptOf(receipts[row]);
  switch (column) {
    case 0: return QString::number(receipt.number);
    case 1: return FormatFixed(receipt.sum, 2);
    case 2: return FormatFixed(receipt.discount, 2);
    case 3: return QString::number(receipt.terminal);
    case 4: return QString::number(receipt.cashier);
    default: return FormatTime(receipt.time);
  }
}

}  // namespace

Dialog2::Dialog2(Till& till, QWidget& saleWindow)
    : Form(till.desk.prompts, "Dialog2", till.desk.Translate("Печать чека")), till_(till), desk_(till.desk) {
  auto* canvas = Make<forms::Canvas>("canvas");
  forms::FillWith(this, canvas);
  canvas->SetDesignSize({4725, 2640});
  StayAbove(&saleWindow);

  auto* caption = Make<forms::Readout>("Caption5", desk_.Translate("Выберите чек для печати"));
  canvas->Place(caption, {15, 0, 4695, 285});
  DataGrid5 = Make<forms::DataGrid>("DataGrid5");
  canvas->Place(DataGrid5, {15, 285, 4695, 1770});
  using forms::Align;
  DataGrid5->SetColumns({{"№чека", 600},
                         {"Сумма1", 800, Align::Right},
                         {"Скид", 600, Align::Right},
                         {"Терм", 450, Align::Centre},
                         {"Кассир", 600, Align::Centre},
                         {"Время", 700}});
  OKButton = MakeButton("OKButton", "OK", [this] { PrintCopy(); });
  canvas->Place(OKButton, {120, 2160, 2175, 375});
  CancelButton = MakeButton("CancelButton", "Cancel", [this] { Leave(); });
  canvas->Place(CancelButton, {2400, 2160, 2175, 375});

  OnKey(DataGrid5, [this](const forms::Key& key) {
    if (!key.IsEnter()) return LeavingKey(key, true);
    PrintCopy();
    return true;
  });
  OnKey(OKButton, [this](const forms::Key& key) { return LeavingKey(key, true); });
  OnKey(CancelButton, [this](const forms::Key& key) { return LeavingKey(key, false); });
}

void Dialog2::Open(db::Recordset receipts) {
  receipts_ = std::make_shared<const db::Recordset>(std::move(receipts));
  DataGrid5->Bind(receipts_->Count(),
                  [receipts = receipts_](int row, int column) { return CellText(*receipts, row, column); });
  Show();
  DataGrid5->MoveLast();
  forms::Focus(DataGrid5);
}

void Dialog2::PrintCopy() {
  const int row = DataGrid5->CurrentRow();
  if (row < 0) return;
  hide();
  CopyChekNF(desk_, ReceiptOf((*receipts_)[row]));
  if (desk_.settings.FiskType == 0 && desk_.settings.PrnMode == PrintMode::None) ShowPrintFile(desk_);
  till_.view.FocusGoods();
}

void Dialog2::Leave() {
  hide();
  till_.view.FocusGoods();
}

bool Dialog2::LeavingKey(const forms::Key& key, bool withEscape) {
  return UseLeavingKey(
      key, {.leave = [this] { hide(); },
            .toScanner = [this] { emit ScanBegun(); },
            .escaped = withEscape ? forms::Handler([this] { till_.view.FocusGoods(); }) : nullptr});
}

}  // namespace pos
