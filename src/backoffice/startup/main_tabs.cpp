// The main window's tabs in each mode, and the page of each.

#include "backoffice/catalog/catalog_page.h"
#include "backoffice/catalog/panel_editor_page.h"
#include "backoffice/journal/plim_page.h"
#include "backoffice/journal/sales_page.h"
#include "backoffice/startup/main_window.h"
#include "backoffice/startup/satellites.h"
#include "backoffice/stock/journal_page.h"

namespace backoffice {

// The order of the calls is the order of the tabs, and the first page added is the one on view at
// the start. The handlers look up satellites_ only when they run.
void Form2::AddTabs() {
  if (office_.PlimMode) {
    AddTab("kassa", "Реализация", new FrameKassaPlim(office_, [this] { satellites_->plimPurge.Show(); }));
  } else {
    // One page serves two tabs, and AddTab puts it on the stack once. The second tab differs only
    // in also bringing up the report window.
    Page* const sales = new FrameProd(office_);
    AddTab("prod", "Таблица Продаж", sales);
    AddTab("report", "Системный Отчёт", sales, [this] { satellites_->systemReport.Show(); });
  }
  AddTab("sprav", "Справочники",
         new FrameSprav(office_, satellites_->catalog, [this] { satellites_->files.ImportCatalog(); }));
  AddTab("sensor", "Настройка сенсорной клавиатуры", new FrameSensor(office_, satellites_->catalog));
  if (office_.RegistrMode) AddTab("jurn", "Журнал документов", new FrameJourn(office_, satellites_->stock));
}

}  // namespace backoffice
