#include "pos/core/excise_stamps.h"

#include <algorithm>

#include "platform/values/text.h"

namespace pos {

bool IsWellFormedStamp(const QString& stamp) {
  constexpr int kStampLength = 10;
  return stamp.size() == kStampLength && !stamp.contains(';') && !stamp.contains('@') &&
         WithoutControls(stamp) == stamp;
}

// A scanner under Caps Lock sends the same stamp in the other case, so neither comparison minds it.
bool IsExciseStampUnused(db::Connection& db, const Lines& open, const QString& stamp) {
  const auto carriesIt = [&](const ReceiptLine& line) {
    return line.note.contains(stamp, Qt::CaseInsensitive);
  };
  return std::ranges::none_of(open, carriesIt) &&
         db.Query("SELECT MARK FROM AKZMARK WHERE RUN=1 AND MARK=?", {stamp}).Empty();
}

void AkzMarkAdd(db::Connection& db, int terminal, int code, const QString& stamp) {
  db.Execute("INSERT INTO AKZMARK (DAT,TER,NUM,COD,MARK,RUN) VALUES (NOW(),?,0,?,?,1)",
             {terminal, code, stamp});
}

}  // namespace pos
