// The shared database's tables: names and codes that both programs rely on, and the upgrade to version 4.
#pragma once

#include <QString>

#include <functional>

#include "platform/db/connection.h"
#include "platform/forms/prompts.h"

namespace common {

inline constexpr int kSchemaVersion = 4;

/// The longest goods name that a receipt line or a document line holds.
inline constexpr int kNameLength = 50;

/// TOVAR.N1, and its copies in receipt lines and sold lines.
enum class ExciseKind {
  None = 0,
  Excise = 1,      ///< may need an excise stamp
  Cigarettes = 2,  ///< sold at the price printed on the pack
  NonFiscal = 3,   ///< never on the fiscal receipt
};

inline constexpr int kPanelsPerMenu = 12;
inline constexpr int kPanelLevels = 3;
inline constexpr int kKeysPerLevel = 30;
/// HOTKEYS.ID of a touch key; all three numbers count from 1. IDs 0 to 9 are the keyboard's digit keys.
constexpr int PanelKeyId(int panel, int level, int key) {
  return panel * 100 + (level - 1) * kKeysPerLevel + key;
}

/// How many open-receipt tables a database has before its upgrade.
inline constexpr int kBaseReceiptTables = 8;
/// The name of open-receipt table `number`. Throws unless that is 1 to 24.
QString ReceiptTable(int number);
/// Creates that table with its base columns unless it exists.
void CreateReceiptTable(db::Connection& db, int number);
/// Creates AKZMARK, the record of sold excise stamps, unless it exists.
void CreateStampTable(db::Connection& db);

/// The programs' upgrades differ in one thing: the names they give to the panels of the second touch menu.
enum class Upgrader { CashDesk, BackOffice };

/// The stored schema version; a field that is not set counts as 0.
int ReadSchemaVersion(db::Connection& db);
/// Adds the tables and columns of the versions up to `version` that the database lacks. It changes no row.
void CompleteStructure(db::Connection& db, int version);
/// Raises the stored version step by step and calls `reached` after each step, then adds the columns that
/// came later. A step that failed can be repeated.
void UpgradeSchema(db::Connection& db, Upgrader upgrader, const std::function<void(int version)>& reached);
/// UpgradeSchema at a program's start: tells the user of each step, or of the failure. False after a failure.
bool UpdateDataBase(db::Connection& db, Upgrader upgrader, forms::Prompts& prompts);

}  // namespace common
