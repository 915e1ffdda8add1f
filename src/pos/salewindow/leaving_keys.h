// Ctrl+B and Esc in the sale window's dialogs and keypads.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/keys.h"

namespace pos {

/// A keyboard-wedge scanner sends Ctrl+B before each code, wherever the focus is: the dialog puts itself away
/// and the code goes to the sale window's scanner box. Esc abandons the dialog.
struct LeavingKeys {
  forms::Handler leave;      ///< puts the dialog away, for either key
  forms::Handler toScanner;  ///< then, for Ctrl+B, hands the scan to the sale window
  forms::Handler escaped;    ///< then, for Esc; none where Esc means nothing
};

/// True when the key was one of the two and has been used up.
bool UseLeavingKey(const forms::Key& key, const LeavingKeys& keys);

}  // namespace pos
