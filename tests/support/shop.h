// A shop's database for one test, on the real server that ./test starts.
#pragma once

#include <QStringList>

#include <functional>

#include "common/schema.h"
#include "common/shop_settings.h"
#include "platform/db/connection.h"
#include "support/test_machine.h"

namespace support {

/// A catalog item with what most tests do not care about filled in.
struct GoodsRow {
  int code = 1;
  QString name = "Хлеб";
  QString price = "10";
  QString barcode = "0";
  QString stock = "0";
  QString wholesale = "0";
  int taxGroup = 1;
  int category = 0;
  common::ExciseKind excise = common::ExciseKind::None;
  int parts = 0;
  QString ukt = "";
  QStringList extraBarcodes;
};

class Shop {
 public:
  enum class Schema { Empty, Version0, Current };

  explicit Shop(Schema schema = Schema::Current);
  /// The shop that another process made, and will drop.
  explicit Shop(const QString& connectionString);
  ~Shop();

  const QString& ConnectionString() const { return connectionString_; }

  void AddGoods(const GoodsRow& goods);
  /// With the password in the clear, as in a database from before the hashes.
  void AddPerson(int code, const QString& name, int role, const QString& password = "1");
  void Set(common::Setting setting, const db::Value& value) { common::WriteSetting(db, setting, value); }

  /// The query's rows, each as its cells joined by "|", with NULL written out.
  QStringList Rows(const QString& sql, const db::Values& values = {});
  /// The same, joined by "; ".
  QString Value(const QString& sql, const db::Values& values = {}) { return Rows(sql, values).join("; "); }
  int Count(const QString& tableAndCondition) {
    return Value("SELECT COUNT(*) FROM " + tableAndCondition).toInt();
  }
  /// Changes whenever any row of any table does.
  QStringList Fingerprint();
  /// Has the server drop `victim`, as a network failure would.
  void Disconnect(db::Connection& victim);

  /// The test's own connection, which sees only what the programs have committed.
  db::Connection db;

 private:
  QString name_;
  QString connectionString_;
};

/// Proves "all or nothing". Runs `operation` with its first statement on `connection` failing, then its
/// second, and so on, until it gets through; after each failure the shop must be as it was and the user must
/// have been told. `operation` queues its own answers. The messages of the last run are left for the caller
/// to take.
void ExpectAllOrNothing(Shop& shop, db::Connection& connection, ScriptedPrompts& prompts,
                        const std::function<void()>& operation);

}  // namespace support
