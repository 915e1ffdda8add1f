// Page, the base of everything that a tab of the main window shows.
#pragma once

#include "backoffice/core/office.h"
#include "platform/forms/form.h"

namespace backoffice {

/// Made once at start-up, after the database is connected and the mode is known. A failure in a page's
/// constructor ends the program; one in Open is reported and the main window still comes up.
class Page : public forms::Panel {
 public:
  Page(Office& office, const QString& name) : Panel(office.prompts, name), office_(office) {}

  /// Reads the page's lists for the first time.
  virtual void Open() {}
  /// The user has clicked the page's tab.
  virtual void OnSelected() {}
  /// The user is back in the main window from another one, whichever page is on view.
  virtual void OnWindowActivated() {}

 protected:
  Office& office_;
};

}  // namespace backoffice
