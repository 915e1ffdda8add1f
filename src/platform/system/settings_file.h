// The install folder's settings file: passwords, the port map and the commands of outside programs.
#pragma once

#include <QString>

#include <span>

#include "platform/system/install_folder.h"

namespace sys {

/// An INI file that only its owner may read. Keys are "section/name". Every read sees the file as it is now.
class SettingsFile {
 public:
  struct Entry {
    const char* key;
    const char* value;
  };

  explicit SettingsFile(const InstallFolder& home) : path_(home.Path("settings.ini")) {}

  /// Empty when the key is missing.
  QString Text(const QString& key) const;
  void Set(const QString& key, const QString& value);
  /// Writes those of the entries whose keys the file lacks.
  void AddMissing(std::span<const Entry> entries);

 private:
  QString path_;
};

}  // namespace sys
