// ZVKr, the list that names a data-access file for each copy of the back office in one install folder.
#pragma once

#include <QString>

#include <vector>

#include "platform/system/install_folder.h"

namespace backoffice {

inline constexpr const char* kDataAccessList = "ZVKr";

/// Built-in value 101: the data-access file of a program that the list does not name.
inline constexpr const char* ResourceConfig101 = "C:\\DORVANO.udl";

/// One line: "program,path".
struct DataAccessEntry {
  QString program;
  QString path;
};

/// Empty when there is no list.
std::vector<DataAccessEntry> ReadDataAccessList(const sys::InstallFolder& home);
/// The path on the first line of exactly that program, as it is written there, or the built-in one.
QString UdlFileOf(const sys::InstallFolder& home, const QString& program);
/// Puts that program's one line last, and keeps the lines of the others in their order.
void SetUdlFileOf(const sys::InstallFolder& home, const QString& program, const QString& path);

}  // namespace backoffice
