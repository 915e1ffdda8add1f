/*
 * Builds and parses one fixed layout, so both functions must change together. Prefix and filler
 * take five places: prefix "98" and code 7 give "9800007" before the secret.
 */
#include "pos/core/password_card.h"

#include "platform/values/text.h"

namespace pos {
namespace {

constexpr int kCodeStart = 5;
constexpr int kCodeDigits = 2;
constexpr int kSecretStart = kCodeStart + kCodeDigits;

}  // namespace

std::optional<PasswordCard> ReadPasswordCard(const QString& text, const QString& prefix) {
  const QString code = text.mid(kCodeStart, kCodeDigits);
  // A text that ends early yields a shorter code, hence the size test.
  if (text.left(2) != prefix || code.size() != kCodeDigits || !IsDigits(code)) return std::nullopt;
  return PasswordCard{code.toInt(), text.mid(kSecretStart)};
}

QString PasswordCardText(const QString& prefix, const PasswordCard& card) {
  return prefix + "000" + QString("%1").arg(card.code, kCodeDigits, 10, QChar('0')) + card.secret;
}

}  // namespace pos
