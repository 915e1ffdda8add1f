// What a fixture needs to start a database server of its own beside the shop's.
#pragma once

#include <QString>

namespace support {

/// A loopback port that the system has just handed out, and so is unlikely to hand out again soon.
int FreeLoopbackPort();
/// The full path of a server program such as mariadbd, which may lie outside PATH; the bare name otherwise.
QString InstalledProgram(const QString& program);

}  // namespace support
