// Repricing: a sheet of new retail prices, which posting writes into the catalog. It moves no stock.
#pragma once

#include "backoffice/stock/document.h"

namespace backoffice {

/// Lines() shows the old and the new price. Of lines for one goods item that follow each other the first one
/// holds; of lines with others between them, the last.
class Repricing : public Document {
 public:
  explicit Repricing(db::Connection& db, const JournalEntry& entry = {});

  /// A price of 0 stands for the old one. A code that the catalog lacks adds nothing.
  void Add(const PickedGoods& goods);
  void SetPrice(LineId line, Money price);

  /// Writes the new prices into the catalog, walking the lines in their order and passing over a line of the
  /// same goods item as the line before it.
  void UpdateDocument() override;

 private:
  Money JournalSum() const override { return {}; }
  std::vector<Movement> Movements() const override { return {}; }
  QString FirstNote(const JournalEntry& entry, const QDateTime&) const override {
    return entry.DocPrim.left(kSheetFirstNoteLength);
  }
  LaterDocuments Apply() override;
};

}  // namespace backoffice
