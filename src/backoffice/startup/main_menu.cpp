// The main window's menu row, and what each of its items does.

#include <QMenu>
#include <QMenuBar>

#include "backoffice/startup/main_window.h"
#include "backoffice/startup/satellites.h"
#include "backoffice/stock/deletion.h"

namespace backoffice {
namespace {

// AddItems weighs this against RegistrMode; in Plim mode even an Always item is hidden.
enum Shown { Always, WithRegister };

// An entry is either a leaf, which may have an action, or a submenu. Once items is filled,
// AddItems no longer looks at action, so an action given there would not run.
struct MenuItem {
  const char* name;
  const char* caption;  ///< "-" is a separator
  Shown shown = Always;
  forms::Handler action;
  std::vector<MenuItem> items;
};
using Menu = std::vector<MenuItem>;

// The handler keeps a reference to the slot, not to a window, so building the menu makes no
// window. The slot has to outlive the menu's handlers.
template <class F>
forms::Handler Shows(forms::FormSlot<F>& window) {
  return [&window] { window.Show(); };
}

Menu Documents(Satellites& windows) {
  // The inner handler runs long after this function has returned, so it takes type by value. Only
  // the satellites, which Form2 owns, are held by reference.
  const auto starts = [&windows](DocType type) {
    return [&windows, type] { windows.stock.NewDocument(type); };
  };
  const Menu transfers{
      {"mnuDocPERplus", "Перемещение Приход", Always, starts(DocType::TransferIn)},
      {"mnuDocPERminus", "Перемещение Расход", Always, starts(DocType::TransferOut)},
  };
  return {
      {"mnuDocPN", "Приходная накладная", Always, starts(DocType::PurchaseInvoice)},
      {"mnuDocRN", "Расходная накладная", Always, starts(DocType::SalesInvoice)},
      {"mnuDocSP", "Списание товара", Always, starts(DocType::WriteOff)},
      {"mnuDocIN", "Инвентаризация", Always, starts(DocType::Inventory)},
      {"mnuPereozenk", "Переоценка", Always, starts(DocType::Repricing)},
      {"mnuPerem", "Перемещение", Always, {}, transfers},
      {"mnuDocDO", "Дневной Отчёт (реализация)", Always, starts(DocType::DailyReport)},
  };
}

// Separators carry the same condition as the group they set off. Without a register, sep0, the two
// stock reports and sep3 vanish together, and the system report is followed directly by the staff
// pivot.
Menu Reports(Satellites& windows) {
  return {
      {"mnuSystem", "Системный отчёт (ресторан)", Always, Shows(windows.systemReport)},
      {"sep0", "-", WithRegister},
      {"mnuReportSaldo", "Остатки товаров", WithRegister, Shows(windows.stockReport)},
      {"mnuReportRun", "Движение товаров", WithRegister, Shows(windows.movementReport)},
      {"sep3", "-", WithRegister},
      {"mnuTabel", "Табель по сотрудникам", Always, Shows(windows.personPivot)},
      {"mnuTabelTime", "Продажи по времени", Always, Shows(windows.hourPivot)},
      {"mnuTabelDk", "Дисконтные карты по датам", Always, Shows(windows.cardPivot)},
      {"mnuTabelChk", "Средний чек по датам", Always, Shows(windows.averageCheckPivot)},
      {"sep4", "-", WithRegister},
      {"mnuRegistr", "Открыть регистр остатков", WithRegister, [&windows] { windows.stock.ShowRegister(); }},
  };
}

Menu Maintenance(Satellites& windows) {
  return {
      {"mnuClearProd", "Очистить таблицу продаж", Always, Shows(windows.purge)},
      {"sep2", "-", Always},
      {"mnuDelCheck", "Менеджер Аннуляций", Always, Shows(windows.annulments)},
      {"sep1", "-", WithRegister},
      {"mnuDelOneDoc", "Удалить один документ", WithRegister,
       [&windows] { DeleteOneDocument(windows.office); }},
      {"mnuClearDoc", "Очистить регистр и Удалить все документы", WithRegister,
       [&windows] { DeleteAllDocuments(windows.office); }},
  };
}

Menu MenuRow(Satellites& windows) {
  return {
      {"mnuDocument", "Документы", WithRegister, {}, Documents(windows)},
      {"mnuReport", "Отчёты", Always, {}, Reports(windows)},
      {"mnuObrabotka", "Обработки", Always, {}, Maintenance(windows)},
      {"mnuExport", "Настройки", Always, Shows(windows.settings)},
      {"mnuAbout", "О программе", Always, Shows(windows.about)},
  };
}

// Turns the tree into actions depth first, calling itself for each submenu. The holder is both the
// parent that owns the new objects and the widget that shows them, so a submenu's entries are
// deleted with it.
void AddItems(forms::Panel& window, QWidget* holder, const Menu& menu, const Office& office) {
  for (const MenuItem& item : menu) {
    QAction* action = nullptr;
    if (item.items.empty()) {
      action = new QAction(item.caption, holder);
      action->setSeparator(action->text() == "-");
      if (action->isSeparator()) action->setText({});  // or it is drawn as a section's title
      if (item.action) window.OnClick(action, item.action);
    } else {
      auto* submenu = new QMenu(item.caption, holder);
      AddItems(window, submenu, item.items, office);
      // A submenu is represented in its holder by this action, so the name and visibility set
      // below apply to the whole branch. Hiding it puts everything beneath out of reach.
      action = submenu->menuAction();
    }
    action->setObjectName(item.name);
    // Worked out once, while the window is being built, so the mode must be known by then and a
    // later change would not show. With neither mode on, "Документы" is hidden while "Отчёты"
    // stays, without its register entries.
    action->setVisible(!office.PlimMode && (item.shown == Always || office.RegistrMode));
    holder->addAction(action);
  }
}

}  // namespace

// Needs satellites_ and menuRow_, which the constructor's initializers have set by the time its
// body calls this.
void Form2::AddMenus() { AddItems(*this, menuRow_, MenuRow(*satellites_), office_); }

}  // namespace backoffice
