// frmDocPRC, the window of the repricing.
#pragma once

#include "backoffice/stock/document_window.h"
#include "backoffice/stock/repricing.h"

namespace backoffice {

class frmDocPRC : public DocForm {
 public:
  frmDocPRC(Office& office, GoodsPickers& pickers, const JournalEntry& entry);

 private:
  Document& Doc() override { return sheet_; }

  void ChangePrice(db::Row line);

  Repricing sheet_;
};

}  // namespace backoffice
