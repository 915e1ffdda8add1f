/*
 * Posts goods documents into a stock register and checks the balances and next-document links its
 * rows then hold. Post and RunDocument hand back the later documents that may now be out of date,
 * and RerunNextDocuments brings them up to date; a test that drops the returned value thereby
 * declines the re-post. Tests with hand-worked figures come first, then a random history is
 * compared with Model, which recomputes the same rows from its own list of documents. Quantities
 * go in as units and are stored as thousandths, so 10 reads 10000.
 */
#include "backoffice/stock/posting.h"

#include <map>
#include <random>
#include <ranges>
#include <set>

#include "backoffice/stock/balances.h"
#include "backoffice/stock/stock_fixture.h"

namespace backoffice {
namespace {

class Posting : public StockTest {
 protected:
  QString Chain() { return shop.Value("SELECT DOC,OSTKOL,DOCNEXT,DATENEXT FROM REGISTR ORDER BY DATEDOC"); }

  support::ScriptedPrompts prompts{"ZENTOR"};
};

TEST_F(Posting, LeavesLaterBalancesStaleUntilTheyAreReposted) {
  Post(DocType::PurchaseInvoice, "01.03.2024 9:00", {Line(kBread, "10")});
  const int sale = Post(DocType::SalesInvoice, "03.03.2024 9:00", {Line(kBread, "3")});
  GoodsDocument writeOff(shop.db, DocType::WriteOff);
  writeOff.Add(Line(kBread, "1"));
  writeOff.Save({At("02.03.2024 9:00")}, At("02.03.2024 9:00"));
  const LaterDocuments stale = writeOff.Post();
  EXPECT_EQ(stale.numbers, std::vector{sale});
  // Document 3 is right at once, 10 - 1 = 9, and the purchase links to it. The sale still shows 10
  // - 3 = 7, and nothing leads to it until the re-post.
  EXPECT_EQ(Chain(), "1|10000|3|2024-03-02 09:00:00; 3|9000|NULL|NULL; 2|7000|NULL|NULL");

  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { RerunNextDocuments(shop.db, stale); });
  EXPECT_EQ(Chain(), "1|10000|3|2024-03-02 09:00:00; 3|9000|2|2024-03-03 09:00:00; 2|6000|NULL|NULL");

  LaterDocuments later;
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { later = RunDocument(shop.db, 3, false); });
  EXPECT_EQ(later.numbers, std::vector{sale});
  EXPECT_EQ(shop.Value("SELECT DOCNEXT FROM REGISTR WHERE DOC=1"), "NULL");
  // A withdrawn document keeps its row and quantity; its balance and RUN go back to 0.
  EXPECT_EQ(RegisterRows(3), "1|-1000|-1000|0|0");
}

TEST_F(Posting, AnAcceptedRepostLinksEveryRowOfItsGoodsToTheNextOne) {
  Post(DocType::PurchaseInvoice, "01.03.2024 9:00", {Line(kBread, "10")});
  const int second = Post(DocType::WriteOff, "02.03.2024 9:00", {Line(kBread, "1")});
  Post(DocType::WriteOff, "05.03.2024 9:00", {Line(kBread, "1")});
  // Each of these declines the re-post of the later ones.
  RunDocument(shop.db, second, false);
  Post(DocType::WriteOff, "03.03.2024 9:00", {Line(kBread, "1")});
  RunDocument(shop.db, second, true);

  GoodsDocument writeOff(shop.db, DocType::WriteOff);
  writeOff.Add(Line(kBread, "1"));
  writeOff.Save({At("04.03.2024 9:00")}, At("04.03.2024 9:00"));
  // This re-post starts from document 5, on the 4th, yet the links expected below cover earlier
  // dates too, such as 2 to 4 on the 3rd.
  RerunNextDocuments(shop.db, writeOff.Post());
  EXPECT_EQ(shop.Value("SELECT DOC,DOCNEXT,DAY(DATENEXT) FROM REGISTR ORDER BY DATEDOC"),
            "1|2|2; 2|4|3; 4|5|4; 5|3|5; 3|NULL|NULL");
  EXPECT_EQ(GetOstKol(shop.db, kBread), support::Units("6"));
}

