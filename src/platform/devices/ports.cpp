#include "platform/devices/ports.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>

#include "platform/devices/device_error.h"

namespace devices {
namespace {

constexpr int kLongestStallMs = 5000;

/// A serial line would otherwise turn each LF into CR LF. Its speed stays as the system set it.
void PassBytesUnchanged(int device) {
  termios line{};
  if (tcgetattr(device, &line) != 0) return;
  line.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  tcsetattr(device, TCSANOW, &line);
}

}  // namespace

QString DeviceOf(const sys::SettingsFile& settings, const QString& port) {
  return settings.Text("ports/" + port.trimmed().toUpper());
}

void WriteToPort(const sys::SettingsFile& settings, const QString& port, const QByteArray& bytes) {
  const QString path = DeviceOf(settings, port);
  if (path.isEmpty()) throw DeviceError(ENXIO, "Порт не указан в файле settings.ini");
  const auto failure = [&](int number) { return DeviceError(number, path + ": " + std::strerror(number)); };

  // Without O_NONBLOCK a printer that is switched off or out of paper would freeze the till.
  const int device = open(QFile::encodeName(path), O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (device < 0) throw failure(errno);
  const auto closer = qScopeGuard([device] { close(device); });
  PassBytesUnchanged(device);

  for (QByteArrayView rest = bytes; !rest.isEmpty();) {
    pollfd ready{device, POLLOUT, 0};
    if (poll(&ready, 1, kLongestStallMs) == 0) throw failure(ETIMEDOUT);
    const ssize_t written = write(device, rest.data(), static_cast<size_t>(rest.size()));
    if (written < 0 && errno != EAGAIN && errno != EINTR) throw failure(errno);
    if (written > 0) rest = rest.sliced(written);
  }
}

}  // namespace devices
