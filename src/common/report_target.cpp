#include "common/report_target.h"

namespace common {

void ReportTarget::SaveCsv(const QString& prefix, const std::function<void(CsvReport&)>& fill) const {
  CsvReport file(machine, folder, prefix);
  fill(file);
  file.Finish(wording);
}

void ReportTarget::SaveSheet(const QString& prefix,
                             const std::function<void(sys::SheetWriter&)>& fill) const {
  const QString path = ReportPath(folder, prefix, machine.clock.Now(), "xlsx");
  sys::SheetWriter sheet(path);
  fill(sheet);
  sheet.Save();
  if (machine.programs.Start("open", {path})) return;
  machine.prompts.Warn(wording("Не удалось открыть таблицу. Отчёт сохранён в файл") + '\n' + path);
}

}  // namespace common
