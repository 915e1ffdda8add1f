// The system report's figures, computed from the sold lines read once, against the grouped queries that
// the server computes them with.

#include <gmock/gmock.h>

#include "backoffice/reports/period_aggregates.h"
#include "support/shop.h"

namespace {

using namespace support;
using backoffice::PeriodFigures;
using common::SalesSum;
using testing::Contains;

// Packs the terminal and the number into one key, so that receipts of two desks with one number
// stay apart: 2 and 1 give 8589934593. If either is NULL the key is NULL, and COUNT(DISTINCT)
// passes over the line.
const QString kReceipt = "TER*4294967296+NUM";
// In millionths: quantity and price are both in thousandths, and the discount in thousandths is
// raised by 1000 to match. 2000 * 10000 - 500 * 1000 = 19500000 is 19.5. A discount of NULL counts
// as 0, but a NULL quantity or price makes the whole NULL.
const QString kNet = "KOL*PRISE-IFNULL(SKID,0)*1000";

// SQL for the index of the day a row is in. INTERVAL returns how many of the ascending bounds are
// not above its first argument, and the bounds are the starts of all days but the first: with days
// from 6:00 on 1, 2 and 3 March, 20240302060000 gives 1. One day has no bound to pass, hence the
// plain 0. A row outside the period is not noticed here; the WHERE of the queries has to keep it
// out.
QString DayOf(const QString& column, const std::vector<Period>& days) {
  QStringList bounds;
  for (size_t day = 1; day < days.size(); ++day) bounds << days[day].from.toString(u"yyyyMMddHHmmss");
  return days.size() == 1 ? "0" : QString("INTERVAL(%1+0,%2)").arg(column, bounds.join(','));
}

// Keeps the NULL that SUM gives over no values apart from a sum of 0. With 2 decimals 1157 becomes
// 11.57.
std::optional<Decimal> SumIn(db::Field field, int decimals) {
  if (field.IsNull()) return std::nullopt;
  return field.Number() * Decimal::Scaled(1, decimals);
}

/// The figures as the server gives them: each kind of figure by a grouped query over the period's rows.
std::vector<PeriodFigures> GroupedFigures(db::Connection& db, const std::vector<Period>& days) {
  std::vector<PeriodFigures> figures(days.size());
  // One stretch from the first day's start to the last one's end, so the days must follow each
  // other without a gap.
  const db::Values period{days.front().from, days.back().to};
  // Two columns: the receipts with at least one line that meets the condition, and the net sum of
  // those lines. A condition of NULL counts as false, as N4<3 does for a line without N4.
  const auto tally = [](const QString& condition) {
    return QString("COUNT(DISTINCT IF(%1,%2,NULL)),SUM(IF(%1,%3,NULL))").arg(condition, kReceipt, kNet);
  };
  // Each tally takes two columns, which the row indexes below depend on. AND binds before OR in
  // the count of discounts: it takes discounted lines with REZ 0 and lines with REZ above 0,
  // discounted or not.
  const QString lines = "SELECT " + DayOf("DATETIME", days) + ',' + tally("TRUE") + ",SUM(KOL*PRISE)," +
                        tally("N4<3") + ',' + tally("COD=0") + ',' + tally("COD=-1") + ',' +
                        tally("SKID>0 AND REZ=0") +
                        ",SUM(IF(SKID>0 AND REZ=0,SKID,NULL))"
                        ",COUNT(DISTINCT IF(SKID>0 AND REZ=0 OR REZ>0," +
                        kReceipt + ",NULL)),SUM(IF(SKID>0,SKID,NULL)),SUM(IF(SKID>0," + kNet +
                        ",NULL)) FROM PROD WHERE DATETIME>=? AND DATETIME<? GROUP BY 1";
  for (const db::Row row : db.Query(lines, period)) {
    backoffice::PeriodTotals& t = figures.at(static_cast<size_t>(row[0].Int())).totals;
    t.CntAll = row[1].Int();
    t.NetAll = SumIn(row[2], 6);
    t.GrossAll = SumIn(row[3], 6);
    t.CntOpen = row[4].Int();
    t.NetOpen = SumIn(row[5], 6);
    t.CntPercent = row[6].Int();
    t.NetPercent = SumIn(row[7], 6);
    t.CntMusic = t.CntDelivery = row[8].Int();  // both have the code -1
    t.NetMusic = t.NetDelivery = SumIn(row[9], 6);
    t.CntDiscNoCard = row[10].Int();
    t.NetDiscNoCard = SumIn(row[11], 6);
    t.DiscNoCard = SumIn(row[12], 3);
    t.CntDiscAll = row[13].Int();
    t.DiscAll = SumIn(row[14], 3);
    t.NetDiscAll = SumIn(row[15], 6);
  }
  // These go by KASSA's TIM, and N2 is in hundredths. A row with SUM2 below 0 or NULL falls into
  // neither pair.
  const QString orders = "SELECT " + DayOf("TIM", days) +
                         ",COUNT(IF(N4>2 AND SUM2>0,N2,NULL)),SUM(IF(N4>2 AND SUM2>0,N2,NULL)),"
                         "COUNT(IF(N4>2 AND SUM2=0,N2,NULL)),SUM(IF(N4>2 AND SUM2=0,N2,NULL))"
                         " FROM KASSA WHERE TIM>=? AND TIM<? GROUP BY 1";
  for (const db::Row row : db.Query(orders, period)) {
    backoffice::PeriodTotals& t = figures.at(static_cast<size_t>(row[0].Int())).totals;
    t.CntClosedCash = row[1].Int();
    t.SumClosedCash = SumIn(row[2], 2);
    t.CntClosedUnpaid = row[3].Int();
    t.SumClosedUnpaid = SumIn(row[4], 2);
  }
  // The join repeats a line for each row of DISCOUNT with its REZ, so amounts can count twice
  // while DISTINCT keeps receipts single. HAVING drops a kind under which no discount was given.
  const QString kinds = "SELECT " + DayOf("PROD.DATETIME", days) + ",PROZ,COUNT(DISTINCT " + kReceipt +
                        "),SUM(IF(SKID>0,KOL*PRISE,0)),SUM(IF(SKID>0,SKID,0)) AS GIVEN"
                        " FROM PROD JOIN DISCOUNT ON PROD.REZ=DISCOUNT.REZ WHERE PROD.REZ<>0 AND"
                        " DATETIME>=? AND DATETIME<? GROUP BY 1,PROZ HAVING GIVEN>0 ORDER BY 1,PROZ";
  for (const db::Row row : db.Query(kinds, period)) {
    figures.at(static_cast<size_t>(row[0].Int()))
        .cardKinds.push_back({row[1].Text(), row[2].Int(), SalesSum::Read(row, 3)});
  }
  const QString slices = "SELECT " + DayOf("DATETIME", days) + ",PERS,N5,N1>0," + backoffice::IsSurcharge() +
                         ',' + SalesSum::kColumns +
                         " FROM PROD WHERE DATETIME>=? AND DATETIME<? GROUP BY 1,2,3,4,5";
  for (const db::Row row : db.Query(slices, period)) {
    figures.at(static_cast<size_t>(row[0].Int()))
        .sales.Add(row[1].OptionalInt(), row[2].OptionalInt(), row[3].Int() != 0, row[4].Int() != 0,
                   SalesSum::Read(row, 5));
  }
  return figures;
}

QString Text(const std::optional<Decimal>& sum) {
  return sum ? QString::fromStdString(sum->ToChars()) : "nothing";
}
QString Text(const backoffice::SalesSlices::Sum& sum) {
  return sum ? Text(sum->gross) + " - " + Text(sum->discount) : "nothing";
}

/// Every figure of each day, one to a line, exactly.
QStringList Described(const std::vector<PeriodFigures>& figures) {
  QStringList lines;
  for (const PeriodFigures& day : figures) {
    const backoffice::PeriodTotals& t = day.totals;
    lines << "day";
    const auto tally = [&](const char* name, int count, const std::optional<Decimal>& sum) {
      lines << QString("%1 %2 %3").arg(name).arg(count).arg(Text(sum));
    };
    tally("all", t.CntAll, t.NetAll);
    tally("gross", t.CntAll, t.GrossAll);
    tally("closed with cash", t.CntClosedCash, t.SumClosedCash);
    tally("closed unpaid", t.CntClosedUnpaid, t.SumClosedUnpaid);
    tally("open", t.CntOpen, t.NetOpen);
    tally("percent", t.CntPercent, t.NetPercent);
    tally("music", t.CntMusic, t.NetMusic);
    tally("delivery", t.CntDelivery, t.NetDelivery);
    tally("discounted without card", t.CntDiscNoCard, t.NetDiscNoCard);
    tally("discount without card", t.CntDiscNoCard, t.DiscNoCard);
    tally("discount or card", t.CntDiscAll, t.DiscAll);
    tally("discounted", t.CntDiscAll, t.NetDiscAll);
    for (const auto& [kind, receipts, sum] : day.cardKinds)
      lines << QString("card kind '%1' %2 %3").arg(kind).arg(receipts).arg(Text(sum));
    const backoffice::SalesSlices& s = day.sales;
    lines << "excise " + Text(s.SumExciseLine());
    // No line of the test has 99 in N5, so it shows what an absent value gives.
    for (const int local : {0, 1, 2, 11, 99})
      lines << QString("local %1 %2").arg(local).arg(Text(s.SumLocalAllLine(local)));
  }
  return lines;
}

// The lines that a shop's rules can leave: NULLs in any column, returns, cards that several rows of DISCOUNT
// hold, a card kind of NULL, receipts of several desks with one number, and lines on either side of a day's
// bounds. IDs far apart make the stretch be read in several runs.
TEST(PeriodFigures, AreThoseOfTheGroupedQueriesWhateverTheLinesHold) {
  Shop shop;
  shop.db.Execute(
      "INSERT INTO DISCOUNT (REZ,PROZ) VALUES (1,5),(2,5),(2,5),(3,7),(3,NULL),(-4,9),(0,3),(NULL,3),(5,-2)");
  const struct {
    int id;
    QString time;
    std::optional<int> terminal, number, code;
    std::optional<std::int64_t> quantity, price, discount;
    std::optional<int> card, waiter, local, excise, order;
  } lines[] = {
      {1, "2024-03-01 05:59:59", 1, 1, 5, 1000, 10000, 0, 0, 7, 0, 0, 3},  // before the period
      {2, "2024-03-01 06:00:00", 1, 1, 5, 2000, 10000, 500, 1, 7, 1, 1, 3},
      {3, "2024-03-01 07:00:00", 1, 2, 5, std::nullopt, 500, 100, 0, 7, 0, 0, 3},
      {4, "2024-03-01 08:00:00", 2, 2, 6, 1000, std::nullopt, std::nullopt, std::nullopt, 8, 2, 1, 1},
      {5, "2024-03-01 09:00:00", 2, 1, 0, 1000, 3000, std::nullopt, 0, 8, 0, 0, 3},
      {6, "2024-03-01 10:00:00", std::nullopt, 3, -1, 1000, 1500, 0, 0, 7, 0, 0, 3},
      {7, "2024-03-01 11:00:00", 1, std::nullopt, 5, 1000, 700, 70, 0, 7, 11, 0, 1},
      {8, "2024-03-01 12:00:00", 1, 4, 5, -1000, 2500, 0, 0, 7, 1, 0, 3},  // a return
      {9, "2024-03-01 13:00:00", 3, 1, 7, 1000, 900, 10, std::nullopt, std::nullopt, std::nullopt,
       std::nullopt, std::nullopt},
      {10, "2024-03-01 14:00:00", 3, 2, 7, 3000, 1000, 300, 2, 8, 2, 1, 3},
      {11, "2024-03-01 15:00:00", 3, 3, 7, 1000, 1000, 0, 3, 8, 2, 0, 3},  // a card without a discount
      {12, "2024-03-01 16:00:00", 3, 3, std::nullopt, 1000, 400, 40, -4, 8, 0, 0, 2},
      {65536, "2024-03-01 23:59:59", 1, 5, 8, 3000000000, 3000000000, 0, 0, 7, 0, 0, 3},
      {65537, "2024-03-02 00:00:01", 1, 5, 8, 3000000000, 3000000000, -5, 0, 7, 0, 0, 3},
      {70000, "2024-03-02 05:59:59", 1, 6, 0, 1000, 200, 0, 5, 7, 0, 0, 3},
      {13, "2024-03-02 06:00:00", 1, 6, 5, 1000, 5000, 250, 3, 7, 1, 1, 3},  // the same receipt, next day
      {14, "2024-03-02 06:00:00", 2, 6, 5, 500, 5000, 0, 5, 8, 1, 0, 3},
      {150000, "2024-03-02 18:00:00", 2, 7, -1, 1000, std::nullopt, 20, 2, 8, 0, 0, 1},
      {15, "2024-03-04 06:00:00", 1, 9, 5, 1000, 1000, 0, 0, 7, 0, 0, 3},  // after it
  };
  for (const auto& l : lines) {
    shop.db.Execute(
        "INSERT INTO PROD (ID,DATETIME,TER,NUM,COD,KOL,PRISE,SKID,REZ,PERS,N5,N1,N4)"
        " VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {l.id, l.time, l.terminal, l.number, l.code, l.quantity, l.price, l.discount, l.card, l.waiter,
         l.local, l.excise, l.order});
  }
  // The edges of the order figures: rows just before and just after the period, SUM2 of 0, barely
  // above 0, below 0 and NULL, and N4 and N2 of NULL.
  shop.db.Execute(
      "INSERT INTO KASSA (ID,TIM,N4,SUM2,N2) VALUES (1,'2024-03-01 05:59:59',3,1,100),"
      " (2,'2024-03-01 06:00:00',3,10.5,1050),(9,'2024-03-01 07:00:00',3,0,500),(4,'2024-03-01 08:00:00',3,0.001,100),"
      " (5,'2024-03-01 09:00:00',3,-1,100),(6,'2024-03-01 10:00:00',NULL,5,100),(7,'2024-03-01 11:00:00',5,NULL,100),"
      " (8,'2024-03-01 12:00:00',3,5,NULL),(3,'2024-03-02 05:59:59',4,1,7),(10,'2024-03-03 06:00:00',3,0,-30),"
      " (11,'2024-03-04 06:00:00',3,1,100)");

