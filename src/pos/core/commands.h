// The sale window's commands, and who may use each of them when. Menu items and touch keys obey the same
// rules.
#pragma once

#include <QObject>

namespace pos {
Q_NAMESPACE

struct Desk;

/// Named as the menu items are.
enum class Command {
  mnuEnter,
  mnuEnterTerm,
  mnuNonFisk,
  mnuIn,
  mnuOut,
  mnuBack,
  mnuLastChkNF,
  mnuPrint,
  mnuChekDelete,
  mnuPer,
  mnuRezerv,
  mnuOpenBox,
  mnuReg,

  mnuKassa,
  mnuTabel,
  mnuSale,
  mnuXX,
  mnuZZ,

  mnuInFisk,
  mnuOutFisk,
  mnuBackFisk,
  mnuLastChk,
  mnuCashW,
  mnuXFisk,
  mnuZFisk,

  mnuRefresh,
  mnuAutoNew,
  mnuSpion,
  mnuHot,
  mnuRevis,
  mnuSens,
  mnuBar,
  mnuOpt,
  mnuVesy,
  mnuChangeData,
  mnuImpTov,

  mnuPers,
  mnuSkid,
  mnuKlient,
  mnuSkvis,
  mnuChange,
  mnuFP,

  mnuTriv,
  mnuCalkul,
  mnuReadme,
  mnuAbout,
  mnuBonus,
};
Q_ENUM_NS(Command)

/// Whether this edition, this terminal's devices and the shop's settings have the command at all.
bool IsOffered(const Desk& desk, Command command);
/// Whether the user may use it now: by role, and not while counting or after the shift was closed.
bool IsAllowed(const Desk& desk, Command command);

}  // namespace pos
