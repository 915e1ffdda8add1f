// GoodsWindow, the window of the two invoices, the write-off and the two transfers.
#pragma once

#include "backoffice/stock/document_window.h"
#include "backoffice/stock/goods_document.h"

namespace backoffice {

class GoodsWindow : public DocForm {
 public:
  GoodsWindow(Office& office, GoodsPickers& pickers, DocType type, const JournalEntry& entry);

  int Import(std::span<const CountedGoods> records) override;

 private:
  Document& Doc() override { return document_; }
  void SumRefresh() override;

  void ChangeLine(db::Row line);

  GoodsDocument document_;
  QLabel* LblSum;
};

}  // namespace backoffice
