#include "common/passwords.h"

#include <sodium.h>

#include <array>
#include <cstdint>

#include "platform/db/structure.h"

namespace common {
namespace {

void StartSodium() {
  if (sodium_init() < 0) throw Error("Не удалось обработать пароль");
}

}  // namespace

QString HashPassword(const QString& password) {
  StartSodium();
  const QByteArray bytes = password.toUtf8();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), bytes.constData(), static_cast<size_t>(bytes.size()),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw Error("Не удалось обработать пароль");
  }
  return QString::fromLatin1(hash.data());
}

bool IsPasswordHash(const QString& stored) { return stored.startsWith("$argon2"); }

bool PasswordMatches(const QString& stored, const QString& typed) {
  if (!IsPasswordHash(stored)) return stored == typed;
  StartSodium();
  const QByteArray bytes = typed.toUtf8();
  return crypto_pwhash_str_verify(stored.toLatin1(), bytes.constData(), static_cast<size_t>(bytes.size())) ==
         0;
}

bool CanStorePasswordHash(db::Connection& db) {
  constexpr int kHashLength = 97;  // with the limits that HashPassword uses
  return db::ColumnLength(db, "PERSON", "PASS") >= kHashLength;
}

void MakeRoomForPasswordHashes(db::Connection& db) {
  if (!CanStorePasswordHash(db)) db.Execute("ALTER TABLE PERSON MODIFY PASS varchar(255)");
}

AdminAnswer AskAdminPassword(Machine& machine, forms::Question question) {
  question.entry = forms::Question::Entry::Masked;
  const QString answer = machine.prompts.Ask(std::move(question));
  if (answer.isEmpty()) return AdminAnswer::Cancelled;
  return answer == machine.settings.Text("passwords/administrator") ? AdminAnswer::Right : AdminAnswer::Wrong;
}

QString RandomDigits(int count) {
  StartSodium();
  QString digits;
  constexpr std::uint32_t kDigits = 10;
  for (int i = 0; i < count; ++i) digits += QChar('0' + static_cast<int>(randombytes_uniform(kDigits)));
  return digits;
}

}  // namespace common
