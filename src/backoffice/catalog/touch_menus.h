// The two touch menus as wholes: their names, copying a page, and the file that carries a layout elsewhere.
#pragma once

#include <QString>

#include <map>
#include <vector>

#include "common/panel_keys.h"
#include "common/shop_settings.h"

namespace backoffice {

/// The MenuNo of a database that is too old to have the second menu.
inline constexpr int kOnlyMenu = 0;
inline constexpr int kTwoMenusSinceVersion = 3;

/// The number of a menu's panel among the panels of both menus.
constexpr int PanelRow(int menuNo, int panel) { return menuNo == 2 ? panel + common::kPanelsPerMenu : panel; }

/// `menuNo` is 1 or 2.
QString MenuName(const common::ShopSettings& settings, int menuNo);
/// The only menu of an old database has no name to save.
void SaveNames(db::Connection& db, int menuNo, const QString& menuName, int panel, const QString& panelName);

/// For each page that has keys, whether any of them holds goods.
std::map<common::PanelLevel, bool> ReadPageOccupancy(db::Connection& db);
/// Each key of `target` takes the code at its place in `source`, empty keys included.
void CopyPageCodes(db::Connection& db, common::PanelLevel source, common::PanelLevel target);

inline constexpr const char* kLayoutFile = "hotkeys.txt";

/// Writes a line "ID,CODE" for each touch key with goods. False, and no file, when there is no such key.
bool ExportLayout(db::Connection& db, const QString& path);
/// Key IDs and codes in turn; the end of a line separates them as a comma does. Throws sys::FileError for a
/// file that is missing, empty or malformed.
std::vector<int> ReadLayoutFile(const QString& path);
/// Empties the touch keys and sets those that the file names, digit keys too. A file that is missing or
/// malformed throws, and no key changes.
void ImportLayout(db::Connection& db, const QString& path);

}  // namespace backoffice
