// What a key press means, whichever keyboard layout is on.
#pragma once

#include <QKeyEvent>
#include <QString>

#include <optional>

namespace forms {

/// What the keys that typed `text` under the Russian or Ukrainian layout type under the English one.
QString AsLatinKeys(QString text);

class Key {
 public:
  explicit Key(const QKeyEvent& event)
      : code_(event.key()), modifiers_(event.modifiers()), text_(event.text()) {}

  bool Is(Qt::Key code) const { return code_ == code; }
  bool IsEnter() const { return Is(Qt::Key_Return) || Is(Qt::Key_Enter); }
  bool IsEscape() const { return Is(Qt::Key_Escape); }
  /// Ctrl with the key of that Latin capital.
  bool IsCtrl(char letter) const;
  bool OnNumericPad() const { return modifiers_.testFlag(Qt::KeypadModifier); }
  std::optional<int> PadDigit() const;
  /// Also with Shift or Ctrl held.
  std::optional<int> TopRowDigit() const;
  /// The printable character that the key types, if any.
  std::optional<QChar> Character() const;

 private:
  int code_;
  Qt::KeyboardModifiers modifiers_;
  QString text_;
};

}  // namespace forms
