// libFuzzer target: the count file reader.

#include "common/count_file.h"

#include <QTemporaryDir>

#include "platform/system/text_file.h"

// The reader takes a path, so each input overwrites the same file. A FileError is an accepted
// outcome; another exception would end the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QTemporaryDir folder;
  const QString path = folder.filePath("count.txt");
  sys::WriteFile(path, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  try {
    common::ReadCountFile(path);
  } catch (const sys::FileError&) {
  }
  return 0;
}
