// Dialog2, the list of today's receipts, from which the cashier prints a plain copy of one.
#pragma once

#include <QPushButton>

#include <memory>

#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"
#include "pos/receipt/till.h"

namespace pos {

class Dialog2 : public forms::Form {
  Q_OBJECT

 public:
  Dialog2(Till& till, QWidget& saleWindow);

  /// Shows the receipts, the last one current. `receipts` are rows of ReadReceiptsOfDay.
  void Open(db::Recordset receipts);

 signals:
  /// A scan has begun; the rest of it belongs in the sale window's scanner box.
  void ScanBegun();

 private:
  void PrintCopy();
  /// Leaves the screen and gives the sale window's goods grid the focus.
  void Leave();
  /// Ctrl+B and Esc, which every control but Cancel understands.
  bool LeavingKey(const forms::Key& key, bool withEscape);

  Till& till_;
  Desk& desk_;
  forms::DataGrid* DataGrid5;
  QPushButton* OKButton;
  QPushButton* CancelButton;
  std::shared_ptr<const db::Recordset> receipts_ = std::make_shared<const db::Recordset>();
};

}  // namespace pos
