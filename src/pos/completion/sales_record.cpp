#include "pos/completion/sales_record.h"

#include <algorithm>
#include <map>

#include "common/shop_settings.h"
#include "platform/values/dates.h"
#include "pos/core/receipt_table.h"

namespace pos {
namespace {

std::int64_t ToThousandths(const Decimal& exact) { return exact.ToScaled(3, Rounding::HalfEven); }

std::array<std::int64_t, 2> LineTaxes(const Taxes& taxes, const ReceiptLine& line) {
  const auto [first, second] = TaxSum(taxes, line, line.discountPercent);
  return {ToThousandths(first), ToThousandths(second)};
}

db::Value NullUnless(bool present, std::int64_t value) { return present ? db::Value(value) : db::Value(); }

bool IsFiscal(const Settings& settings, const Sale& sale) {
  return !sale.payment.NonFisk && settings.FiskType > 0;
}

int CardNumber(const Sale& sale) { return sale.receipt.Card() ? sale.receipt.Card()->DkRez : 0; }

void InsertSoldLines(db::Connection& db, const Settings& settings, const Sale& sale, const db::Value& now) {
  std::vector<db::Values> rows;
  for (const ReceiptLine& line : sale.receipt.lines) {
    const Decimal full = line.quantity * line.price;
    const std::int64_t discount =
        sale.receipt.SkidOn() ? ToThousandths(full.Percent(line.discountPercent)) : 0;
    const auto [tax1, tax2] = LineTaxes(settings.taxes, line);
    rows.push_back({line.code, line.name, line.quantity.Thousandths(), line.price.Thousandths(), discount,
                    ToThousandths(full - Decimal::Scaled(discount, 3)), sale.ChekTer, sale.ChekPers, now,
                    CardNumber(sale), sale.ChekNo, static_cast<int>(line.excise), 0,
                    NullUnless(IsFiscal(settings, sale) && GoesToFiscalPrinter(settings, line), 1), line.ukt,
                    NullUnless(settings.taxes.TaxOn, tax1), NullUnless(settings.taxes.TaxOn, tax2)});
  }
  db.InsertRows("PROD", "COD,NAME,KOL,PRISE,SKID,SUM2,TER,PERS,DATETIME,REZ,NUM,N1,N5,N6,UKT,N8,N9", rows);
}

QString OperationText(db::Connection& db, const Sale& sale) {
  const Receipt& receipt = sale.receipt;
  if (receipt.Card()) return "Дисконтная карта № " + QString::number(CardNumber(sale));
  if (!receipt.OptMode) return "        Чек";
  const QString client =
      receipt.KlientSel == 0
          ? ""
          : db.Query("SELECT NAME FROM KLIENT WHERE COD=?", {receipt.KlientSel}).Scalar().Text();
  return client.isEmpty() ? "Оптовый чек" : "Оптовый чек: " + client;
}

std::int64_t InsertCashRow(db::Connection& db, const Settings& settings, const Sale& sale,
                           const db::Value& now) {
  const Lines& lines = sale.receipt.lines;
  std::array<std::int64_t, 2> taxes{};
  for (const ReceiptLine& line : lines) {
    std::ranges::transform(taxes, LineTaxes(settings.taxes, line), taxes.begin(), std::plus());
  }
  const bool hasExcise =
      std::ranges::any_of(lines, [](const ReceiptLine& l) { return l.excise != ExciseKind::None; });
  const Money cash = !sale.payment.ByCard() ? sale.totals.due : sale.payment.tendered ? sale.Rest() : Money();
  return db.Insert(
      "INSERT INTO KASSA (OPER,SUM1,SKID,SUM2,PLUS,MINUS,TER,PERS,DAT,TIM,NUM,N5,N6,N8,N9)"
      " VALUES (?,?,?,?,0,0,?,?,?,?,?,?,?,?,?)",
      {OperationText(db, sale) + (sale.payment.ByCard() ? " ТЕРМИНАЛ" : ""), sale.totals.ChekSum.Exact(),
       (sale.totals.ChekSum - sale.totals.due).Exact(), cash.Exact(), sale.ChekTer, sale.ChekPers, now, now,
       sale.ChekNo, CardNumber(sale),
       NullUnless(IsFiscal(settings, sale) && (!settings.ChekSplit || hasExcise), 1),
       NullUnless(settings.taxes.TaxOn, taxes[0]), NullUnless(settings.taxes.TaxOn, taxes[1])});
}

std::int64_t ChekSumKop(const Sale& sale) { return sale.totals.ChekSum.Hundredths(Rounding::HalfEven); }

void KlientTotal(db::Connection& db, const Sale& sale) {
  db.Execute(
      "UPDATE KLIENT SET TOTAL=IFNULL(TOTAL,0)+?, SUM1=?, DATETIME=?, NUM=? WHERE COD=?",
      {ChekSumKop(sale), ChekSumKop(sale), FormatDateTime(sale.time), sale.ChekNo, sale.receipt.KlientSel});
}

/// False when there is no such card.
bool DkTotal(db::Connection& db, const Sale& sale, const AppliedCard& card) {
  return db.Execute("UPDATE DISCOUNT SET TOTAL=IFNULL(TOTAL,0)+?, LASTCASH=? WHERE BARCODE = BINARY ?",
                    {ChekSumKop(sale), FormatDateTime(sale.time), card.DkCard}) > 0;
}

BookedSale Book(db::Connection& db, const Settings& settings, const Sale& paid) {
  BookedSale booked{paid};
  Sale& sale = booked.sale;
  const Receipt& receipt = sale.receipt;
  ReceiptTable open(db, sale.ChekTer);

  db::Transaction transaction(db);
  if (open.ReadForUpdate() != receipt.lines) throw ReceiptChanged();
  sale.ChekNo = TakeReceiptNumber(db, sale.ChekTer);
  // One moment for all rows, so that a receipt never straddles two shifts.
  const db::Value now = db.Query("SELECT NOW()").Scalar().AsValue();
  if (!settings.PlimMode) InsertSoldLines(db, settings, sale, now);
  const std::int64_t cashRow = InsertCashRow(db, settings, sale, now);
  if (receipt.OptMode && receipt.KlientSel != 0) KlientTotal(db, sale);
  if (!settings.OstHide) RaiseSoldCounters(db, receipt.lines, 1);
  if (const AppliedCard* card = receipt.Card()) booked.cardMissing = !DkTotal(db, sale, *card);
  open.Clear();
  try {
    transaction.Commit();
  } catch (const db::CommitUnanswered&) {
    // The locking read waits for a commit that is still under way.
    if (db.Query("SELECT ID FROM KASSA WHERE ID=? AND TER=? AND NUM=? LOCK IN SHARE MODE",
                 {cashRow, sale.ChekTer, sale.ChekNo})
            .Empty()) {
      throw;
    }
  }
  return booked;
}

}  // namespace

BookedSale RecordSale(db::Connection& db, const Settings& settings, const Sale& sale) {
  return db::RetryOnDeadlock([&] { return Book(db, settings, sale); });
}

bool GoesToFiscalPrinter(const Settings& settings, const Article& line) {
  return line.excise != ExciseKind::NonFiscal && (!settings.ChekSplit || line.excise != ExciseKind::None);
}

int ChekNum(db::Connection& db, int terminal) {
  return db.Query("SELECT N4 FROM CONST WHERE COD=?", {terminal}).Scalar().Int();
}

int TakeReceiptNumber(db::Connection& db, int terminal) {
  const int last = db.Query("SELECT N4 FROM CONST WHERE COD=? FOR UPDATE", {terminal}).Scalar().Int();
  const int number = Narrow<int>(std::int64_t{last} + 1);
  common::WriteSetting(db, common::setting::ReceiptCounter(terminal), number);
  return number;
}

void RaiseSoldCounters(db::Connection& db, const Lines& lines, int sign) {
  std::map<int, Quantity> sold;  // in code order, so that two desks cannot deadlock
  for (const ReceiptLine& line : lines) sold[line.code] += line.quantity * sign;
  for (const auto& [code, quantity] : sold) {
    db.Execute("UPDATE TOVAR SET KOL=IFNULL(KOL,0)+? WHERE COD=?", {quantity.Thousandths(), code});
  }
}

void ObnulKol(db::Connection& db) { db.Execute("UPDATE TOVAR SET KOL=0"); }

Money DrawerSum(db::Connection& db, int terminal) {
  return db
      .Query(
          "SELECT SUM(IFNULL(PLUS,0)+IFNULL(SUM2,0)-IFNULL(MINUS,0)) FROM KASSA WHERE N4 IS NULL AND TER=?",
          {terminal})
      .Scalar()
      .Units<Money>();
}

bool AnyShiftHasRows(db::Connection& db) {
  return !db.Query("SELECT ID FROM KASSA WHERE N4 IS NULL LIMIT 1").Empty();
}

}  // namespace pos
