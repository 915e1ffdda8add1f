// The only code that speaks the ODBC C API: one live session with the server.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/db/integer_row.h"
#include "platform/db/recordset.h"
#include "platform/db/sql.h"
#include "platform/db/value.h"

namespace db::odbc {

/// Owns an ODBC handle of any type.
class Handle {
 public:
  Handle(short type, const Handle* parent);
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle();

  void* Get() const { return handle_; }
  /// Throws the handle's diagnostics unless `result` is a success.
  void Check(short result) const;

 private:
  short type_;
  void* handle_ = nullptr;
};

class KeptStatement;

class Session {
 public:
  /// Throws ConnectionLost when the server cannot be reached or refuses the login.
  explicit Session(const QString& connectionString);
  ~Session();

  /// Returns the number of rows that the statement matched.
  std::int64_t Execute(const QString& sql, std::span<const Value> values);
  Recordset Query(const QString& sql, std::span<const Value> values);
  /// Hands each row to `take` as it is fetched; every column must hold whole numbers or NULL.
  void ForEachIntegerRow(const QString& sql, std::span<const Value> values, const IntegerRowTaker& take);
  /// `columns` is a list like "COD,NAME"; each of `rows` has a value for every one of them.
  void InsertRows(const QString& table, const QString& columns, std::span<const Values> rows,
                  Numbering numbering);

 private:
  /// Whether the server numbers the table's rows itself, through an AUTO_INCREMENT column. Asked once for
  /// each table: a table that changes that meanwhile only gets its rows the slower or the gappier way.
  bool NumbersRows(const QString& table);
  /// Runs the statement once for each of the rows, all sent and bound together.
  void ExecuteForEach(const QString& sql, std::span<const Values> rows);
  /// The prepared form of a statement of many values that was sent before, or nullptr.
  KeptStatement* Kept(const QString& sql, size_t values);

  Handle environment_;
  std::optional<Handle> connection_;
  QHash<QString, bool> numbersRows_;
  std::vector<std::pair<QString, std::unique_ptr<KeptStatement>>> kept_;  // the last used first
  QSet<QString> sentOnce_;
};

}  // namespace db::odbc
