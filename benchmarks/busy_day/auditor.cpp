// dorvano-audit: checks a busy day's database against the journals of its desks. It shares no code with the
// programs: it reads the tables through plain ODBC calls and its own SQL, and the journals with its own
// reader. It prints each discrepancy, then a summary whose last word is their number. usage: dorvano-audit
// CONNECTION JOURNAL-FOLDER

#include <sql.h>
#include <sqlext.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// One ODBC connection for the whole audit. Query opens and frees its own statement handle and
// copies the rows out, so its results outlive the statement.
class Database {
 public:
  explicit Database(const std::string& connection) {
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment_);
    // The ODBC version has to be set before a connection handle is allocated from the environment,
    // or that allocation fails.
    SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection_);
    std::string text = connection + ";CHARSET=latin1";
    if (!SQL_SUCCEEDED(SQLDriverConnect(connection_, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                        SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
      throw std::runtime_error("cannot connect");
  }
  ~Database() {
    // The teardown order is fixed: a connection handle can be freed only once disconnected, and
    // the environment only once it has no connection handles.
    SQLDisconnect(connection_);
    SQLFreeHandle(SQL_HANDLE_DBC, connection_);
    SQLFreeHandle(SQL_HANDLE_ENV, environment_);
  }

  /// Every cell as text; NULL as "NULL".
  Rows Query(const std::string& sql) {
    SQLHSTMT statement = nullptr;
    SQLAllocHandle(SQL_HANDLE_STMT, connection_, &statement);
    // SQLExecDirect takes a pointer to non-const characters, so it is given a copy of the query.
    std::string text = sql;
    if (!SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS))) {
      // Nothing else owns the statement handle, so it is freed before the exception leaves.
      SQLFreeHandle(SQL_HANDLE_STMT, statement);
      throw std::runtime_error("the query failed: " + sql);
    }
    SQLSMALLINT columns = 0;
    SQLNumResultCols(statement, &columns);
    Rows rows;
    while (SQL_SUCCEEDED(SQLFetch(statement))) {
      Row row;
      // ODBC numbers result columns from 1.
      for (SQLUSMALLINT column = 1; column <= columns; ++column) {
        // Room for 255 characters and the terminator. Longer text would be cut, so select only
        // short cells such as ids, figures and dates.
        char cell[256];
        SQLLEN length = 0;
        SQLGetData(statement, column, SQL_C_CHAR, cell, sizeof cell, &length);
        // For a NULL the driver reports only the length mark and the buffer holds no value, so the
        // mark is tested first.
        row.push_back(length == SQL_NULL_DATA ? "NULL" : std::string(cell));
      }
      rows.push_back(row);
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return rows;
  }
  // The first cell as an integer. No rows and NULL both give 0, so a SUM over nothing reads as
  // zero.
  long long Number(const std::string& sql) {
    const Rows rows = Query(sql);
    return rows.empty() || rows[0][0] == "NULL" ? 0 : std::stoll(rows[0][0]);
  }

 private:
  SQLHENV environment_ = nullptr;
  SQLHDBC connection_ = nullptr;
};

