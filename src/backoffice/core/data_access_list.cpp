#include "backoffice/core/data_access_list.h"

#include <QFile>

#include "platform/system/text_file.h"

namespace backoffice {
namespace {

QString Unquoted(const QString& field) {
  const QString text = field.trimmed();
  return text.size() >= 2 && text.startsWith('"') && text.endsWith('"') ? text.mid(1, text.size() - 2) : text;
}

}  // namespace

std::vector<DataAccessEntry> ReadDataAccessList(const sys::InstallFolder& home) {
  const QString list = home.Path(kDataAccessList);
  if (!QFile::exists(list)) return {};
  std::vector<DataAccessEntry> entries;
  for (const QString& line : sys::ReadLines(list)) {
    if (line.trimmed().isEmpty()) continue;
    entries.push_back({Unquoted(line.section(',', 0, 0)), Unquoted(line.section(',', 1))});
  }
  return entries;
}

QString UdlFileOf(const sys::InstallFolder& home, const QString& program) {
  for (const DataAccessEntry& entry : ReadDataAccessList(home)) {
    if (entry.program == program) return entry.path;
  }
  return ResourceConfig101;
}

void SetUdlFileOf(const sys::InstallFolder& home, const QString& program, const QString& path) {
  QStringList lines;
  for (const DataAccessEntry& entry : ReadDataAccessList(home)) {
    if (entry.program != program) lines << entry.program + ',' + entry.path;
  }
  sys::WriteLines(home.Path(kDataAccessList), lines << program + ',' + path);
}

}  // namespace backoffice
