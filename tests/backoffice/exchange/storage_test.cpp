/*
 * Exercises the copying of goods, waiters, touch keys and closed orders from the shop's database
 * into a second, storage database. A connection must be made first: it stores the path in the shop
 * and marks the other side as a storage. Directories are replaced whole, while orders are added
 * once and stamped on both sides, so a later copy can tell what is done. Failures are injected
 * through the observers of the two connections, and a named database lock keeps two copies from
 * running at once.
 */
#include "backoffice/exchange/storage.h"

#include <gmock/gmock.h>

#include <QProgressBar>

#include "backoffice/exchange/settings_window.h"
#include "platform/system/data_access_file.h"
#include "platform/system/text_file.h"
#include "support/office/back_office.h"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kIsMain = "Как же так?..., это же основной сервер!!!";
constexpr const char* kNoFile = "Не могу найти файл доступа к данным!";
constexpr const char* kOrdersDone = "Экспорт таблицы продаж успешно завершен!";
constexpr const char* kNoOrders = "а выгружать-то нечего...";
// N5 holds the path to the storage and N6 the mark that this database is itself a storage.
constexpr const char* kPathAndMark = "SELECT N5,N6 FROM CONST WHERE COD=6";

// shop is the program's own database and storage the target; store.udl in the install folder leads
// to the latter.
class Storage : public testing::Test {
 protected:
  Storage() {
    office.machine.clock.now = QDateTime({2024, 3, 5}, {12, 0});
    sys::WriteConnectionString(office.machine.home.Path("store.udl"), storage.ConnectionString());
  }

  // Starts the office only once, so a test can close the window and call this again to see it
  // reopened on changed data.
  void Open() {
    if (!office.window) office.Start();
    window = office.OpenWindow("mnuExport", "frmExpImp");
  }
  // Returns an empty string when the click raised no message, which several tests take as success.
  QString Push(const QString& button) {
    Click(window, button);
    return office.prompts.TakeMessage();
  }
  QString Connect(const QString& path) {
    Fill(window, "TxtUDL1", path);
    return Push("CmdConn1");
  }
  // A failed ASSERT leaves only this helper, not the test that called it.
  void OpenConnected() {
    Open();
    ASSERT_EQ(Connect("store.udl"), "");
  }
  // The cast is to a reference, so a window of another type throws at once instead of giving a
  // null pointer.
  db::Connection& StorageConnection() { return dynamic_cast<backoffice::frmExpImp&>(*window).DbConnStorage; }

  /// An order of two equal lines.
  void AddOrder(int number, const db::Value& state) {
    // Two lines of 9500 thousandths make the 19 written to the cash row, where SUM2 is in whole
    // units.
    for (int line = 0; line < 2; ++line) {
      shop.db.Execute("INSERT INTO PROD (COD,NAME,SUM2,TER,DATETIME,NUM,N4,N8) VALUES (1,?,9500,1,?,?,?,7)",
                      {"Д'жин", "2024-03-01 09:05:00", number, state});
    }
    shop.db.Execute(
        "INSERT INTO KASSA (OPER,SUM2,TER,DAT,TIM,NUM,N4) VALUES ('Чек',19,1,'2024-03-01 09:05:00',DAT,?,?)",
        {number, state});
  }
  // Cash rows get negative numbers, so one ordered list shows both tables: "-1|50324" is order 1's
  // cash row, "1|50324" one of its lines.
  static QString Orders(Shop& side) {
    return side.Value("SELECT NUM,N7 FROM PROD UNION ALL SELECT -NUM,N7 FROM KASSA ORDER BY 1");
  }

  Shop shop;
  Shop storage;
  BackOffice office{shop};
  QWidget* window = nullptr;
};

