// DailyReport, the document that carries one shift's sales from the cash desks into the register.
#pragma once

#include <cstdint>
#include <tuple>

#include "backoffice/stock/goods_document.h"
#include "common/register_periods.h"
#include "platform/values/dates.h"

namespace backoffice {

/// A report filled before its shift has ended holds the shift up to the moment of its fill, and records that
/// moment in JOURNAL.REZ; the next day's report takes the rest. It keeps the hour that it was filled with and
/// the stretch of sales that it holds beside its journal row, and is posted with them. Each sold line is so
/// held by one report.
class DailyReport : public GoodsDocument {
 public:
  explicit DailyReport(db::Connection& db, const JournalEntry& entry = {});

  /// The report of a day is dated so, whenever the shift starts.
  static QDateTime DateOf(QDate day) { return common::DailyReportDate(day); }
  /// Replaces the lines of a new report by the sales of the shift from `shiftHour` up to `now`, and those
  /// that the day before's report left, but none from before the register's start: one for each goods item,
  /// price and card. Throws when the day already has a posted report.
  void Fill(QDate day, int shiftHour, const QDateTime& now);
  /// The day of the last fill, if there was one.
  std::optional<QDate> FilledDay() const;

  /// Also sets the sold counters of all services to 0, whichever day the report is of. Goods outside the
  /// report keep theirs: the report changes neither their balances nor their unreported sales.
  void UpdateDocument() override;

 private:
  /// A group of sold lines: goods, card, quantity and money, in thousandths.
  using Group = std::tuple<int, int, std::int64_t, std::int64_t>;

  QString FirstNote(const JournalEntry& entry, const QDateTime& now) const override;
  int JournalRez() const override;
  void KeepWithJournalRow(int number) override;
  LaterDocuments Apply() override;
  /// The sold lines that the report holds once posted, or why it may not be posted.
  Period HeldOnPosting() const;
  static Error StretchChanged();
  Error FilledBeforeItsEnd() const;
  void RefuseUnposting() const override;
  void RefuseSecondReport(QDate day) const;
  bool HasPostedReport(QDate day) const;
  std::optional<QDateTime> SavedCutOff() const;
  /// The register rows as saved, and what the sold lines of `held` give now, in one order.
  std::vector<Group> SavedGroups() const;
  std::vector<Group> HeldGroups(const Period& held) const;

  struct Filling {
    QDate day;
    Period shift;
    QDateTime cutOff;
    common::KeptStretch kept;
  };
  std::optional<Filling> filled_;
};

}  // namespace backoffice
