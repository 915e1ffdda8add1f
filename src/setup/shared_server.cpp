#include "setup/shared_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "common/register_tables.h"
#include "platform/system/text_file.h"

namespace setup {
namespace {

constexpr const char* kCertificate = "server-cert.pem";
constexpr const char* kKey = "server-key.pem";
constexpr const char* kOptions = "server.cnf";
constexpr const char* kDriver = "MariaDB Unicode";

/// A host as an account names it: a name, an address or a pattern of the server's own, such as 192.168.0.%.
const QRegularExpression kHost(R"(\A[A-Za-z0-9._:%-]{1,60}\z)");

/// The tables that a desk creates when it first needs them.
const QStringList kMadeByDesks = {"TRANSLATE", "AKZMARK"};

QString Quoted(QString text) { return '\'' + text.replace('\\', "\\\\").replace('\'', "''") + '\''; }
QString Account(const QString& user, const QString& host) { return Quoted(user) + '@' + Quoted(host); }
QString Name(QString name) { return '`' + name.replace('`', "``") + '`'; }

QString NewPassword() {
  static const QString kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  QString password;
  for (int i = 0; i < 24; ++i) password += kLetters[QRandomGenerator::system()->bounded(kLetters.size())];
  return password;
}

bool IsPattern(const QString& host) { return host.contains('%') || host.contains('_'); }

/// A pattern that names one network: whole parts of an address, then .%, as 192.168.0.% or 10.%. Any other
/// pattern, as 1%, which takes in 1.x to 199.x, or %a%, may admit hosts of any network.
bool IsNetwork(const QString& host) {
  static const QRegularExpression network(
      R"(\A(?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){1,3}%\z)");
  return network.match(host).hasMatch();
}

bool AdmitsAnyNetwork(const QString& host) { return IsPattern(host) && !IsNetwork(host); }

void CheckPlan(const SharedServer& server) {
  if (server.desks.isEmpty() && server.offices.isEmpty())
    throw Error("Name the hosts of the desks or offices");
  for (const QString& host : server.desks + server.offices + QStringList{server.address}) {
    if (!kHost.match(host).hasMatch()) throw Error("Not a host name or address: " + host);
  }
  for (const QString& host : server.desks + server.offices) {
    if (AdmitsAnyNetwork(host) && !server.anyHost) {
      throw Error(
          "The pattern " + host +
          " may admit hosts of any network, not only of the shop's own. Name the shop's network by whole"
          " parts of its addresses, such as 192.168.0.% or 10.%, or give --any-host if that is what is"
          " meant.");
    }
  }
  if (IsPattern(server.address))
    throw Error("The server listens on one address, not a pattern: " + server.address);
  if (server.port < 1 || server.port > 65535) throw Error(QString("No such port: %1").arg(server.port));
}

/// A certificate of the shop's own, which the desks know by its fingerprint rather than by an authority.
void MakeCertificate(const QString& folder, const QString& address) {
  static const QRegularExpression numeric(R"(\A[0-9.]+\z|:)");
  const QString name = (numeric.match(address).hasMatch() ? "IP:" : "DNS:") + address;
  QProcess openssl;
  openssl.setProcessChannelMode(QProcess::MergedChannels);
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                            "-days", "3650", "-subj", "/CN=" + address, "-addext", "subjectAltName=" + name,
                            "-keyout", folder + '/' + kKey, "-out", folder + '/' + kCertificate});
  if (!openssl.waitForFinished(60'000) || openssl.exitStatus() != QProcess::NormalExit ||
      openssl.exitCode() != 0)
    throw Error("openssl could not make the server's certificate:\n" + openssl.readAll());
}

/// The SHA-1 of the certificate's DER form, as the driver's TLSPEERFP takes it.
QString Fingerprint(const QString& certificatePath) {
  const QString pem = QString::fromLatin1(sys::ReadFile(certificatePath));
  static const QRegularExpression body("-----BEGIN CERTIFICATE-----(.*?)-----END CERTIFICATE-----",
                                       QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch found = body.match(pem);
  const QByteArray der =
      QByteArray::fromBase64(found.captured(1).remove(QRegularExpression(R"(\s)")).toLatin1());
  if (!found.hasMatch() || der.isEmpty())
    throw sys::FileError("Не удалось прочитать сертификат", certificatePath);
  return QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha1).toHex(':').toUpper());
}

QStringList Rows(db::Connection& db, const QString& sql, const db::Values& values = {}) {
  QStringList rows;
  for (const db::Row row : db.Query(sql, values)) rows << row[0].Text();
  return rows;
}

void DropAccounts(db::Connection& db) {
  for (const db::Row row : db.Query("SELECT User,Host FROM mysql.user WHERE User IN (?,?,?)",
                                    {kDeskAccount, kOfficeAccount, kTerminalAccount})) {
    db.Execute("DROP USER " + Account(row[0].Text(), row[1].Text()));
  }
}

