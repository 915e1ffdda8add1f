// The cash desk's texts in languages 1 to 5, kept in the table TRANSLATE. Language 0 is the program's
// Russian.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

#include "common/machine.h"
#include "platform/db/connection.h"

namespace pos {

inline constexpr int kLastLanguage = 5;

/// One language, read once, so that showing or printing a word costs no query.
class Dictionary {
 public:
  Dictionary() = default;
  /// Stays Russian when the language or the table does not exist.
  Dictionary(db::Connection& db, int language);

  /// The text itself when its translation is missing or empty.
  QString Translate(const QString& russian) const { return texts_.value(russian, russian); }

 private:
  QHash<QString, QString> texts_;
};

/// The rows of TRANSLATE.csv that fit the table: six texts, the first not empty, none too long.
std::vector<db::Values> ReadTranslationFile(const QString& path);

/// Creates or widens the table. If the install folder holds TRANSLATE.csv, its usable lines replace the
/// table's rows, the file gets a time stamp in its name and the user is told.
void SetupTranslations(db::Connection& db, common::Machine& machine);

}  // namespace pos
