/*
 * Writes a paid sale to the database: the sold lines, stamps, client and card totals, stock
 * counters and the cash row. RecordSale hands BookOpenReceipt a callback that does these steps
 * once the receipt has its number, and the CashRow it returns completes the booking.
 * GoesToFiscalPrinter decides for single lines and IsFiscal for the whole sale; a line is marked
 * fiscal only if both agree. The remaining functions serve the counters and the cash rows whose N4
 * is still null.
 */
#include "pos/completion/sales_record.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "platform/db/batches.h"
#include "platform/db/sql.h"
#include "platform/values/dates.h"
#include "pos/core/excise_stamps.h"
#include "pos/fiscal/fiscal_printer.h"
#include "pos/receipt/bonus_voucher.h"

namespace pos {
namespace {

bool IsFiscal(const Settings& settings, const Sale& sale) {
  return !sale.payment.NonFisk && settings.FiskType > 0;
}

int CardNumber(const Sale& sale) { return sale.receipt.Card() ? sale.receipt.Card()->DkRez : 0; }

// A card outranks wholesale: a wholesale receipt with a card gets the card text.
QString OperationText(db::Connection& db, const Sale& sale) {
  const Receipt& receipt = sale.receipt;
  if (receipt.Card()) return "Дисконтная карта № " + QString::number(CardNumber(sale));
  if (!receipt.OptMode) return "        Чек";
  if (receipt.KlientSel == 0) return "Оптовый чек";
  // A client without a name, or one deleted meanwhile, still leaves a row the journals know as wholesale.
  const db::Recordset client = db.Query("SELECT NAME FROM KLIENT WHERE COD=?", {receipt.KlientSel});
  if (client.Scalar().IsNull()) return "Оптовый чек";
  return "Оптовый чек: " + client.Scalar().Text();
}

// The sum is the amount before the discount. A cash sale of 100 with 95 due gives sum 100,
// discount 5 and cash 95. For a card payment, cash is the sale's Rest() if an amount was tendered
// and zero if not.
CashRow CashRowOf(db::Connection& db, const Settings& settings, const Sale& sale) {
  const Lines& lines = sale.receipt.lines;
  const bool hasExcise =
      std::ranges::any_of(lines, [](const ReceiptLine& l) { return l.excise != ExciseKind::None; });
  return {.operation = OperationText(db, sale) + (sale.payment.ByCard() ? " ТЕРМИНАЛ" : ""),
          .sum = sale.totals.ChekSum,
          .discount = sale.totals.ChekSum - sale.totals.due,
          .cash = !sale.payment.ByCard()  ? sale.totals.due
                  : sale.payment.tendered ? sale.Rest()
                                          : Money(),
          .card = CardNumber(sale),
          .fiscal = IsFiscal(settings, sale) && (!settings.ChekSplit || hasExcise),
          .taxes = BookedTaxes(settings.taxes, lines)};
}

std::int64_t ChekSumKop(const Sale& sale) { return sale.totals.ChekSum.Hundredths(Rounding::HalfEven); }

void KlientTotal(db::Connection& db, const Sale& sale) {
  // TOTAL grows with each sale, while SUM1, DATETIME and NUM keep only the latest one.
  db.Execute(
      "UPDATE KLIENT SET TOTAL=IFNULL(TOTAL,0)+?, SUM1=?, DATETIME=?, NUM=? WHERE COD=?",
      {ChekSumKop(sale), ChekSumKop(sale), FormatDateTime(sale.time), sale.ChekNo, sale.receipt.KlientSel});
}

/// False when there is no such card.
bool DkTotal(db::Connection& db, const Sale& sale, const AppliedCard& card) {
  // BINARY compares the barcode byte by byte, so letter case counts.
  return db.Execute("UPDATE DISCOUNT SET TOTAL=IFNULL(TOTAL,0)+?, LASTCASH=? WHERE BARCODE = BINARY ?",
                    {ChekSumKop(sale), FormatDateTime(sale.time), card.DkCard}) > 0;
}

/// The stamps that the sale's fiscal receipt carries go into the record of sold stamps with the sale, so that
/// the duplicate check knows of each stamp exactly when the sale is booked.
void RecordSoldStamps(db::Connection& db, const Settings& settings, const Booking& booking,
                      const Sale& sale) {
  if (!IsFiscal(settings, sale) || !PrintsExciseStamps(settings.FiskType)) return;
  Lines stamped;
  // Picks just the lines that go to the fiscal printer and have a stamp to print there.
  std::ranges::copy_if(sale.receipt.lines, std::back_inserter(stamped), [&](const ReceiptLine& line) {
    return GoesToFiscalPrinter(settings, line) && !StampToPrint(settings.AkzRule, line).isEmpty();
  });
  AkzMarkAdd(db, booking.terminal, booking.moment, stamped);
}

}  // namespace

BookedSale RecordSale(db::Connection& db, const Settings& settings, const Sale& paid,
                      const QString& seenDigest) {
  // The sale is a reference into the result, so the number set in the callback reaches the caller
  // while the argument stays untouched.
  BookedSale booked{paid};
  Sale& sale = booked.sale;
  const Receipt& receipt = sale.receipt;
  BookOpenReceipt(db, sale.ChekTer, sale.ChekPers, receipt.lines, seenDigest, [&](const Booking& booking) {
    // Must come first: the client's row and the bonus voucher below both store this number.
    sale.ChekNo = booking.number;
    InsertSoldLines(db, settings, booking, receipt, [&](const Article& line) {
      return IsFiscal(settings, sale) && GoesToFiscalPrinter(settings, line);
    });
    RecordSoldStamps(db, settings, booking, sale);
    if (receipt.OptMode && receipt.KlientSel != 0) KlientTotal(db, sale);
    if (!settings.OstHide) RaiseSoldCounters(db, receipt.lines, 1);
    if (const AppliedCard* card = receipt.Card()) {
      if (card->VaucherId > 0) {
        CloseBonusVoucher(db, card->VaucherId, sale.totals.ChekSum, sale.totals.ChekSum - sale.totals.due,
                          sale.ChekTer, sale.ChekNo);
      }
      // A card that is not found does not stop the booking; the caller learns of it from this
      // flag.
      booked.cardMissing = !DkTotal(db, sale, *card);
    }
    return CashRowOf(db, settings, sale);
  });
  return booked;
}

// NonFiscal goods never qualify. Goods without excise do so only while receipts are not split.
bool GoesToFiscalPrinter(const Settings& settings, const Article& line) {
  return line.excise != ExciseKind::NonFiscal && (!settings.ChekSplit || line.excise != ExciseKind::None);
}

int ChekNum(db::Connection& db, int terminal) {
  return db.Query("SELECT N4 FROM CONST WHERE COD=?", {terminal}).Scalar().Int();
}

void RaiseSoldCounters(db::Connection& db, const Lines& lines, int sign) {
  std::map<int, Quantity> sold;  // in code order, so that two desks cannot deadlock
  // Lines with the same code are merged: quantities 2 and 3 with sign -1 become a single change of
  // -5.
  for (const ReceiptLine& line : lines) sold[line.code] += line.quantity * sign;
  // The batches are spans, which need contiguous storage that a map does not have.
  const std::vector<std::pair<int, Quantity>> codes(sold.begin(), sold.end());
  // One statement for many goods: the server locks their rows in the order of the key. Most goods add the
  // same quantity, which the CASE leaves to its ELSE: the server compares each row with every WHEN before it.
  db::InBatches(codes, [&](std::span<const std::pair<int, Quantity>> batch) {
    std::map<Quantity, int> goods;  // that add each quantity
    for (const auto& [code, quantity] : batch) ++goods[quantity];
    // On a tie the smallest quantity wins, as the map is in ascending order. The batch must not be
    // empty, or there would be no element to read.
    const Quantity usual = std::ranges::max_element(goods, {}, &decltype(goods)::value_type::second)->first;
    db::Values values;
    for (const auto& [code, quantity] : batch) {
      if (quantity != usual) values.insert(values.end(), {code, quantity.Thousandths()});
    }
    // Counts the pairs, so it has to come before the ELSE value and the codes are added. The
    // values must follow the placeholders: pairs, usual quantity, codes. For codes 3, 5 and 9 with
    // quantities 1, 1 and 2 they are 9, 2000, 1000, 3, 5, 9.
    const QString others = QString(" WHEN ? THEN ?").repeated(std::ssize(values) / 2);
    values.push_back(usual.Thousandths());
    for (const auto& [code, quantity] : batch) values.push_back(code);
    db.Execute("UPDATE TOVAR SET KOL=IFNULL(KOL,0)+" +
                   (others.isEmpty() ? "?" : "CASE COD" + others + " ELSE ? END") + " WHERE COD IN " +
                   db::Placeholders(batch.size()),
               values);
  });
}

// Has no WHERE, so it clears the counter of every article, whichever terminal sold it.
void ObnulKol(db::Connection& db) { db.Execute("UPDATE TOVAR SET KOL=0"); }

// Each column has its own IFNULL because one null would make the row's whole expression null, and
// SUM would skip the row. PLUS 100, SUM2 null and MINUS 30 count as 70.
Money DrawerSum(db::Connection& db, int terminal) {
  return db
      .Query(
          "SELECT SUM(IFNULL(PLUS,0)+IFNULL(SUM2,0)-IFNULL(MINUS,0)) FROM KASSA WHERE N4 IS NULL AND TER=?",
          {terminal})
      .Scalar()
      .Units<Money>();
}

// Unlike DrawerSum, this looks at the rows of all terminals.
bool AnyShiftHasRows(db::Connection& db) {
  return !db.Query("SELECT ID FROM KASSA WHERE N4 IS NULL LIMIT 1").Empty();
}

}  // namespace pos
