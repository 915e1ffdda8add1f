// The real back office, running on a test's shop.
#pragma once

#include <memory>
#include <optional>

#include "backoffice/core/office.h"
#include "support/shop.h"
#include "support/test_machine.h"
#include "support/user.h"

namespace backoffice {
class Zentor;
}

namespace support {

/// Fill the shop and set `machine.clock`, then Start.
class BackOffice {
 public:
  enum class Mode { Plain, Register, Plim };

  explicit BackOffice(Shop& shop);
  ~BackOffice();

  /// Puts the shop into that mode, starts the program and returns its main window.
  QWidget* Start(Mode mode = Mode::Plain);
  /// Starts the program on the shop as it is. `window` stays null if the start fails.
  void Launch(const QString& programName = "zentor");

  /// Clicks the tab: "prod", "report", "sprav", "sensor", "jurn" or "kassa".
  void OpenTab(const QString& key);
  /// Chooses a menu item and returns the window that it must open.
  QWidget* OpenWindow(const QString& item, const QString& name);

  /// The running program's state, and so its connection.
  backoffice::Office& State();

  TestMachine machine;
  ScriptedPrompts& prompts = machine.prompts;
  QWidget* window = nullptr;
  std::optional<int> exitCode;  ///< set once the program has ended

 private:
  Shop& shop_;
  std::unique_ptr<backoffice::Zentor> program_;
};

}  // namespace support
