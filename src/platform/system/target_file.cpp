#include "platform/system/target_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include "platform/system/text_file.h"

namespace sys {
namespace {

QString Reason() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool WriteAll(int file, const QByteArray& bytes) {
  for (qsizetype at = 0; at < bytes.size();) {
    const ssize_t written = ::write(file, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
  }
  return ::fsync(file) == 0;
}

}  // namespace

TargetFile::TargetFile(const QString& path) : path_(path) {
  const QFileInfo info(path);
  name_ = QFile::encodeName(info.fileName());
  folder_ = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (name_.isEmpty() || folder_ < 0) throw FileError("Не удалось записать файл", path, Reason());
  // A pipe would wait for a writer at the opening.
  file_ = ::openat(folder_, name_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file_ < 0) {
    if (errno == ENOENT) return;
    if (errno != ELOOP) throw FileError("Не удалось прочитать файл", path, Reason());
    kind_ = Kind::Other;
    return;
  }
  if (::fstat(file_, &looked_) != 0) throw FileError("Не удалось прочитать файл", path, Reason());
  kind_ = S_ISREG(looked_.st_mode) ? Kind::File : Kind::Other;
}

TargetFile::~TargetFile() {
  if (file_ >= 0) ::close(file_);
  if (folder_ >= 0) ::close(folder_);
}

QString TargetFile::Folder() const {
  return QFileInfo(QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(folder_))).canonicalFilePath();
}

QByteArray TargetFile::Bytes() const {
  QByteArray bytes;
  if (kind_ != Kind::File) return bytes;
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t read = ::pread(file_, buffer, sizeof buffer, at);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) throw FileError("Не удалось прочитать файл", path_, Reason());
    if (read == 0) return bytes;
    bytes.append(buffer, read);
    at += read;
  }
}

void TargetFile::Replace(const QByteArray& bytes) {
  switch (kind_) {
    case Kind::Nothing: return WriteNew(bytes);
    case Kind::File: return ReplaceFile(bytes);
    case Kind::Other: break;
  }
  throw FileError("Файл не будет перезаписан:", path_, "Это не обычный файл.");
}

void TargetFile::WriteNew(const QByteArray& bytes) {
  // Whatever has come to stand at the name since, a link included, makes the opening fail.
  const int file =
      ::openat(folder_, name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (file < 0) throw FileError("Не удалось записать файл", path_, Reason());
  const bool written = WriteAll(file, bytes);
  const QString reason = Reason();
  struct stat made {};
  const bool ours = ::fstat(file, &made) == 0;
  ::close(file);
  if (written) return;
  struct stat there {};
  if (ours && ::fstatat(folder_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
      there.st_dev == made.st_dev && there.st_ino == made.st_ino) {
    ::unlinkat(folder_, name_.constData(), 0);
  }
  throw FileError("Не удалось записать файл", path_, reason);
}

void TargetFile::ReplaceFile(const QByteArray& bytes) {
  // A new file beside the old one takes its name at once, so that a failure leaves the old one whole. It
  // takes the old one's permissions only: with a set-user-ID or set-group-ID bit, the new file would run with
  // the rights of this user, who owns it now.
  const mode_t permissions = looked_.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
  QByteArray temporary;
  int file = -1;
  for (int attempt = 0; file < 0 && attempt < 100; ++attempt) {
    temporary = '.' + name_ + '.' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
    file = ::openat(folder_, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    permissions);
    if (file < 0 && errno != EEXIST) break;
  }
  if (file < 0) throw FileError("Не удалось записать файл", path_, Reason());
  bool written = ::fchmod(file, permissions) == 0 && WriteAll(file, bytes);
  QString reason = Reason();
  ::close(file);
  if (written && !StillLookedAt()) {
    ::unlinkat(folder_, temporary.constData(), 0);
    throw FileError("Файл не будет перезаписан:", path_, "На его месте теперь другой файл.");
  }
  // Renaming replaces a link that may have come in the last instant; it never follows one.
  if (written) {
    written = ::renameat(folder_, temporary.constData(), folder_, name_.constData()) == 0;
    reason = Reason();
  }
  if (!written) {
    ::unlinkat(folder_, temporary.constData(), 0);
    throw FileError("Не удалось записать файл", path_, reason);
  }
}

bool TargetFile::StillLookedAt() const {
  struct stat there {};
  return ::fstatat(folder_, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
         there.st_dev == looked_.st_dev && there.st_ino == looked_.st_ino;
}

}  // namespace sys
