// The only code that speaks the ODBC C API: one live session with the server.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

#include "platform/db/recordset.h"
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

class Session {
 public:
  /// Throws ConnectionLost when the server cannot be reached or refuses the login.
  explicit Session(const QString& connectionString);
  ~Session();

  /// Returns the number of rows that the statement matched.
  std::int64_t Execute(const QString& sql, std::span<const Value> values);
  Recordset Query(const QString& sql, std::span<const Value> values);

 private:
  Handle environment_;
  std::optional<Handle> connection_;
};

}  // namespace db::odbc
