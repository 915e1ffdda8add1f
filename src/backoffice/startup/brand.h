// How the back office presents itself on its icon, its splash and its About box.
#pragma once

#include "backoffice/core/office.h"
#include "common/splash.h"

namespace backoffice {

inline common::Brand ZentorBrand() { return {"Zentor", "Товары, продажи и склад", QColor(0x1B, 0x7A, 0x62)}; }

class AboutBox : public common::frmSplash {
 public:
  explicit AboutBox(Office& office)
      : frmSplash(office.prompts, ZentorBrand(), {kProgramTitle, "Version 2.20.92"}) {}
};

}  // namespace backoffice
