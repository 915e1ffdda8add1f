#include "pos/startup/staff.h"

#include <algorithm>

#include "common/passwords.h"
#include "platform/values/number_text.h"
#include "platform/values/text.h"

namespace pos {
namespace {

template <class Test>
std::optional<StaffMember> Find(const Staff& staff, Test test) {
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
  for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    const auto named = [&](const StaffMember& member) { return member.name.compare(name, sensitivity) == 0; };
    if (auto found = Find(staff, named)) return found;
  }
  return std::nullopt;
}

std::optional<StaffMember> FindByCard(const Staff& staff, const QString& card, const QString& prefix) {
  const QString code = card.mid(5, 2);
  if (card.left(2) != prefix || code.size() != 2 || !IsDigits(code)) return std::nullopt;
  return Find(staff, [&](const StaffMember& member) { return member.code == code.toInt(); });
}

bool CheckPassword(db::Connection& db, const StaffMember& member, const QString& typed) {
  if (!common::PasswordMatches(member.storedPassword, typed)) return false;
  if (!common::IsPasswordHash(member.storedPassword) && common::CanStorePasswordHash(db)) {
    db.Execute("UPDATE PERSON SET PASS=? WHERE COD=? AND PASS = BINARY ?",
               {common::HashPassword(typed), member.code, member.storedPassword});
  }
  return true;
}

}  // namespace pos
