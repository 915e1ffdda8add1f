// What a fixture needs to start a database server of its own beside the shop's.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace support {

/// A loopback port that the system has just handed out, and so is unlikely to hand out again soon.
int FreeLoopbackPort();
/// The full path of a server program such as mariadbd, which may lie outside PATH; the bare name otherwise.
QString InstalledProgram(const QString& program);

/// A MariaDB of its own with its data, socket and log in a folder, reached over TCP on a free loopback port,
/// as a program on another computer reaches a shop's server. Unless given accounts, whoever can reach the
/// port is its administrator, so it holds only what a test or a bench makes there.
class LoopbackServer {
 public:
  explicit LoopbackServer(QString folder);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { Kill(); }

  /// Before the first start: accounts as a shop's server has them, root without a password for this computer
  /// alone. Without them the server checks no one, and knows no connection's host either.
  void InstallAccounts();
  /// As root, over TCP.
  QString ConnectionString() const;
  /// As root, through the server's socket, as a program on the server's own computer may connect.
  QString SocketConnectionString() const;
  /// Starts it, with `options` after its own, and waits until it answers; on the data left by a run before,
  /// if any, which it first recovers after a kill.
  void Start(const QStringList& options = {});
  /// At once, as a power cut would.
  void Kill();
  /// As an administrator would: the server writes out all it holds first.
  void Stop();
  /// False once the server has stopped, as it does when it fails its own recovery.
  bool Running() const { return process_.state() == QProcess::Running; }

 private:
  QString folder_;
  int port_;
  bool accounts_ = false;
  QProcess process_;
};

}  // namespace support
