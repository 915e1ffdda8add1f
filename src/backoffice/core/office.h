// The back office's shared state: one object, made in main and passed by reference.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include "common/machine.h"
#include "platform/db/connection.h"

namespace backoffice {

/// The title of the boxes that name none of their own.
inline constexpr const char* kProgramTitle = "ZVK ZENTOR";

/// Its signals let a window announce a change to whichever lists show that data.
class Office : public QObject {
  Q_OBJECT

 public:
  explicit Office(common::Machine& host);

  common::Machine& machine;
  forms::Prompts& prompts;
  db::Connection db;  ///< opened at start-up

  QString ProgramName = "zentor";  ///< the executable's file name without its extension
  QString UdlFile;                 ///< the data-access file of `db`, as it was named
  QDateTime WorkDate;              ///< the date last picked in a calendar
  int DbVersion = 0;
  bool RegistrMode = false;  ///< the stock register is in use
  bool PlimMode = false;     ///< the cash desks record no sold lines

 signals:
  void CatalogChanged();
  void SalesChanged();
  void DocumentsChanged();
  /// A window has done something after which the program must end.
  void QuitRequested();
};

}  // namespace backoffice