// Empty pieces are dropped, so repeated separators count as one: "z  40" gives two words.
std::vector<std::string> Words(const std::string& line, char separator = ' ') {
  std::vector<std::string> words;
  std::stringstream stream(line);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

/// What one desk's journal says.
struct DeskJournal {
  struct Receipt {
    long long sum = 0;  // thousandths, signed as the cash row
    int card = 0;
    // A multiset, because a receipt may hold the same code and quantity twice and the order of its
    // lines does not matter.
    std::multiset<std::pair<int, long long>> lines;  // code and quantity in thousandths
  };
  struct ZReport {
    long long lastId = 0;
    std::optional<std::vector<long long>> figures;  // none when it is not known whether it was made
  };
  std::map<int, Receipt> receipts;  // by number
  int uncertainReceipts = 0;        // begun and never confirmed
  // Cash operations carry no number in the journal, so they can be matched to the books by amount
  // only, and equal amounts must each be kept.
  std::multiset<long long> cash;
  int uncertainCash = 0;
  // In journal order, which ZReports relies on to work out where each shift began.
  std::vector<ZReport> zReports;
};

// A desk writes "begin KIND" before an operation and a line starting with KIND once it is
// confirmed. So "begin sale", "begin sale", "sale 7 12500 3 15:2000" gives one uncertain receipt,
// and receipt 7 with sum 12500, card 3 and 2000 thousandths of item 15.
std::map<int, DeskJournal> ReadJournals(const std::string& folder) {
  std::map<int, DeskJournal> journals;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("desk") || !name.ends_with(".journal")) continue;
    // stoi stops at the first character that is not a digit, so "desk07.journal" gives terminal 7.
    // The entry is made even for an empty journal, so that terminal is still checked.
    DeskJournal& journal = journals[std::stoi(name.substr(4))];
    std::ifstream file(entry.path());
    std::string begun;  // the operation under way
    for (std::string line; std::getline(file, line);) {
      // The end of file is reached while reading a line only if that line has no newline. It is
      // ignored, so the operation it would have confirmed stays under way and is counted as
      // uncertain after the loop.
      if (file.eof()) break;  // a line that was never finished
      const std::vector<std::string> words = Words(line);
      if (words.empty()) continue;
      const std::string& kind = words[0];
      if (kind == "begin") {
        // A new begin while another operation is under way means that the earlier one was never
        // confirmed.
        if (begun == "sale" || begun == "return") ++journal.uncertainReceipts;
        if (begun == "cash") ++journal.uncertainCash;
        begun = words[1];
        // The report is recorded at its begin, without figures. If no confirmation follows, it
        // stays in the list as one that may or may not have been made.
        if (begun == "z") journal.zReports.push_back({std::stoll(words[2]), std::nullopt});
        continue;
      }
      // Whatever its kind, a line other than a begin ends the operation under way.
      begun.clear();
      if (kind == "sale" || kind == "return") {
        // A return line has no card field, so its items stand one word earlier than those of a
        // sale and its card stays 0.
        DeskJournal::Receipt receipt{std::stoll(words[2]), kind == "sale" ? std::stoi(words[3]) : 0, {}};
        for (const std::string& item : Words(words[kind == "sale" ? 4 : 3], ',')) {
          const size_t colon = item.find(':');
          receipt.lines.insert({std::stoi(item.substr(0, colon)), std::stoll(item.substr(colon + 1))});
        }
        journal.receipts[std::stoi(words[1])] = receipt;
      } else if (kind == "cash") {
        journal.cash.insert(std::stoll(words[1]));
      } else if (kind == "z") {
        std::vector<long long> figures;
        for (size_t i = 2; i < words.size(); ++i) figures.push_back(std::stoll(words[i]));
        // Fills the report that the preceding "begin z" appended, so a z line must follow its
        // begin in the same journal.
        journal.zReports.back().figures = figures;
      }
    }
    // The journal may also end with an operation under way, which no later begin would count.
    if (begun == "sale" || begun == "return") ++journal.uncertainReceipts;
    if (begun == "cash") ++journal.uncertainCash;
  }
  return journals;
}

// Each check prints its own findings and adds to one shared count. The database is held by
// reference and must outlive the audit.
class Audit {
 public:
  Audit(Database& db, std::map<int, DeskJournal> journals, bool dayOpen)
      : db_(db), journals_(std::move(journals)), dayOpen_(dayOpen) {}

  // Receipts goes first: it adds an empty journal for a terminal that has booked receipts but no
  // journal file, so the cash and Z report checks cover that terminal too.
  int Run() {
    Receipts();
    CashOperations();
    ZReports();
    SoldCounters();
    CardTotals();
    if (!dayOpen_) DailyReport();
    return discrepancies_;
  }

