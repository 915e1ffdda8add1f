/*
 * Picks the follow-up for Ctrl+B or Esc and runs it after `leave`; without one, nothing runs.
 */
#include "pos/salewindow/leaving_keys.h"

namespace pos {

bool UseLeavingKey(const forms::Key& key, const LeavingKeys& keys) {
  const forms::Handler& after = key.IsCtrl('B') ? keys.toScanner : key.IsEscape() ? keys.escaped : nullptr;
  if (!after) return false;
  keys.leave();
  after();
  return true;
}

}  // namespace pos
