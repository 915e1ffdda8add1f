#include "platform/system/settings_file.h"

#include <QFile>
#include <QSettings>

#include "platform/system/text_file.h"

namespace sys {

QString SettingsFile::Text(const QString& key) const {
  // QSettings splits an unquoted value at its commas.
  return QSettings(path_, QSettings::IniFormat).value(key).toStringList().join(',');
}

void SettingsFile::Set(const QString& key, const QString& value) {
  if (!QFile::exists(path_)) WriteSecretFile(path_, {});  // QSettings keeps the mode of a file that exists
  QSettings file(path_, QSettings::IniFormat);
  file.setValue(key, value);
  file.sync();
  if (file.status() != QSettings::NoError) throw FileError("Не удалось записать файл", path_);
}

void SettingsFile::AddMissing(std::span<const Entry> entries) {
  const QStringList present = QSettings(path_, QSettings::IniFormat).allKeys();
  for (const Entry& entry : entries) {
    if (!present.contains(entry.key)) Set(entry.key, entry.value);
  }
}

}  // namespace sys