/// The desks book sales, keep their settings and edit the staff, but the stock register is the back
/// office's, a person's role and code stay as the staff editor set them, and a card-terminal answer is the
/// card-terminal program's.
QStringList DeskGrants(db::Connection& db, const QString& schema) {
  QStringList tables = Rows(db,
                            "SELECT TABLE_NAME FROM information_schema.TABLES"
                            " WHERE TABLE_SCHEMA=DATABASE() AND TABLE_TYPE='BASE TABLE'");
  for (const QString& table : kMadeByDesks) {
    if (!tables.contains(table)) tables << table;
  }
  QStringList grants;
  for (const QString& table : tables) {
    const QString on = " ON " + schema + '.' + Name(table) + " TO ";
    if (common::IsRegisterTable(table)) {
      // Read only: the desk's purge of old sales keeps the lines that the register has still to take.
      grants << "SELECT" + on;
    } else if (table == "PERSON") {
      QStringList columns = Rows(db,
                                 "SELECT COLUMN_NAME FROM information_schema.COLUMNS"
                                 " WHERE TABLE_SCHEMA=DATABASE() AND TABLE_NAME='PERSON'");
      columns.removeAll("COD");
      columns.removeAll("ROLE");
      for (QString& column : columns) column = Name(column);
      grants << "SELECT, INSERT, DELETE, UPDATE (" + columns.join(',') + ')' + on;
    } else if (table == "TERMINAL") {
      grants << "SELECT, UPDATE" + on;
    } else if (kMadeByDesks.contains(table)) {
      grants << "SELECT, INSERT, UPDATE, DELETE, CREATE, ALTER" + on;
    } else {
      grants << "SELECT, INSERT, UPDATE, DELETE" + on;
    }
  }
  return grants;
}

/// A negative SUMM is the card-terminal program's answer: the amount that the card paid.
void KeepTerminalAnswersFromDesks(db::Connection& db) {
  db.Execute("DROP TRIGGER IF EXISTS TERMINAL_ANSWER");
  db.Execute(QString("CREATE TRIGGER TERMINAL_ANSWER BEFORE UPDATE ON TERMINAL FOR EACH ROW"
                     " IF NEW.SUMM < 0 AND SUBSTRING_INDEX(USER(),'@',1) = %1 THEN"
                     " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Only the card-terminal program answers';"
                     " END IF")
                 .arg(Quoted(kDeskAccount)));
}

QString ConnectionString(const SharedServer& server, const QString& database, const QString& user,
                         const QString& password, const QString& fingerprint) {
  return QString("DRIVER={%1};SERVER=%2;PORT=%3;DATABASE=%4;UID=%5;PWD=%6;TLSPEERFP=%7")
      .arg(kDriver, server.address, QString::number(server.port), database, user, password, fingerprint);
}

}  // namespace

QString Admits(const QString& host) {
  if (!IsPattern(host)) return "only " + host;
  return "any host whose address or name matches " + host +
         (AdmitsAnyNetwork(host) ? ", on any network" : " (% stands for any text, _ for any one character)");
}

std::vector<AccountFile> ShareServer(db::Connection& db, const SharedServer& server) {
  CheckPlan(server);
  const QString database = db.Query("SELECT DATABASE()").Scalar().Text();
  if (database.isEmpty()) throw Error("The data-access file names no database");
  const QString schema = Name(database);

  const QDir folder(server.folder);
  if (!folder.mkpath(".")) throw sys::FileError("Не удалось создать каталог", server.folder);
  const QString certificate = folder.filePath(kCertificate);
  if (!QFile::exists(certificate) || !QFile::exists(folder.filePath(kKey)))
    MakeCertificate(folder.absolutePath(), server.address);
  const QString fingerprint = Fingerprint(certificate);

  sys::WriteSecretFile(folder.filePath(kOptions),
                       QString("# The shop's server takes connections over TLS only, on one address.\n"
                               "[mariadbd]\n"
                               "bind_address=%1\nport=%2\nrequire_secure_transport=ON\n"
                               "tls_version=TLSv1.2,TLSv1.3\nssl_cert=%3\nssl_key=%4\n")
                           .arg(server.address, QString::number(server.port),
                                QFileInfo(certificate).absoluteFilePath(), folder.absoluteFilePath(kKey))
                           .toUtf8());

  DropAccounts(db);
  KeepTerminalAnswersFromDesks(db);
  const QStringList deskGrants = DeskGrants(db, schema);
  const struct {
    const char* user;
    const QStringList& hosts;
    QStringList grants;
  } roles[] = {
      {kDeskAccount, server.desks, deskGrants},
      // Whoever works in the back office may change everything in the shop's database, and nothing else.
      {kOfficeAccount,
       server.offices,
       {"SELECT, INSERT, UPDATE, DELETE, CREATE, ALTER, INDEX ON " + schema + ".* TO "}},
      // The bank's program on each desk, which answers in the desk's TERMINAL row. The server has no rights
      // by row, so it may answer in any desk's row.
      {kTerminalAccount, server.desks, {"SELECT, UPDATE ON " + schema + ".`TERMINAL` TO "}},
  };
  std::vector<AccountFile> written;
  for (const auto& [user, hosts, grants] : roles) {
    for (const QString& host : hosts) {
      const QString password = NewPassword();
      const QString account = Account(user, host);
      db.Execute("CREATE USER " + account + " IDENTIFIED BY " + Quoted(password) + " REQUIRE SSL");
      for (const QString& grant : grants) db.Execute("GRANT " + grant + account);
      const QString name = QString(user).section('_', 1) + '-' + host + ".udl";
      sys::WriteSecretFile(folder.filePath(name),
                           (ConnectionString(server, database, user, password, fingerprint) + '\n').toUtf8());
      written.push_back({name, user, host});
    }
  }
  return written;
}

}  // namespace setup
