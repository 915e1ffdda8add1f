#include "platform/system/line_writer.h"

#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"

namespace sys {

LineWriter::LineWriter(const QString& path) : file_(path) { Check(file_.open(QIODevice::WriteOnly)); }

void LineWriter::Write(QStringView line) {
  const QByteArray bytes = ToCp1251(line) + "\r\n";
  Check(file_.write(bytes) == bytes.size());
}

void LineWriter::Commit() { Check(file_.commit()); }

void LineWriter::Check(bool succeeded) const {
  if (!succeeded) throw FileError("Не удалось записать файл", Path(), file_.errorString());
}

}  // namespace sys
