#include "common/report_file.h"

#include <QDir>

#include <algorithm>

namespace common {

QString DefaultReportFolder(const sys::InstallFolder& home) {
  const QString folder = home.Resolve(R"(C:\Dorvano\Report\)");
  // A failure here is told when a report cannot be written; the user may yet pick another folder.
  QDir().mkpath(folder);
  return folder + '/';
}

QString SheetFolder(const sys::InstallFolder& home) {
  const QString folder = home.Path("Sheets");
  QDir().mkpath(folder);  // a failure is told when the sheet cannot be written
  return folder + '/';
}

QString ReportPath(const QString& folder, const QString& prefix, const QDateTime& now,
                   const QString& extension) {
  return QDir(folder).filePath(prefix + now.toString(u"yyyyMMdd_HHmmss") + '.' + extension);
}

QString CsvLine(const QStringList& cells) {
  QString line;
  for (const QString& cell : cells) {
    const bool plain = std::ranges::none_of(cell, [](QChar c) { return c == ';' || c == '\n' || c == '\r'; });
    line += plain ? cell : '"' + QString(cell).replace('"', "\"\"") + '"';
    line += ';';
  }
  line.chop(1);
  return line;
}

CsvReport::CsvReport(Machine& machine, const QString& folder, const QString& prefix)
    : prompts_(machine.prompts), file_(ReportPath(folder, prefix, machine.clock.Now(), "csv")) {}

void CsvReport::Finish(const Wording& wording) {
  file_.Commit();
  prompts_.Warn(wording("Выгрузка в файл") + ' ' + file_.Path() + "\n\r" + wording("успешно завершена!"),
                wording.AtCashDesk() ? "" : "ZENTOR");
}

}  // namespace common