  const struct {
    QDate first, last;
  } periods[] = {{{2024, 3, 1}, {2024, 3, 3}}, {{2024, 3, 1}, {2024, 3, 1}}, {{2024, 3, 5}, {2024, 3, 6}}};
  for (const auto& [first, last] : periods) {
    SCOPED_TRACE(first.toString(Qt::ISODate).toStdString() + " to " +
                 last.toString(Qt::ISODate).toStdString());
    std::vector<Period> days;
    for (QDate day = first; day <= last; day = day.addDays(1)) days.push_back(BusinessDay(day, 6));
    // The same stretch as a single period. Receipt 1/6 has lines in both the first and the second
    // day, so it counts once here but once in each day above; daily counts cannot be added up.
    const std::vector<Period> whole{BusinessDays(first, last, 6)};
    EXPECT_EQ(Described(PeriodFigures::ReadDays(shop.db, days)), Described(GroupedFigures(shop.db, days)));
    EXPECT_EQ(Described(PeriodFigures::ReadDays(shop.db, whole)), Described(GroupedFigures(shop.db, whole)));
  }

  // The fixture has what it is meant to have.
  const QStringList firstDay = Described(PeriodFigures::ReadDays(shop.db, {BusinessDay({2024, 3, 1}, 6)}));
  EXPECT_THAT(firstDay, Contains("gross 10 18000000000028.2"));  // beyond 64 bits before the scale
  EXPECT_THAT(firstDay, Contains("card kind '5' 2 26 - 1.1"));   // the amounts of card 2 twice
  EXPECT_THAT(firstDay, Contains("card kind '9' 1 0.4 - 0.04"));
  // 10.50 + 1.00 + 0.07, from the rows with IDs 2, 4 and 3.
  EXPECT_THAT(firstDay, Contains("closed with cash 3 11.57"));
  const QStringList secondDay = Described(PeriodFigures::ReadDays(shop.db, {BusinessDay({2024, 3, 2}, 6)}));
  EXPECT_THAT(secondDay, testing::IsSupersetOf({"card kind '' 1 5 - 0.25", "card kind '7' 1 5 - 0.25",
                                                "card kind '5' 1 0 - 0.04", "open 1 nothing"}));
}

}  // namespace
