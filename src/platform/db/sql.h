// Pieces of SQL text that must be written the same way everywhere.
#pragma once

#include <QString>

namespace db {

/// `expression` (a column, or "?") as Cyrillic text, for ORDER BY, GROUP BY and LIKE. The tables' own latin1
/// collation takes А, Б, В and Г for one letter. To compare keys, write "COLUMN = BINARY ?" instead.
inline QString Cyrillic(const QString& expression) {
  return "CONVERT(BINARY " + expression + " USING cp1251)";
}

/// A condition with one question mark: `column` is LIKE the bound pattern, in either case.
inline QString CyrillicLike(const QString& column) { return Cyrillic(column) + " LIKE " + Cyrillic("?"); }

/// Typed text as a piece of a LIKE pattern, in which it stands for itself.
inline QString LikeLiteral(QString text) {
  return text.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
}
inline QString Containing(const QString& text) { return '%' + LikeLiteral(text) + '%'; }
inline QString StartingWith(const QString& text) { return LikeLiteral(text) + '%'; }

/// How the numbers that the server gives to the inserted rows of a table with an AUTO_INCREMENT column run.
enum class Numbering {
  Consecutive,  ///< one after another, as numbers that people read are expected to
  /// Rising, but perhaps with gaps between statements: good enough for numbers that only tell rows apart, and
  /// many rows go in several times quicker.
  MayHaveGaps,
};

/// "(?,?,?)" for a row of VALUES or an IN list; `count` is at least 1.
inline QString Placeholders(size_t count) {
  return "(?" + QString(",?").repeated(static_cast<qsizetype>(count) - 1) + ')';
}

}  // namespace db
