/*
 * Checks the database layer against a real server: values, sorting, bulk inserts, streamed reads,
 * nested transactions and lost connections. The tests built on the fixture write through one
 * connection and mostly check through the shop's own, so they see what the server has stored, not
 * what the writer believes. Connections are cut on purpose between statements, and the tests then
 * tell reads, which are repeated, from writes and commits, which fail with an error. The last two
 * tests do without the fixture and open connections of their own, to check the error text and the
 * folders that a socket path leads through.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <limits>

#include "platform/db/sql.h"
#include "platform/db/structure.h"
#include "support/shop.h"

namespace {

using namespace support;
using testing::ElementsAre;

class Database : public testing::Test {
 protected:
  Database() {
    db.Execute(
        "CREATE TABLE T (ID int AUTO_INCREMENT PRIMARY KEY, NAME varchar(40), SUMM decimal(15,3), DAT datetime)" +
        db::EngineSuffix(db));
  }

  void Add(const QString& name) { db.Execute("INSERT INTO T (NAME) VALUES (?)", {name}); }
  QStringList Names() { return shop.Rows("SELECT NAME FROM T ORDER BY ID"); }

  // The shop must stand before the connection: members are built in this order, and the second
  // takes its connection string from the first.
  Shop shop{Shop::Schema::Empty};
  db::Connection db{shop.ConnectionString()};
};

TEST_F(Database, ValuesComeBackAsTheyWent) {
  const QString name = "Ґудзик 'Їжак' \\ Ёлка; є № ?";
  const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 59));
  // What comes back is the number given to the new row, not a count of rows: the second insert
  // below returns 2.
  EXPECT_EQ(
      db.Insert("INSERT INTO T (NAME,SUMM,DAT) VALUES (?,?,?)", {name, Number("-123456789012,345"), moment}),
      1);
  EXPECT_EQ(db.Insert("INSERT INTO T (NAME,SUMM,DAT) VALUES (?,?,?)", {"", std::nullopt, std::nullopt}), 2);

  const db::Recordset rows = db.Query("SELECT NAME,SUMM,DAT,HEX(LEFT(NAME,3)) FROM T ORDER BY ID");
  EXPECT_EQ(rows[0][0].Text(), name);
  EXPECT_EQ(rows[0][1].Units<Money>(), Sum("-123456789012,345"));
  EXPECT_EQ(rows[0][2].DateTime(), moment);
  // Three letters make three bytes, their Windows-1251 codes, so the text is stored in one byte
  // per letter.
  EXPECT_EQ(rows[0][3].Text(), "A5F3E4");
  // An empty text and a missing value stay apart: the second row's name is empty but not NULL,
  // while its sum is NULL.
  EXPECT_FALSE(rows[1][0].IsNull());
  EXPECT_TRUE(rows[1][1].IsNull());
  EXPECT_THROW(rows[0][0].Int(), db::Error);
  // The statement changes no value, so a count of changed rows would be 0.
  EXPECT_EQ(db.Execute("UPDATE T SET NAME=NAME"), 2) << "rows are counted as matched";
}

TEST_F(Database, CyrillicIsSortedSearchedAndComparedAsCyrillic) {
  for (const char* name : {"ВАР", "яблоко", "БАР", "абрикос 100%", "абрикос 1000", "a\\b_c"}) Add(name);
  // The first four names are sorted by the alphabet whatever their case. In order of byte codes
  // the capitals would come first: БАР, ВАР, абрикос, яблоко.
  EXPECT_THAT(shop.Rows("SELECT NAME FROM T WHERE ID<5 ORDER BY " + db::Cyrillic("NAME")),
              ElementsAre("абрикос 100%", "БАР", "ВАР", "яблоко"));
  const auto containing = [&](const char* text) {
    return shop.Rows("SELECT NAME FROM T WHERE " + db::CyrillicLike("NAME"), {db::Containing(text)});
  };
  EXPECT_THAT(containing("бар"), ElementsAre("БАР"));
  // The percent sign is searched for as itself. Taken as a wildcard it would find "абрикос 1000"
  // as well; the backslash and the underscore below are literal in the same way.
  EXPECT_THAT(containing("100%"), ElementsAre("абрикос 100%"));
  EXPECT_THAT(containing("\\b_"), ElementsAre("a\\b_c"));
  EXPECT_THAT(shop.Rows("SELECT NAME FROM T WHERE NAME = BINARY ?", {"ВАР"}), ElementsAre("ВАР"));
}

TEST_F(Database, ManyRowsAreInsertedAndReadWhole) {
  std::vector<db::Values> rows;
  for (int i = 1; i <= 1201; ++i) rows.push_back({i, QString("Товар %1").arg(i)});
  db.InsertRows("T", "ID,NAME", rows);
  // SUMM was not inserted and is NULL in each row, so NAME must be read rightly just after an
  // empty column.
  const db::Recordset read = db.Query("SELECT ID,SUMM,NAME FROM T ORDER BY ID");
  ASSERT_EQ(read.Count(), 1201);
  for (const db::Row row : read) ASSERT_EQ(row[2].Text(), "Товар " + row[0].Text());
}

// A table that numbers its rows and one that does not take many rows in different ways.
TEST_F(Database, ManyRowsKeepEveryValueAndTheirNumbersAndGoInWholeOrNotAtAll) {
  const QString name = "Ґудзик 'Їжак' \\ Ёлка; є № ?";
  const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 59));
  std::vector<db::Values> rows;
  for (int i = 1; i <= 600; ++i) {
    const db::Value code = i % 3 ? db::Value(i) : db::Value(QString::number(i));  // a column of mixed types
    // Odd rows have a name and no moment, even rows a moment and no name. Row 1 is 1, name,
    // -1.125, NULL; row 6 is the text "6", NULL, -6.125, moment.
    rows.push_back({code, i % 2 ? db::Value(name) : db::Value(), Number(QString("-%1,125").arg(i)),
                    i % 2 ? db::Value() : db::Value(moment)});
  }
  const struct {
    QString table;
    QString key;
    db::Numbering numbering;
  } tables[] = {{"NUMBERED", "ID int AUTO_INCREMENT PRIMARY KEY, COD int", db::Numbering::Consecutive},
                {"GAPPED", "ID int AUTO_INCREMENT PRIMARY KEY, COD int", db::Numbering::MayHaveGaps},
                {"KEYED", "COD int PRIMARY KEY", db::Numbering::Consecutive}};
  for (const auto& [table, key, numbering] : tables) {
    SCOPED_TRACE(table.toStdString());
    db.Execute("CREATE TABLE " + table + " (" + key +
               ", NAME varchar(40), SUMM decimal(15,3), DAT datetime)" + db::EngineSuffix(db));
    db.InsertRows(table, "COD,NAME,SUMM,DAT", rows, numbering);
    const db::Recordset read = db.Query("SELECT COD,NAME,SUMM,DAT FROM " + table + " ORDER BY COD");
    ASSERT_EQ(read.Count(), 600);
    for (int i = 1; i <= 600; ++i) {
      const db::Row row = read[i - 1];
      ASSERT_EQ(row[0].Int(), i);
      ASSERT_EQ(row[1].IsNull() ? "NULL" : row[1].Text(), i % 2 ? name : "NULL");
      ASSERT_EQ(row[2].Units<Money>(), Sum(QString("-%1,125").arg(i)));
      // A NULL moment reads as a default QDateTime, which is what the odd rows expect.
      ASSERT_EQ(row[3].DateTime(), i % 2 ? QDateTime() : moment);
    }
    if (table == "NUMBERED") {
      // The 600 rows must have used exactly the numbers 1 to 600; had they used up more, this
      // row's ID would be above 601.
      db.InsertRows(table, "COD", std::vector<db::Values>{{601}});
      EXPECT_EQ(shop.Value("SELECT ID FROM NUMBERED WHERE COD=601"), "601") << "numbered without gaps";
    }
    if (table == "GAPPED") {
      db.InsertRows(table, "COD", std::vector<db::Values>{{601}}, numbering);
      // Counts the pairs where a lower code has an equal or higher ID. Gaps are allowed here, a
      // changed order is not.
      EXPECT_EQ(shop.Count("GAPPED A JOIN GAPPED B ON A.COD<B.COD AND A.ID>=B.ID"), 0)
          << "numbered in the order of the rows";
    }

    // Emptied first, so that the same codes do not clash in KEYED, where COD is the key, and so
    // that the count below shows only what the refused insert left.
    db.Execute("DELETE FROM " + table);
    std::vector<db::Values> refused = rows;
    // One letter more than varchar(40) holds, in the 451st row, so that 450 good rows come before
    // the refused one.
    refused[450][1] = QString(41, u'я');
    EXPECT_THROW(db.InsertRows(table, "COD,NAME,SUMM,DAT", refused), db::Error);
    EXPECT_EQ(shop.Count(table), 0) << "a statement's rows are stored whole or not at all";
  }
}

// A statement of many values that is sent again and again is kept prepared. Each time it stores exactly what
// the same rows sent one by one store, whatever values it had the time before, a refusal or a lost
// connection.
TEST_F(Database, AStatementOfManyValuesSentAgainStoresJustWhatItsRowsSentOneByOneStore) {
  db.Execute("CREATE TABLE ONE_BY_ONE LIKE T");
  const QString name = "Ґудзик 'Їжак' \\ Ёлка; є № ?";
  // The order matters: each sending gives the same three columns other types, lengths or NULLs
  // than the one before, and the last follows a refusal.
  const struct {
    const char* sending;
    std::function<db::Values(int)> row;
    bool refused = false;
  } sendings[] = {
      {"short texts, numbers, moments",
       [](int i) -> db::Values {
         return {QString::number(i), Number(QString("-%1,125").arg(i)),
                 QDateTime(QDate(2024, 2, 29), QTime(23, 0, i % 60))};
       }},
      {"longer texts, nothing",
       [&](int i) -> db::Values {
         return {name + QString::number(i), {}, {}};
       }},
      {"nothing, whole numbers, text",
       [](int i) -> db::Values {
         // A text goes into the datetime column: row 75 gives 75000 and "2024-03-01 10:00:15".
         return {{}, i * 1000, QString("2024-03-01 10:00:%1").arg(i % 60, 2, 10, QChar('0'))};
       }},
      {"one text too long",
       [&](int i) -> db::Values {
         return {i == 150 ? QString(41, u'я') : name, i, {}};
       },
       true},
      {"after the refusal",
       [](int i) -> db::Values {
         return {"", i % 2 ? db::Value(i) : db::Value(), {}};
       }},
  };
  const auto send = [&](const auto& sending) {
    std::vector<db::Values> rows;
    for (int i = 1; i <= 200; ++i) rows.push_back(sending.row(i));
    // Returns before anything goes to ONE_BY_ONE, so the comparison after a refused sending
    // demands that T has not changed either.
    if (sending.refused) {
      EXPECT_THROW(db.InsertRows("T", "NAME,SUMM,DAT", rows), db::Error);
      return;
    }
    db.InsertRows("T", "NAME,SUMM,DAT", rows);
    for (const db::Values& row : rows)
      db.Execute("INSERT INTO ONE_BY_ONE (NAME,SUMM,DAT) VALUES (?,?,?)", row);
  };
  // ID only sets the order and is not compared, since a refused insert may use up numbers in T
  // that ONE_BY_ONE never spent.
  const QString stored = "SELECT NAME,SUMM,DAT,HEX(NAME) FROM %1 ORDER BY ID";
  for (int round = 1; round <= 2; ++round) {
    for (const auto& sending : sendings) {
      SCOPED_TRACE(sending.sending);
      send(sending);
      ASSERT_EQ(shop.Rows(stored.arg("T")), shop.Rows(stored.arg("ONE_BY_ONE")));
    }
    // The sending after the cut fails at T, before its rows reach ONE_BY_ONE, so the tables stay
    // equal. The second round then has to work on a new connection.
    shop.Disconnect(db);
    EXPECT_THROW(send(sendings[0]), db::ConnectionLost);
  }
  db::Values keys;
  // Four of the five sendings store 200 rows in each of two rounds, 1600 in all, so the limit of
  // 600 is always filled.
  for (const QString& id : shop.Rows("SELECT ID FROM T ORDER BY ID LIMIT 600")) keys.push_back(id.toInt());
  // The second and third rounds set sums that are already 0 and still count 600, as matched rows
  // are counted.
  for (int round = 1; round <= 3; ++round)
    EXPECT_EQ(db.Execute("UPDATE T SET SUMM=0 WHERE ID IN " + db::Placeholders(keys.size()), keys), 600);
}

// A pass hands over rows as they come, in fetches of many rows, so that a long result is never kept whole.
TEST_F(Database, APassOverIntegersGivesEveryRowOnceWithItsNulls) {
  db.Execute("CREATE TABLE N (ID int PRIMARY KEY, A bigint, B int)" + db::EngineSuffix(db));
  std::vector<db::Values> rows;
  for (int i = 1; i <= 2500; ++i)
    rows.push_back({i, i % 3 ? db::Value(std::int64_t{i} * -1000000007) : db::Value(), i % 7 ? i : 0});
  // The last row holds the lowest 64-bit number and a NULL in B. In the other rows B is 0 at
  // multiples of 7, so a zero cannot pass for a NULL.
  rows.back() = {2500, std::numeric_limits<std::int64_t>::min(), std::nullopt};
  db.InsertRows("N", "ID,A,B", rows);

  std::vector<std::optional<std::int64_t>> a, b;
  // Starting at ID 2 leaves 2499 rows, so the row with ID i lands at index i - 2.
  db.ForEachIntegerRow("SELECT A,B FROM N WHERE ID>=? ORDER BY ID", {2}, [&](const db::IntegerRow& row) {
    a.push_back(row.Optional(0));
    b.push_back(row.IsNull(1) ? std::nullopt : std::optional(row[1]));
  });
  ASSERT_EQ(a.size(), 2499u);
  for (int i = 2; i < 2500; ++i) {
    ASSERT_EQ(a[i - 2], i % 3 ? std::optional(std::int64_t{i} * -1000000007) : std::nullopt) << i;
    ASSERT_EQ(b[i - 2], i % 7 ? i : 0) << i;
  }
  EXPECT_EQ(a.back(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(b.back(), std::nullopt);

  const auto ignore = [](const db::IntegerRow&) {};
  // A fraction, a text and a number beyond 64 bits are refused, not rounded or cut.
  for (const char* notWhole : {"SELECT 1.5", "SELECT 'x'", "SELECT 99999999999999999999"})
    EXPECT_THROW(db.ForEachIntegerRow(notWhole, {}, ignore), db::Error) << notWhole;
}

// Rows already handed over cannot be taken back, so a pass is repeated only when it lost its connection
// before the first.
TEST_F(Database, APassIsRepeatedAfterALostConnectionOnlyBeforeItsFirstRow) {
  shop.Disconnect(db);
  int taken = 0;
  db.ForEachIntegerRow("SELECT 1 UNION SELECT 2", {}, [&](const db::IntegerRow&) { ++taken; });
  EXPECT_EQ(taken, 2);

  taken = 0;
  EXPECT_THROW(db.ForEachIntegerRow("SELECT 1 UNION SELECT 2", {},
                                    [&](const db::IntegerRow&) {
                                      ++taken;
                                      // Thrown from the handler, this looks like a connection lost
                                      // after the first row. A repeated pass would call the
                                      // handler again and raise `taken` above 1.
                                      throw db::ConnectionLost();
                                    }),
               db::ConnectionLost);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(db.Query("SELECT COUNT(*) FROM T").Scalar().Int(), 0) << "connected again";
}

TEST_F(Database, TextTooLongIsRefusedNotCut) {
  EXPECT_THROW(Add(QString(41, u'я')), db::Error);
  EXPECT_TRUE(Names().isEmpty());
}

TEST_F(Database, OnlyCommittedWorkIsStored) {
  db::Transaction outer(db);
  Add("outer");
  {
    // Ends without Commit inside the outer transaction and undoes only its own row; "outer" must
    // survive it.
    const db::Transaction dropped(db);
    Add("dropped");
  }
  db::Transaction inner(db);
  Add("inner");
  inner.Commit();
  // The inner commit alone stores nothing: Names reads through another connection, which sees the
  // rows only after the outer commit.
  EXPECT_TRUE(Names().isEmpty());
  outer.Commit();
  {
    const db::Transaction dropped(db);
    Add("dropped");
  }
  EXPECT_THAT(Names(), ElementsAre("outer", "inner"));
}

// What a measurement of a transaction within a key relies on: a statement is told as answered only once the
// server has answered it without an error, whatever it returns.
TEST_F(Database, AStatementIsToldAsAnsweredOnlyAfterItSucceeded) {
  QStringList sent, answered;
  db.Observe([&](const QString& sql) { sent << sql; }, [&](const QString& sql) { answered << sql; });
  {
    db::Transaction transaction(db);
    Add("kept");
    // Fails on the server, so it is told as sent but not as answered. The transaction goes on: the
    // row added before it is still counted and committed.
    EXPECT_THROW(db.Execute("INSERT INTO NOWHERE VALUES (1)"), db::Error);
    EXPECT_EQ(db.Query("SELECT COUNT(*) FROM T").Scalar().Int(), 1);
    transaction.Commit();
  }
  // The callbacks refer to lists that end with this test's body, while the connection lives on in
  // the fixture.
  db.Observe({});
  EXPECT_THAT(sent, ElementsAre("START TRANSACTION", "INSERT INTO T (NAME) VALUES (?)",
                                "INSERT INTO NOWHERE VALUES (1)", "SELECT COUNT(*) FROM T", "COMMIT"));
  EXPECT_THAT(answered, ElementsAre("START TRANSACTION", "INSERT INTO T (NAME) VALUES (?)",
                                    "SELECT COUNT(*) FROM T", "COMMIT"));
}

TEST_F(Database, AfterALostConnectionAReadIsRepeatedAndAWriteIsNot) {
  shop.Disconnect(db);
  EXPECT_EQ(db.Query("SELECT COUNT(*) FROM T").Scalar().Int(), 0);

  shop.Disconnect(db);
  // The caller learns of the loss and decides; a write repeated blindly could be stored twice. The
  // next statement connects again by itself.
  EXPECT_THROW(Add("lost"), db::ConnectionLost);
  Add("next");
  EXPECT_THAT(Names(), ElementsAre("next"));
}

TEST_F(Database, TheRestOfABrokenTransactionDoesNotRun) {
  {
    db::Transaction transaction(db);
    Add("first");
    shop.Disconnect(db);
    EXPECT_THROW(Add("second"), db::ConnectionLost);
    // Were this sent over a new connection, it would be stored by itself, outside the transaction
    // that it belongs to.
    EXPECT_THROW(Add("third"), db::ConnectionLost);
    EXPECT_THROW(transaction.Commit(), db::ConnectionLost);
  }
  {
    db::Transaction transaction(db);
    Add("fourth");
    shop.Disconnect(db);
    // Here the commit is the first to meet the loss, and it has an error of its own, as a client
    // without an answer cannot tell whether the commit took place.
    EXPECT_THROW(transaction.Commit(), db::CommitUnanswered);
  }
  EXPECT_TRUE(Names().isEmpty());
}

TEST(Connecting, AFailureDoesNotQuoteTheConnectionString) {
  try {
    const db::Connection db("DRIVER={none};PWD=secret");
    FAIL();
  } catch (const db::ConnectionLost& error) {
    EXPECT_EQ(error.Text(), "Нет соединения с Базой Данных!");
  }
}

TEST(SocketFolder, NoConnectionReachesASocketThatAnotherUserCouldReplace) {
  const QString server = qEnvironmentVariable("DORVANO_TEST_SERVER");
  // Takes what stands between "SOCKET=" and the next semicolon.
  const QString socket = server.section("SOCKET=", 1).section(';', 0, 0);
  const QTemporaryDir scratch;
  // `link` is the path to the socket below the folder, and its first part is the link that is
  // made: to the socket's folder for "db/socket", to the socket itself for "socket". The first
  // form needs the server's socket file to be named "socket".
  const struct {
    const char* folder;
    QFile::Permissions mode;
    const char* link;
    QString target;
    bool reached;
  } cases[] = {
      {"mine", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, "db/socket", QFileInfo(socket).path(),
       true},
      {"mine", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, "socket", socket, true},
      {"open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther | QFile::ExeOther,
       "db/socket", QFileInfo(socket).path(), false},
      {"open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteGroup | QFile::ExeGroup,
       "socket", socket, false},
  };
  for (int number = 0; const auto& c : cases) {
    // The number keeps the folders apart, as the names repeat: mine1, mine2, open3, open4.
    const QString folder = scratch.filePath(c.folder + QString::number(++number));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(c.target, folder + '/' + QString(c.link).section('/', 0, 0)));
    // Sets the mode exactly, whatever the umask left when the folder was made.
    ASSERT_TRUE(QFile::setPermissions(folder, c.mode));
    const QString reached = QString(server).replace(socket, folder + '/' + c.link);
    if (c.reached) {
      EXPECT_EQ(db::Connection(reached).Query("SELECT 1").Scalar().Int(), 1) << c.folder << ' ' << c.link;
    } else {
      try {
        db::Connection refused(reached);
        ADD_FAILURE() << "reached through " << c.folder << ' ' << c.link;
      } catch (const db::Error& error) {
        // The error must name the folder, so a connection that failed for some other reason does
        // not pass for a refusal.
        EXPECT_THAT(error.Text().toStdString(), testing::HasSubstr(folder.toStdString()));
      }
    }
  }
}

}  // namespace
