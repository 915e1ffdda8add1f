/*
 * Fills a demo database with a week of sales that ends today. AddDemoSales runs one Shift per desk
 * and day; the shift puts in the change fund, sells receipt after receipt and, on past days,
 * empties the drawer. A sale flows from NextBuyer through FillBasket into PROD and TOVAR line by
 * line, then into KASSA, and last into the buyer's totals. The goods, cards, clients and each
 * desk's CONST row have to be in the database beforehand.
 */
#include "setup/demo_sales.h"

#include <QRandomGenerator>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/values/dates.h"
#include "setup/demo_goods.h"

namespace setup {
namespace {

constexpr int kDays = 7;
constexpr int kOpeningHour = 8;
constexpr int kShopClosingHour = 21;
constexpr int kChangeFund = 500;
constexpr int kClosedShift = 10;  // KASSA.N4
constexpr int kFirstCardKind = 100;

struct Desk {
  int terminal;
  int cashier;
  int receiptsADay;  // at least
};
// Each desk's reserve receipt takes the next number.
constexpr Desk kDesks[] = {{1, 2, 30}, {3, 3, 15}};

struct Buyer {
  int card = 0;
  int client = 0;
  QString clientName;
};

struct Line {
  const DemoGoods* goods;
  Quantity quantity;
  Money price;
  Money cost;
  Money discount;
};

struct CashRow {
  QString operation;
  Money total;
  Money discount;
  Money cash;
  Money deposit;
  Money withdrawal;
  int number = 0;
  int card = 0;
};

std::int64_t Kopecks(Money sum) { return sum.Hundredths(Rounding::HalfEven); }

QString SaleOperation(const Buyer& buyer) {
  if (buyer.card != 0) return QString("Дисконтная карта № %1").arg(buyer.card);
  return buyer.client != 0 ? "Оптовый чек: " + buyer.clientName : "        Чек";
}

/// One desk's day.
class Shift {
 public:
  Shift(db::Connection& db, QRandomGenerator& random, const Desk& desk, bool closed)
      : db_(db), random_(random), desk_(desk), closed_(closed) {}

  void Work(const QDateTime& from, const QDateTime& to) {
    now_ = from;
    Book({.operation = "Ввод в кассу", .deposit = Money::FromUnits(kChangeFund)});
    // A desk with 30 receipts a day gets 30 to 44, one with 15 gets 15 to 21.
    const int receipts = desk_.receiptsADay + random_.bounded(desk_.receiptsADay / 2);
    const qint64 gap = from.secsTo(to) / receipts;
    for (int i = 0; i < receipts; ++i) {
      // Receipt i falls between i and i + 1 gaps after the start, so the times never run backwards
      // or past the end, and neither do the receipt numbers against them.
      now_ = from.addSecs(i * gap + random_.bounded(gap + 1));
      Sell(NextBuyer());
    }
    now_ = to;
    // Booked last, when drawer_ holds the fund and all the cash taken; this brings it back to 0.
    if (closed_) Book({.operation = "Вывод из кассы", .withdrawal = drawer_});
  }

 private:
  bool OneIn(int cases) { return random_.bounded(cases) == 0; }
  // Needs at least one row, so there must be a card in DISCOUNT and a client in KLIENT whose code
  // is not in PERSON.
  db::Row AnyOf(const db::Recordset& rows) { return rows[random_.bounded(rows.Count())]; }

  // A fifth of the buyers show a card and one in 25 of the others is a wholesale client. No buyer
  // is both.
  Buyer NextBuyer() {
    if (OneIn(5)) return {.card = AnyOf(cards_)[0].Int()};
    if (!OneIn(25)) return {};
    const db::Row client = AnyOf(clients_);
    return {.client = client[0].Int(), .clientName = client[1].Text()};
  }

  Quantity UsualQuantity(const DemoGoods& goods) {
    // From 0.20 to 1.49 of a unit, in steps of 0.01.
    if (goods.weighed) return Quantity::FromThousandths(std::int64_t{random_.bounded(20, 150)} * 10);
    const int count = OneIn(4) ? 2 : 1;
    if (goods.portion != 0) return Quantity::FromThousandths(goods.portion) * count;
    // One or two parts: a pie in 4 parts sells by 250 thousandths, goods without parts by 1000.
    // The division drops any remainder, so parts should divide 1000.
    return Quantity::FromThousandths(1000 / std::max(goods.parts, 1)) * count;
  }

  // A PROZ below 100 is the percentage itself. From 100 on it names a kind of card, and the
  // highest TOTALSKID rate whose threshold the card's TOTAL has reached for this category applies.
  // Credit raises that TOTAL, so the rate can grow during the week.
  int CardPercent(int card, int category) {
    return db_
        .Query(
            "SELECT IF(D.PROZ<?, D.PROZ, (SELECT MAX(K.PROZ) FROM TOTALSKID K"
            " WHERE K.CARD=D.PROZ AND K.TOV=? AND K.TOTAL<=D.TOTAL)) FROM DISCOUNT D WHERE D.REZ=?",
            {kFirstCardKind, category, card})
        .Scalar()
        .Int();
  }

  /// Nothing unless the line comes to whole kopecks, so that every view of the sales shows the same totals.
  std::optional<Line> TryLine(const DemoGoods& goods, const Buyer& buyer) {
    const Money price = buyer.client != 0 ? goods.wholesale : goods.Price();
    const Quantity quantity = UsualQuantity(goods) * (buyer.client != 0 ? 5 : 1);
    const Decimal cost = quantity * price;
    const Decimal discount = cost.Percent(buyer.card != 0 ? CardPercent(buyer.card, goods.category) : 0);
    const Line line{&goods, quantity, price, RoundToKopeck(cost), RoundToKopeck(discount)};
    // Onions at 16.50 times 0.23 come to 3.795 and are refused, as is a 5% discount on 14.50,
    // which is 0.725.
    if (price.IsZero() || line.cost.Exact() != cost || line.discount.Exact() != discount) return std::nullopt;
    return line;
  }

