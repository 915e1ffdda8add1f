// A barcode scanner on a serial port, and the notification-area icon that shows whether its port is open.
#pragma once

#include <QSerialPort>
#include <QStringList>
#include <QSystemTrayIcon>

#include "platform/forms/timer.h"
#include "pos/core/desk.h"

namespace pos {

class SerialScanner {
 public:
  /// `route` gets each scan in turn, never while a box is open.
  SerialScanner(forms::Form& window, const Desk& desk, std::function<void(const QString&)> route);

  /// Opens the port of the desk's settings, or only closes the last one when they name none.
  void Open();
  void Close();

 private:
  void AppendSerialScan(const QByteArray& bytes);
  void RouteNext();
  void ShowPortState();

  const Desk& desk_;
  std::function<void(const QString&)> route_;
  QSystemTrayIcon tray_;
  QSerialPort MSComm1;
  forms::Timer TimerCOM;
  QByteArray partial_;
  QStringList waiting_;
};

}  // namespace pos