TEST_F(Posting, LeavesTheJournalRowOfADocumentWithoutRegisterRows) {
  Post(DocType::PurchaseInvoice, "05.03.2024 9:00", {Line(kBread, "10")});
  GoodsDocument empty(shop.db, DocType::WriteOff);
  empty.Add(Line(kBread, "0"));
  empty.Save({At("01.03.2024")}, At("01.03.2024"));
  EXPECT_EQ(empty.Post().numbers, std::vector{1});  // the later documents are still offered for re-posting
  EXPECT_EQ(shop.Value("SELECT ID,RUN FROM JOURNAL ORDER BY ID"), "1|OK; 2|NULL");
  EXPECT_FALSE(empty.Entry().DocRun);  // nor is it shown as posted
  EXPECT_EQ(RunDocument(shop.db, 2, false).numbers, std::vector{1});
  EXPECT_EQ(shop.Value("SELECT ID,RUN FROM JOURNAL ORDER BY ID"), "1|OK; 2|NULL");
}

TEST_F(Posting, SavesAndPostsWhollyOrNotAtAll) {
  Post(DocType::PurchaseInvoice, "01.03.2024 9:00", {Line(kBread, "10")});
  GoodsDocument invoice(shop.db, DocType::SalesInvoice);
  for (const int code : {kBread, kDelivery, kCheese}) invoice.Add(Line(code, "2"));

  for (const QString date : {"02.03.2024", "03.03.2024"}) {  // as a new document, and as a saved one
    support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { invoice.Save({At(date)}, At(date)); });
  }
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { invoice.Post(); });

  // A single row for ID>1 shows that the second save changed the saved document in place and did
  // not add another.
  EXPECT_EQ(shop.Value("SELECT RUN,DATEDOC FROM JOURNAL WHERE ID>1"), "OK|2024-03-03 00:00:00");
  // Rows by ID follow the order of the lines. Bread goes from 10 to 8; the service gets a row but
  // no balance, with RUN 0; cheese had no stock and goes to -2, since posting does not refuse a
  // negative balance.
  EXPECT_EQ(RegisterRows(invoice.Entry().DocNum),
            "1|-2000|-2000|8000|1; 3|-2000|-2000|0|0; 2|-2000|-2000|-2000|1");
}

TEST_F(Posting, RefusesABalanceThatDoesNotFit) {
  // One transfer makes 2,000,000,000 thousandths and two make 4,000,000,000, past the signed
  // 32-bit limit of 2,147,483,647. The price of 0 keeps the sums out of it, so the quantity alone
  // overflows.
  Post(DocType::TransferIn, "01.03.2024", {Line(kBread, "2000000", "0")});
  EXPECT_THROW(Post(DocType::TransferIn, "02.03.2024", {Line(kBread, "2000000", "0")}), OutOfRange);
  EXPECT_EQ(shop.Value("SELECT RUN FROM JOURNAL ORDER BY ID"), "OK; NULL");
}

/// What the register must hold, worked out the slow and obvious way.
class Model {
 public:
  struct Doc {
    int day;
    int savedAs;  // orders the documents of one day
    bool posted;
    // Outgoing goods are negative: a sale of 3 is held as -3. An item may have several lines in
    // one document, and a multimap keeps equal codes in the order they were added, which matches
    // the register's order by ID.
    std::multimap<int, int> lines;  // code and signed units
  };
  std::map<int, Doc> docs;

  /// The item's rows: document, balance and link; with `linksAlone`, the document and link of its posted
  /// rows.
  QStringList Rows(int code, bool linksAlone = false) const {
    QStringList rows;
    for (const auto& [number, doc] : docs) {
      if (linksAlone && !doc.posted) continue;
      const auto [first, end] = doc.lines.equal_range(code);
      for (auto line = first; line != end; ++line) {
        // The link belongs to the item's last row in a posted document; its earlier rows there,
        // and the rows of unposted documents, have none.
        const QString next = doc.posted && std::next(line) == end ? Next(code, doc) : "NULL|NULL";
        rows << (linksAlone ? QString("%1|%2").arg(number).arg(next)
                            : QString("%1|%2|%3")
                                  .arg(number)
                                  .arg(doc.posted ? Balance(code, doc.day) * 1000 : 0)
                                  .arg(next));
      }
    }
    return rows;
  }

  /// Whether a posted document from `day` on moves the item.
  bool Moves(int code, int day) const {
    return std::ranges::any_of(docs, [&](const auto& entry) {
      const Doc& doc = entry.second;
      return doc.posted && doc.day >= day && doc.lines.contains(code);
    });
  }

