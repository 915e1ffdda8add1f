// The single-byte code pages of the database, the files and the printers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "platform/values/error.h"

/// Windows-1251. A character that the page lacks becomes "?".
QByteArray ToCp1251(QStringView text);
QString FromCp1251(QByteArrayView bytes);
/// Whether every character of the text has a place in Windows-1251, so that the tables can hold it unchanged.
bool FitsCp1251(QStringView text);

/// Typed text that the tables would keep with "?" in place of its characters outside Windows-1251.
class UnstorableText : public Error {
 public:
  UnstorableText() : Error("Недопустимые символы в тексте!") {}
};
/// The text as it is. Throws UnstorableText when a character of it has no place in Windows-1251.
const QString& Storable(const QString& text);
/// The text without its characters that have no place in Windows-1251.
QString OnlyStorable(QStringView text);

/// Code page 866 of receipt printers. A character that the page lacks becomes its Latin twin or "?".
QByteArray ToCp866(QStringView text);

/// Bytes that order as names do in the Cyrillic alphabets, whatever their case; one byte per character.
QByteArray SortKey(QStringView text);