 private:
  void Discrepancy(const std::string& text) {
    std::cout << "discrepancy: " << text << '\n';
    ++discrepancies_;
  }

  // First checks that the tables agree with each other, then compares them with the journals in
  // both directions.
  void Receipts() {
    for (const Row& row :
         db_.Query("SELECT TER,NUM,COUNT(*) FROM KASSA WHERE NUM>0 GROUP BY TER,NUM HAVING COUNT(*)>1"))
      Discrepancy("terminal " + row[0] + " has receipt " + row[1] + " " + row[2] + " times");
    // K.NUM>0 belongs in the join condition. In the WHERE clause it would drop the very lines that
    // found no cash row.
    for (const Row& row :
         db_.Query("SELECT DISTINCT P.TER,P.NUM FROM PROD P LEFT JOIN KASSA K ON K.TER=P.TER AND"
                   " K.NUM=P.NUM AND K.NUM>0 WHERE K.ID IS NULL"))
      Discrepancy("sold lines of terminal " + row[0] + " receipt " + row[1] + " have no cash row");
    for (const Row& row : db_.Query("SELECT K.TER,K.NUM FROM KASSA K LEFT JOIN PROD P ON P.TER=K.TER AND"
                                    " P.NUM=K.NUM WHERE K.NUM>0 AND P.ID IS NULL"))
      Discrepancy("terminal " + row[0] + " receipt " + row[1] + " has no sold lines");
    // The terminal's counter must equal its highest receipt number: a counter of 12 with a last
    // receipt 11 is reported. A terminal with cash operations only must count 0.
    for (const Row& row : db_.Query("SELECT C.COD,C.N4,IFNULL(MAX(K.NUM),0) FROM CONST C JOIN KASSA K ON"
                                    " K.TER=C.COD GROUP BY C.COD,C.N4 HAVING C.N4<>IFNULL(MAX(K.NUM),0)"))
      Discrepancy("terminal " + row[0] + " counts " + row[1] + " receipts but the last is " + row[2]);

    // Keyed by terminal and receipt number. A doubled receipt leaves just one entry here, having
    // been reported by the first query.
    std::map<std::pair<int, int>, DeskJournal::Receipt> booked;
    // The sum is scaled to thousandths to compare with the journal: 12.5 becomes 12500.
    for (const Row& row : db_.Query("SELECT TER,NUM,ROUND(SUM1*1000),IFNULL(N5,0) FROM KASSA WHERE NUM>0"))
      booked[{std::stoi(row[0]), std::stoi(row[1])}] = {std::stoll(row[2]), std::stoi(row[3]), {}};
    for (const Row& row : db_.Query("SELECT TER,NUM,COD,KOL FROM PROD")) {
      auto found = booked.find({std::stoi(row[0]), std::stoi(row[1])});
      if (found != booked.end()) found->second.lines.insert({std::stoi(row[2]), std::stoll(row[3])});
    }
    // Booked receipts without a confirmation, by terminal. They are no fault in themselves, since
    // a desk may be killed after the booking but before it writes the confirmation.
    std::map<int, int> unconfirmed;
    for (const auto& [key, receipt] : booked) {
      const auto& confirmed = journals_[key.first].receipts;
      if (!confirmed.contains(key.second)) ++unconfirmed[key.first];
    }
    for (auto& [terminal, journal] : journals_) {
      for (const auto& [number, receipt] : journal.receipts) {
        const std::string name =
            "terminal " + std::to_string(terminal) + " receipt " + std::to_string(number);
        const auto found = booked.find({terminal, number});
        if (found == booked.end()) {
          Discrepancy(name + " was confirmed but is not booked");
        } else if (found->second.sum != receipt.sum || found->second.lines != receipt.lines ||
                   (receipt.sum > 0 && found->second.card != receipt.card)) {
          Discrepancy(name + " is booked otherwise than confirmed");
        }
      }
      // With two uncertain receipts in the journal, up to two unconfirmed ones may be booked; a
      // third is reported.
      if (unconfirmed[terminal] > journal.uncertainReceipts) {
        Discrepancy("terminal " + std::to_string(terminal) + " has " + std::to_string(unconfirmed[terminal]) +
                    " receipts that no desk began");
      }
    }
  }

