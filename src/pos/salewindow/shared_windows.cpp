#include "pos/salewindow/shared_windows.h"

namespace pos {
namespace {

common::Wording DeskWording(const Desk& desk) {
  // The language may change at the next login, so each text is translated when it is shown.
  return common::Wording([&desk](const QString& russian) { return desk.Translate(russian); });
}

}  // namespace

SharedWindows::SharedWindows(Desk& desk, std::function<void()> catalogReplaced)
    : reports_(desk.machine, desk.db, DeskWording(desk)),
      import_([&desk, replaced = std::move(catalogReplaced)] {
        auto window = std::make_unique<common::frmImpTov>(desk.machine, desk.db, DeskWording(desk));
        QObject::connect(window.get(), &common::frmImpTov::CatalogChanged, window.get(), replaced);
        return window;
      }) {}

}  // namespace pos