  // A balance is that of the whole day, whatever the order of documents within it. With +5 and -2
  // both on day 4 and nothing before, both rows show 3.
  int Balance(int code, int day) const {
    int balance = 0;
    for (const auto& [number, doc] : docs) {
      for (const auto& line : doc.lines)
        balance += doc.posted && doc.day <= day && line.first == code ? line.second : 0;
    }
    return balance;
  }

 private:
  // Links, unlike balances, follow the order within a day. The key is the day, then savedAs, and
  // upper_bound takes the first key strictly greater, which passes over the document itself: after
  // (4, 10), the choice between (4, 12) and (5, 1) is (4, 12).
  QString Next(int code, const Doc& after) const {
    std::map<std::pair<int, int>, int> moving;
    for (const auto& [number, doc] : docs) {
      if (doc.posted && doc.lines.contains(code)) moving[{doc.day, doc.savedAs}] = number;
    }
    const auto next = moving.upper_bound({after.day, after.savedAs});
    return next == moving.end() ? "NULL|NULL" : QString("%1|%2").arg(next->second).arg(next->first.first);
  }
};

TEST_F(Posting, ARepostMendsWhatADeclinedOneLeftStale) {
  const int purchase =
      Post(DocType::PurchaseInvoice, "01.03.2024 9:00", {Line(kBread, "10"), Line(kCheese, "5")});
  const int sale = Post(DocType::SalesInvoice, "05.03.2024 9:00", {Line(kBread, "3"), Line(kCheese, "1")});
  Post(DocType::WriteOff, "03.03.2024 9:00", {Line(kBread, "1")});  // and the re-post is declined
  EXPECT_EQ(RegisterRows(sale), "1|-3000|-3000|7000|1; 2|-1000|-1000|4000|1");

  GoodsDocument writeOff(shop.db, DocType::WriteOff);
  writeOff.Add(Line(kCheese, "1"));
  writeOff.Save({At("02.03.2024 9:00")}, At("02.03.2024 9:00"));
  const LaterDocuments later = writeOff.Post();
  // Later documents are chosen by date, not by shared goods: document 3 moves no cheese, yet it is
  // listed along with the sale.
  EXPECT_EQ(later.size(), 2);
  support::ExpectAllOrNothing(shop, shop.db, prompts, [&] { RerunNextDocuments(shop.db, later); });

  // The re-post was offered for a cheese document but mends the bread as well: 10 - 1 - 3 = 6, and
  // cheese is 5 - 1 - 1 = 3.
  EXPECT_EQ(RegisterRows(sale), "1|-3000|-3000|6000|1; 2|-1000|-1000|3000|1");
  EXPECT_EQ(shop.Value("SELECT COD,DOCNEXT FROM REGISTR WHERE DOC=? ORDER BY COD", {purchase}), "1|3; 2|4");
  EXPECT_EQ(shop.Value("SELECT DOC,COD,DOCNEXT FROM REGISTR WHERE DOC>2 ORDER BY DOC"), "3|1|2; 4|2|2");
}

