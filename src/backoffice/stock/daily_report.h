// DailyReport, the document that carries one shift's sales from the cash desks into the register.
#pragma once

#include "backoffice/stock/goods_document.h"
#include "platform/values/dates.h"

namespace backoffice {

class DailyReport : public GoodsDocument {
 public:
  explicit DailyReport(db::Connection& db, const JournalEntry& entry = {});

  /// The report of a day is dated so, whenever the shift starts.
  static QDateTime DateOf(QDate day) { return {day, QTime(23, 0)}; }

  /// Replaces the lines of a new report by the shift's sales: one for each goods item, price and card. Throws
  /// when the day already has a posted report.
  void Fill(QDate day, int shiftHour);
  /// The day of the last fill, if there was one.
  std::optional<QDate> FilledDay() const;

  /// Also sets the sold counters of all services to 0, whichever day the report is of. Goods outside the
  /// report keep theirs: the report changes neither their balances nor their unreported sales.
  void UpdateDocument() override;

 private:
  QString FirstNote(const JournalEntry& entry, const QDateTime& now) const override;
  LaterDocuments Apply() override;
  void RefuseSecondReport(QDate day) const;

  std::optional<Period> shift_;
};

}  // namespace backoffice
