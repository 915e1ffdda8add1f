/*
 * Finds staff members in the PERSON table and checks the card or password they offer. ReadStaff
 * takes a snapshot that both finders search; FindByCard then asks the database for the issued
 * card, while CheckPassword relies on the password in the snapshot.
 */
#include "pos/startup/staff.h"

#include <algorithm>

#include "common/passwords.h"
#include "platform/values/number_text.h"
#include "pos/core/password_card.h"

namespace pos {
namespace {

template <class Test>
std::optional<StaffMember> Find(const Staff& staff, Test test) {
  // The first match is returned as a copy, so it outlives the list it was found in.
  const auto found = std::ranges::find_if(staff, test);
  return found == staff.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

Staff ReadStaff(db::Connection& db) {
  Staff staff;
  for (const db::Row row :
       db.Query("SELECT COD,NAME,PASS,ROLE,REZ FROM PERSON"
                " WHERE NAME IS NOT NULL AND PASS IS NOT NULL AND ROLE IS NOT NULL ORDER BY COD")) {
    staff.push_back({row[0].Int(), row[1].Text(), row[2].Text(), static_cast<Role>(row[3].Int()),
                     ParseInteger(row[4].Text()).value_or(0)});
  }
  return staff;
}

std::optional<StaffMember> FindByName(const Staff& staff, const QString& name) {
  // With "anna" before "Anna" in the list, typing "Anna" finds the exact one in the first pass,
  // and "ANNA" finds "anna" in the second.
  for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    const auto named = [&](const StaffMember& member) { return member.name.compare(name, sensitivity) == 0; };
    if (auto found = Find(staff, named)) return found;
  }
  return std::nullopt;
}

std::optional<StaffMember> FindByCard(db::Connection& db, const Staff& staff, const QString& card,
                                      const QString& prefix) {
  const std::optional<PasswordCard> read = ReadPasswordCard(card, prefix);
  if (!read) return std::nullopt;
  std::optional<StaffMember> member =
      Find(staff, [&](const StaffMember& someone) { return someone.code == read->code; });
  if (!member) return std::nullopt;
  // Only a hash counts: a card's secret is never stored in the clear.
  const QString issued = db.Query("SELECT CARD FROM PERSON WHERE COD=?", {member->code}).Scalar().Text();
  if (!common::IsPasswordHash(issued) || !common::PasswordMatches(issued, read->secret)) return std::nullopt;
  return member;
}

bool CheckPassword(db::Connection& db, const StaffMember& member, const QString& typed) {
  if (!common::PasswordMatches(member.storedPassword, typed)) return false;
  if (!common::IsPasswordHash(member.storedPassword) && common::CanStorePasswordHash(db)) {
    // The old password in the condition means that a row changed since the snapshot is left alone;
    // BINARY makes the comparison exact as to case. The login succeeds whether or not a row was
    // updated.
    db.Execute("UPDATE PERSON SET PASS=? WHERE COD=? AND PASS = BINARY ?",
               {common::HashPassword(typed), member.code, member.storedPassword});
  }
  return true;
}

}  // namespace pos
