// A text file of any length, written line by line.
#pragma once

#include <QSaveFile>
#include <QString>

namespace sys {

/// Writes Windows-1251 lines ended by CR LF and keeps none of them in memory. The file appears, or replaces
/// its namesake, only when it is committed. Every failure throws FileError.
class LineWriter {
 public:
  explicit LineWriter(const QString& path);

  QString Path() const { return file_.fileName(); }
  void Write(QStringView line);
  void Commit();

 private:
  void Check(bool succeeded) const;

  QSaveFile file_;
};

}  // namespace sys