TEST_F(Posting, AgreesWithAModelThroughARandomHistory) {
  constexpr int kDays = 9;  // few, so that many documents share their date
  constexpr int kGoods[] = {kBread, kCheese, 4, 5};
  constexpr std::pair<DocType, int> kTypes[] = {{DocType::PurchaseInvoice, 1},
                                                {DocType::SalesInvoice, -1},
                                                {DocType::WriteOff, -1},
                                                {DocType::TransferIn, 1},
                                                {DocType::TransferOut, -1}};
  for (const int code : {4, 5}) shop.AddGoods({.code = code});
  // The fixed seed, with plain remainders in place of a library distribution, repeats the same
  // history in each run, so a failing step can be reached again.
  std::mt19937 random(20240305);
  const auto pick = [&](size_t count) { return static_cast<int>(random() % count); };
  Model model;
  // For each item, the first day from which a declined re-post may have left its balances stale, until one
  // from then or before is accepted. Its links may be stale until any accepted re-post moves it, from which
  // on its posted rows are linked right again, even while balances before the re-post's date stay stale.
  std::map<int, int> staleFrom;
  std::set<int> staleLinks;
  // Call this once the model holds the document's new state, because Moves reads it.
  const auto offer = [&](const LaterDocuments& later, const Model::Doc& doc) {
    if (later.empty()) return;
    if (pick(5) == 0) {
      for (const int code : std::views::keys(doc.lines)) {
        // try_emplace keeps an existing day and the next line can only move it back: stale from
        // day 5, then declined from day 3, gives 3.
        const auto from = staleFrom.try_emplace(code, doc.day).first;
        from->second = std::min(from->second, doc.day);
        staleLinks.insert(code);
      }
      return;
    }
    RerunNextDocuments(shop.db, later);
    for (const int code : kGoods) {
      if (!model.Moves(code, doc.day)) continue;
      staleLinks.erase(code);
      // If balances are stale from day 3, a re-post from day 5 leaves days 3 and 4 wrong, so the
      // mark stays; one from day 3 or before clears it.
      if (staleFrom.contains(code) && doc.day <= staleFrom[code]) staleFrom.erase(code);
    }
  };
  int checked = 0;
  int linksAmidStaleBalances = 0;

  for (int step = 0; step < 300; ++step) {
    const bool fresh = model.docs.empty() || pick(4) == 0;
    const int number = fresh ? kNewDocument : std::next(model.docs.begin(), pick(model.docs.size()))->first;
    Model::Doc doc = fresh ? Model::Doc{} : model.docs[number];
    if (doc.posted || (!fresh && pick(3) == 0)) {
      const LaterDocuments later = RunDocument(shop.db, number, !doc.posted);
      model.docs[number].posted = !doc.posted;
      offer(later, model.docs[number]);
    } else if (!fresh && pick(4) == 0) {
      DeleteDocument(shop.db, number);
      model.docs.erase(number);
    } else {
      const JournalEntry entry = FindDocument(shop.db, number).value_or(JournalEntry());
      // A saved document keeps its type, and so the sign of the lines it already has. The argument
      // of value_or is evaluated even then, so a random draw is used up either way.
      const DocType type = DocTypeOf(entry.typeText).value_or(kTypes[pick(std::size(kTypes))].first);
      GoodsDocument document(shop.db, type, entry);
      for (int added = pick(3); added > 0; --added) {
        const int code = kGoods[pick(std::size(kGoods))];
        const int units = 1 + pick(9);
        document.Add(Line(code, QString::number(units)));
        doc.lines.emplace(code,
                          units * std::ranges::find(kTypes, type, &std::pair<DocType, int>::first)->second);
      }
      // Braces evaluate from left to right, which fixes the order of the draws. Using the step as
      // savedAs puts a re-saved document last in its day, while posting or withdrawing leaves its
      // place alone.
      doc = {1 + pick(kDays), step, pick(4) > 0, doc.lines};
      const QDateTime date({2024, 3, doc.day}, {12, 0});
      document.Save({date}, date);
      const LaterDocuments later = doc.posted ? document.Post() : LaterDocuments{};
      model.docs[document.Entry().DocNum] = doc;
      offer(later, doc);
    }

    for (const int code : kGoods) {
      if (staleLinks.contains(code)) continue;
      if (staleFrom.contains(code)) {
        ++linksAmidStaleBalances;
        ASSERT_EQ(
            shop.Rows("SELECT DOC,DOCNEXT,DAY(DATENEXT) FROM REGISTR WHERE RUN=1 AND COD=? ORDER BY DOC,ID",
                      {code}),
            model.Rows(code, true))
            << "step " << step << ", goods " << code;
        continue;
      }
      ++checked;
      ASSERT_EQ(shop.Rows("SELECT DOC,OSTKOL,DOCNEXT,DAY(DATENEXT) FROM REGISTR WHERE COD=? ORDER BY DOC,ID",
                          {code}),
                model.Rows(code))
          << "step " << step << ", goods " << code;
      ASSERT_EQ(GetOstKol(shop.db, code), Quantity::FromUnits(model.Balance(code, kDays)))
          << "step " << step << ", goods " << code;
    }
  }
  // Of at most 300 * 4 = 1200 comparisons, more than half must be full ones. Without these limits,
  // a history that stayed stale would pass with almost nothing compared.
  EXPECT_GT(checked, 600);
  EXPECT_GT(linksAmidStaleBalances, 30);
  EXPECT_GT(shop.Count("REGISTR WHERE DOCNEXT IS NOT NULL"), 20);
}

}  // namespace
}  // namespace backoffice
