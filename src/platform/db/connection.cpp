#include "platform/db/connection.h"

#include <QRegularExpression>

#include <algorithm>
#include <type_traits>

#include "platform/db/odbc.h"
#include "platform/db/socket_folder.h"
#include "platform/db/sql.h"

namespace db {
namespace {

constexpr size_t kRowsPerInsert = 500;
/// A named lock's name is the database's and its own, so that shops on one server do not share it; the
/// server takes at most 64 characters.
constexpr const char* kLockName = "LEFT(CONCAT(DATABASE(),'/',?),64)";
constexpr const char* kDigestLockName = "MD5(?)";

std::unique_ptr<odbc::Session> Connect(const QString& connectionString) {
  if (connectionString.isEmpty()) throw ConnectionLost();
  CheckSocketFolder(connectionString);
  auto session = std::make_unique<odbc::Session>(connectionString);
  // Whatever the server's default, a value that does not fit its column is refused, never cut.
  session->Execute("SET SESSION sql_mode='STRICT_ALL_TABLES'", {});
  return session;
}

}  // namespace

Connection::Connection() = default;

Connection::Connection(const QString& connectionString) { Open(connectionString); }

Connection::~Connection() = default;

void Connection::Open(const QString& connectionString) {
  session_ = Connect(connectionString);
  connectionString_ = connectionString;
}

void Connection::Close() {
  session_.reset();
  connectionString_.clear();
}

template <class Call>
auto Connection::Send(const QString& sql, Call call) {
  try {
    if (observer_) observer_(sql);
    if (!session_) {
      // The rest of a broken transaction, or of what a lock that went with the connection guards, must not
      // run by itself on a new connection.
      if (transactionDepth_ > 0 || namedLocks_ > 0) throw ConnectionLost();
      session_ = Connect(connectionString_);
    }
    if constexpr (std::is_void_v<decltype(call(*session_))>) {
      call(*session_);
      if (answered_) answered_(sql);
    } else {
      auto result = call(*session_);
      if (answered_) answered_(sql);
      return result;
    }
  } catch (const ConnectionLost&) {
    session_.reset();
    throw;
  }
}

// A connection that died while idle is noticed only by using it; a statement that changes nothing gets a
// second try.
template <class Call>
auto Connection::SendRepeatable(const QString& sql, Call call, const bool* begun) {
  const bool mayBeStale = session_ && transactionDepth_ == 0 && namedLocks_ == 0;
  try {
    return Send(sql, call);
  } catch (const ConnectionLost&) {
    if (!mayBeStale || (begun && *begun)) throw;
    return Send(sql, call);
  }
}

Recordset Connection::Query(const QString& sql, const Values& values) {
  return SendRepeatable(sql, [&](odbc::Session& session) { return session.Query(sql, values); });
}

void Connection::ForEachIntegerRow(const QString& sql, const Values& values, const IntegerRowTaker& take) {
  bool begun = false;
  SendRepeatable(
      sql,
      [&](odbc::Session& session) {
        session.ForEachIntegerRow(sql, values, [&](const IntegerRow& row) {
          begun = true;
          take(row);
        });
      },
      &begun);
}

std::int64_t Connection::Execute(const QString& sql, const Values& values) {
  return Send(sql, [&](odbc::Session& session) { return session.Execute(sql, values); });
}

std::int64_t Connection::Insert(const QString& sql, const Values& values) {
  return Send(sql, [&](odbc::Session& session) {
    session.Execute(sql, values);
    return session.Query("SELECT LAST_INSERT_ID()", {}).Scalar().Int64();
  });
}

void Connection::InsertRows(const QString& table, const QString& columns, std::span<const Values> rows,
                            Numbering numbering) {
  if (rows.empty()) return;
  // Observed as the statement for one row, whichever form the session sends.
  const QString sql =
      "INSERT INTO " + table + " (" + columns + ") VALUES " + Placeholders(rows.front().size());
  while (!rows.empty()) {
    const std::span<const Values> batch = rows.first(std::min(rows.size(), kRowsPerInsert));
    rows = rows.subspan(batch.size());
    Send(sql, [&](odbc::Session& session) { session.InsertRows(table, columns, batch, numbering); });
  }
}

Transaction::Transaction(Connection& db) : db_(db), depth_(db.transactionDepth_) {
  const QString sql = depth_ == 0 ? "START TRANSACTION" : Savepoint();
  db_.SendRepeatable(sql, [&](odbc::Session& session) { return session.Execute(sql, {}); });
  ++db_.transactionDepth_;
}

Transaction::~Transaction() {
  if (ended_) return;
  End();
  if (!db_.session_) return;
  try {
    db_.session_->Execute(depth_ == 0 ? "ROLLBACK" : "ROLLBACK TO " + Savepoint(), {});
  } catch (const Error&) {
    db_.session_.reset();  // the server rolls back what a closed connection leaves
  }
}

void Transaction::Commit() {
  if (depth_ == 0) {
    if (!db_.session_) throw ConnectionLost();
    try {
      db_.Execute("COMMIT");
    } catch (const ConnectionLost&) {
      End();  // so that the caller can connect again and look
      throw CommitUnanswered();
    }
  }
  End();
}

void Transaction::End() {
  db_.transactionDepth_ = depth_;
  ended_ = true;
}

QString Transaction::Savepoint() const { return QString("SAVEPOINT level%1").arg(depth_); }

Snapshot::Snapshot(Connection& db) : db_(db), own_(db.transactionDepth_ == 0) {
  if (!own_) return;
  const QString sql = "START TRANSACTION WITH CONSISTENT SNAPSHOT";
  db_.SendRepeatable(sql, [&](odbc::Session& session) { return session.Execute(sql, {}); });
  ++db_.transactionDepth_;
}

Snapshot::~Snapshot() {
  if (!own_) return;
  own_ = false;
  db_.transactionDepth_ = 0;
  if (!db_.session_) return;
  try {
    db_.session_->Execute("COMMIT", {});
  } catch (const Error&) {
    db_.session_.reset();  // the server ends what a closed connection leaves
  }
}

void Snapshot::End() {
  if (!own_) return;
  own_ = false;
  db_.transactionDepth_ = 0;
  db_.Execute("COMMIT");  // nothing was written: it only lets go of the view
}

NamedLock::NamedLock(Connection& db, const QString& name, int waitSeconds,
                     const std::function<::Error(const LockHolder& holder)>& busy, LockName form)
    : db_(db), name_(name), nameSql_(form == LockName::Digest ? kDigestLockName : kLockName) {
  const QString sql = "SELECT GET_LOCK(" + QString(nameSql_) + ",?)";
  if (db_.Query(sql, {name_, waitSeconds}).Scalar().OptionalInt() != 1) throw busy(Holder());
  ++db_.namedLocks_;
}

NamedLock::~NamedLock() {
  try {
    // A lock lost with its connection is the server's no longer.
    if (db_.session_) db_.Query("SELECT RELEASE_LOCK(" + QString(nameSql_) + ')', {name_});
  } catch (const Error&) {
    // Dropped, the connection lets go of the lock, and a transaction around this fails rather than commits.
    db_.session_.reset();
  }
  --db_.namedLocks_;
}

bool NamedLock::IsSeenBy(Connection& other) const {
  return !other.Query("SELECT IS_USED_LOCK(" + QString(nameSql_) + ')', {name_}).Scalar().IsNull();
}

// The server lists another user's connections only to a user with the right to see them; without it, or once
// the holder has let go, nothing is known of it.
LockHolder NamedLock::Holder() const {
  const Recordset holder = db_.Query(
      "SELECT HOST,NOW()-INTERVAL TIME SECOND,@@hostname FROM information_schema.PROCESSLIST"
      " WHERE ID=IS_USED_LOCK(" +
          QString(nameSql_) + ')',
      {name_});
  if (holder.Empty()) return {};
  // Over the network the host ends in the port of the holder's side, which names no computer.
  QString host = holder[0][0].Text();
  if (host.contains(':')) host = host.section(':', 0, -2);
  // Through the server's socket or its loopback the holder runs on the server's own computer, which
  // "localhost" would name as the reader's.
  static const QRegularExpression loopback(R"(\A(?:localhost|::1|(?:::ffff:)?127(?:\.[0-9]{1,3}){3})\z)",
                                           QRegularExpression::CaseInsensitiveOption);
  if (loopback.match(host).hasMatch()) host = holder[0][2].Text();
  return {host, holder[0][1].IsNull() ? std::nullopt : std::optional(holder[0][1].DateTime())};
}

}  // namespace db
