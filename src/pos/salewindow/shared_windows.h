// The windows that the cash desk shares with the back office: the sales table by person and the catalog
// import.
#pragma once

#include <functional>

#include "common/import_window.h"
#include "common/person_pivot_window.h"
#include "pos/core/desk.h"

namespace pos {

/// Both speak the desk's language, and each is made on first use.
class SharedWindows {
 public:
  /// `catalogReplaced` runs once an import has stored a new catalog.
  SharedWindows(Desk& desk, std::function<void()> catalogReplaced);

  void ShowPersonPivot() { personPivot_.Show(); }
  void ShowCatalogImport() { import_->ShowForCatalog(); }

 private:
  common::ReportHost reports_;
  forms::FormSlot<common::FormTab> personPivot_{reports_};
  forms::FormSlot<common::frmImpTov> import_;
};

}  // namespace pos
