// frmDocIN, the window of the inventory.
#pragma once

#include "backoffice/stock/document_window.h"
#include "backoffice/stock/inventory.h"

namespace backoffice {

// Ties the shared document window to the Inventory sheet that it owns. The base class reaches the
// sheet through Doc(), while Import and Counts let code outside the window put counted goods in
// and read them out.
class frmDocIN : public DocForm {
 public:
  frmDocIN(Office& office, GoodsPickers& pickers, const JournalEntry& entry);

  int Import(std::span<const CountedGoods> records) override;
  std::vector<CountedGoods> Counts() const { return sheet_.Counts(); }

 private:
  Document& Doc() override { return sheet_; }
  void SumRefresh() override;
  void RunIndicator() override;
  void SetDay(QDate day) override { ShowDate(AskTime(day)); }
  QDateTime DefaultDate() override { return AskTime(Now().date()); }

  void BuildSheetCommands();
  void BuildSums();
  QDateTime AskTime(QDate day);
  void ChangeCount(db::Row line);

  Inventory sheet_;
  std::vector<QWidget*> whileNew_;
  // Each label is paired with a pointer to a member of Inventory::Sums, which names the field to
  // show and holds no value itself.
  std::vector<std::pair<QLabel*, Money Inventory::Sums::*>> sums_;
};

}  // namespace backoffice
