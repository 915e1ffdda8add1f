// WorkSlot keeps a document type's unsaved lines to one program among the back offices on a database.
#pragma once

#include <QString>

#include "backoffice/stock/document_types.h"
#include "platform/db/connection.h"

namespace backoffice {

/// The right to the working lines of one document type. The lines are stored under the type alone, so two
/// programs working on one type would mix and delete each other's lines: the second one is refused. It is
/// held as a named lock on the server, so a program that crashes gives it back.
class WorkSlot {
 public:
  WorkSlot(db::Connection& db, DocType type);
  WorkSlot(const WorkSlot&) = delete;
  WorkSlot& operator=(const WorkSlot&) = delete;
  ~WorkSlot();

  /// Takes the slot again after a lost connection. False when another program was quicker.
  bool Hold();

 private:
  QString Name() const;

  db::Connection& db_;
  DocType type_;
};

}  // namespace backoffice
