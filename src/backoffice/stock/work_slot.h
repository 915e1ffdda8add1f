// WorkSlot keeps the unsaved lines of back offices on one database apart.
#pragma once

#include <QString>

#include "backoffice/stock/document_types.h"
#include "platform/db/connection.h"

namespace backoffice {

/// The lowest number, from 0, that no other program is using for a document of this type. It is held as a
/// named lock on the server, so a program that crashes gives it back.
class WorkSlot {
 public:
  WorkSlot(db::Connection& db, DocType type);
  WorkSlot(const WorkSlot&) = delete;
  WorkSlot& operator=(const WorkSlot&) = delete;
  ~WorkSlot();

  int Number() const { return number_; }
  /// Takes the slot again after a lost connection. False when another program was quicker.
  bool Hold();

 private:
  QString Name() const;

  db::Connection& db_;
  DocType type_;
  int number_ = 0;
};

}  // namespace backoffice
