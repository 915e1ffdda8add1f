/*
 * Makes a purge of old sales repeatable by keeping copies of the rows it will delete. The
 * constructor fixes the last day and fills the PURGED_ tables; after each purge, Purged tells
 * whether the rows are gone and Restore puts them back. PurgeFromTheWindow does the deleting
 * through the back office, and BareDeletions gives the same deletions as plain SQL.
 */
#include "harness/purged_sales.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/values/dates.h"

namespace bench {
namespace {

constexpr int kPurgedDays = 10;

struct Table {
  const char* name;
  const char* time;
};
constexpr Table kTables[] = {{"PROD", "DATETIME"}, {"KASSA", "DAT"}};

QDate LastPurgedDay(support::Shop& shop) {
  const QDate first = shop.db.Query("SELECT MIN(DATETIME) FROM PROD").Scalar().DateTime().date();
  // Both ends count, hence the 1 taken off: sales from 1 March are purged through 10 March, unless
  // the day before yesterday comes earlier.
  return std::min(first.addDays(kPurgedDays - 1), QDate::currentDate().addDays(-2));
}

}  // namespace

PurgedSales::PurgedSales(support::Shop& shop)
    : lastDay(LastPurgedDay(shop)), end(CalendarDay(lastDay).to), shop_(shop) {
  for (const Table& table : kTables) {
    shop.db.Execute(QString("CREATE TABLE PURGED_%1 SELECT * FROM %1 WHERE %2<?").arg(table.name, table.time),
                    {end});
  }
  lines = shop.Count("PURGED_PROD");
  // Without rows to delete, a purge would be timed doing nothing.
  EXPECT_GT(lines, 0);
}

PurgedSales::~PurgedSales() {
  // The copies may hold the only instance of the rows, so they go back before the tables are
  // dropped.
  Restore();
  for (const Table& table : kTables) shop_.db.Execute(QString("DROP TABLE PURGED_") + table.name);
}

bool PurgedSales::Purged() const {
  return std::ranges::all_of(kTables, [&](const Table& table) {
    return shop_.Count(QString("%1 WHERE %2<'%3'").arg(table.name, table.time, Literal())) == 0;
  });
}

// IGNORE skips a row whose key is still present, so restoring after a partial purge, or a second
// time from the destructor, does not fail on it.
void PurgedSales::Restore() const {
  for (const Table& table : kTables)
    shop_.db.Execute(QString("INSERT IGNORE INTO %1 SELECT * FROM PURGED_%1").arg(table.name));
}

QStringList PurgedSales::BareDeletions() const {
  QStringList statements;
  for (const Table& table : kTables)
    statements << QString("DELETE FROM %1 WHERE %2<'%3'").arg(table.name, table.time, Literal());
  return statements;
}

QString PurgedSales::Literal() const { return end.toString("yyyy-MM-dd HH:mm:ss"); }

Duration PurgeFromTheWindow(support::BackOffice& office, QDate lastDay) {
  const QString day = FormatDate(lastDay);
  QWidget* const dialog = office.OpenWindow("mnuClearProd", "frmClear");
  support::Fill(dialog, "Text4", day);
  // Arranged before the click, as the question comes up while the purge is under way.
  office.prompts.WillConfirm();
  const Duration time = Time([&] { support::Click(dialog, "CmdDel"); });
  EXPECT_EQ(office.prompts.TakeMessage(), "Удалены записи по 23:59:59 " + day);
  return time;
}

}  // namespace bench
