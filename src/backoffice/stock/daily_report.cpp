#include "backoffice/stock/daily_report.h"

#include <algorithm>

#include "backoffice/stock/catalog_stock.h"
#include "backoffice/stock/unreported_sales.h"
#include "common/sales_purge.h"
#include "common/schema.h"
#include "common/shop_settings.h"

namespace backoffice {
namespace {

/// The sold lines of `held`, grouped as a report's lines are, with `columns` before the grouping's own.
QString GroupsOfSales(const QString& columns, const QString& having = {}) {
  return "SELECT " + columns +
         ",ROUND(SUM2*1000/KOL) AS PRICE,COALESCE(REZ,0) AS CARD FROM PROD WHERE DATETIME>=? AND DATETIME<?"
         " GROUP BY COD,PRICE,CARD" +
         having + " ORDER BY COD,PRICE,CARD";
}

}  // namespace

DailyReport::DailyReport(db::Connection& db, const JournalEntry& entry)
    : GoodsDocument(db, DocType::DailyReport, entry) {
  // Nobody knows which day the lines left by a crash were for.
  if (IsNew()) DeleteLines();
}

void DailyReport::Fill(QDate day, int shiftHour, const QDateTime& now) {
  if (!IsNew()) throw Error("Сохранённый Дневной Отчёт не заполняется заново!");
  RefuseSecondReport(day);
  const Period shift = BusinessDay(day, shiftHour);
  // Up to the whole second of the fill: sales of that second may still be coming in. The desks date their
  // lines by the server's clock, so of a back office whose clock runs ahead the earlier of the two counts.
  const QDateTime serverNow = db_.Query("SELECT NOW()").Scalar().DateTime();
  const QDateTime filled = std::min(now.addMSecs(-now.time().msec()), serverNow);
  const QDateTime cutOff = std::clamp(filled, shift.from, shift.to);
  const Period held = HeldSales(db_, day, shiftHour, cutOff);
  Edit([&] {
    std::vector<db::Values> lines;
    // A shift that has not begun has no sales yet, and takes nothing that the day before left either.
    if (filled > shift.from) {
      for (const db::Row row :
           db_.Query(GroupsOfSales("COD,MAX(NAME),SUM(KOL),SUM(SUM2)"), {held.from, held.to})) {
        lines.push_back({row[0].Int(), row[1].Text().left(common::kNameLength), row[2].Int(), row[4].Int(),
                         row[3].Int(), row[5].Int()});
      }
    }
    DeleteLines();
    InsertLines(kLineColumns, std::move(lines));
  });
  filled_ = Filling{day, shift, cutOff, {shiftHour, held}};
}

std::optional<QDate> DailyReport::FilledDay() const {
  return filled_ ? std::optional(filled_->day) : std::nullopt;
}

void DailyReport::UpdateDocument() {
  CopyBalancesToCatalog(db_, CodesOfLines(), {}, ServiceCounters::Cleared);
}

QString DailyReport::FirstNote(const JournalEntry& entry, const QDateTime& now) const {
  return QString("Закрытие продаж %1 за %2").arg(FormatDateTime(now), FormatDate(entry.DocDate.date()));
}

int DailyReport::JournalRez() const {
  return filled_ ? common::CutOffMark(filled_->day, filled_->cutOff, filled_->shift) : 0;
}

void DailyReport::KeepWithJournalRow(int number) {
  if (filled_) common::KeepStretch(db_, number, filled_->kept);
}

LaterDocuments DailyReport::Apply() {
  const QDate day = Entry().DocDate.date();
  RefuseSecondReport(day);
  const Period held = HeldOnPosting();
  // Since the fill, a sale of its last second may have come in late, or lines been purged. Then the lines are
  // not what it holds.
  if (HeldGroups(held) != SavedGroups()) throw StretchChanged();
  // One saved before reports kept their stretch keeps the one it is posted with, so that a start hour picked
  // since moves it no more than the others.
  if (!common::KeptStretchOf(db_, Entry().DocNum))
    common::KeepStretch(db_, Entry().DocNum, {common::ShopSettings(db_).ShiftHour(), held});
  return GoodsDocument::Apply();
}

Period DailyReport::HeldOnPosting() const {
  const QDate day = Entry().DocDate.date();
  const std::optional<QDateTime> cutOff = SavedCutOff();
  const std::optional<common::KeptStretch> kept = common::KeptStretchOf(db_, Entry().DocNum);
  if (!kept) {
    // Saved before reports kept their stretch: its shift at the shop's hour, from where the day before's
    // stopped. The next day's report was filled from this shift's end on, so it would miss what this one
    // leaves.
    if (cutOff && HasPostedReport(day.addDays(1))) throw FilledBeforeItsEnd();
    const int startHour = common::ShopSettings(db_).ShiftHour();
    return common::LegacyHeldSales(db_, day, startHour, cutOff.value_or(BusinessDay(day, startHour).to));
  }
  // Both take the same stretch: the one of the fill, if a fill now would still give it. The report of a
  // neighbouring day posted or unposted since, or the register's start moved, would make it another.
  const Period refilled =
      common::HeldSales(db_, day, kept->startHour, cutOff.value_or(BusinessDay(day, kept->startHour).to));
  if (refilled.to > kept->held.to && HasPostedReport(day.addDays(1))) throw FilledBeforeItsEnd();
  if (refilled.from != kept->held.from || refilled.to != kept->held.to) throw StretchChanged();
  return kept->held;
}

Error DailyReport::StretchChanged() {
  return Error(
      "Продажи смены изменились после заполнения Дневного Отчёта!\n\rУдалите этот отчёт и заполните его заново");
}

Error DailyReport::FilledBeforeItsEnd() const {
  return Error(QString("Существует проведённый Дневной Отчёт за %1!\n\rЭтот отчёт заполнен до конца смены:"
                       " удалите его и заполните заново")
                   .arg(FormatDate(Entry().DocDate.date().addDays(1))));
}

void DailyReport::RefuseUnposting() const {
  // The next day's report holds what this one left, which would then count as held by nobody.
  const QDate day = Entry().DocDate.date();
  if (SavedCutOff() && HasPostedReport(day.addDays(1))) {
    throw Error(
        QString("Остаток смены взял проведённый Дневной Отчёт за %1!\n\rСначала отмените его проведение")
            .arg(FormatDate(day.addDays(1))));
  }
  // Lines that a purge deleted would come back on the stock for good: posted again, the report would not find
  // them. A purge leaves no line before the end of the last day it deletes, and a sale that came in late only
  // adds lines, so lines both changed and gone from the shift's first day on were purged.
  const std::optional<Period> held = common::PostedStretch(db_, Entry().DocNum);
  if (held && common::MayBePurgedFrom(db_, held->from) && HeldGroups(*held) != SavedGroups()) {
    throw Error(
        "Продажи смены удалены очисткой таблицы продаж!\n\rОтменить проведение нельзя: без них отчёт не провести заново");
  }
}

void DailyReport::RefuseSecondReport(QDate day) const {
  if (HasPostedReport(day))
    throw Error(QString("Существует проведённый Дневной Отчёт за %1!").arg(FormatDate(day)));
}

bool DailyReport::HasPostedReport(QDate day) const {
  return !db_.Query("SELECT ID FROM JOURNAL WHERE DATEDOC=? AND DTYPE=BINARY ? AND RUN IS NOT NULL",
                    {DateOf(day), Entry().typeText})
              .Empty();
}

std::optional<QDateTime> DailyReport::SavedCutOff() const {
  return common::CutOffOf(
      Entry().DocDate.date(),
      db_.Query("SELECT IFNULL(REZ,0) FROM JOURNAL WHERE ID=?", {Entry().DocNum}).Scalar().Int());
}

std::vector<DailyReport::Group> DailyReport::SavedGroups() const {
  std::vector<Group> saved;
  for (const db::Row row : db_.Query("SELECT COD,KARD,-KOL,-SUMM FROM REGISTR WHERE DOC=?", {Entry().DocNum}))
    saved.emplace_back(row[0].Int(), row[1].Int(), row[2].Int64(), row[3].Int64());
  std::ranges::sort(saved);
  return saved;
}

std::vector<DailyReport::Group> DailyReport::HeldGroups(const Period& held) const {
  // A group whose returns equal its sales gets no register row.
  std::vector<Group> groups;
  for (const db::Row row :
       db_.Query(GroupsOfSales("COD,SUM(KOL),SUM(SUM2)", " HAVING SUM(KOL)<>0"), {held.from, held.to}))
    groups.emplace_back(row[0].Int(), row[4].Int(), row[1].Int64(), row[2].Int64());
  std::ranges::sort(groups);
  return groups;
}

}  // namespace backoffice