  // Strikes each confirmed amount off the booked ones. What remains must be covered by operations
  // begun and never confirmed.
  void CashOperations() {
    for (auto& [terminal, journal] : journals_) {
      std::multiset<long long> booked;
      for (const Row& row :
           db_.Query("SELECT ROUND((IFNULL(PLUS,0)-IFNULL(MINUS,0))*1000) FROM KASSA WHERE NUM=0"
                     " AND TER=" +
                     std::to_string(terminal)))
        booked.insert(std::stoll(row[0]));
      std::multiset<long long> extra = booked;
      for (const long long amount : journal.cash) {
        const auto found = extra.find(amount);
        if (found == extra.end()) {
          Discrepancy("terminal " + std::to_string(terminal) + " confirmed cash of " +
                      std::to_string(amount) + " that is not booked");
        } else {
          // Erasing by iterator removes one entry. Erasing by value would remove all equal
          // amounts, and a second confirmed one would seem not booked.
          extra.erase(found);
        }
      }
      if (std::ssize(extra) > journal.uncertainCash)
        Discrepancy("terminal " + std::to_string(terminal) + " has cash rows that no desk began");
    }
  }

  /// What the rows of a terminal's shift come to, in kopecks, in the order of the journal's Z line.
  std::vector<long long> ShiftFigures(int terminal, long long after, long long upTo) {
    // Without GROUP BY the query returns exactly one row, even when nothing matches. The start is
    // excluded and the end included, so consecutive shifts share no row.
    const Row row = db_.Query(
        "SELECT ROUND(SUM(IF(NUM>0 AND SUM1>0,SUM2,0))*100), ROUND(SUM(IF(NUM>0 AND SUM1>0,SUM1-SKID-SUM2,0))*100),"
        " ROUND(SUM(IF(NUM>0 AND SUM1>0,SUM1-SKID,0))*100), ROUND(SUM(IF(NUM>0 AND SUM1<0,SUM2,0))*100),"
        " ROUND(SUM(IFNULL(PLUS,0))*100), ROUND(SUM(IFNULL(MINUS,0))*100),"
        " ROUND(SUM(IFNULL(SUM2,0)+IFNULL(PLUS,0)-IFNULL(MINUS,0))*100), SUM(NUM>0 AND SUM1>0)"
        " FROM KASSA WHERE TER=" +
        std::to_string(terminal) + " AND ID>" + std::to_string(after) +
        " AND ID<=" + std::to_string(upTo))[0];
    std::vector<long long> figures;
    // A shift without rows sums to NULL, which counts as 0.
    for (const std::string& cell : row) figures.push_back(cell == "NULL" ? 0 : std::stoll(cell));
    return figures;
  }