  std::vector<Line> FillBasket(const Buyer& buyer) {
    std::vector<Line> lines;
    // One to six different goods. Refused and repeated draws are simply drawn again, so the loop
    // ends only if the catalog has enough goods that this buyer can be sold.
    for (const int wanted = random_.bounded(1, 7); std::ssize(lines) < wanted;) {
      const DemoGoods& goods = catalog_[random_.bounded(Narrow<quint32>(catalog_.size()))];
      if (std::ranges::count(lines, &goods, &Line::goods) != 0) continue;
      if (const std::optional<Line> line = TryLine(goods, buyer)) lines.push_back(*line);
    }
    return lines;
  }

  void Sell(const Buyer& buyer) {
    // Raised before it is read, so CONST keeps the last number used and a receipt's number is not
    // 0, which Book takes as the mark of a row that is no sale.
    db_.Execute("UPDATE CONST SET N4=N4+1 WHERE COD=?", {desk_.terminal});
    CashRow receipt{.operation = SaleOperation(buyer),
                    .number = db_.Query("SELECT N4 FROM CONST WHERE COD=?", {desk_.terminal}).Scalar().Int(),
                    .card = buyer.card};
    for (const Line& line : FillBasket(buyer)) {
      Book(line, receipt);
      receipt.total += line.cost;
      receipt.discount += line.discount;
    }
    if (OneIn(3)) {
      receipt.operation += " ТЕРМИНАЛ";
    } else {
      // Only cash reaches the drawer; a terminal receipt keeps its total but leaves cash at 0.
      receipt.cash = receipt.total - receipt.discount;
    }
    Book(receipt);
    Credit(buyer, receipt);
  }

  void Book(const Line& line, const CashRow& receipt) {
    const DemoGoods& goods = *line.goods;
    // Units differ by table: a sum of 15.00 is 15000 in PROD, the decimal itself in KASSA and 1500
    // in the totals that Credit writes.
    db_.Execute(
        "INSERT INTO PROD (COD,NAME,KOL,PRISE,SKID,SUM2,TER,PERS,DATETIME,REZ,NUM,N1,N5,UKT)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,0,?)",
        {goods.code, goods.name, line.quantity.Thousandths(), line.price.Thousandths(),
         line.discount.Thousandths(), (line.cost - line.discount).Thousandths(), desk_.terminal,
         desk_.cashier, now_, receipt.card, receipt.number, static_cast<int>(goods.excise), goods.ukt});
    db_.Execute("UPDATE TOVAR SET KOL=KOL+? WHERE COD=?", {line.quantity.Thousandths(), goods.code});
  }

  void Book(const CashRow& row) {
    db_.Execute(
        "INSERT INTO KASSA (OPER,SUM1,SKID,SUM2,PLUS,MINUS,TER,PERS,DAT,TIM,NUM,N4,N5)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {row.operation, row.total.Exact(), row.discount.Exact(), row.cash.Exact(), row.deposit.Exact(),
         row.withdrawal.Exact(), desk_.terminal, desk_.cashier, now_, now_, row.number,
         closed_ ? db::Value(kClosedShift) : db::Value(),
         row.number != 0 ? db::Value(row.card) : db::Value()});
    drawer_ += row.cash + row.deposit - row.withdrawal;
  }

  void Credit(const Buyer& buyer, const CashRow& receipt) {
    const std::int64_t total = Kopecks(receipt.total);
    if (buyer.card != 0) {
      db_.Execute("UPDATE DISCOUNT SET TOTAL=TOTAL+?, LASTCASH=? WHERE REZ=?",
                  {total, FormatDateTime(now_), buyer.card});
    }
    if (buyer.client != 0) {
      db_.Execute("UPDATE KLIENT SET TOTAL=TOTAL+?, SUM1=?, DATETIME=?, NUM=? WHERE COD=?",
                  {total, total, FormatDateTime(now_), receipt.number, buyer.client});
    }
  }

  db::Connection& db_;
  // Shared by all shifts: a generator of its own, with the same default seed, would make each
  // shift repeat the same draws.
  QRandomGenerator& random_;
  Desk desk_;
  bool closed_;
  std::vector<DemoGoods> catalog_ = DemoCatalog();
  // Initialized through db_, which therefore has to be declared above.
  db::Recordset cards_ = db_.Query("SELECT REZ FROM DISCOUNT ORDER BY REZ");
  db::Recordset clients_ =
      db_.Query("SELECT COD,NAME FROM KLIENT WHERE COD NOT IN (SELECT COD FROM PERSON) ORDER BY COD");
  QDateTime now_;
  Money drawer_;
};

}  // namespace

QDate FirstDemoDay(const QDateTime& now) { return now.date().addDays(1 - kDays); }

void AddDemoSales(db::Connection& db, const QDateTime& now) {
  QRandomGenerator random;  // its default seed gives every demo the same week
  for (QDate day = FirstDemoDay(now); day <= now.date(); day = day.addDays(1)) {
    const QDateTime to = std::min(QDateTime(day, QTime(kShopClosingHour, 0)), now);
    // A demo made early in the morning has today's sales too.
    const QDateTime from =
        to.time().hour() > kOpeningHour ? QDateTime(day, QTime(kOpeningHour, 0)) : day.startOfDay();
    // Today's shift stays open: no withdrawal, and NULL in KASSA.N4.
    for (const Desk& desk : kDesks) Shift(db, random, desk, day < now.date()).Work(from, to);
  }
}

}  // namespace setup
