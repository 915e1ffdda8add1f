// The one folder that holds an installation's settings, print file, logs and reports.
#pragma once

#include <QString>

namespace sys {

class InstallFolder {
 public:
  explicit InstallFolder(const QString& root);
  /// $DORVANO_HOME, by default ~/.local/share/dorvano; made when it is missing, and closed to other users.
  /// From then on, whatever the program creates is its owner's alone.
  static InstallFolder FromEnvironment();

  const QString& Root() const { return root_; }
  /// The full path of a file in the folder.
  QString Path(const QString& name) const { return root_ + '/' + name; }
  /// A stored or typed path as a path of this computer. "C:\Dorvano\X", "C:\X" and a bare "X" all name X in
  /// the install folder; an absolute path stays as it is.
  QString Resolve(const QString& path) const;

 private:
  QString root_;
};

}  // namespace sys
