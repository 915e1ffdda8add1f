/*
 * Decides whether a command exists on this desk and whether the current user may use it now.
 * IsOffered looks at configuration and settings alone; IsAllowed adds the desk's present state and
 * the role, so a command that is not offered is never allowed.
 */
#include "pos/core/commands.h"

#include <algorithm>
#include <string_view>

#include "pos/core/desk.h"

namespace pos {
namespace {

using enum Command;

// Each fiscal command has the rights of its plain counterpart: F4 those of a payment, the card cash-out those
// of a withdrawal.
constexpr struct RoleRights {
  // The roles are the digits of the Role values: "23" admits Senior and Manager. A command without
  // a row, such as mnuRefresh, is open to every role.
  Command command;
  std::string_view roles;
} kRoleRights[] = {
    {mnuEnter, "01235"},     {mnuEnterTerm, "01235"}, {mnuIn, "1234"},
    {mnuOut, "1234"},        {mnuBack, "1234"},       {mnuPrint, "123"},
    {mnuChekDelete, "1234"}, {mnuPer, "01235"},       {mnuRezerv, "01235"},
    {mnuOpenBox, "1234"},    {mnuKassa, "23"},        {mnuTabel, "23"},
    {mnuSale, "23"},         {mnuXX, "234"},          {mnuZZ, "234"},
    {mnuLastChk, "01235"},   {mnuSpion, "3"},         {mnuHot, "123"},
    {mnuRevis, "123"},       {mnuSens, "123"},        {mnuBar, "123"},
    {mnuOpt, "13"},          {mnuChangeData, "123"},  {mnuImpTov, "0123"},
    {mnuKlient, "23"},       {mnuPers, "3"},          {mnuSkid, "3"},
    {mnuSkvis, "3"},         {mnuChange, "3"},        {mnuFP, "3"},
    {mnuNonFisk, "01235"},   {mnuInFisk, "1234"},     {mnuOutFisk, "1234"},
    {mnuBackFisk, "1234"},   {mnuCashW, "1234"},      {mnuXFisk, "234"},
    {mnuZFisk, "234"},
};

constexpr Command kNotWhileCounting[] = {mnuEnter, mnuEnterTerm,  mnuNonFisk, mnuBack, mnuBackFisk,
                                         mnuPer,   mnuChekDelete, mnuRezerv,  mnuReg};
// Fiscal commands such as mnuXFisk and mnuInFisk are not listed, so a closed shift does not stop
// them here; mnuNonFisk is listed.
constexpr Command kNeedAnOpenShift[] = {mnuEnter, mnuEnterTerm, mnuNonFisk, mnuIn, mnuOut,
                                        mnuBack,  mnuPrint,     mnuXX,      mnuZZ};

bool Among(std::span<const Command> commands, Command command) {
  return std::ranges::count(commands, command) > 0;
}

bool RoleAllows(Role role, Command command) {
  const auto* rights = std::ranges::find(kRoleRights, command, &RoleRights::command);
  // Roles outside 0 to 5 pass without a lookup. Since every row contains a 3, that equals a
  // manager's rights; a new row without a 3 would break this.
  if (rights == std::end(kRoleRights) || role < Role::Junior || role > Role::Restricted) return true;
  // Guard is 4 and becomes the character '4', which is found in "234" for mnuXX but not in "123"
  // for mnuPrint.
  return rights->roles.find(static_cast<char>('0' + static_cast<int>(role))) != std::string_view::npos;
}

}  // namespace

bool IsOffered(const Desk& desk, Command command) {
  const Settings& settings = desk.settings;
  switch (command) {
    // Number() gives 0 for text that is not a whole number, so such a value hides the command as
    // well.
    case mnuEnterTerm: return desk.config.Number(ResourceConfig::CardPayKind) != 0;
    case mnuSpion: return desk.config.Number(ResourceConfig::AnnulmentLog) != 0;
    case mnuVesy: return desk.config.Number(ResourceConfig::LabelScales) != 0;
    case mnuNonFisk:
    case mnuInFisk:
    case mnuOutFisk:
    case mnuBackFisk:
    case mnuLastChk:
    case mnuCashW:
    case mnuXFisk:
    case mnuZFisk: return settings.FiskType != 0;
    // The plain copy of the last receipt is there without a fiscal printer type, or beside the
    // fiscal one when ChekSplit is on.
    case mnuLastChkNF: return settings.FiskType == 0 || settings.ChekSplit;
    case mnuPer:
    case mnuKlient: return settings.OptAccess;
    case mnuRevis:
    case mnuChangeData:
    case mnuBar:
    case mnuOpt:
    case mnuTabel:
    case mnuPrint: return !settings.PlimMode;
    case mnuBonus: return settings.bonusCards;
    // A new command is offered everywhere unless it gets a case above.
    default: return true;
  }
}

bool IsAllowed(const Desk& desk, Command command) {
  // The desk's state is checked ahead of the role, so these refusals hold for a manager too.
  if (desk.RevisMode && Among(kNotWhileCounting, command)) return false;
  if (desk.shiftClosed && Among(kNeedAnOpenShift, command)) return false;
  // With OptAccess on, mnuSens is refused here while IsOffered still reports it as present.
  if (desk.settings.OptAccess && command == mnuSens) return false;
  return IsOffered(desk, command) && RoleAllows(desk.UserRole, command);
}

}  // namespace pos
