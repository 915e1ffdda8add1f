#include "backoffice/core/data_access_list.h"

#include <QFile>

#include "platform/system/text_file.h"

namespace backoffice {
namespace {

QString Unquoted(const QString& field) {
  const QString text = field.trimmed();
  return text.size() >= 2 && text.startsWith('"') && text.endsWith('"') ? text.mid(1, text.size() - 2) : text;
}

/// The inverse of Unquoted.
QString Quoted(const QString& field) { return Unquoted(field) == field ? field : '"' + field + '"'; }

DataAccessEntry EntryOf(const QString& line) {
  return {Unquoted(line.section(',', 0, 0)), Unquoted(line.section(',', 1))};
}

/// The list's lines that name a program, as they are written.
QStringList ReadEntryLines(const QString& list) {
  if (!QFile::exists(list)) return {};
  QStringList lines = sys::ReadLines(list);
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
  return lines;
}

}  // namespace

std::vector<DataAccessEntry> ReadDataAccessList(const sys::InstallFolder& home) {
  std::vector<DataAccessEntry> entries;
  for (const QString& line : ReadEntryLines(home.Path(kDataAccessList))) entries.push_back(EntryOf(line));
  return entries;
}

QString UdlFileOf(const sys::InstallFolder& home, const QString& program) {
  for (const DataAccessEntry& entry : ReadDataAccessList(home)) {
    if (entry.program == program) return entry.path;
  }
  return ResourceConfig101;
}

void SetUdlFileOf(const sys::InstallFolder& home, const QString& program, const QString& path) {
  // The others' lines stay as they were written, so that none of them reads differently afterwards.
  const QString list = home.Path(kDataAccessList);
  QStringList lines = ReadEntryLines(list);
  lines.removeIf([&](const QString& line) { return EntryOf(line).program == program; });
  sys::WriteLines(list, lines << Quoted(program) + ',' + Quoted(path));
}

}  // namespace backoffice
