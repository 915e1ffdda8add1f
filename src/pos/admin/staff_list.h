// The staff who may log in at the cash desks, as the staff editor keeps them.
#pragma once

#include <QString>

#include <vector>

#include "pos/core/desk.h"

namespace pos {

inline constexpr int kLastStaffRole = static_cast<int>(Role::Guard);

/// What the editor shows of a staff member: never the password.
struct StaffEntry {
  int code = 0;
  QString name;
  int role = 0;
};

struct NewStaffMember {
  int code = 0;
  QString name;
  QString password;
  int role = 0;
};

/// "Мл.Кассир" for 0 up to "Охранник" for 4.
QString RoleName(int role);

/// In code order.
std::vector<StaffEntry> ListStaff(db::Connection& db);
/// Stores a salted hash of the password. Refuses a code or name that is taken.
void AddStaffMember(db::Connection& db, const NewStaffMember& member);
/// Refuses a staff code that a password card cannot carry.
void RequireCardCode(int code);
/// Gives the staff member of that code a new password card and returns the card's text, which nobody can read
/// back later. Their earlier cards no longer log in. Refuses a code that a card cannot carry; empty when
/// there was nobody of that code.
QString IssuePasswordCard(db::Connection& db, int code, const QString& prefix);
/// Refuses to leave the shop without a manager, for only a manager can add staff. False when there was
/// nobody of that code.
bool DeleteStaffMember(db::Connection& db, int code);

}  // namespace pos
