/*
 * Drives the back office through its own windows. Start stores the shop's mode and calls Launch,
 * which replaces any earlier run, fires the splash window's timer and looks for the main window.
 * The tab and menu helpers act on that window, so they need a successful start first.
 */
#include "support/office/back_office.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "backoffice/startup/zentor.h"
#include "common/register_tables.h"

namespace support {

BackOffice::BackOffice(Shop& shop)
    : machine(backoffice::kProgramTitle, shop.ConnectionString()), shop_(shop) {}

BackOffice::~BackOffice() = default;

QWidget* BackOffice::Start(Mode mode) {
  if (mode == Mode::Register) common::CreateRegisterTables(shop_.db);
  // The mode goes into the shop before the launch: -1 for Register, 1 for Plim, 0 for Plain.
  shop_.Set(common::setting::kOfficeMode, mode == Mode::Register ? -1 : mode == Mode::Plim ? 1 : 0);
  Launch();
  if (!window) throw Error("the back office did not start: " + prompts.TakeMessage());
  return window;
}

void BackOffice::Launch(const QString& programName) {
  // The earlier program is destroyed before its exit code is cleared, so nothing of that run is
  // left in it.
  program_.reset();
  exitCode.reset();
  program_ =
      std::make_unique<backoffice::Zentor>(machine.Get(), programName, [this](int code) { exitCode = code; });
  program_->Start();
  Tick(FindWindow("frmSplash1"), "Timer1");
  window = FindWindow("Form2");
}

void BackOffice::OpenTab(const QString& key) {
  auto* strip = Child<QTabBar>(window, "TabStrip");
  for (int tab = 0; tab < strip->count(); ++tab) {
    if (strip->tabData(tab) != key) continue;
    Activate(window);
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(tab).center());
    return Settle();
  }
  throw Error("there is no tab " + key);
}

QWidget* BackOffice::OpenWindow(const QString& item, const QString& name) {
  Choose(window, item);
  return Window(name);
}

backoffice::Office& BackOffice::State() { return program_->office; }

}  // namespace support
