// Card kinds: the conditions of TOTALSKID, each a percent for one goods category from an accumulated sum on.
#pragma once

#include <QStringList>

#include "platform/db/connection.h"

namespace backoffice {

inline constexpr int kFirstCardKind = 101;

/// What the window shows of one condition. The defaults are those of a new one.
struct ConditionTexts {
  QString kind = QString::number(kFirstCardKind);
  QString category = "0";
  QString percent = "0";
  QString threshold = "0";  ///< kopecks
};

/// A condition as it was when the user began to enter it.
struct Condition {
  int id = 0;
  bool isNew = true;
  ConditionTexts texts;
};

/// ID, CARD, TOV, PROZ and TOTAL of each condition, by kind.
db::Recordset ReadConditions(db::Connection& db);
/// The kinds that have a condition.
QStringList ReadCardKinds(db::Connection& db);

Condition NewCondition(db::Connection& db);
/// `row` comes from ReadConditions.
Condition ConditionOf(db::Row row);

/// Stores the condition and returns its ID, or throws Refusal<ConditionTexts>.
int SaveCondition(db::Connection& db, const Condition& condition, const ConditionTexts& typed);
void DeleteCondition(db::Connection& db, int id);

}  // namespace backoffice
