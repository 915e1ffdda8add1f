// The system's text files: Windows-1251, lines ended by CR LF.
#pragma once

#include <QByteArray>
#include <QStringList>

#include "platform/values/error.h"

namespace sys {

/// A file or a device that could not be read or written.
class FileError : public Error {
 public:
  FileError(const QString& failure, const QString& path, const QString& reason = {})
      : Error((failure + ' ' + path + '\n' + reason).trimmed()) {}
};

QByteArray ReadFile(const QString& path);
/// Replaces the file whole, or leaves it as it was.
void WriteFile(const QString& path, const QByteArray& bytes);
/// Like WriteFile, for a file that only its owner may read.
void WriteSecretFile(const QString& path, const QByteArray& bytes);

/// Takes CR LF or LF alone for the end of a line.
QStringList ReadLines(const QString& path);
/// The bytes that WriteLines writes.
QByteArray EncodeLines(const QStringList& lines);
void WriteLines(const QString& path, const QStringList& lines);
void AppendLines(const QString& path, const QStringList& lines);

}  // namespace sys
