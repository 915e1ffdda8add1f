/*
 * Keeps a journal on disk with a copy of its lines in memory. The constructor loads the finished
 * lines, and each write goes to the file first and joins the copy only when all its bytes were
 * written.
 */
#include "busy_day/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include "platform/values/error.h"

namespace busy {

Journal::Journal(const QString& path) : path_(path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite)) return;
  const QByteArray text = file.readAll();
  // Without any line break lastIndexOf gives -1, so this is 0 and the whole text goes.
  const qsizetype whole = text.lastIndexOf('\n') + 1;
  file.resize(whole);  // drops a line that was never finished
  lines_ = QString::fromUtf8(text.first(whole)).split('\n');
  // The text ends in a break or is empty, so the split leaves one empty item last.
  lines_.removeLast();
}

void Journal::Write(const QString& line) {
  const QByteArray bytes = (line + '\n').toUtf8();
  const int file = ::open(path_.toLocal8Bit().constData(), O_WRONLY | O_APPEND | O_CREAT, 0600);
  if (file < 0) throw Error("cannot write " + path_);
  const bool whole = ::write(file, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
  ::close(file);
  if (!whole) throw Error("cannot write " + path_);
  lines_ << line;
}

}  // namespace busy
