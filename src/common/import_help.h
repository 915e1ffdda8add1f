// The two frames of the import window that show what a price list must look like.
#pragma once

#include "platform/forms/form.h"

namespace common {

QWidget* MakeSampleSheet(forms::Panel& window);
QWidget* MakeFormatNotes(forms::Panel& window);

}  // namespace common
