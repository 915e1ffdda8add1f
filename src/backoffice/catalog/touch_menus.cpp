#include "backoffice/catalog/touch_menus.h"

#include <vector>

#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "platform/values/number_text.h"

namespace backoffice {
namespace {

common::Setting MenuNameSetting(int menuNo) { return common::setting::kTouchMenuNames[menuNo - 1]; }

}  // namespace

std::vector<int> ReadLayoutFile(const QString& path) {
  const auto malformed = [&](const QString& reason) {
    return sys::FileError("Неправильный формат файла", path, reason);
  };
  std::vector<int> numbers;
  int lineNumber = 0;
  for (const QString& line : sys::ReadLines(path)) {
    ++lineNumber;
    if (line.trimmed().isEmpty()) continue;
    for (const QString& field : line.split(',')) {
      const std::optional<int> number = ParseInteger(field);
      const bool isKeyId = numbers.size() % 2 == 0;
      if (!number || (isKeyId && !std::in_range<std::int16_t>(*number)))
        throw malformed(QString("Ошибка в строке %1").arg(lineNumber));
      numbers.push_back(*number);
    }
  }
  // The export never writes an empty file, so one is an accident rather than an order to clear everything.
  if (numbers.empty()) throw malformed("Файл пуст");
  if (numbers.size() % 2 != 0) throw malformed("У последней кнопки нет кода товара");
  return numbers;
}

QString MenuName(const common::ShopSettings& settings, int menuNo) {
  const common::Setting name = MenuNameSetting(menuNo);
  return settings.IsNull(name) ? QString("меню-%1").arg(menuNo) : settings.Text(name);
}

void SaveNames(db::Connection& db, int menuNo, const QString& menuName, int panel, const QString& panelName) {
  Storable(menuName);
  Storable(panelName);
  db::Transaction transaction(db);
  common::WriteSetting(db, common::setting::PanelName(PanelRow(menuNo, panel)), panelName);
  if (menuNo != kOnlyMenu) common::WriteSetting(db, MenuNameSetting(menuNo), menuName);
  transaction.Commit();
}

std::map<common::PanelLevel, bool> ReadPageOccupancy(db::Connection& db) {
  std::map<common::PanelLevel, bool> pages;
  for (const db::Row page : db.Query("SELECT REZ,LV,MAX(CODE) FROM HOTKEYS WHERE ID>? GROUP BY REZ,LV",
                                     {common::kBeforeFirstPanelKey})) {
    pages[{page[0].Int(), page[1].Int()}] = page[2].Int() > 0;
  }
  return pages;
}

void CopyPageCodes(db::Connection& db, common::PanelLevel source, common::PanelLevel target) {
  db.Execute("UPDATE HOTKEYS T JOIN HOTKEYS S ON T.ID=S.ID+? SET T.CODE=S.CODE WHERE S.REZ=? AND S.LV=?",
             {target.KeyId(1) - source.KeyId(1), source.panel, source.level});
}

bool ExportLayout(db::Connection& db, const QString& path) {
  QStringList lines;
  for (const db::Row key : db.Query("SELECT ID,CODE FROM HOTKEYS WHERE ID>? AND CODE>0 ORDER BY ID",
                                    {common::kBeforeFirstPanelKey})) {
    lines << key[0].Text() + ',' + key[1].Text();
  }
  if (lines.isEmpty()) return false;
  sys::WriteLines(path, lines);
  return true;
}

void ImportLayout(db::Connection& db, const QString& path) {
  const std::vector<int> numbers = ReadLayoutFile(path);
  db::Transaction transaction(db);
  common::ClearAllPanels(db);
  for (size_t i = 0; i < numbers.size(); i += 2) common::SetKeyCode(db, numbers[i], numbers[i + 1]);
  transaction.Commit();
}

}  // namespace backoffice
