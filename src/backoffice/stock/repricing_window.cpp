/*
 * Connects the shared document window to a Repricing sheet: picked goods go to Add, and a line
 * chosen for editing goes to ChangePrice.
 */
#include "backoffice/stock/repricing_window.h"

namespace backoffice {

frmDocPRC::frmDocPRC(Office& office, GoodsPickers& pickers, const JournalEntry& entry)
    : DocForm(office, pickers, DocType::Repricing), sheet_(office.db, entry) {
  MakeEditable([this](const PickedGoods& goods) { sheet_.Add(goods); },
               [this](db::Row line) { ChangePrice(line); });
  FormatGrid(750, {MoneyColumn("OldPrice", 1000), MoneyColumn("NewPrice", 1000)});
  ShowDocument();
}

void frmDocPRC::ChangePrice(db::Row line) {
  const LineId id = IdOf(line);
  if (const std::optional<Decimal> price = AskNumber(line, "старая цена = ", "НОВАЯ ЦЕНА")) {
    // Prices are stored in thousandths, so a longer entry is rounded to three places first:
    // 10.0005 becomes 10.000.
    sheet_.SetPrice(id, Money::Round(*price, 3, Rounding::HalfEven));
    ShowLines();
  }
}

}  // namespace backoffice
