// FileWindows, the import and the export window, and their ties to the catalog and the stock documents.
#pragma once

#include <QObject>

#include "backoffice/core/office.h"
#include "backoffice/stock/document_types.h"
#include "platform/forms/form.h"

namespace common {
class frmImpTov;
}

namespace backoffice {

class frmExpTov;
class StockWindows;

/// Answers the import and export buttons of `stock`'s documents for as long as it lives.
class FileWindows : public QObject {
 public:
  FileWindows(Office& office, StockWindows& stock);
  ~FileWindows() override;

  void ImportCatalog();

 private:
  void ImportCounts(DocType type);

  StockWindows& stock_;
  forms::FormSlot<common::frmImpTov> import_;
  forms::FormSlot<frmExpTov> export_;
};

}  // namespace backoffice
