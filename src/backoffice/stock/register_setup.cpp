#include "backoffice/stock/register_setup.h"

#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/structure.h"

namespace backoffice {

void CreateRegistr(db::Connection& db, forms::Prompts& prompts, bool enable) {
  if (enable) {
    const bool oldServer =
        prompts.Show({"Версия сервера MySQL 4.0.12 ?", forms::Icon::Question, forms::Buttons::YesNo, {}});
    // A mistaken Yes does no harm: the old syntax goes only to a server that takes it.
    common::CreateRegisterTables(db, oldServer ? db::EngineSuffix(db) : db::kEngineSuffix);
  }
  StoreRegisterChoice(db, enable);
}

void StoreRegisterChoice(db::Connection& db, bool enable) {
  db::Transaction transaction(db);
  if (enable) {
    db.Execute("UPDATE TOVAR SET N5=0 WHERE N5 IS NULL");
    db.Execute("UPDATE TOVAR SET N7=0 WHERE N7 IS NULL");
  }
  common::WriteSetting(db, common::setting::kOfficeMode, enable ? common::setting::kRegisterKept : 0);
  transaction.Commit();
}

}  // namespace backoffice
