/*
 * Runs a private MariaDB server as a child process. The constructor picks the port and makes the
 * data folder, accounts may then be installed, and Start launches the server and polls it with a
 * real query until it answers. Both ways of ending it wait until the process is gone, so the same
 * object can start it again on the same data and port.
 */
#include "support/local_servers.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "platform/db/connection.h"
#include "platform/values/error.h"

namespace support {

int FreeLoopbackPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0 here, which asks the system to pick a free one; getsockname then reads the
  // choice back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  const bool found = probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                     ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  if (probe >= 0) ::close(probe);
  if (!found) throw Error("no free port");
  return ntohs(address.sin_port);
}

QString InstalledProgram(const QString& program) {
  for (const char* folder : {"/usr/sbin/", "/usr/bin/", "/usr/local/sbin/", "/usr/local/bin/"}) {
    if (QFile::exists(folder + program)) return folder + program;
  }
  return program;
}

LoopbackServer::LoopbackServer(QString folder) : folder_(std::move(folder)), port_(FreeLoopbackPort()) {
  QDir().mkpath(folder_ + "/data");
}

void LoopbackServer::InstallAccounts() {
  QProcess install;
  install.setProcessChannelMode(QProcess::MergedChannels);
  install.start(
      InstalledProgram("mariadb-install-db"),
      {"--no-defaults", "--datadir=" + folder_ + "/data", "--user=" + qEnvironmentVariable("USER", "root"),
       "--auth-root-authentication-method=normal", "--skip-test-db"});
  if (!install.waitForFinished(60'000) || install.exitCode() != 0)
    throw Error("mariadb-install-db failed: " + install.readAll());
  // Set only after success, because Start then leaves out --skip-grant-tables and needs the
  // accounts to exist.
  accounts_ = true;
}

QString LoopbackServer::ConnectionString() const {
  return QString("DRIVER={MariaDB Unicode};SERVER=127.0.0.1;PORT=%1;UID=root").arg(port_);
}

QString LoopbackServer::SocketConnectionString() const {
  return "DRIVER={MariaDB Unicode};SOCKET=" + folder_ + "/socket;UID=root";
}

void LoopbackServer::Start(const QStringList& options) {
  constexpr int kLongestStart = 60'000;  // milliseconds for the server to answer
  process_.setStandardOutputFile(folder_ + "/server.log", QIODevice::Append);
  process_.setStandardErrorFile(folder_ + "/server.log", QIODevice::Append);
  // The server takes --no-defaults only as its first argument. The caller's options come last, so
  // they win over the same options given here.
  process_.start(InstalledProgram("mariadbd"),
                 QStringList{"--no-defaults", "--user=" + qEnvironmentVariable("USER", "root"),
                             "--datadir=" + folder_ + "/data", "--socket=" + folder_ + "/socket",
                             "--pid-file=" + folder_ + "/pid", "--tmpdir=" + folder_,
                             "--bind-address=127.0.0.1", QString("--port=%1").arg(port_)} +
                     (accounts_ ? QStringList() : QStringList{"--skip-grant-tables"}) + options);
  if (!process_.waitForStarted()) throw Error("mariadbd did not start");
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    try {
      db::Connection(ConnectionString()).Query("SELECT 1");
      return;
    } catch (const db::Error&) {
      // A failed connection is normal while the server starts or recovers, so only an ended
      // process or a minute without an answer counts as failure.
      if (process_.state() == QProcess::NotRunning || waited.elapsed() > kLongestStart)
        throw Error("the database server did not answer; see " + folder_ + "/server.log");
      QThread::msleep(100);
    }
  }
}

void LoopbackServer::Kill() {
  // A process that is not running has the id 0, and a signal sent to 0 would hit the test's own
  // process group.
  if (process_.state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
  process_.waitForFinished(-1);
}

void LoopbackServer::Stop() {
  if (process_.state() == QProcess::NotRunning) return;
  ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
  // Waits without a limit, since writing out the data may take long.
  process_.waitForFinished(-1);
}

}  // namespace support
