// The failure of a printer or a port, with the system's number for it.
#pragma once

#include "platform/values/error.h"

namespace devices {

/// The number is an errno value, so that the cashier can quote what the system said.
class DeviceError : public Error {
 public:
  DeviceError(int number, const QString& description) : Error(description), number_(number) {}

  int Number() const { return number_; }

 private:
  int number_;
};

}  // namespace devices
