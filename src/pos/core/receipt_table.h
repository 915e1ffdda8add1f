// The table CHECK<n>, in which a terminal's open receipt outlives the program.
#pragma once

#include "platform/db/connection.h"
#include "pos/core/receipt.h"

namespace pos {

/// Tells whether the table still holds what was read: the server's digest of all its rows, and those lines.
struct ReceiptSnapshot {
  QString digest;
  Lines lines;
};

/// The table has no key: its order is the order of entry, and lines are found by their goods code.
class ReceiptTable {
 public:
  ReceiptTable(db::Connection& db, int number);

  Lines Read() const;
  /// Inside a transaction: nobody else can change the lines until it ends.
  Lines ReadForUpdate() const;
  int Count() const;
  /// A text that changes whenever any row does. Inside a transaction `forUpdate` locks the rows as
  /// ReadForUpdate does.
  QString Digest(bool forUpdate) const;

  /// These two throw OutOfRange for a line that the single-precision columns would not give back exactly.
  void Insert(const ReceiptLine& line);
  /// The line as Read() gives it back once Insert() wrote it.
  static ReceiptLine AsStored(ReceiptLine line);
  /// Gives the first line of `line.code` the quantity and the cost of `line`.
  void UpdateFirst(const ReceiptLine& line);
  void SetDiscount(int percent);
  void SetDiscount(int percent, int code);
  void Remove(int code);
  void Clear();

 private:
  Lines Select(const char* locking) const;

  db::Connection& db_;
  QString name_;
};

}  // namespace pos
