/*
 * Looks a scanned card up and puts its percents on the receipt's lines. ApplyDiscountCard chooses
 * between one percent for all lines and a percent per goods category, and PutDiscount writes
 * either to the table and then to the desk. A card without a percent goes on to OfferBonusVoucher,
 * which may come back to PutDiscount with percents of its own.
 */
#include "pos/receipt/discount_cards.h"

#include <algorithm>
#include <map>

#include "pos/receipt/bonus_voucher.h"
#include "pos/receipt/open_receipt.h"

namespace pos {
namespace {

constexpr int kWholePrice = 100;

struct Card {
  AppliedCard applied;
  // A percent below Discount::kFirstCardKind, from there on the kind that TOTALSKID is searched
  // by.
  int PROZ = 0;
};

std::optional<Card> FindCard(db::Connection& db, const QString& barcode) {
  const db::Recordset rows = db.Query(
      "SELECT IFNULL(TOTAL,0),IFNULL(PROZ,0),IFNULL(REZ,0) FROM DISCOUNT WHERE BARCODE = BINARY ? LIMIT 1",
      {barcode});
  if (rows.Empty()) return std::nullopt;
  return Card{{.DkCard = barcode, .DkRez = rows[0][2].Int(), .accumulated = rows[0][0].Hundredths<Money>()},
              rows[0][1].Int()};
}

/// The best percent that the card's kind gives each goods category at the card's sum, which is the one
/// before this receipt.
std::map<int, int> CategoryPercents(db::Connection& db, const Card& card) {
  // Of all thresholds that the sum has reached the highest percent counts, not the highest
  // threshold: 7 from 0 and 5 from 1000 give 7.
  std::map<int, int> percents;
  for (const db::Row row :
       db.Query("SELECT TOV,MAX(PROZ) FROM TOTALSKID WHERE CARD=? AND IFNULL(TOTAL,0)<=? GROUP BY TOV",
                {card.PROZ, card.applied.accumulated.Hundredths(Rounding::HalfEven)})) {
    percents[row[0].Int()] = std::clamp(row[1].Int(), 0, kWholePrice);
  }
  return percents;
}

}  // namespace

// Does not go through ChangeReceipt, which would settle the automatic discount and could replace
// this one. The desk's receipt changes only after the commit, so a failed write leaves it as it
// was.
void PutDiscount(Till& till, const Discount& discount,
                 const std::function<int(const ReceiptLine&)>& percentOf) {
  Desk& desk = till.desk;
  ReceiptTable table = desk.OpenReceiptTable();
  db::Transaction transaction(desk.db);
  std::map<int, int> percents;  // a code's lines share one percent, that of its first
  for (const ReceiptLine& line : table.ReadForUpdate()) percents.try_emplace(line.code, percentOf(line));
  for (const auto& [code, percent] : percents) table.SetDiscount(percent, code);
  Lines lines = table.Read();
  transaction.Commit();

  desk.receipt.lines = std::move(lines);
  desk.receipt.discount = discount;
  till.view.ShowReceipt();
}

void ApplyDiscountCard(Till& till, const QString& barcode) {
  Desk& desk = till.desk;
  till.view.BeginEntry();
  if (!RequireLines(desk)) return till.view.FocusGoods();
  const std::optional<Card> card = FindCard(desk.db, barcode);
  if (!card) {
    desk.Warn("ДИСКОНТНАЯ КАРТА НЕ ЗАРЕГИСТРИРОВАНА!");
    return till.view.FocusGoods();
  }

  const int proz = std::max(card->PROZ, 0);
  const Discount discount{proz, card->applied};
  if (card->PROZ >= Discount::kFirstCardKind) {
    const std::map<int, int> percents = CategoryPercents(desk.db, *card);
    PutDiscount(till, discount, [&](const ReceiptLine& line) {
      const auto found = percents.find(line.category);
      return found == percents.end() ? 0 : found->second;
    });
  } else {
    PutDiscount(till, discount, [&](const ReceiptLine&) { return proz; });
  }
  till.view.FocusGoods();
  // Has to follow PutDiscount, since the offer reads the card from the desk's receipt. A negative
  // PROZ counts as 0 and gets here too.
  if (proz == 0) OfferBonusVoucher(till);
}

}  // namespace pos
