/*
 * Checks that writing to a port whose device path does not exist throws and creates nothing, and
 * that a long print job keeps its lines in order.
 */
#include <gmock/gmock.h>

#include "platform/devices/ports.h"
#include "support/test_machine.h"

namespace {

using namespace support;

TEST(Ports, AMissingDeviceIsAnErrorAndNotANewFile) {
  TestMachine machine("", "");
  machine.settings.Set("ports/COM1", machine.home.Path("unplugged"));
  EXPECT_THROW(devices::WriteToPort(machine.settings, "COM1", "text"), Error);
  // A port may be given by its name in the settings or directly by path; both must refuse.
  EXPECT_THROW(devices::WriteToPort(machine.settings, machine.home.Path("unplugged"), "text"), Error);
  EXPECT_FALSE(QFile::exists(machine.home.Path("unplugged")));
}

TEST(PagePrinter, ALongDocumentGoesOnOverSeveralSheets) {
  TestMachine machine("", "");
  QStringList lines;
  for (int i = 1; i <= 300; ++i) lines << QString("Строка %1").arg(i);
  machine.printer.Print([&](devices::Page& page) {
    for (const QString& line : lines) page.Print(line);
  });
  EXPECT_EQ(machine.printer.LastLines(), lines);
}

}  // namespace
