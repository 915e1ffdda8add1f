// The password card, a barcode that logs a staff member in at the cash desk: the shop's two-character prefix,
// three characters that nobody reads, the staff code in two digits, and then a secret of which the database
// keeps only a hash.
#pragma once

#include <QString>

#include <optional>

namespace pos {

inline constexpr int kLastCardCode = 99;
inline constexpr int kCardSecretDigits = 20;

struct PasswordCard {
  int code = 0;
  QString secret;
};

/// Nothing unless `text` starts with `prefix` and has two digits in place of the code.
std::optional<PasswordCard> ReadPasswordCard(const QString& text, const QString& prefix);
/// What is printed on the card. `card.code` is 0 to kLastCardCode.
QString PasswordCardText(const QString& prefix, const PasswordCard& card);

}  // namespace pos
