// Starting other programs: the text viewer, the calculator, the card-terminal program and the like.
#pragma once

#include <QStringList>

#include "platform/system/install_folder.h"
#include "platform/system/settings_file.h"

namespace sys {

class OutsidePrograms {
 public:
  virtual ~OutsidePrograms() = default;

  /// Starts the program that the settings file calls `name` and does not wait for it. False if it can't
  /// start.
  virtual bool Start(const QString& name, const QStringList& arguments = {}) = 0;
};

/// Starts the commands of the settings file's [programs] section in the install folder, without a shell.
class ConfiguredPrograms : public OutsidePrograms {
 public:
  explicit ConfiguredPrograms(const InstallFolder& home) : home_(home), settings_(home) {}

  bool Start(const QString& name, const QStringList& arguments) override;

 private:
  InstallFolder home_;
  SettingsFile settings_;
};

}  // namespace sys
