// The catalog's stock columns, from which the cash desks show what is left: OST, the register's balance, less
// KOL, the sold counter, which holds the sales that the register does not hold yet. The desks add each sale
// to the counter, and whatever writes a balance writes the counter with it.
#pragma once

#include <QDateTime>

#include "platform/db/connection.h"
#include "platform/values/progress.h"

namespace backoffice {

/// How long a writer of the stock columns waits for another one to finish.
inline constexpr int kStockLockWaitSeconds = 60;

/// Held by each of the back office's writers of the catalog's stock columns around what it reads and writes,
/// so that two of them never both add a difference to one counter; the desks never take it. A connection lost
/// meanwhile is not made again, so the writer fails rather than goes on without it.
class CatalogStockLock {
 public:
  /// Throws, naming the holder's computer, when another program holds it for longer than `waitSeconds`.
  explicit CatalogStockLock(db::Connection& db, int waitSeconds = kStockLockWaitSeconds);

 private:
  db::NamedLock lock_;
};

/// A write of the stock columns that failed after some of its parts: each of those is right by itself, and
/// the rest is as it was. The catalog's list is to be read again, and a refresh mends the rest.
class PartlyWritten : public Error {
 public:
  explicit PartlyWritten(const ::Error& cause);
};

/// Gives all goods their balances and, as sold counters, their unreported sales; a service counts the sales
/// of the shift that runs `now`. Without a register the balances stay as they are, and all goods count the
/// sales of that shift. The caller announces the change of the catalog. The catalog is written in parts of
/// their own, each of which is right by itself: after a failure, a refresh again mends the rest.
void RefreshTovOst(db::Connection& db, const QDateTime& now, const Progress& progress = IgnoreProgress);

/// What becomes of the services' sold counters.
enum class ServiceCounters {
  Kept,
  Cleared,  ///< those of all services of the catalog become 0
};

/// A query whose rows' first column is a goods code, each as often as it likes ("SELECT COD FROM DOCUMENT
/// WHERE TYP=?"), which the server runs itself: the codes of a large document never go to the back office
/// and back.
struct CodesQuery {
  QString sql;
  db::Values values;
};

/// Gives the goods that `goods` names their balances, and those of them that are stock goods their unreported
/// sales. `rows`, when given, says which of an item's catalog rows take the balance.
void CopyBalancesToCatalog(db::Connection& db, const CodesQuery& goods, const QString& rows = {},
                           ServiceCounters services = ServiceCounters::Kept);

}  // namespace backoffice
