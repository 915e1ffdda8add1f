/*
 * Fills an empty, installed database with the demo shop in one transaction, and words the hints on
 * what to try in it. AddDemoShop runs the fillers in a fixed order: people, goods, keys, cards and
 * settings come from the constants here and the demo catalog, and the sales and stock that follow
 * build on those rows. The hint functions look the demo's rows up again and leave out what no
 * longer matches, so they also suit a shop that has changed since. GoodsHints gates both hint
 * texts: without any demo goods they are empty.
 */
#include "setup/demo_shop.h"

#include <algorithm>
#include <vector>

#include "common/passwords.h"
#include "common/register_tables.h"
#include "common/shop_settings.h"
#include "platform/db/structure.h"
#include "platform/values/dates.h"
#include "setup/demo_goods.h"
#include "setup/demo_sales.h"
#include "setup/demo_stock.h"
#include "setup/installer.h"

namespace setup {
namespace {

namespace setting = common::setting;

constexpr int kMonitorType = 3;

// Codes start at 2 because AddFirstUser gives the first user code 1, and PERSON.COD is a primary
// key.
constexpr struct {
  int code;
  const char* name;
  int role;
  bool sells;
} kStaff[] = {
    {2, "Ковальчук Анна", 2, true},
    {3, "Петренко Олег", 1, true},
    {4, "Соколова Ирина", 0, false},
    {5, "Бондарь Виктор", 4, false},
};

// Clients share KLIENT and its primary key with the staff who sell, and those keep their own codes
// 2 and 3 there. Counting clients from 101 keeps the two apart.
constexpr int kFirstClient = 101;
constexpr const char* kClients[] = {"Кафе \"Ромашка\"", "Детский сад № 7", "Столовая автопарка"};

// DISCOUNT.PROZ holds either a percent or one of these kinds, so a kind must stay above 100:
// CardHint takes a value below 100 for a percent.
constexpr int kSavingsKind = 101;
constexpr int kCafeKind = 102;

// The percent that a kind of card gives on a category of goods, once the card's purchases reach a sum.
constexpr struct {
  int kind;
  int category;
  int percent;
  // In whole units of money; AddCards stores hundredths, so 3000 becomes 300000. Rows with the
  // same kind and category are steps: a savings card gives 3 percent on category 1 at first, and 7
  // once its purchases reach 3000.
  int from;
} kCardKinds[] = {
    {kSavingsKind, 0, 2, 0},    {kSavingsKind, 0, 5, 3000},  {kSavingsKind, 1, 3, 0},
    {kSavingsKind, 1, 7, 3000}, {kSavingsKind, 2, 3, 0},     {kSavingsKind, 2, 7, 3000},
    {kSavingsKind, 3, 5, 0},    {kSavingsKind, 3, 10, 3000}, {kCafeKind, 1, 10, 0},
    {kCafeKind, 4, 15, 0},      {kCafeKind, 4, 20, 5000},
};

constexpr struct {
  // Must be unique: it makes the barcode, and it is stored both as DISCOUNT.REZ and as
  // DKHOLDER.ID.
  int number;
  int percentOrKind;  // 0 is a bonus card, which only collects purchases
  const char* holder;
  const char* address;
} kCards[] = {
    {1, 5, "Лысенко Мария", "ул. Садовая, 12"},
    {2, 10, "Громов Николай", "ул. Речная, 3"},
    {3, 3, "Шевчук Дарья", "пер. Тихий, 8"},
    {4, kSavingsKind, "Мельник Елена", "ул. Центральная, 41"},
    {5, kSavingsKind, "Зайцев Андрей", "ул. Школьная, 5"},
    {6, kCafeKind, "Ткаченко Оксана", "ул. Липовая, 27"},
    {7, 0, "Романюк Павел", "ул. Полевая, 19"},
    {8, 0, "Белова Светлана", "ул. Речная, 14"},
};

// The goods on the keys 0 to 9.
constexpr int kDigitKeys[] = {1201, 101, 102, 201, 208, 305, 701, 801, 803, 1202};

// Card 1 gives the twelve digits 200000000001, which leaves the thirteenth place of an EAN-13 for
// the check digit. The prefix 20 keeps cards apart from the scales' labels in GoodsHints, which
// start with 23.
QString CardBarcode(int number) { return Ean13(QString("20%1").arg(number, 10, 10, QChar('0'))); }

// True once any table of the shop's own data has a row. The first user does not count, nor do
// CONST, HOTKEYS and TERMINAL, whose starting rows InstallBase adds to every database.
bool HoldsData(db::Connection& db) {
  QStringList tables{"TOVAR",     "PROD",     "KASSA",  "DISCOUNT",
                     "TOTALSKID", "DKHOLDER", "KLIENT", "PERSON WHERE COD<>1"};
  // The stock documents' tables are there only once the back office has kept stock.
  for (const char* table : {"JOURNAL", "REGISTR"}) {
    if (db::HasTable(db, table)) tables << table;
  }
  // Each entry is pasted whole after FROM, which is how the one for PERSON brings its own
  // condition.
  return std::ranges::any_of(
      tables, [&](const QString& rows) { return !db.Query("SELECT 1 FROM " + rows + " LIMIT 1").Empty(); });
}

// Writes one TOVAR row for each barcode: the rows of a goods item share COD and differ in COD1,
// counted from 1, and in BARCODE.
void AddGoods(db::Connection& db) {
  const QStringList shelves = DemoShelfNames();
  std::vector<db::Values> rows;
  int lastPlu = 0;
  for (const DemoGoods& goods : DemoCatalog()) {
    // Counted once per weighed item, outside the loop over rows, so that all its barcodes share
    // one PLU. Goods that are not weighed get 0.
    const int plu = goods.weighed ? ++lastPlu : 0;
    const int taxGroup = *goods.ukt ? 2 : 1;
    // An item without barcodes still needs its row: 0 barcodes give row 1, and 3 give rows 1 to 3.
    for (int row = 1; row <= std::max(goods.barcodes, 1); ++row) {
      // The stock comes from the register.
      rows.push_back({goods.code, row, goods.name, 0, 0, goods.priceKopecks, goods.Barcode(row), taxGroup,
                      goods.category, goods.wholesale.Thousandths(), static_cast<int>(goods.excise),
                      goods.localisation, plu, shelves[goods.shelf - 1], goods.parts * 1000,
                      goods.service ? db::Value(0) : db::Value(), goods.portion, goods.ukt});
    }
  }
  // Values go to columns by position, so this list and the one above must change together. N1 and
  // the columns after it are not in the base table, so the database must have been through
  // Install, not just InstallBase.
  db.InsertRows("TOVAR", "COD,COD1,NAME,OST,KOL,PRISE,BARCODE,NDS,REZ,ID,N1,N2,N4,T1,N5,N6,N7,UKT", rows);
}

void AddKeys(db::Connection& db) {
  // An UPDATE of a missing key changes nothing and raises no error, so the HOTKEYS rows must exist
  // beforehand; InstallBase makes those for 0 to 9.
  const auto put = [&](int key, int code) {
    db.Execute("UPDATE HOTKEYS SET CODE=? WHERE ID=?", {code, key});
  };
  for (int digit = 0; const int code : kDigitKeys) put(digit++, code);

  const std::vector<DemoGoods> catalog = DemoCatalog();
  for (int panel = 1; const QString& name : DemoShelfNames()) {
    common::WriteSetting(db, setting::PanelName(panel), name);
    for (int key = 1; const DemoGoods& goods : catalog) {
      // Shelves count from 1, like panels, so panel 2 shows shelf 2. The key number moves on only
      // for goods of this shelf, which fills the panel without gaps.
      if (goods.shelf == panel) put(common::PanelKeyId(panel, 1, key++), goods.code);
    }
    ++panel;
  }
}

void AddClient(db::Connection& db, int code, const char* name) {
  db.Execute("INSERT INTO KLIENT (COD,NAME,TOTAL,SUM1) VALUES (?,?,0,0)", {code, name});
}

void AddPeople(db::Connection& db) {
  const bool hashed = common::CanStorePasswordHash(db);
  for (const auto& [code, name, role, sells] : kStaff) {
    db.Execute("INSERT INTO PERSON (COD,NAME,PASS,ROLE) VALUES (?,?,?,?)",
               {code, name, hashed ? common::HashPassword(kDemoPassword) : kDemoPassword, role});
    // The back office takes the names of those who sell from the list of clients.
    if (sells) AddClient(db, code, name);
  }
  // The three clients get codes 101, 102 and 103.
  for (int code = kFirstClient; const char* name : kClients) AddClient(db, code++, name);
}

void AddCards(db::Connection& db) {
  for (int id = 101; const auto& [kind, category, percent, from] : kCardKinds) {
    db.Execute("INSERT INTO TOTALSKID (ID,CARD,TOV,PROZ,TOTAL,REZ) VALUES (?,?,?,?,?,0)",
               {id++, kind, category, percent, Money::FromUnits(from).Hundredths(Rounding::HalfEven)});
  }
  for (const auto& card : kCards) {
    const QString barcode = CardBarcode(card.number);
    db.Execute("INSERT INTO DISCOUNT (BARCODE,TOTAL,LASTCASH,PROZ,REZ) VALUES (?,1,'0',?,?)",
               {barcode, card.percentOrKind, card.number});
    db.Execute("INSERT INTO DKHOLDER (ID,CARD,NAME,FNAME,ADRES,TEL) VALUES (?,?,?,?,?,?)",
               {card.number, barcode, card.holder, card.holder, card.address,
                QString("555-01-0%1").arg(card.number)});
  }
}

// Must run before AddDemoStock, which reads the shift hour back to fill its daily reports.
void ChooseSettings(db::Connection& db) {
  // The daily reports close the calendar day, and the back office's reports start it at midnight too.
  common::WriteSetting(db, setting::kShiftHour, 0);
  for (int terminal = 1; terminal <= common::kLastTerminal; ++terminal)
    common::WriteSetting(db, setting::MonitorType(terminal), kMonitorType);
  // Fourteen characters for the kitchen, then twelve for each of its three workshops.
  common::WriteSetting(db, setting::kKitchenNames[0],
                       (QString("Кухня").leftJustified(14) + "Пекарня").leftJustified(50));
}

QString HintLine(const QString& barcode, const QString& meaning) {
  return "  " + barcode + "  " + meaning + '\n';
}

// Gives a line for each sample that the database still holds under the demo's code and name.
// Callers read an empty result as the sign that this is not the demo shop.
QString GoodsHints(db::Connection& db) {
  constexpr struct {
    int code;
    const char* remark;
  } kSamples[] = {{101, ""},
                  {201, ""},
                  {601, ""},
                  {108, " (asks how many quarters)"},
                  {1101, " (asks for the price on the pack)"},
                  {301, " (a label of the scales: 1.250 kg)"}};
  const std::vector<DemoGoods> catalog = DemoCatalog();
  QString hints;
  for (const auto& [code, remark] : kSamples) {
    // Each sample code must be in the catalog, since the result of the search is dereferenced as
    // it is.
    const DemoGoods& goods = *std::ranges::find(catalog, code, &DemoGoods::code);
    // The code alone could belong to another shop's goods, so the name must match too, byte for
    // byte because of BINARY.
    if (db.Query("SELECT 1 FROM TOVAR WHERE COD=? AND NAME=BINARY ?", {code, goods.name}).Empty()) continue;
    // The label carries the code in five digits and the weight in grams in five more: 301 at 1.250
    // kg gives 230030101250, before the check digit.
    const QString label = Ean13(QString("23%1%2").arg(code, 5, 10, QChar('0')).arg("01250"));
    hints += HintLine(goods.weighed ? label : goods.Barcode(), QString(goods.name) + remark);
  }
  return hints;
}

// Empty if the first card is gone or now holds a kind instead of a percent, as a kind's number
// would read as an absurd discount.
QString CardHint(db::Connection& db) {
  const QString barcode = CardBarcode(kCards[0].number);
  const db::Recordset card = db.Query("SELECT PROZ FROM DISCOUNT WHERE BARCODE=? AND PROZ<100", {barcode});
  return card.Empty() ? "" : HintLine(barcode, "a discount card of " + card.Scalar().Text() + "%");
}

// Names the first person by code whose stored password still is the demo's. If the first user was
// given another password, that is the one with code 2; if nobody matches, the hint is left out.
QString LoginHint(db::Connection& db) {
  for (const db::Row person : db.Query("SELECT NAME,PASS FROM PERSON ORDER BY COD")) {
    if (common::PasswordMatches(person[1].Text(), kDemoPassword))
      return QString("Log in as %1 with the password %2.\n").arg(person[0].Text(), kDemoPassword);
  }
  return {};
}

}  // namespace

bool AddDemoShop(db::Connection& db, const QDateTime& now, const QString& firstPassword) {
  // A table's definition commits by itself, so the register's tables are made before the rest, and only in a
  // database that the demo will fill.
  if (HoldsData(db)) return false;
  common::CreateRegisterTables(db);
  db::Transaction transaction(db);
  // Asked again inside the transaction, because rows may have come in since the first check.
  if (HoldsData(db)) return false;
  // Must come before AddPeople: AddFirstUser does nothing once PERSON has a row, so the shop would
  // be left without its first user.
  AddFirstUser(db, firstPassword);
  AddPeople(db);
  AddGoods(db);
  AddKeys(db);
  AddCards(db);
  ChooseSettings(db);
  // Needs the goods, cards and clients in place, and the daily reports of AddDemoStock in turn
  // need these sales.
  AddDemoSales(db, now);
  AddDemoStock(db, now);
  transaction.Commit();
  return true;
}

QString DemoOfficeHints(db::Connection& db, const QDateTime& now) {
  if (GoodsHints(db).isEmpty()) return {};
  QString hints = "This is the demo shop. The back office has no login: whoever can start it works in it.\n";
  if (common::ShopSettings(db).Integer(setting::kOfficeMode) == setting::kRegisterKept) {
    hints +=
        "Its stock is kept in the register, and the week's documents are in \"Журнал документов\". A purchase\n"
        "invoice (\"Документы\", \"Приходная накладная\"), once posted, adds to the stock that the desks show\n"
        "after \"Обновить на Кассе\".\n";
    // The earliest day with an unreported sale. Right after the demo is added that is yesterday,
    // as AddDemoStock closes only the days before it. It is another day if the user comes back
    // later, or has closed yesterday and today has sales.
    const std::optional<QDate> open = DemoDayToClose(db);
    if (!open) {
      hints += "Every sale so far is closed by a posted daily report.\n";
    } else if (*open == now.date().addDays(-1)) {
      hints +=
          "The sales of " + FormatDate(*open) +
          " are not closed yet: \"Документы\", \"Дневной Отчёт (реализация)\" proposes\n"
          "yesterday (\"...\" picks another day), \"ВЫБРАТЬ ЗА СМЕНУ\" fills it, and \"ПРОВЕСТИ\" takes the "
          "sales\ninto the register.\n";
    } else {
      // The window proposes yesterday whatever has been closed since, so the day to pick is named.
      hints += "The sales of " + FormatDate(*open) +
               " are not closed yet: \"Документы\", \"Дневной Отчёт (реализация)\" proposes\n"
               "yesterday, so pick " +
               FormatDate(*open) +
               " with \"...\"; then \"ВЫБРАТЬ ЗА СМЕНУ\" fills it, and \"ПРОВЕСТИ\" takes the sales\n"
               "into the register.\n";
    }
  }
  return hints;
}

QString DemoHints(db::Connection& db) {
  const QString goods = GoodsHints(db);
  if (goods.isEmpty()) return {};
  return "This is the demo shop. " + LoginHint(db) +
         "Barcodes to try, each typed as a keyboard scanner sends it (Ctrl+B, the digits, Enter):\n" + goods +
         CardHint(db);
}

}  // namespace setup