TEST_F(Storage, ConnectsOnlyToAnotherDatabaseWhosePathCanBeStored) {
  const sys::InstallFolder& home = office.machine.home;
  // The same database behind a connection string with one more option, so it cannot be recognised
  // by comparing the strings.
  sys::WriteConnectionString(home.Path("twin.udl"), "NO_PROMPT=1;" + shop.ConnectionString());
  sys::WriteConnectionString(home.Path("dead.udl"), storage.ConnectionString() + "_gone");
  sys::WriteConnectionString(home.Path("stöре.udl"), storage.ConnectionString());
  // A path refused outright leaves the stored one as it was. A usable file whose database does not
  // answer is stored all the same, as dead.udl shows.
  const struct {
    QString path;
    QString message;
    QString stored = "NULL|NULL";
  } cases[] = {
      {"C:\\DORVANO.udl", kIsMain},
      {"twin.udl", kIsMain},
      {"", kNoFile},
      {"missing.udl", kNoFile},
      {QString("./").repeated(125) + "store.udl", "Слишком длинный путь к файлу доступа к данным!"},
      {"stöре.udl", "В пути к файлу доступа к данным есть недопустимые символы!"},
      {"dead.udl", "Нет соединения с Базой Данных!", "dead.udl|NULL"},
  };
  Open();
  for (const auto& c : cases) {
    EXPECT_EQ(Connect(c.path), c.message) << c.path;
    EXPECT_EQ(shop.Value(kPathAndMark), c.stored) << c.path;
    EXPECT_FALSE(Child(window, "CmdTov")->isEnabled()) << c.path;
  }
  EXPECT_EQ(TextOf(window, "LblConn1"), "Disconnect");

  // The file itself lies in the test's install folder, so the path must be resolved to it and yet
  // be stored as typed.
  EXPECT_EQ(Connect("C:\\Dorvano\\store.udl"), "");
  EXPECT_EQ(TextOf(window, "LblConn1"), "Подключено");
  EXPECT_TRUE(Child(window, "CmdTov")->isEnabled());
  EXPECT_EQ(shop.Value(kPathAndMark), "C:\\Dorvano\\store.udl|NULL");
  // Connecting writes the mark into the other database; the shop itself stays unmarked.
  EXPECT_EQ(storage.Value(kPathAndMark), "NULL|резервный");
}

TEST_F(Storage, AMarkedDatabaseConnectsNoStorageUntilTheMarkIsRemoved) {
  shop.Set(common::setting::kStorageMark, "резервный");
  Open();
  // The mark must also hold for a window that is opened a second time.
  window->close();
  Open();
  EXPECT_FALSE(Child(window, "CmdConn1")->isEnabled());

  // A wrong password and then a right one with the question refused: neither may remove the mark
  // or close the program.
  office.prompts.WillType("1");
  EXPECT_EQ(Push("CmdClrRez"), "");
  office.prompts.WillType("731586");
  office.prompts.WillConfirm(false);
  EXPECT_EQ(Push("CmdClrRez"), "");
  EXPECT_EQ(shop.Value(kPathAndMark), "NULL|резервный");

  office.prompts.WillType("731586");
  office.prompts.WillConfirm();
  EXPECT_EQ(Push("CmdClrRez"), "Программа будет закрыта!");
  EXPECT_EQ(shop.Value(kPathAndMark), "NULL|NULL");
  EXPECT_EQ(office.exitCode, 0);
}

TEST_F(Storage, NamesTheProgramsOwnDatabaseForItsNextStart) {
  const QString list = office.machine.home.Path("ZVKr");
  // Names are matched exactly, so "Zentor" is left alone, while both "zentor" lines give way to
  // one new line at the end.
  sys::WriteLines(list, {"a,1.udl", "zentor,DORVANO.udl", "Zentor,2.udl", "zentor,old.udl"});
  Open();
  Fill(window, "TxtUDL", "missing.udl");
  EXPECT_EQ(Push("CmdConn"), kNoFile);
  // The program closes only after the list was written; a missing file leaves it running.
  EXPECT_EQ(office.exitCode, std::nullopt);

  Fill(window, "TxtUDL", " store.udl ");
  EXPECT_EQ(Push("CmdConn"), "");
  EXPECT_THAT(sys::ReadLines(list), ElementsAre("a,1.udl", "Zentor,2.udl", "zentor,store.udl"));
  EXPECT_EQ(office.exitCode, 0);
}

TEST_F(Storage, ReplacesADirectoryWholeOrNotAtAll) {
  // Rows the shop does not have, which a replacement must remove and not merge with.
  storage.AddGoods({.code = 9999});
  storage.db.Execute("INSERT INTO KLIENT (COD) VALUES (9)");
  OpenConnected();
  EXPECT_EQ(Push("CmdOfc"), "");
  EXPECT_EQ(storage.Count("KLIENT"), 1) << "an empty source must not empty the storage";

  // The apostrophe, the letter Ї and 300 extra barcodes check that text and long values arrive
  // unchanged.
  shop.AddGoods({.name = "Д'жин", .stock = "1,5", .wholesale = "8", .extraBarcodes = QStringList(300, "77")});
  shop.db.Execute("INSERT INTO KLIENT (COD,NAME,TOTAL) VALUES (1,'Їжак',500)");
  const struct {
    // The condition picks the rows that are copied: the digit keys, IDs up to 9, stay behind.
    QString button;
    QString table;
    QString copied;
    QString message;
  } cases[] = {
      {"CmdTov", "TOVAR", "", "Экспорт справочника товаров успешно завершен!"},
      {"CmdOfc", "KLIENT", "", "Экспорт списка официантов успешно завершен!"},
      {"CmdKeys", "HOTKEYS", " WHERE ID>9", "Экспорт сенсорной клавиатуры успешно завершен!"},
  };
  for (const auto& c : cases) {
    // Failures are tried on either side, since the copy reads through one connection and writes
    // through the other.
    for (db::Connection* failing : {&StorageConnection(), &office.State().db}) {
      ExpectAllOrNothing(storage, *failing, office.prompts, [&] { Click(window, c.button); });
      EXPECT_EQ(office.prompts.TakeMessage(), c.message);
    }
    EXPECT_EQ(storage.Rows("SELECT * FROM " + c.table), shop.Rows("SELECT * FROM " + c.table + c.copied));
  }
}

