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

QString StampToPrint(int rule, const ReceiptLine& line) {
  return IsExciseStampRequired(rule, line) ? line.Stamp() : QString();
}

// NUM stays 0, as the readers of the table expect.
void AkzMarkAdd(db::Connection& db, int terminal, const db::Value& moment, const Lines& stamped) {
  std::vector<db::Values> rows;
  for (const ReceiptLine& line : stamped) rows.push_back({moment, terminal, 0, line.code, line.Stamp(), 1});
  db.InsertRows("AKZMARK", "DAT,TER,NUM,COD,MARK,RUN", rows);
}

}  // namespace pos
