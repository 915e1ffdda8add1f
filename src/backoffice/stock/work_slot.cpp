#include "backoffice/stock/work_slot.h"

#include "backoffice/stock/document_kinds.h"

namespace backoffice {
namespace {

// Locks are the whole server's, and their names are short.
constexpr const char* kLock = "CONCAT(MD5(DATABASE()),?)";

}  // namespace

WorkSlot::WorkSlot(db::Connection& db, DocType type) : db_(db), type_(type) {
  if (!Hold()) throw Error(KindOf(type).menuRefusal);
}

WorkSlot::~WorkSlot() {
  try {
    db_.Query(QString("SELECT RELEASE_LOCK(%1)").arg(kLock), {Name()});
  } catch (const db::Error&) {
    // The lock has gone with the connection.
  }
}

bool WorkSlot::Hold() {
  const QString sql = QString("SELECT IF(IS_USED_LOCK(%1)=CONNECTION_ID(),1,GET_LOCK(%1,0))").arg(kLock);
  return db_.Query(sql, {Name(), Name()}).Scalar().Int() == 1;
}

// Earlier versions numbered several slots of a type; the first of them is the one that stores its lines under
// the type alone, so its name keeps an older program running beside this one off these lines too.
QString WorkSlot::Name() const { return QString(" document %1 slot 0").arg(Code(type_)); }

}  // namespace backoffice
