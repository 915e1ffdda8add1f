/*
 * Ties the import and export requests of the stock documents to two windows. For an import, the
 * window opens in the mode that fits the document type, and the records it reads come back through
 * a callback into StockWindows::Import. The import window's CatalogChanged is passed on as the
 * office's own signal.
 */
#include "backoffice/exchange/file_windows.h"

#include "backoffice/exchange/export_window.h"
#include "backoffice/stock/stock_windows.h"
#include "common/import_window.h"

namespace backoffice {
namespace {

using common::frmImpTov;

std::unique_ptr<frmImpTov> MakeImportWindow(Office& office) {
  auto window = std::make_unique<frmImpTov>(office.machine, office.db);
  QObject::connect(window.get(), &frmImpTov::CatalogChanged, &office, &Office::CatalogChanged);
  return window;
}

}  // namespace

FileWindows::FileWindows(Office& office, StockWindows& stock)
    : stock_(stock), import_([&office] { return MakeImportWindow(office); }), export_(office, stock) {
  // With `this` as the context object, the connection ends when FileWindows goes, so the lambda
  // cannot run on a destroyed object.
  connect(&stock, &StockWindows::ImportWanted, this,
          [this, &office](DocType type) { office.prompts.Guard([&] { ImportCounts(type); }); });
  connect(&stock, &StockWindows::ExportWanted, this,
          [this, &office] { office.prompts.Guard([&] { export_.Show(); }); });
}

// Defined here, where both window types are complete; the header only declares them.
FileWindows::~FileWindows() = default;

void FileWindows::ImportCatalog() { import_->ShowForCatalog(); }

void FileWindows::ImportCounts(DocType type) {
  const frmImpTov::Mode mode =
      type == DocType::Inventory ? frmImpTov::Mode::Inventory : frmImpTov::Mode::Transfer;
  import_->ShowForCounts(mode, [this, type](std::span<const common::CountRecord> records) {
    return stock_.Import(type, records);
  });
}

}  // namespace backoffice
