// StockWindows, the way into all windows of the stock register.
#pragma once

#include <QObject>

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "backoffice/core/office.h"
#include "backoffice/stock/document.h"
#include "platform/forms/form.h"

namespace backoffice {

class DocForm;
class FormJrnl;
class frmRegistr;

/// One document of each type can be open at a time.
class StockWindows : public QObject {
  Q_OBJECT

 public:
  StockWindows(Office& office, GoodsPickers& pickers);
  ~StockWindows() override;

  void NewDocument(DocType type);
  /// A document of an unknown type opens nothing.
  void OpenDocument(int number);
  void ShowRegister();

  /// Puts a count file's records into the open inventory or transfer, all or none, and returns how many were
  /// of known goods. Throws unless such a document is open and unposted.
  int Import(DocType type, std::span<const CountedGoods> records);
  /// Every line of the open inventory; nothing when none is open.
  std::vector<CountedGoods> InventoryCounts() const;

 signals:
  /// The import button of the inventory or of a transfer was pressed.
  void ImportWanted(backoffice::DocType type);
  /// The inventory's export button was pressed.
  void ExportWanted();

 private:
  DocForm* OpenWindow(DocType type) const;
  void Open(DocType type, const JournalEntry& entry, const QString& refusal);
  std::unique_ptr<DocForm> MakeWindow(DocType type, const JournalEntry& entry);

  Office& office_;
  GoodsPickers& pickers_;
  forms::FormSlot<frmRegistr> movements_;
  forms::FormSlot<FormJrnl> register_;
  std::array<std::optional<forms::FormSlot<DocForm>>, kDocTypeCount> documents_;
};

}  // namespace backoffice
