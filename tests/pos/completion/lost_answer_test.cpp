#include <QFile>

#include <thread>

#include "platform/db/structure.h"
#include "support/desk/grocery.h"

namespace {

using namespace support;
using testing::IsEmpty;

/// The connection to the server breaks just as the desk commits a sale or a return: really, by the server
/// killing it.
class LostAnswer : public Grocery {
 protected:
  enum class Fault {
    Lost,          ///< nothing was stored
    AnswerLost,    ///< the work was committed, only the answer is lost
    ServerAway,    ///< nothing was stored, and the server cannot be reached for a while
    StoredAndAway  ///< committed, and the server cannot be reached for a while
  };

  LostAnswer() { desk.LogInAs(); }

  /// Breaks the desk's connection at its next commit.
  void BreakAtCommit(Fault fault) {
    db::Connection& connection = desk.State().db;
    armed = true;
    connection.Observe([this, fault, &connection](const QString& sql) {
      if (away) throw db::ConnectionLost();
      if (sql != "COMMIT" || !std::exchange(armed, false)) return;
      if (fault == Fault::AnswerLost || fault == Fault::StoredAndAway) connection.Execute("COMMIT");
      shop.Disconnect(connection);
      away = fault == Fault::ServerAway || fault == Fault::StoredAndAway;
    });
  }

  bool Printed() { return QFile::exists(desk.machine.home.Path("Print")); }
  QString CashRows() { return shop.Value("SELECT OPER,SUM1,NUM FROM KASSA ORDER BY ID"); }

  bool armed = false;
  bool away = false;  ///< every statement fails as on a server that is down
};

TEST_F(LostAnswer, TheDeskLooksAtOnceWhetherTheSaleWasBooked) {
  const struct {
    Fault fault;
    QString told;
  } cases[] = {{Fault::Lost, "Нет соединения с Базой Данных!\nЧек не записан! Повторите оплату."},
               {Fault::AnswerLost, ""}};
  for (const auto& c : cases) {
    desk.Scan(kBread);
    BreakAtCommit(c.fault);
    desk.PayCash();
    EXPECT_EQ(Told(), c.told);
    EXPECT_EQ(desk.Lines().isEmpty(), c.fault == Fault::AnswerLost);
    EXPECT_EQ(Printed(), c.fault == Fault::AnswerLost);
  }
  EXPECT_EQ(CashRows(), "        Чек|25.000|1") << "the bread of the first try is the receipt of the second";
}

TEST_F(LostAnswer, WhileTheServerIsAwayTheSaleStaysUndecidedAndIsSettledOnceItIsBack) {
  for (const Fault fault : {Fault::ServerAway, Fault::StoredAndAway}) {
    const bool stored = fault == Fault::StoredAndAway;
    const int number = shop.Count("KASSA") + 1;
    const QString undecided = QString("Неизвестно, записан ли чек № %1.").arg(number);
    desk.Scan(kMilk);
    BreakAtCommit(fault);
    desk.PayCash();
    EXPECT_EQ(Told(),
              "Нет соединения с Базой Данных!\n" + undecided + "\nЭто будет проверено при следующей оплате.");
    EXPECT_EQ(desk.Lines().size(), 1) << "nothing tells the cashier that it was paid";

    desk.PayCash();
    EXPECT_EQ(Told(), "Нет соединения с Базой Данных!\n" + undecided);

    away = false;
    desk.PayCash();
    EXPECT_EQ(Told(), stored ? QString("Чек № %1 записан.").arg(number)
                             : QString("Чек № %1 не записан! Повторите оплату.").arg(number));
    EXPECT_EQ(desk.Lines().isEmpty(), stored);
    EXPECT_EQ(Printed(), stored);
    if (!stored) {
      desk.PayCash();
      EXPECT_EQ(Told(), "");
      EXPECT_THAT(desk.Lines(), IsEmpty());
    }
    EXPECT_EQ(desk.Text("TxtNChek"), QString::number(number));
    QFile::remove(desk.machine.home.Path("Print"));
  }
  EXPECT_EQ(CashRows(), "        Чек|35.900|1;         Чек|35.900|2");
}

TEST_F(LostAnswer, AReturnWhoseAnswerWasLostIsPrintedOnceItIsFoundBooked) {
  desk.Scan(kBread);
  desk.PayCash();
  QFile::remove(desk.machine.home.Path("Print"));
  desk.Scan(kBread);
  BreakAtCommit(Fault::StoredAndAway);
  desk.Choose("mnuBack");
  EXPECT_EQ(Told(),
            "Нет соединения с Базой Данных!\nНеизвестно, записан ли возврат № 2.\nЭто будет проверено при "
            "следующей оплате.");
  EXPECT_FALSE(Printed());

  away = false;
  desk.Choose("mnuBack");
  EXPECT_EQ(Told(), "Возврат № 2 записан.");
  EXPECT_THAT(desk.Lines(), IsEmpty());
  EXPECT_EQ(desk.PrintFile().last(), "ВОЗВРАТ                 12,50");
  EXPECT_EQ(CashRows(), "        Чек|12.500|1;   Возврат товара|-12.500|2");
}

TEST_F(LostAnswer, ADeskThatLosesADeadlockBooksTheSaleOnItsNextTry) {
  db::Connection other(shop.ConnectionString());
  other.Execute("CREATE TABLE HEAVY (ID int PRIMARY KEY)" + db::EngineSuffix(other));
  desk.Scan(kBread);

  // The other side has written more, so the server rolls the desk back to end the deadlock.
  db::Transaction holding(other);
  other.Execute("INSERT INTO HEAVY SELECT seq FROM seq_1_to_2000");
  other.Query("SELECT COD FROM TOVAR WHERE COD=1 FOR UPDATE");
  std::jthread waiting;
  int counterUpdates = 0;
  desk.State().db.Observe([&](const QString& sql) {
    if (!sql.startsWith("UPDATE TOVAR SET KOL") || ++counterUpdates > 1) return;
    // The desk holds the terminal's counter and is about to wait for the bread; the other side now wants the
    // counter. Whichever of the two waits first, the second closes the circle.
    waiting = std::jthread([&] {
      other.Query("SELECT N4 FROM CONST WHERE COD=1 FOR UPDATE");
      holding.Commit();
    });
  });
  desk.PayCash();
  waiting.join();
  desk.State().db.Observe({});

  EXPECT_EQ(Told(), "");
  EXPECT_EQ(counterUpdates, 2);
  EXPECT_THAT(desk.Lines(), IsEmpty());
  EXPECT_EQ(CashRows(), "        Чек|12.500|1");
  EXPECT_EQ(shop.Value("SELECT COUNT(*),SUM(KOL) FROM PROD"), "1|1000");
  EXPECT_EQ(shop.Value("SELECT KOL FROM TOVAR WHERE COD=1"), "1000");
}

}  // namespace
