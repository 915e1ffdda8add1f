// A file that is about to be written whole, in a folder that other users may write to as well, as an exchange
// folder that desks and back offices share.
#pragma once

#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace sys {

/// Looks at what stands at a path without following a link, and keeps it open, so that the file that was
/// looked at is the file that is replaced. A link put at the name meanwhile is never written through.
class TargetFile {
 public:
  enum class Kind { Nothing, File, Other };  ///< Other is a link, a folder, a device or a pipe

  /// Throws FileError where the folder cannot be opened or the file cannot be read.
  explicit TargetFile(const QString& path);
  ~TargetFile();
  TargetFile(const TargetFile&) = delete;
  TargetFile& operator=(const TargetFile&) = delete;

  const QString& Path() const { return path_; }
  Kind What() const { return kind_; }
  /// The folder that was opened, with its links resolved.
  QString Folder() const;
  /// What the file held when it was looked at.
  QByteArray Bytes() const;

  /// Puts `bytes` in place of the file that was looked at, whole, or where nothing was. Throws FileError and
  /// leaves the name as it is if something else has come to stand there.
  void Replace(const QByteArray& bytes);

 private:
  void WriteNew(const QByteArray& bytes);
  void ReplaceFile(const QByteArray& bytes);
  bool StillLookedAt() const;

  QString path_;
  QByteArray name_;
  int folder_ = -1;
  int file_ = -1;
  struct stat looked_ {};
  Kind kind_ = Kind::Nothing;
};

}  // namespace sys
