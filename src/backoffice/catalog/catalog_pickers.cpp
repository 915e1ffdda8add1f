/*
 * Opens the two windows in which another window chooses goods, and hides each when the window
 * named in its request is destroyed. The picker is kept from one request to the next, the dialog
 * is made anew.
 */
#include "backoffice/catalog/catalog_pickers.h"

#include "backoffice/catalog/goods_picker.h"
#include "backoffice/catalog/quantity_dialog.h"

namespace backoffice {

CatalogPickers::CatalogPickers(Office& office, Catalog& catalog)
    : picker_(office, catalog), dialog_(office.prompts) {}

CatalogPickers::~CatalogPickers() = default;

void CatalogPickers::ShowPicker(GoodsRequest request) {
  // Without this, the end of a window that asked earlier would hide the picker while it serves
  // another one.
  QObject::disconnect(pickerLeaves_);
  pickerLeaves_ = QObject::connect(request.window, &QObject::destroyed, &picker_.Get(), &QWidget::hide);
  picker_->Open(std::move(request));
}

void CatalogPickers::ShowDialog(GoodsRequest request, const GoodsProposal& proposal) {
  // A new one each time, because it stands above the window that asks.
  dialog_.Unload();
  // This connection needs no handle, as it ends with the dialog that the next call unloads. It
  // must be made before the request is moved away.
  QObject::connect(request.window, &QObject::destroyed, &dialog_.Get(), &QWidget::hide);
  dialog_->Open(std::move(request), proposal);
}

}  // namespace backoffice
