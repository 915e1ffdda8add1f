// A program's connection to the database, and transactions on it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/db/error.h"
#include "platform/db/integer_row.h"
#include "platform/db/recordset.h"
#include "platform/db/sql.h"
#include "platform/db/value.h"

namespace db {

namespace odbc {
class Session;
}

/// Every value is bound to a question mark; every failure throws db::Error. After a lost connection the next
/// statement outside a transaction and a named lock connects again. A read is then repeated by itself, a
/// write never.
class Connection {
 public:
  /// Not yet open: every statement fails with ConnectionLost.
  Connection();
  explicit Connection(const QString& connectionString);
  ~Connection();

  void Open(const QString& connectionString);
  void Close();
  /// Whether a Transaction or a Snapshot is open on it.
  bool InTransaction() const { return transactionDepth_ > 0; }

  Recordset Query(const QString& sql, const Values& values = {});
  /// A forward pass over rows of whole numbers, too many to keep: `take` gets each row as it comes, and must
  /// not use this connection meanwhile. A read that fails before the first row is repeated as Query's is;
  /// one that fails later is not, since `take` has had rows.
  void ForEachIntegerRow(const QString& sql, const Values& values, const IntegerRowTaker& take);
  /// Returns the number of rows that the statement matched.
  std::int64_t Execute(const QString& sql, const Values& values = {});
  /// Executes an INSERT and returns the auto-increment ID of its row.
  std::int64_t Insert(const QString& sql, const Values& values = {});
  /// Inserts any number of rows with few statements, in their order. `columns` is a list like "COD,NAME".
  void InsertRows(const QString& table, const QString& columns, std::span<const Values> rows,
                  Numbering numbering = Numbering::Consecutive);

  /// `observer` sees each statement just before it is sent, and may throw in its place; `answered` sees it
  /// once the server has answered it without an error.
  void Observe(std::function<void(const QString& sql)> observer,
               std::function<void(const QString& sql)> answered = {}) {
    observer_ = std::move(observer);
    answered_ = std::move(answered);
  }

 private:
  friend class Transaction;
  friend class Snapshot;
  friend class NamedLock;

  template <class Call>
  auto Send(const QString& sql, Call call);
  /// Sends a read again after a lost connection, unless `begun` says that its results were partly used.
  template <class Call>
  auto SendRepeatable(const QString& sql, Call call, const bool* begun = nullptr);

  QString connectionString_;
  std::unique_ptr<odbc::Session> session_;
  int transactionDepth_ = 0;
  int namedLocks_ = 0;
  std::function<void(const QString&)> observer_;
  std::function<void(const QString&)> answered_;
};

/// All or nothing: rolls back unless committed. Inside another transaction it is a part of that one.
/// Statements that change a table's definition commit by themselves, so they do not belong inside.
class Transaction {
 public:
  explicit Transaction(Connection& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  /// Throws CommitUnanswered when the connection breaks meanwhile.
  void Commit();

 private:
  void End();
  QString Savepoint() const;

  Connection& db_;
  int depth_;  // of the transactions around this one
  bool ended_ = false;
};

/// The tables as they stood at one moment, read without a lock on any row: a transaction that only reads,
/// ended when this ends. Inside another transaction its reads are that one's.
class Snapshot {
 public:
  explicit Snapshot(Connection& db);
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  ~Snapshot();

  /// Lets go of the view before what comes next; throws as a statement does.
  void End();

 private:
  Connection& db_;
  bool own_;
};

/// The connection that holds a named lock, as the server tells it.
struct LockHolder {
  /// its computer, as the server knows it, or the server's own for one on the server's socket or loopback;
  /// empty when the server does not say
  QString host;
  std::optional<QDateTime> since;  ///< when it sent its last statement, or began the one that runs
};

/// How the server knows a named lock by its name.
enum class LockName {
  InDatabase,  ///< beside the current database's name, so that shops on one server do not share it
  Digest,      ///< by the MD5 of the name as it stands, across the server, for a name that says whose it is
};

/// A lock that the server holds by name for this connection, on no row, until it is released or the
/// connection ends. A second hold of the same name by the same connection nests. While it is held, a lost
/// connection is not made again: the rest of what the lock guards must not run without it.
class NamedLock {
 public:
  /// Throws what `busy` makes of the holder when another connection holds it for longer than `waitSeconds`.
  NamedLock(Connection& db, const QString& name, int waitSeconds,
            const std::function<::Error(const LockHolder& holder)>& busy,
            LockName form = LockName::InDatabase);
  /// Throws `busy` as it stands.
  NamedLock(Connection& db, const QString& name, int waitSeconds, const ::Error& busy,
            LockName form = LockName::InDatabase)
      : NamedLock(
            db, name, waitSeconds, [&busy](const LockHolder&) { return busy; }, form) {}
  NamedLock(const NamedLock&) = delete;
  NamedLock& operator=(const NamedLock&) = delete;
  ~NamedLock();

  /// Whether `other` finds it held, as only a connection to the same server does.
  bool IsSeenBy(Connection& other) const;

 private:
  LockHolder Holder() const;

  Connection& db_;
  QString name_;
  const char* nameSql_;  // the name's expression over its one value
};

/// Runs `work`, which is one whole transaction, again when the server rolled it back to end a deadlock.
template <class Work>
auto RetryOnDeadlock(Work work) {
  constexpr int kAttempts = 5;
  for (int attempt = 1;; ++attempt) {
    try {
      return work();
    } catch (const Error& error) {
      if (!error.Is(Error::kDeadlock) || attempt == kAttempts) throw;
    }
  }
}

}  // namespace db
