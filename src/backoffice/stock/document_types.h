// The eight types of stock document, as the tables store them.
#pragma once

#include <QString>

#include <optional>

namespace backoffice {

/// REGISTR.DOCTYP.
enum class DocType {
  DailyReport = 0,
  PurchaseInvoice = 1,
  SalesInvoice = 2,
  WriteOff = 3,
  Inventory = 4,
  Repricing = 5,
  TransferIn = 6,
  TransferOut = 7,
};
inline constexpr int kDocTypeCount = 8;

constexpr int Code(DocType type) { return static_cast<int>(type); }

/// JOURNAL.DTYPE.
QString JournalText(DocType type);
std::optional<DocType> DocTypeOf(const QString& journalText);

}  // namespace backoffice