  void ZReports() {
    for (auto& [terminal, journal] : journals_) {
      const std::string name = "terminal " + std::to_string(terminal);
      // An unconfirmed report may or may not have closed the shift. After one at row 40, a
      // confirmed report at row 90 may cover rows 1 to 90 or 41 to 90, and either is accepted.
      std::set<long long> starts{0};  // where the shift may have begun
      long long closed = 0;
      for (const DeskJournal::ZReport& z : journal.zReports) {
        if (!z.figures) {
          starts.insert(z.lastId);
          continue;
        }
        bool matched = false;
        for (const long long start : starts)
          matched = matched || ShiftFigures(terminal, start, z.lastId) == *z.figures;
        if (!matched)
          Discrepancy(name + ": the Z report after cash row " + std::to_string(z.lastId) +
                      " does not add up to the rows it closed");
        // A confirmed report settles where the next shift begins, so the earlier possibilities are
        // dropped.
        starts = {z.lastId};
        closed = z.lastId;
      }
      const std::string where = " FROM KASSA WHERE TER=" + std::to_string(terminal);
      // Suppose the last confirmed report is at row 90 and an unconfirmed one follows at 120. Rows
      // up to 90 must be closed, rows after 120 must be open, and those between may be either.
      if (db_.Number("SELECT COUNT(*)" + where + " AND ID<=" + std::to_string(closed) + " AND N4 IS NULL") >
          0)
        Discrepancy(name + " has rows that a Z report totalled but did not close");
      // The set is ordered, so its last element is the latest row that any report can have closed.
      if (db_.Number("SELECT COUNT(*)" + where + " AND ID>" + std::to_string(*starts.rbegin()) +
                     " AND N4 IS NOT NULL") > 0)
        Discrepancy(name + " has rows closed by no Z report");
    }
  }

  /// An item's counter holds the lines that no posted daily report holds, which the register does not yet
  /// take off its balance; the shop's day starts at midnight, and a report filled before it ended holds it up
  /// to the second of its fill, which JOURNAL.REZ counts from midnight.
  void SoldCounters() {
    // With REZ at 64800, a line sold at 17:59:59 is left out of the expected counter, while one
    // sold at 18:00:00 still counts. A REZ of 0 or less takes the whole day.
    for (
        const Row& row : db_.Query(
            "SELECT T.COD,T.KOL,IFNULL(S.KOL,0) FROM TOVAR T LEFT JOIN (SELECT COD,SUM(KOL) AS KOL FROM PROD P"
            " WHERE NOT EXISTS (SELECT 1 FROM JOURNAL J WHERE J.RUN IS NOT NULL"
            " AND J.DATEDOC=DATE(P.DATETIME)+INTERVAL 23 HOUR AND (IFNULL(J.REZ,0)<=0"
            " OR P.DATETIME<DATE(P.DATETIME)+INTERVAL J.REZ SECOND) AND EXISTS (SELECT 1 FROM REGISTR R"
            " WHERE R.DOC=J.ID AND R.DOCTYP=0)) GROUP BY COD) S ON S.COD=T.COD WHERE T.COD1=1"
            " AND T.KOL<>IFNULL(S.KOL,0)"))
      Discrepancy("goods " + row[0] + " counts " + row[1] + " sold, the sold lines not yet reported " +
                  row[2]);
  }

  // Sums are rounded receipt by receipt before they are added: two of 1.004 come to 200, where
  // rounding their total would give 201. Returns do not lower a card's total.
  void CardTotals() {
    for (const Row& row :
         db_.Query("SELECT D.REZ,D.TOTAL,IFNULL(S.TOTAL,0) FROM DISCOUNT D LEFT JOIN (SELECT N5,"
                   "SUM(ROUND(SUM1*100)) AS TOTAL FROM KASSA WHERE NUM>0 AND SUM1>0 GROUP BY N5)"
                   " S ON S.N5=D.REZ WHERE D.TOTAL<>IFNULL(S.TOTAL,0)"))
      Discrepancy("card " + row[0] + " totals " + row[1] + ", its receipts " + row[2]);
  }