TEST_F(Storage, CopiesEachClosedOrderOnce) {
  // State 3 is a closed order and 2 one still open; order 3 has no state on its lines, but its
  // cash row gets 10 below.
  AddOrder(1, 3);
  AddOrder(2, 2);
  AddOrder(3, std::nullopt);
  shop.db.Execute("INSERT INTO PROD (NUM,N4) VALUES (4,3)");  // has no time
  shop.db.Execute("UPDATE KASSA SET N4=10 WHERE NUM=3");      // as a Z report does
  OpenConnected();
  EXPECT_EQ(Push("CmdExp"), kOrdersDone);
  // The stamp is the clock's date, 5.03.24, written as a number. Order 3 brings its cash row only,
  // as its lines have no state.
  EXPECT_EQ(Orders(storage), "-3|50324; -1|50324; 1|50324; 1|50324");
  EXPECT_EQ(shop.Count("PROD WHERE N7=50324") + shop.Count("KASSA WHERE N7=50324"), 4);
  // N8 was 7 in the shop, so its NULL here shows that this column is not carried over.
  EXPECT_EQ(storage.Value("SELECT DISTINCT NAME,SUM2,N6,UKT,N8 FROM PROD"), "Д'жин|9500|NULL|NULL|NULL");
  // DAT keeps the date alone, and the time of day survives in TIM.
  EXPECT_EQ(storage.Value("SELECT DISTINCT SUM2,DAT,TIM,N5 FROM KASSA"),
            "19.000|2024-03-01 00:00:00|2024-03-01 09:05:00|NULL");
  EXPECT_EQ(TextOf(window, "LblEnd"), "01.03.2024 9:05:00");

  shop.db.Execute("UPDATE PROD SET N4=3 WHERE NUM=2");
  EXPECT_EQ(Push("CmdExp"), kNoOrders) << "sold lines wait for a cash row";
  // Equal rows must not be taken for copies already made: order 1 ends with four lines. The new
  // cash row also lets the waiting lines of order 2 through.
  AddOrder(1, 3);  // like the first in everything, and yet another
  EXPECT_EQ(Push("CmdExp"), kOrdersDone);
  EXPECT_EQ(storage.Value("SELECT NUM,COUNT(*) FROM PROD GROUP BY NUM"), "1|4; 2|2");
  EXPECT_EQ(storage.Count("KASSA"), 3);
}

TEST_F(Storage, TheBarCountsTheRowsCopiedOneByOne) {
  for (int code = 1; code <= 3; ++code) shop.AddGoods({.code = code});
  OpenConnected();
  auto* const bar = Child<QProgressBar>(window, "ProgressBar");
  QStringList shown;
  // valueChanged fires only when the value really changes, so each entry is one visible step, with
  // the maximum as it was at that moment.
  QObject::connect(bar, &QProgressBar::valueChanged,
                   [&](int value) { shown << QString("%1/%2").arg(value).arg(bar->maximum()); });
  const auto copy = [&](const QString& button) {
    Push(button);
    // Hands over the steps and empties the record, so each copy is judged by its own.
    return std::exchange(shown, {}).join(' ');
  };
  EXPECT_EQ(copy("CmdTov"), "1/3 2/3 3/3 0/3");
  EXPECT_EQ(copy("CmdExp"), "1/1 0/1") << "nothing to copy";

  const auto addCashRow = [&](int number) {
    shop.db.Execute("INSERT INTO KASSA (OPER,SUM2,TER,DAT,TIM,NUM,N4) VALUES ('Чек',1,1,NOW(),NOW(),?,3)",
                    {number});
  };
  for (const int number : {7, 8, 9}) addCashRow(number);
  // Three cash rows and no sold lines give a maximum of 3 + 1; the reserved step is never reached
  // before the bar returns to 0.
  EXPECT_EQ(copy("CmdExp"), "1/1 0/1 1/4 2/4 3/4 0/4") << "a step is kept for the sold lines";
  AddOrder(1, 3);
  for (const int number : {2, 3}) addCashRow(number);
  // Three cash rows and two sold lines: 3 + 2 = 5, and every step is reached.
  EXPECT_EQ(copy("CmdExp"), "1/1 0/1 1/5 2/5 3/5 4/5 5/5 0/5");
}

