// The cash desk's shared state: one object, made at start-up and passed by reference.
#pragma once

#include <QString>

#include <optional>

#include "common/machine.h"
#include "platform/db/connection.h"
#include "pos/core/built_in_config.h"
#include "pos/core/receipt.h"
#include "pos/core/receipt_table.h"
#include "pos/core/settings.h"
#include "pos/core/translation.h"

namespace pos {

inline constexpr const char* kProgramTitle = "DORVANO";

/// PERSON.ROLE. The staff editor stores 0 to 4; any value above 5 has a manager's rights.
enum class Role { Junior = 0, Cashier = 1, Senior = 2, Manager = 3, Guard = 4, Restricted = 5 };

/// A sale or return whose commit went unanswered while the server could not be asked whether it was stored.
struct UnansweredBooking {
  Sale sale;                 ///< as it would be printed, with the number that it took
  std::int64_t cashRow = 0;  ///< the ID of its KASSA row, if it was stored
  bool isReturn = false;
  bool printedAlready = false;  ///< a return that the fiscal printer took before the booking
};

struct Desk {
  Desk(common::Machine& host, BuiltInConfig builtIn)
      : machine(host), prompts(host.prompts), config(std::move(builtIn)) {}

  common::Machine& machine;
  forms::Prompts& prompts;
  const BuiltInConfig config;
  db::Connection db;

  // Known once connected
  int TermNum = 0;
  int RezervNum = 0;

  // Set at each login
  int UserCode = 0;
  QString userName;
  Role UserRole = Role::Junior;
  int Lng = 0;
  Dictionary UiText;
  Settings settings;

  // Changing with the work
  Receipt receipt;  ///< its lines are those that the table held when last read
  /// The open receipt's table as the desk last wrote or read it, so that a change need not read it again.
  ReceiptSnapshot receiptSeen;
  int reservedLines = 0;     ///< of the receipt that is put aside
  int RezervKlient = -1;     ///< the client of the receipt put aside at wholesale prices; -1 for retail
  bool RevisMode = false;    ///< the open receipt is a count sheet, not a sale
  bool shiftClosed = false;  ///< by a Z report, until the next login
  int TouchGroup = 0;        ///< the open touch panel; 0 for none
  int ChekNo = 0;            ///< of the last receipt or return of this run
  /// Settled before the next booking, so that nothing is paid twice or booked without a word.
  std::optional<UnansweredBooking> unanswered;

  ReceiptTable OpenReceiptTable() { return {db, TermNum}; }
  Totals ReceiptTotals() const { return TotalsOf(receipt.lines, receipt.SkidOn(), settings.taxes); }

  QString Translate(const QString& russian) const { return UiText.Translate(russian); }
  /// Messages of one Russian text, shown translated.
  void Inform(const QString& russian) const { prompts.Inform(Translate(russian)); }
  void Warn(const QString& russian) const { prompts.Warn(Translate(russian)); }
  void Alert(const QString& russian) const { prompts.Alert(Translate(russian)); }
  bool Confirm(const QString& russian) const { return prompts.Confirm(Translate(russian)); }
};

/// Where the cash desk's input boxes stand, in twips.
inline constexpr QPoint kQuestionPlace(3000, 3000);

}  // namespace pos
