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
/// The staff member whose code the password card carries, if it also carries the secret of the card last
/// issued to them. A card from before the secrets, or one that was replaced since, names nobody.
std::optional<StaffMember> FindByCard(db::Connection& db, const Staff& staff, const QString& card,
                                      const QString& prefix);

/// A right password that was stored in the clear is replaced by its hash, where the column can hold one.
bool CheckPassword(db::Connection& db, const StaffMember& member, const QString& typed);

}  // namespace pos
