/*
 * Reads and changes the PERSON table for the staff editor. Passwords and card secrets reach the
 * table only as hashes. Adding and deleting do their look-ups and their write in one transaction,
 * and a broken rule is thrown as an Error before Commit.
 */
#include "pos/admin/staff_list.h"

#include "common/passwords.h"
#include "platform/db/sql.h"
#include "platform/db/structure.h"
#include "pos/core/password_card.h"

namespace pos {
namespace {

// The index is the ROLE number stored in the table, so the order must not change.
constexpr const char* kRoleNames[] = {"Мл.Кассир", "Кассир", "Ст.Кассир", "Менеджер", "Охранник"};
/// Roles with a manager's rights: the manager, and any number above the restricted role.
constexpr const char* kIsManager = "(ROLE=3 OR ROLE>5)";

}  // namespace

// A role without a name is shown as its number, so 7 gives "7".
QString RoleName(int role) {
  return role >= 0 && role <= kLastStaffRole ? kRoleNames[role] : QString::number(role);
}

std::vector<StaffEntry> ListStaff(db::Connection& db) {
  std::vector<StaffEntry> staff;
  for (const db::Row row : db.Query("SELECT COD,NAME,ROLE FROM PERSON ORDER BY COD"))
    staff.push_back({row[0].Int(), row[1].Text(), row[2].Int()});
  return staff;
}

void AddStaffMember(db::Connection& db, const NewStaffMember& member) {
  if (member.code < 1) throw Error("Код должен быть больше нуля!");
  if (member.name.trimmed().isEmpty()) throw Error("Введите имя!");
  if (member.name.size() > db::ColumnLength(db, "PERSON", "NAME")) throw Error("Слишком длинное имя!");
  if (member.password.isEmpty()) throw Error("Введите пароль!");
  if (member.role < 0 || member.role > kLastStaffRole) throw Error("Only 0, 1, 2, 3 or 4!");
  if (!common::CanStorePasswordHash(db)) throw Error(common::kPasswordColumnTooShort);

  db::Transaction transaction(db);
  if (!db.Query("SELECT COD FROM PERSON WHERE COD=? FOR UPDATE", {member.code}).Empty())
    throw Error(QString("Код %1 уже занят!").arg(member.code));
  // The login finds its user by name, in either case.
  if (!db.Query("SELECT COD FROM PERSON WHERE " + db::CyrillicLike("NAME"), {db::LikeLiteral(member.name)})
           .Empty()) {
    throw Error("Имя " + member.name + " уже занято!");
  }
  db.Execute("INSERT INTO PERSON (COD,NAME,PASS,ROLE,REZ) VALUES (?,?,?,?,'0')",
             {member.code, member.name, common::HashPassword(member.password), member.role});
  transaction.Commit();
}

void RequireCardCode(int code) {
  if (code < 0 || code > kLastCardCode)
    throw Error(QString("Карточку-пароль можно выдать только сотруднику с кодом до %1!").arg(kLastCardCode));
}

QString IssuePasswordCard(db::Connection& db, int code, const QString& prefix) {
  RequireCardCode(code);
  const PasswordCard card{code, common::RandomDigits(kCardSecretDigits)};
  // Execute returns the number of rows changed, and 0 means that nobody has this code. Overwriting
  // CARD is what ends the earlier cards, as only the hash of the newest secret remains. The secret
  // itself leaves only in the returned text.
  if (db.Execute("UPDATE PERSON SET CARD=? WHERE COD=?", {common::HashPassword(card.secret), code}) == 0)
    return {};
  return PasswordCardText(prefix, card);
}

bool DeleteStaffMember(db::Connection& db, int code) {
  db::Transaction transaction(db);
  const db::Recordset found =
      db.Query(QString("SELECT %1 FROM PERSON WHERE COD=? FOR UPDATE").arg(kIsManager), {code});
  if (found.Empty()) return false;
  // A manager may go only while another remains. If code 7 is the sole manager, the count of
  // managers with a different code is 0 and the deletion is refused. For a cashier the first test
  // is false, so nothing is counted.
  if (found.Scalar().Int() != 0 &&
      db.Query(QString("SELECT COUNT(*) FROM PERSON WHERE %1 AND COD<>? FOR UPDATE").arg(kIsManager), {code})
              .Scalar()
              .Int() == 0) {
    throw Error("Нельзя удалить последнего менеджера!");
  }
  db.Execute("DELETE FROM PERSON WHERE COD=?", {code});
  transaction.Commit();
  return true;
}

}  // namespace pos
