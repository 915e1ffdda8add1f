// From the port names of the shop's settings ("COM1", "LPT1") to this computer's devices.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/system/settings_file.h"

namespace devices {

/// The device that the settings file's [ports] section gives for `port`; empty when it gives none.
QString DeviceOf(const sys::SettingsFile& settings, const QString& port);

/// Sends `bytes` as they are to the device of `port`. A device that is missing, refuses or stalls is an
/// error; no file is ever created.
void WriteToPort(const sys::SettingsFile& settings, const QString& port, const QByteArray& bytes);

}  // namespace devices
