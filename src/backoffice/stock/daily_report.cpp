#include "backoffice/stock/daily_report.h"

#include "backoffice/stock/catalog_stock.h"
#include "common/schema.h"

namespace backoffice {

DailyReport::DailyReport(db::Connection& db, const JournalEntry& entry)
    : GoodsDocument(db, DocType::DailyReport, entry) {
  // Nobody knows which day the lines left by a crash were for.
  if (IsNew()) DeleteLines();
}

void DailyReport::Fill(QDate day, int shiftHour) {
  if (!IsNew()) throw Error("Сохранённый Дневной Отчёт не заполняется заново!");
  RefuseSecondReport(day);
  const Period shift = BusinessDay(day, shiftHour);
  Edit([&] {
    std::vector<db::Values> lines;
    for (const db::Row row : db_.Query(
             "SELECT COD,MAX(NAME),SUM(KOL),ROUND(SUM2*1000/KOL) AS PRICE,SUM(SUM2),COALESCE(REZ,0) AS CARD"
             " FROM PROD WHERE DATETIME>=? AND DATETIME<? GROUP BY COD,PRICE,CARD ORDER BY COD,PRICE,CARD",
             {shift.from, shift.to})) {
      lines.push_back({row[0].Int(), row[1].Text().left(common::kNameLength), row[2].Int(), row[3].Int(),
                       row[4].Int(), row[5].Int()});
    }
    DeleteLines();
    InsertLines(kLineColumns, std::move(lines));
  });
  shift_ = shift;
}

std::optional<QDate> DailyReport::FilledDay() const {
  return shift_ ? std::optional(shift_->from.date()) : std::nullopt;
}

void DailyReport::UpdateDocument() {
  db::Transaction transaction(db_);
  GoodsDocument::UpdateDocument();
  ClearServiceCounters(db_);
  transaction.Commit();
}

QString DailyReport::FirstNote(const JournalEntry& entry, const QDateTime& now) const {
  return QString("Закрытие продаж %1 за %2").arg(FormatDateTime(now), FormatDate(entry.DocDate.date()));
}

LaterDocuments DailyReport::Apply() {
  RefuseSecondReport(Entry().DocDate.date());
  return GoodsDocument::Apply();
}

void DailyReport::RefuseSecondReport(QDate day) const {
  if (!db_.Query("SELECT ID FROM JOURNAL WHERE DATEDOC=? AND DTYPE=BINARY ? AND RUN IS NOT NULL",
                 {DateOf(day), Entry().typeText})
           .Empty()) {
    throw Error(QString("Существует проведённый Дневной Отчёт за %1!").arg(FormatDate(day)));
  }
}

}  // namespace backoffice
