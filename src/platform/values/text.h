// Small text helpers of fixed-width documents and devices.
#pragma once

#include <QString>

#include <algorithm>

/// Blanks in front, up to `width` characters. A longer text is never cut.
inline QString PadLeft(const QString& text, int width) { return text.rightJustified(width); }
/// Blanks behind, up to `width` characters. A longer text is never cut.
inline QString PadRight(const QString& text, int width) { return text.leftJustified(width); }
inline QString Blanks(int count) { return QString(count, ' '); }

/// Blanks in place of control characters, which a printer or a driver would take for commands.
inline QString WithoutControls(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = ' ';
  }
  return text;
}

/// Whether the text is one or more of the digits 0 to 9.
inline bool IsDigits(QStringView text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}
