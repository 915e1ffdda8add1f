// Making the shop's own database server fit for several desks and a back office on the shop's network.
#pragma once

#include <QStringList>

#include <vector>

#include "platform/db/connection.h"

namespace setup {

struct SharedServer {
  QString folder;   ///< where the certificate, the server's options and the data-access files are written
  QString address;  ///< the one address on which the server listens, and which the desks name
  int port = 3306;
  QStringList desks;     ///< the hosts of the cash desks, as the server sees them
  QStringList offices;   ///< the hosts of the back offices
  bool anyHost = false;  ///< takes patterns other than a network such as 192.168.0.%, as % or 1%
};

/// A data-access file written, and the account that it opens.
struct AccountFile {
  QString file;
  QString user;
  QString host;
};

/// What an account of `host` admits, for the shop to read: "only 192.168.0.21", or which hosts a pattern
/// takes in.
QString Admits(const QString& host);

/// The account names. Each has one account for each of its hosts, with a password of its own.
inline constexpr const char* kDeskAccount = "dorvano_desk";
inline constexpr const char* kOfficeAccount = "dorvano_office";
inline constexpr const char* kTerminalAccount = "dorvano_terminal";

/// On the database of `db`, to which `db` has an administrator's rights: replaces the accounts above by
/// accounts of the hosts named, which connect only over TLS and have only the rights that their program
/// needs, and keeps the desks from writing a card-terminal answer. Writes into `folder` the server's
/// certificate and key (unless the shop put its own there), `server.cnf` with the options that make the
/// server take TLS only and listen on `address`, and a data-access file for each account, which checks the
/// certificate. Returns those files. Throws Error.
std::vector<AccountFile> ShareServer(db::Connection& db, const SharedServer& server);

}  // namespace setup
