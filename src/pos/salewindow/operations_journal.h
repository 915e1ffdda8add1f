// Form2, the operations journal: the sold lines of a day, a receipt or an item, and the open shift's cash
// rows. It only reads.
#pragma once

#include <QPushButton>

#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"
#include "platform/forms/readout.h"
#include "pos/completion/shift_rows.h"
#include "pos/receipt/till.h"

namespace pos {

class Form2 : public forms::Form {
  Q_OBJECT

 public:
  Form2(Till& till, QWidget& saleWindow);

  /// Shows the view that was last used, and the open shift; each list at its last row.
  void Open();

 signals:
  /// A scan has begun; the rest of it belongs in the sale window's scanner box.
  void ScanBegun();

 private:
  void Load(const JournalView& view);
  void ShowTotal(const JournalView& view);
  void ShowSearch(bool shown);
  void Search();
  void ByCode();
  void ByReceipt();
  void ByDay();
  void StepDay(int days);
  void Exit();
  void TakeCurrentLine();
  /// A number typed into `box`, or nothing after telling the cashier.
  std::optional<int> NumberIn(QLineEdit* box);
  /// Ctrl+B and Esc leave the journal.
  bool LeavingKey(const forms::Key& key);
  JournalView Today() const;

  Till& till_;
  Desk& desk_;
  forms::Canvas* canvas_;
  forms::DataGrid* DataGrid3;
  forms::DataGrid* DataGrid4;
  forms::Readout* Caption4;
  QLineEdit *Text1, *Text2, *TextDate;
  QPushButton *CmdFiltr, *CmdFilCheck, *CmdMinus, *CmdPlus, *CmdDat, *CmdExit;
  forms::Readout* LblSum;
  QList<QWidget*> searchRow_;

  QDate JournalDate;
  JournalView view_;
};

}  // namespace pos
