#include "pos/salewindow/serial_scanner.h"

#include <QApplication>

#include "platform/devices/ports.h"
#include "platform/values/code_pages.h"
#include "pos/salewindow/brand.h"

namespace pos {
namespace {

constexpr qsizetype kLongestScan = 1000;  // noise on a line without a scanner must not pile up

}  // namespace

SerialScanner::SerialScanner(forms::Form& window, const Desk& desk, std::function<void(const QString&)> route)
    : desk_(desk),
      route_(std::move(route)),
      // A scan is routed on a later turn of the event loop, never inside the port's own notification.
      TimerCOM(desk.prompts, forms::Timer::Kind::OneShot, {}, [this] { RouteNext(); }) {
  tray_.setParent(&window);
  tray_.setObjectName("TrayData");
  QObject::connect(&MSComm1, &QSerialPort::readyRead, &tray_,
                   [this] { AppendSerialScan(MSComm1.readAll()); });
  QObject::connect(&MSComm1, &QSerialPort::errorOccurred, &tray_, [this](QSerialPort::SerialPortError error) {
    const bool unplugged = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
    if (!unplugged || !MSComm1.isOpen()) return;
    MSComm1.close();
    ShowPortState();
  });
}

void SerialScanner::Open() {
  Close();
  const Settings& settings = desk_.settings;
  if (!settings.ScanPort()) return;
  const QString port = "COM" + QString::number(settings.scannerPort);
  MSComm1.setPortName(devices::DeviceOf(desk_.machine.settings, port));
  MSComm1.setBaudRate(settings.scannerSpeed);
  const bool opened = MSComm1.open(QIODevice::ReadOnly);
  ShowPortState();
  tray_.setVisible(QSystemTrayIcon::isSystemTrayAvailable());
  if (!opened) desk_.prompts.Alert(desk_.Translate("не могу отрыть порт") + ' ' + port + '!');
}

void SerialScanner::Close() {
  if (MSComm1.isOpen()) MSComm1.close();
  partial_.clear();
  tray_.hide();
}

void SerialScanner::AppendSerialScan(const QByteArray& bytes) {
  for (const char byte : bytes) {
    if (byte == '\r') {
      if (!partial_.isEmpty()) waiting_ << FromCp1251(std::exchange(partial_, {}));
    } else if (static_cast<unsigned char>(byte) >= ' ' && partial_.size() < kLongestScan) {
      partial_ += byte;
    }
  }
  if (!waiting_.isEmpty()) TimerCOM.Start();
}

void SerialScanner::RouteNext() {
  if (waiting_.isEmpty()) return;
  const QString scan = waiting_.takeFirst();
  if (!waiting_.isEmpty()) TimerCOM.Start();
  route_(scan);
}

void SerialScanner::ShowPortState() {
  const bool open = MSComm1.isOpen();
  tray_.setIcon(open ? QApplication::windowIcon() : common::SplashIcon(DorvanoBrand()));
  tray_.setToolTip(open ? "COM-порт открыт" : "COM-порт закрыт!!!");
}

}  // namespace pos
