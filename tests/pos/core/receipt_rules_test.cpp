/*
 * Checks two tax rules against tables of cases, then compares a goods list kept up to date by
 * sweeps with one loaded afresh. The tables need no database; the list test fills a Shop with SQL
 * and changes the rows after the list was loaded. The fresh list is the measure, so no expected
 * rows are written down.
 */
#include <gtest/gtest.h>

#include "pos/core/goods_list.h"
#include "pos/core/receipt.h"
#include "support/shop.h"

namespace {

using namespace support;

TEST(ReceiptRules, AnImposedTaxAppliesToEitherDigitOfATaxGroup) {
  // Code 2 applies to group 12 through its second digit. Code 0 applies to 20 but not to 5, so a
  // single digit is not padded with a zero, and group 120 does not match code 1 at all.
  const struct {
    int code, group;
    bool applies;
  } cases[] = {{1, 1, true},    {1, 12, true}, {2, 12, true}, {3, 12, false},
               {1, 120, false}, {0, 20, true}, {0, 5, false}};
  for (const auto& c : cases)
    EXPECT_EQ(pos::TaxMatch(c.code, c.group), c.applies) << c.code << ' ' << c.group;
}

TEST(ReceiptRules, TheStampRuleNamesWholeTaxGroups) {
  // Rule 12 asks for a stamp in group 2 but not in group 12, and rule 125 in group 25 but not in
  // group 1.
  const struct {
    int rule, group;
    bool required;
  } cases[] = {{0, 0, false},   {2, 2, true},    {2, 12, false},  {12, 2, true}, {12, 12, false},
               {234, 1, false}, {125, 25, true}, {125, 1, false}, {45, 4, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(pos::IsExciseStampRequired(c.rule, {.taxGroup = c.group, .excise = pos::ExciseKind::Excise}),
              c.required)
        << c.rule << ' ' << c.group;
  }
  EXPECT_FALSE(pos::IsExciseStampRequired(2, {.taxGroup = 2, .excise = pos::ExciseKind::Cigarettes}));
}

TEST(GoodsList, SweepingCatchesUpWithEveryChangeToALargeCatalog) {
  Shop shop;
  // The codes are the even numbers up to 5000, and the nine prices 0 to 8 leave long runs of equal
  // prices to be kept in order.
  shop.db.Execute(
      "INSERT INTO TOVAR (COD,COD1,NAME,PRISE) SELECT seq*2, 1, seq*7919%2503, seq%9 FROM seq_1_to_2500");
  shop.db.Execute(
      "INSERT INTO TOVAR (COD,COD1,NAME,PRISE) SELECT COD, 2, NAME, PRISE FROM TOVAR WHERE COD%3=0");
  pos::GoodsList swept;
  swept.Sort(pos::GoodsList::Order::Price);
  swept.Load(shop.db);
  shop.db.Execute("DELETE FROM TOVAR WHERE COD%7=0");
  shop.db.Execute("UPDATE TOVAR SET PRISE=COD%5, KOL=1 WHERE COD%11=0");
  // The new codes fall before, among and after the even ones, so a sweep has to insert at both
  // ends and in the middle.
  shop.db.Execute("INSERT INTO TOVAR (COD,COD1,NAME) VALUES (1,1,'a'), (2501,1,'b'), (9999,1,'c')");

  swept.Sweep(shop.db);
  EXPECT_TRUE(swept.RowOf(9999)) << "new goods usually get the highest code, and show at once";
  // Four sweeps in all must be enough to pick up the deleted, changed and added rows.
  for (int i = 0; i < 3; ++i) swept.Sweep(shop.db);
  pos::GoodsList fresh;
  fresh.Sort(pos::GoodsList::Order::Price);
  fresh.Load(shop.db);
  ASSERT_EQ(swept.Count(), fresh.Count());
  for (int row = 0; row < fresh.Count(); ++row) ASSERT_TRUE(swept[row] == fresh[row]) << row;
}

}  // namespace
