// The journal that each desk of the busy day keeps: what it began, and what the desk reported as booked. The
// auditor reads it with a reader of its own.
//
//   begin sale | begin return | begin cash | begin z LASTID    an operation starts
//   sale NUMBER SUM CARD CODE:QUANTITY,...                     the desk booked a sale; amounts in thousandths
//   return NUMBER SUM CODE:QUANTITY,...                        the same for a return, signed as its rows
//   cash AMOUNT                                                a deposit, or a negative withdrawal
//   z LASTID CASH CARD NET RETURNS DEPOSITS WITHDRAWALS DRAWER PAID    a Z report, as printed, in kopecks
//
// LASTID is the highest ID of the terminal's cash rows before the Z report. A line is written whole with one
// call, so a desk killed meanwhile leaves at most an unfinished last line, which readers skip.
#pragma once

#include <QString>
#include <QStringList>

namespace busy {

class Journal {
 public:
  explicit Journal(const QString& path);

  void Write(const QString& line);
  /// The whole lines written so far, by this process and those before it.
  const QStringList& Lines() const { return lines_; }

 private:
  QString path_;
  QStringList lines_;
};

}  // namespace busy