TEST_F(Storage, AnOrderCopyCutOffAnywhereIsMadeGoodByTheNext) {
  AddOrder(1, 3);
  OpenConnected();
  ASSERT_EQ(Push("CmdExp"), kOrdersDone);
  for (db::Connection* victim : {&StorageConnection(), &office.State().db}) {
    // Fails the first statement, then the second and so on. A round that sends fewer statements
    // than failing has run to its end undisturbed, and that stops the loop; sent starts at 1 to
    // let the first round in.
    for (int failing = 1, sent = 1; sent >= failing - 1; ++failing) {
      AddOrder(1, 3);
      sent = 0;
      victim->Observe([&](const QString&) {
        if (++sent == failing) throw db::Error("injected failure");
      });
      Push("CmdExp");
      // The observer must go before the repeat copy, which would otherwise be cut off as well.
      victim->Observe({});
      // The shop may lag behind the storage but never run ahead: a line stamped here and absent
      // there would be lost to later copies.
      EXPECT_LE(shop.Count("PROD WHERE N7 IS NOT NULL"), storage.Count("PROD")) << failing;

      // A new day gives a new stamp, so rows left over from the cut-off copy would show up in the
      // counts per stamp below.
      office.machine.clock.now = office.machine.clock.Now().addDays(1);
      // If the cut came after the last useful statement, there is nothing left to copy, and that
      // is a good outcome too.
      EXPECT_THAT(Push("CmdExp"), testing::AnyOf(kOrdersDone, kNoOrders));
      const QString stamps = "SELECT N7,COUNT(*) FROM %1 GROUP BY N7";
      for (const char* table : {"PROD", "KASSA"})
        ASSERT_EQ(storage.Rows(stamps.arg(table)), shop.Rows(stamps.arg(table))) << table << failing;
    }
  }
}

// One copy at a time: the second is refused while the first holds its lock, and a copy whose connection drops
// after it took the lock has lost the lock with it, so it copies nothing. The next connects again.
TEST_F(Storage, AnOrderCopyGoesNoFurtherWithoutItsLock) {
  AddOrder(1, 3);
  OpenConnected();
  db::Connection& main = office.State().db;
  // Runs the given step right after the statement that takes the lock, while the copy is still
  // under way.
  const auto afterTheLock = [&](std::function<void()> then) {
    main.Observe({}, [then](const QString& sql) {
      if (sql.contains("GET_LOCK")) then();
    });
  };
  // A lock belongs to a database session, so the rival copy needs connections of its own; over
  // main it would be let in.
  db::Connection otherMain(shop.ConnectionString());
  db::Connection otherStorage(storage.ConnectionString());
  QString refusal;
  afterTheLock([&] {
    try {
      backoffice::CopyClosedOrders(otherMain, otherStorage, {2024, 3, 5});
    } catch (const Error& error) {
      refusal = error.Text();
    }
  });
  EXPECT_EQ(Push("CmdExp"), kOrdersDone);
  EXPECT_EQ(refusal, "Выгрузка уже идёт в другой копии программы!");
  EXPECT_EQ(storage.Count("PROD"), 2);

  AddOrder(2, 3);
  // The session's number is read beforehand, because the KILL has to come from another connection,
  // here the shop's.
  const QString id = main.Query("SELECT CONNECTION_ID()").Scalar().Text();
  afterTheLock([&] { shop.db.Execute("KILL " + id); });
  EXPECT_EQ(Push("CmdExp"), "Нет соединения с Базой Данных!");
  // Without this the next copy would run the KILL again as soon as it took its lock.
  main.Observe({});
  EXPECT_EQ(storage.Count("PROD"), 2);
  // The lines of order 2 remain unstamped, so the next copy still finds them.
  EXPECT_EQ(shop.Count("PROD WHERE N7 IS NULL"), 2);

  EXPECT_EQ(Push("CmdExp"), kOrdersDone);
  EXPECT_EQ(storage.Count("PROD"), 4);
}

}  // namespace
