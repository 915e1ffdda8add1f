// Who may log in at the cash desk.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "pos/core/desk.h"

namespace pos {

struct StaffMember {
  int code = 0;
  QString name;
  QString storedPassword;
  Role role = Role::Junior;
  int language = 0;
};

using Staff = std::vector<StaffMember>;

/// In code order. A row without a name, a password or a role is nobody.
Staff ReadStaff(db::Connection& db);

/// In any case, though the same case goes first.
std::optional<StaffMember> FindByName(const Staff& staff, const QString& name);
/// A password card starts with `prefix` and carries the staff code in its sixth and seventh characters.
std::optional<StaffMember> FindByCard(const Staff& staff, const QString& card, const QString& prefix);

/// A right password that was stored in the clear is replaced by its hash, where the column can hold one.
bool CheckPassword(db::Connection& db, const StaffMember& member, const QString& typed);

}  // namespace pos
