/*
 * Keeps the discount conditions in TOTALSKID. SaveCondition has ValuesOf turn the typed texts into
 * numbers, or refuse them, and then writes the row under its ID in one transaction.
 */
#include "backoffice/catalog/card_kinds.h"

#include "backoffice/catalog/numbering.h"
#include "backoffice/catalog/refusal.h"

namespace backoffice {
namespace {

constexpr Numbering kConditionIds{"TOTALSKID", "ID"};

/// CARD, TOV, PROZ and TOTAL.
db::Values ValuesOf(const ConditionTexts& typed) {
  using T = ConditionTexts;
  // Rounds before the range check, halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  const auto rounded = [&](QString T::*field) {
    return WholeWithin(NumberIn(typed, field).Rounded(0, Rounding::HalfEven), field);
  };
  const int kind = rounded(&T::kind);
  const int percent = rounded(&T::percent);
  const int threshold = rounded(&T::threshold);
  // A positive kind below 101 goes into the refusal as a number above the limit, 5 as 106; zero or
  // less goes back as typed.
  if (kind < kFirstCardKind) {
    throw Refusal(&T::kind, "Код Вида Дисконтной карты должен быть > 100!",
                  kind > 0 ? QString::number(kind + kFirstCardKind) : typed.kind);
  }
  return {kind, WholeWithin(NumberIn(typed, &T::category), &T::category), percent, threshold};
}

}  // namespace

db::Recordset ReadConditions(db::Connection& db) {
  return db.Query("SELECT ID,CARD,TOV,PROZ,TOTAL FROM TOTALSKID ORDER BY CARD,ID");
}

QStringList ReadCardKinds(db::Connection& db) {
  QStringList kinds;
  for (const db::Row row : db.Query("SELECT DISTINCT CARD FROM TOTALSKID ORDER BY CARD"))
    kinds << row[0].Text();
  return kinds;
}

Condition NewCondition(db::Connection& db) { return {.id = kConditionIds.Next(db)}; }

Condition ConditionOf(db::Row row) {
  return {row[0].Int(), false, {row[1].Text(), row[2].Text(), row[3].Text(), row[4].Text()}};
}

int SaveCondition(db::Connection& db, const Condition& condition, const ConditionTexts& typed) {
  return db::RetryOnDeadlock([&] {
    // Made anew on each try, because the ID is appended below, and ahead of the transaction, so
    // refused texts claim no number.
    db::Values values = ValuesOf(typed);
    db::Transaction transaction(db);
    const int id = condition.isNew ? kConditionIds.Claim(db, condition.id) : condition.id;
    values.emplace_back(id);
    // Both statements take the ID last, so one list of values serves them.
    if (db.Execute("UPDATE TOTALSKID SET CARD=?,TOV=?,PROZ=?,TOTAL=? WHERE ID=?", values) == 0)
      db.Execute("INSERT INTO TOTALSKID (CARD,TOV,PROZ,TOTAL,ID) VALUES (?,?,?,?,?)", values);
    transaction.Commit();
    return id;
  });
}

void DeleteCondition(db::Connection& db, int id) { db.Execute("DELETE FROM TOTALSKID WHERE ID=?", {id}); }

}  // namespace backoffice
