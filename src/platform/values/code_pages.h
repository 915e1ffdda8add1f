// The single-byte code pages of the database, the files and the printers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// Windows-1251. A character that the page lacks becomes "?".
QByteArray ToCp1251(QStringView text);
QString FromCp1251(QByteArrayView bytes);
/// Whether every character of the text has a place in Windows-1251, so that the tables can hold it unchanged.
bool FitsCp1251(QStringView text);

/// Code page 866 of receipt printers. A character that the page lacks becomes its Latin twin or "?".
QByteArray ToCp866(QStringView text);

/// Bytes that order as names do in the Cyrillic alphabets, whatever their case; one byte per character.
QByteArray SortKey(QStringView text);
