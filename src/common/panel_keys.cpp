#include "common/panel_keys.h"

#include "common/goods_rows.h"

namespace common {

db::Recordset ReadPanelKeys(db::Connection& db, PanelLevel keys) {
  return db.Query(
      QString(
          "SELECT K.ID,RIGHT(K.ID,2),K.CODE,TOVAR.NAME,ROUND(TOVAR.PRISE/100,2),ROUND(TOVAR.N7/1000,3)"
          " FROM HOTKEYS K LEFT JOIN TOVAR ON TOVAR.COD=K.CODE AND %1 WHERE K.REZ=? AND K.LV=? ORDER BY K.ID")
          .arg(kMainGoodsRow),
      {keys.panel, keys.level});
}

db::Recordset ReadDigitKeys(db::Connection& db) {
  return db.Query("SELECT ID,CODE FROM HOTKEYS WHERE ID>=0 AND ID<? ORDER BY ID", {kDigitKeys});
}

void SetKeyCode(db::Connection& db, int keyId, int code) {
  db.Execute("UPDATE HOTKEYS SET CODE=? WHERE ID=?", {code, keyId});
}

void MoveKey(db::Connection& db, PanelLevel keys, int source, int target) {
  db::Transaction transaction(db);
  const db::Recordset moved =
      db.Query("SELECT CODE FROM HOTKEYS WHERE ID=? FOR UPDATE", {keys.KeyId(source)});
  if (moved.Empty()) return;
  SetKeyCode(db, keys.KeyId(target), moved.Scalar().Int());
  SetKeyCode(db, keys.KeyId(source), 0);
  transaction.Commit();
}

void ClearAllPanels(db::Connection& db) {
  db.Execute("UPDATE HOTKEYS SET CODE=0 WHERE ID>?", {kBeforeFirstPanelKey});
}

}  // namespace common