  void DailyReport() {
    const Rows reports = db_.Query(
        "SELECT J.ID,DATE(J.DATEDOC),IF(IFNULL(J.REZ,0)<=0,86400,J.REZ) FROM JOURNAL J WHERE J.RUN IS NOT NULL"
        " AND EXISTS (SELECT 1 FROM REGISTR R WHERE R.DOC=J.ID AND R.DOCTYP=0)");
    // Everything below compares against a single document, so with none or several the check stops
    // here.
    if (reports.size() != 1) return Discrepancy(std::to_string(reports.size()) + " posted daily reports");
    const std::string& document = reports[0][0];
    const std::string day = "'" + reports[0][1] + "'";
    // The register holds sales as negative amounts, so they are negated to compare: -3000 there
    // matches 3000 sold. Sold lines count from midnight up to the second of the fill, or for 86400
    // seconds when REZ is not set.
    std::string differences =
        "SELECT S.COD,S.KOL,S.SUMM,IFNULL(R.KOL,0),IFNULL(R.SUMM,0) FROM (SELECT COD,SUM(KOL) AS KOL,"
        "SUM(SUM2) AS SUMM FROM PROD WHERE DATETIME>=";
    differences += day;
    differences += " AND DATETIME<";
    differences += day;
    differences += "+INTERVAL " + reports[0][2] + " SECOND";
    differences +=
        " GROUP BY COD) S LEFT JOIN (SELECT COD,-SUM(KOL) AS KOL,-SUM(SUMM) AS SUMM FROM"
        " REGISTR WHERE DOC=";
    differences += document;
    differences +=
        " AND RUN=1 GROUP BY COD) R ON R.COD=S.COD"
        " WHERE S.KOL<>IFNULL(R.KOL,0) OR S.SUMM<>IFNULL(R.SUMM,0)";
    for (const Row& row : db_.Query(differences))
      Discrepancy("the daily report has goods " + row[0] + " as " + row[3] + " for " + row[4] +
                  ", the sold lines as " + row[1] + " for " + row[2]);
    // The comparison above starts from the sold goods, so it cannot show an item that stands only
    // in the report.
    if (db_.Number("SELECT COUNT(*) FROM REGISTR WHERE DOC=" + document +
                   " AND COD NOT IN (SELECT COD FROM PROD)") > 0)
      Discrepancy("the daily report has goods that were not sold");
    // The stock must equal the sum of all the item's register rows with RUN=1, whatever their
    // document, and be 0 if it has none.
    for (const Row& row : db_.Query("SELECT T.COD,T.OST,IFNULL(R.KOL,0) FROM TOVAR T LEFT JOIN (SELECT COD,"
                                    "SUM(KOL) AS KOL FROM REGISTR WHERE RUN=1 GROUP BY COD) R ON R.COD=T.COD"
                                    " WHERE T.COD1=1 AND T.OST<>IFNULL(R.KOL,0)"))
      Discrepancy("goods " + row[0] + " has " + row[1] + " in stock, the register " + row[2]);
  }

  Database& db_;
  std::map<int, DeskJournal> journals_;
  bool dayOpen_;
  int discrepancies_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // The option counts only as the third argument and spelled exactly so; anything else in its
  // place leads to the usage text.
  const bool dayOpen = argc == 4 && std::string(argv[3]) == "--open-day";
  if (argc != 3 && !dayOpen) {
    std::cerr << "usage: dorvano-audit CONNECTION JOURNAL-FOLDER [--open-day]\n";
    return 2;
  }
  try {
    Database db(argv[1]);
    std::map<int, DeskJournal> journals = ReadJournals(argv[2]);
    const long long receipts = db.Number("SELECT COUNT(*) FROM KASSA WHERE NUM>0");
    const long long lines = db.Number("SELECT COUNT(*) FROM PROD");
    // The checks print while they run, so they must finish before the summary. The program
    // dorvano-busy-day takes the last word of the last line as the count, so nothing may be
    // printed after it.
    const int discrepancies = Audit(db, std::move(journals), dayOpen).Run();
    std::cout << "audited " << receipts << " receipts and " << lines << " sold lines: discrepancies "
              << discrepancies << '\n';
    // 1 means that the audit ran and found discrepancies, while 2 is kept for an audit that could
    // not be done.
    return discrepancies == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    // Failed connections and queries end here, and so do journal words that should be numbers and
    // are not, since stoi and stoll throw on them.
    std::cerr << "the audit failed: " << error.what() << '\n';
    return 2;
  }
}
