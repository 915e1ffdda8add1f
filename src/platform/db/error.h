// Failures of the database.
#pragma once

#include "platform/values/error.h"

namespace db {

/// What the server or the driver refused. Its text never holds the connection string.
class Error : public ::Error {
 public:
  /// The server's own error numbers, as far as callers tell them apart.
  enum Code {
    kOther = 0,
    kDuplicateKey = 1062,
    kTableDenied = 1142,  ///< the account may not do that to the table
    kNoSuchTable = 1146,
    kDeadlock = 1213,
    kOutOfRange = 1264,
  };

  explicit Error(const QString& reason, int code = kOther)
      : ::Error("Ошибка базы данных!\n" + reason), code_(code) {}

  bool Is(Code code) const { return code_ == code; }

 protected:
  explicit Error(const ::Error& plain) : ::Error(plain) {}

 private:
  int code_ = kOther;
};

/// The server cannot be reached. An open transaction is gone; the next operation connects again.
class ConnectionLost : public Error {
 public:
  ConnectionLost() : Error(::Error("Нет соединения с Базой Данных!")) {}
};

/// The connection broke while committing: only a look at the data tells whether the work was stored.
class CommitUnanswered : public ConnectionLost {};

}  // namespace db
