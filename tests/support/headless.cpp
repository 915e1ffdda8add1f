/*
 * Builds a Qt application that needs no display: one fixed screen is described in a temporary file
 * for the offscreen platform plugin, and two known kinds of log noise are dropped.
 */
#include "support/headless.h"

#include <QTemporaryFile>

namespace support {
namespace {

void PrintUnlessNoise(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (text.startsWith("This plugin does not support") || text.startsWith("QStandardPaths")) return;
  std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

}  // namespace

HeadlessApplication::HeadlessApplication(int& argc, char** argv) {
  QTemporaryFile screens;
  screens.open();
  screens.write(R"({"windowFrameMargins": false, "screens": [{"name": "till", "x": 0, "y": 0, "width": 1366,
                    "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screens.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toUtf8());
  qInstallMessageHandler(PrintUnlessNoise);
  application_.emplace(argc, argv, escaped_);
  // The temporary file goes when this constructor returns, so the variable must stop naming it.
  qputenv("QT_QPA_PLATFORM", "offscreen");  // for the programs that tests start
}

}  // namespace support
