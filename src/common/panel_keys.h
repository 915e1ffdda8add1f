// The touch panels' layout in HOTKEYS: which goods lie on which key. Both programs' editors change it here.
#pragma once

#include "common/schema.h"
#include "platform/db/connection.h"

namespace common {

/// The thirty keys that a touch screen shows at a time.
struct PanelLevel {
  int panel = 1;  ///< 1 to 12 in the first menu, 13 to 24 in the second
  int level = 1;

  int KeyId(int key) const { return PanelKeyId(panel, level, key); }
  friend auto operator<=>(const PanelLevel&, const PanelLevel&) = default;  // NOLINT(modernize-use-nullptr)
};

/// The keyboard's digit keys have the IDs from 0 to one less than this.
inline constexpr int kDigitKeys = 10;
/// The rows above this ID are touch keys; those below are the keyboard's digit keys.
inline constexpr int kBeforeFirstPanelKey = 100;

/// The columns of ReadPanelKeys. The last three are NULL when the catalog has no such code.
enum PanelKeyColumn { kKeyId, kKeyNumber, kKeyCode, kKeyGoodsName, kKeyPrice, kKeyPortion };

/// One row for each key, in the keys' order.
db::Recordset ReadPanelKeys(db::Connection& db, PanelLevel keys);

/// ID and CODE of the keyboard's digit keys, 0 to 9.
db::Recordset ReadDigitKeys(db::Connection& db);

/// Code 0 empties the key. The code need not be in the catalog.
void SetKeyCode(db::Connection& db, int keyId, int code);
/// Puts the goods of key `source` on key `target` and empties `source`; keys count from 1.
void MoveKey(db::Connection& db, PanelLevel keys, int source, int target);
/// Empties the keys of both menus; the digit keys stay.
void ClearAllPanels(db::Connection& db);

}  // namespace common
