// What the stock register says of goods: balances and purchase prices. Only posted rows count; of rows with
// one date the one with the highest ID is the latest. Without such a row, or without a register, the answer
// is 0.
#pragma once

#include <QDateTime>

#include <span>
#include <unordered_map>

#include "platform/db/connection.h"
#include "platform/values/amounts.h"

namespace backoffice {

/// An amount for each goods code.
template <class A>
class ByCode {
 public:
  /// 0 for a code that has none.
  A operator[](int code) const {
    const auto found = amounts_.find(code);
    return found == amounts_.end() ? A() : found->second;
  }
  void Set(int code, A amount) { amounts_[code] = amount; }
  /// Takes `other`'s amounts off these.
  ByCode& operator-=(const ByCode& other) {
    for (const auto& [code, amount] : other.amounts_) amounts_[code] = amounts_[code] - amount;
    return *this;
  }

 private:
  std::unordered_map<int, A> amounts_;
};

Quantity GetOstKol(db::Connection& db, int cod);
/// Includes a document dated at that very moment.
Quantity GetOstKolDate(db::Connection& db, int cod, const QDateTime& dateDoc);
/// The unit price in the latest purchase invoice.
Money GetLastPurchasePrice(db::Connection& db, int cod);

/// The same three for all goods at once, and for some.
ByCode<Quantity> Balances(db::Connection& db);
ByCode<Quantity> Balances(db::Connection& db, std::span<const int> codes);
ByCode<Quantity> BalancesAt(db::Connection& db, const QDateTime& dateDoc);
ByCode<Money> LastPurchasePrices(db::Connection& db);
ByCode<Money> LastPurchasePrices(db::Connection& db, std::span<const int> codes);

/// An expression of a statement, with the values that it binds.
struct Expression {
  QString sql;
  db::Values values;
};
/// For a statement that writes what it reads, the two of an item whose code is `code`, an expression of the
/// statement: its latest balance, and the price of its latest purchase as GetLastPurchasePrice gives it. Each
/// is one dive into a named index. They need a register.
Expression LatestBalanceOf(db::Connection& db, const QString& code);
Expression LastPurchasePriceOf(db::Connection& db, const QString& code);

/// The price of one unit of a line, to the thousandth; 0 when the line has no quantity.
Money UnitPrice(Money sum, Quantity quantity, Rounding rounding);

}  // namespace backoffice
