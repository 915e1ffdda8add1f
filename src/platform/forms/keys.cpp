/*
 * Reads key presses by the key's place on the keyboard where the Russian or Ukrainian layout would
 * change its letter or symbol, and tells number pad digits from top row ones.
 */
#include "platform/forms/keys.h"

namespace forms {

QString AsLatinKeys(QString text) {
  constexpr QStringView kCyrillic =
      u"йцукенгшщзхъфывапролджэячсмитьбюёіїєЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁІЇЄ";
  constexpr QStringView kLatin =
      u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`s]'QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>~S}\"";
  static_assert(kCyrillic.size() == kLatin.size());
  for (QChar& c : text) {
    // The two strings pair up by index: й, at 0, becomes q. Characters not in the first string
    // stay as they are.
    if (const qsizetype at = kCyrillic.indexOf(c); at >= 0) c = kLatin[at];
  }
  return text;
}

bool Key::IsCtrl(char letter) const {
  // Ctrl with a letter may arrive as a control character: for 'C' that is 3. `letter` must be a
  // capital for this sum to hold.
  if (text_ == QChar(letter - 'A' + 1)) return true;
  // A key's code is its capital in the layout that is on.
  return modifiers_.testFlag(Qt::ControlModifier) && code_ <= 0xFFFF &&
         AsLatinKeys(QChar(code_)) == QChar(letter);
}

std::optional<int> Key::PadDigit() const {
  if (!OnNumericPad() || code_ < Qt::Key_0 || code_ > Qt::Key_9) return std::nullopt;
  return code_ - Qt::Key_0;
}

std::optional<int> Key::TopRowDigit() const {
  if (OnNumericPad() || code_ > 0xFFFF) return std::nullopt;
  if (code_ >= Qt::Key_0 && code_ <= Qt::Key_9) return code_ - Qt::Key_0;
  if (!modifiers_.testFlag(Qt::ShiftModifier)) return std::nullopt;
  // What Shift makes of the digits 0 to 9 under the English and the Russian layout.
  for (const QStringView row : {QStringView(u")!@#$%^&*("), QStringView(u")!\"№;%:?*(")}) {
    // The index is the digit: № stands at 3. Characters found in both rows have the same index in
    // each.
    if (const qsizetype digit = row.indexOf(QChar(code_)); digit >= 0) return static_cast<int>(digit);
  }
  return std::nullopt;
}

std::optional<QChar> Key::Character() const {
  if (text_.size() != 1 || !text_.front().isPrint() || modifiers_.testFlag(Qt::ControlModifier))
    return std::nullopt;
  return text_.front();
}

}  // namespace forms
