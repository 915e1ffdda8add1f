// The full waiters report. Tables and payments (KASSA.N1 to N3) are written by an outside order system.

#include <map>
#include <unordered_set>

#include "backoffice/reports/period_aggregates.h"
#include "backoffice/reports/text_reports.h"
#include "common/person_pivot.h"
#include "platform/values/text.h"

namespace backoffice {
namespace {

constexpr int kSumField = 9;
constexpr int kDiscountField = 7;

struct Order {
  QString number;
  QString table;
  int mark = 0;  ///< KASSA.N1
  Money sum;     ///< before the discount
  Money discount;
  Money cash;
  Money payment;
};

struct OrderTotals {
  void Add(const Order& order) {
    net += order.sum - order.discount;
    discounts += order.discount;
    cash += order.cash;
    payments += order.payment;
  }

  Money net;
  Money discounts;
  Money cash;
  Money payments;
};

/// A waiter's order by its terminal and number.
struct Listed {
  int waiter;
  int terminal;
  int number;
  bool operator==(const Listed&) const = default;

  struct Hash {
    size_t operator()(const Listed& key) const {
      const auto word = [](int value) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value));
      };
      return std::hash<std::uint64_t>()((word(key.terminal) << 32 | word(key.number)) * 31 +
                                        word(key.waiter));
    }
  };
};

/// By waiter, the orders that have a sold line in the period, in the order of their first such lines.
std::map<int, std::vector<Order>> ReadOrders(db::Connection& db, const Period& period) {
  const db::Recordset rows = db.Query(
      "SELECT PERS,KASSA.TER,KASSA.NUM,N3,N1,SUM1,SKID,SUM2,N2 FROM"
      // Sorting the period's lines, read from the index on (DATETIME,TER,NUM) alone, groups them far quicker
      // than looking each of the shop's receipts up in the index on (TER,NUM,DATETIME).
      " (SELECT SQL_BIG_RESULT TER,NUM,MIN(DATETIME) AS BEGUN FROM PROD WHERE " +
          common::kSoldInPeriod +
          " GROUP BY TER,NUM) SOLD STRAIGHT_JOIN KASSA ON KASSA.TER=SOLD.TER AND KASSA.NUM=SOLD.NUM"
          " WHERE SUM1<>0 AND PERS IS NOT NULL ORDER BY BEGUN,ID",
      {period.from, period.to});
  std::map<int, std::vector<Order>> orders;
  std::unordered_set<Listed, Listed::Hash> listed;  // of an order's several rows the first stands for it
  listed.reserve(static_cast<size_t>(rows.Count()));
  for (const db::Row row : rows) {
    const int waiter = row[0].Int();
    if (!listed.insert({waiter, row[1].Int(), row[2].Int()}).second) continue;
    orders[waiter].push_back({row[1].Text() + '-' + row[2].Text(), row[3].IsNull() ? "ЧЕК" : row[3].Text(),
                              row[4].Int(), row[5].Units<Money>(), row[6].Units<Money>(),
                              row[7].Units<Money>(), row[8].Hundredths<Money>()});
  }
  return orders;
}

/// What each waiter's sold lines in the period come to; a waiter without any has none.
std::map<int, common::SalesSum> SoldByWaiter(db::Connection& db, const Period& period) {
  const SoldStretch lines = SoldStretch::Of(db, period);
  std::map<int, common::SalesSum> sold;
  for (const db::Row row : db.Query("SELECT PERS," + common::SalesSum::kColumns + " FROM PROD WHERE " +
                                        lines.Condition() + " AND PERS IS NOT NULL GROUP BY PERS",
                                    lines.Values()))
    sold.emplace(row[0].Int(), common::SalesSum::Read(row, 1));
  return sold;
}

QString UnlessZero(const Decimal& amount, int width) {
  return amount == 0 ? Blanks(width) : MoneyField(amount, width);
}

QString OrderLine(const Order& order) {
  const bool byTerminal = order.payment.IsPositive() && order.cash.IsZero();
  return PadRight(order.number, 8) + PadLeft(order.table, 3) +
         PadLeft(order.mark == 0 ? QString() : QString::number(order.mark), 3) + ' ' +
         MoneyField(order.sum - order.discount, kSumField) + ' ' + UnlessZero(order.payment, kSumField) +
         (byTerminal ? '#' : ' ') + UnlessZero(order.discount, kDiscountField);
}

/// The waiter's sum and discount are those of the sold lines, the payments those of the orders.
QStringList WaiterBlock(db::Row waiter, const common::SalesSum& sold, const std::vector<Order>& orders) {
  constexpr int kNameWidth = 26;
  QStringList lines{" ", (waiter[0].Text() + ' ' + waiter[1].Text()).left(kNameWidth), Rule()};
  Money payments;
  for (const Order& order : orders) {
    lines << OrderLine(order);
    payments += order.payment;
  }
  return lines << Rule()
               << "ИТОГО:         " + MoneyField(sold.Net(), kSumField) + ' ' +
                      MoneyField(payments, kSumField) + ' ' + UnlessZero(sold.discount, kDiscountField);
}

QStringList Heading(const Period& period) {
  const auto text = [](const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd HH:mm:ss"); };
  return {"ПОЛНЫЙ ОТЧЁТ ПО ОФИЦИАНТАМ      за период:",
          "с " + text(period.from) + " по " + text(period.to.addSecs(-1)), DoubleRule(),
          "Заказ   Стол       Сумма    Оплата  Скидка", DoubleRule()};
}

QStringList Ending(const OrderTotals& totals) {
  const auto line = [](const QString& label, Money amount) {
    return PadRight(label, 24) + MoneyField(amount, 10);
  };
  QStringList lines{" ", DoubleRule(),
                    line("ИТОГО ЗАКАЗЫ:", totals.net) + UnlessZero(totals.discounts, kDiscountField + 1), " ",
                    line("ИТОГО ОПЛАТА:", totals.payments)};
  if (const Money byTerminal = totals.payments - totals.cash; byTerminal.IsPositive()) {
    lines << line("              наличными:", totals.cash)
          << line("         через терминал:", byTerminal) + '#';
  }
  const Money unpaid = totals.net - totals.payments;
  return lines << " " << (unpaid.IsPositive() ? line("НЕЗАКРЫТЫЕ ЗАКАЗЫ:", unpaid) : "Все заказы закрыты!");
}

}  // namespace

QStringList ReportOficiant(const TextReportJob& job) {
  const Period period = job.period.Whole();
  const std::map<int, common::SalesSum> sales = SoldByWaiter(job.db, period);
  job.progress(1, 2);
  std::map<int, std::vector<Order>> orders = ReadOrders(job.db, period);

  QStringList blocks;
  OrderTotals totals;
  for (const db::Row waiter : common::StaffNames(job.db, common::Staff::Waiters)) {
    const int code = waiter[0].Int();
    const auto sold = sales.find(code);
    if (sold == sales.end()) continue;
    blocks << WaiterBlock(waiter, sold->second, orders[code]);
    for (const Order& order : orders[code]) totals.Add(order);
  }
  return blocks.isEmpty() ? blocks : Heading(period) + blocks + Ending(totals);
}

}  // namespace backoffice
