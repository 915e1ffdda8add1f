/*
 * Reads and writes whole files as bytes, and as Windows-1251 lines on top of that. Full writes go
 * through Replace, which swaps in a finished file, while AppendLines writes to the existing file
 * directly. Failures surface as FileError.
 */
#include "platform/system/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/values/code_pages.h"

namespace sys {
namespace {

FileError NotWritten(const QFileDevice& file) {
  return {"Не удалось записать файл", file.fileName(), file.errorString()};
}

void Replace(const QString& path, const QByteArray& bytes, bool secret) {
  QSaveFile file(path);
  // The order matters: permissions are narrowed before any secret byte is written, and commit,
  // which puts the new file in place, is reached only if all the rest succeeded. Without it
  // QSaveFile drops its temporary file.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       (!secret || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                       file.write(bytes) == bytes.size() && file.commit();
  if (!written) throw NotWritten(file);
}

}  // namespace

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  // Opening a pipe or a device by mistake would wait or read for ever.
  const bool special = file.exists() && !QFileInfo(path).isFile();
  if (!special && file.open(QIODevice::ReadOnly)) {
    QByteArray bytes = file.readAll();
    // readAll returns what it got even when reading breaks off, so only the error state tells a
    // partial result.
    if (file.error() == QFile::NoError) return bytes;
  }
  throw FileError("Не удалось прочитать файл", path, special ? QString() : file.errorString());
}

void WriteFile(const QString& path, const QByteArray& bytes) { Replace(path, bytes, false); }

void WriteSecretFile(const QString& path, const QByteArray& bytes) { Replace(path, bytes, true); }

QStringList ReadLines(const QString& path) {
  QStringList lines = FromCp1251(ReadFile(path)).replace("\r\n", "\n").split('\n');
  // "a\r\nb\r\n" splits into "a", "b" and an empty piece after the final line end, which is
  // dropped. An empty file thus gives no lines.
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QByteArray EncodeLines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += ToCp1251(line) + "\r\n";
  return bytes;
}

void WriteLines(const QString& path, const QStringList& lines) { WriteFile(path, EncodeLines(lines)); }

void AppendLines(const QString& path, const QStringList& lines) {
  QFile file(path);
  const QByteArray bytes = EncodeLines(lines);
  // QFile buffers writes, so a full disk may show only at the flush.
  if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size() || !file.flush())
    throw NotWritten(file);
}

}  // namespace sys
