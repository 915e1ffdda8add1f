#include "pos/salewindow/sale_menus.h"

#include <QMetaEnum>

#include <algorithm>
#include <optional>

#include "pos/core/desk.h"

namespace pos {
namespace {

using enum Command;

struct ItemRow {
  std::optional<Command> command;  ///< none for a separator
  const char* caption = "";
  const char* shortcut = "";
};

struct MenuRow {
  const char* name;  ///< null for items that stand in the bar itself
  const char* caption;
  std::vector<ItemRow> items;
};

std::vector<MenuRow> MenuTable() {
  return {
      {"mnuOper",
       "Операции",
       {{mnuEnter, "Оплата", "F2"},
        {mnuEnterTerm, "Оплата через терминал", "Ctrl+F2"},
        {mnuNonFisk, "Перемещение", "F4"},
        {mnuIn, "Аванс", "F8"},
        {mnuOut, "Инкассация", "F9"},
        {mnuBack, "Возврат товара"},
        {mnuLastChkNF, "Печать последнего чека", "F12"},
        {mnuPrint, "Просмотр чеков"},
        {mnuChekDelete, "Очистить чек"},
        {mnuPer, "Переключить цену", "F1"},
        {mnuRezerv, "Резервировать чек", "F7"},
        {mnuOpenBox, "Открыть денежный ящик", "F11"},
        {mnuReg, "Регистрация"}}},
      {"mnuXZ",
       "Отчёты",
       {{mnuKassa, "Касса (общая)", "F5"},
        {mnuTabel, "Табель по кассирам"},
        {mnuSale, "Журнал операций", "F3"},
        {mnuXX, "X-Отчёт (общий)", "F6"},
        {mnuZZ, "Z-Дневной Отчет (общий)"}}},
      {"mnuFisk",
       "Фиск. принтер",
       {{mnuInFisk, "Аванс в ФП", "Ctrl+F8"},
        {mnuOutFisk, "Инкассация из ФП", "Ctrl+F9"},
        {mnuBackFisk, "Возврат товара фискальн."},
        {mnuLastChk, "Копия фискальн. чека"},
        {mnuCashW, "Выдача наличных"},
        {},
        {mnuXFisk, "X-Отчёт фискальный", "Ctrl+F6"},
        {mnuZFisk, "Z-Отчёт фискальный"}}},
      {"mnuOper1",
       "Управление БД",
       {{mnuRefresh, "Обновить остатки и настройки", "Ctrl+F11"},
        {mnuAutoNew, "Автообновление остатков"},
        {},
        {mnuSpion, "Таблица удалений"},
        {mnuHot, "Горячие клавиши"},
        {mnuRevis, "Инвентаризация"},
        {mnuSens, "Настройка сенсорной клавиатуры"},
        {mnuBar, "Добавление штрих-кодов"},
        {mnuOpt, "Доступ к Оптовой цене"},
        {},
        {mnuVesy, "Выгрузка товаров на весы"},
        {mnuChangeData, "Обмен данных"},
        {mnuImpTov, "Импорт товаров из .xls"}}},
      {"mnuParam",
       "Настройка",
       {{mnuPers, "Персонал (доступ)"},
        {mnuSkid, "Скидки"},
        {mnuKlient, "Клиенты"},
        {mnuSkvis, "Настройка сервера"},
        {mnuChange, "Настройка терминала"},
        {mnuFP, "Фискальный регистратор"}}},
      {"mnuServ",
       "Сервис",
       {{mnuTriv, "Trivella"},
        {mnuCalkul, "Калькулятор"},
        {mnuReadme, "Инструкция"},
        {mnuAbout, "О программе"}}},
      {nullptr, nullptr, {{mnuBonus, "Бонусные карты"}}},
  };
}

}  // namespace

SaleMenus::SaleMenus(forms::Form& window, const Desk& desk) : QMenuBar(&window), desk_(desk) {
  for (const MenuRow& menu : MenuTable()) {
    QWidget* holder = this;
    if (menu.name) {
      holder = menus_.emplace_back(addMenu(menu.caption));
      Named(menus_.back()->menuAction(), menu.name);
    }
    for (const ItemRow& row : menu.items) {
      QAction* const item = holder->addAction(row.caption);
      item->setSeparator(!row.command);
      if (!row.command) continue;
      const Command command = *row.command;
      items_[command] = Named(item, QMetaEnum::fromType<Command>().valueToKey(static_cast<int>(command)));
      item->setShortcut(QKeySequence(row.shortcut));
      item->setAutoRepeat(false);
      window.OnClick(item, [this, command] { Run(command); });
    }
  }
  for (const Command command : {mnuAutoNew, mnuRevis, mnuOpt}) Item(command)->setCheckable(true);
}

QAction* SaleMenus::Named(QAction* item, const QString& name) {
  item->setObjectName(name);
  russianCaptions_[item] = item->text();
  return item;
}

void SaleMenus::Bind(Command command, forms::Handler handler) { handlers_[command] = std::move(handler); }

void SaleMenus::Run(Command command) {
  if (CanRun(command)) handlers_.at(command)();
}

void SaleMenus::Update() {
  for (const auto& [item, caption] : russianCaptions_) item->setText(desk_.Translate(caption));
  for (const auto& [command, item] : items_) {
    item->setVisible(IsOffered(desk_, command));
    item->setEnabled(CanRun(command));
  }
  for (QMenu* menu : menus_) {
    const auto shown = [](const QAction* item) { return item->isVisible() && !item->isSeparator(); };
    menu->menuAction()->setVisible(std::ranges::any_of(menu->actions(), shown));
  }
  Item(mnuAutoNew)->setChecked(desk_.settings.autoRefresh);
  Item(mnuRevis)->setChecked(desk_.RevisMode);
}

}  // namespace pos
