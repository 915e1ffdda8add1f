// The time of day on this computer.
#pragma once

#include <QDateTime>

namespace sys {

class Clock {
 public:
  virtual ~Clock() = default;

  virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
  QDate Today() const { return Now().date(); }
};

}  // namespace sys
