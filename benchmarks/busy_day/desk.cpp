// dorvano-busy-desk: one cash desk of the busy day. It works the real sale window as a cashier would, through
// sales, returns, cash in and out and Z reports, and journals what it began and what the desk reported as
// booked. Killed and started again, it goes on where its journal ends.
// usage: dorvano-busy-desk CONNECTION TERMINAL SEED RECEIPTS JOURNAL GOODS CARDS

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>

#include <iostream>
#include <random>

#include "busy_day/journal.h"
#include "busy_day/shop_names.h"
#include "support/desk/cash_desk.h"
#include "support/headless.h"

namespace busy {
namespace {

using support::CashDesk;

/// How often an operation is tried again while the server is away before the desk gives up and exits.
constexpr int kAttempts = 300;
constexpr int kPause = 100;  // milliseconds

struct Options {
  QString connection;
  int terminal = 0;
  unsigned seed = 0;
  int receipts = 0;
  QString journal;
  int goods = 0;
  int cards = 0;
};

QString LinesText(const pos::Lines& lines, int sign) {
  QStringList items;
  for (const pos::ReceiptLine& line : lines)
    items << QString("%1:%2").arg(line.code).arg(line.quantity.Thousandths() * sign);
  return items.join(',');
}

class BusyDesk {
 public:
  BusyDesk(const Options& options, Journal& journal)
      : options_(options), journal_(journal), random_(options.seed), desk_(options.connection) {
    for (const QString& line : journal.Lines()) Remember(line);
    random_.discard(static_cast<unsigned long long>(journal.Lines().size()) *
                    7);  // a restarted desk does not repeat its first steps
    desk_.UseTerminal(options.terminal, options.terminal + 1);
  }

  void Run() {
    LogIn();
    // A receipt that a killed run left open is paid first.
    if (!desk_.State().receipt.lines.empty()) Pay(false);
    while (receipts_ < options_.receipts || !closedLast_) {
      if (receipts_ >= options_.receipts) {
        ZReport();
        if (!closedLast_) Sell();
        continue;
      }
      const int dice = Roll(100);
      if (dice < 6 && !sold_.empty()) {
        Return();
      } else if (dice < 12) {
        MoveCash();
      } else {
        Sell();
        if (Roll(100) < 2) ZReport();
      }
    }
    Take();
  }

 private:
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }

  /// Most of what is sold is a few goods that every desk sells; the rest is spread over the catalog.
  int SomeGoods() { return Roll(2) == 0 ? 1 + Roll(std::min(20, options_.goods)) : 1 + Roll(options_.goods); }

  void Remember(const QString& line) {
    const QStringList words = line.split(' ');
    if (words[0] == "sale" || words[0] == "return") ++receipts_;
    if (words[0] == "sale") {
      for (const QString& item : words[4].split(',')) sold_ << item.section(':', 0, 0).toInt();
    }
    if (words[0] != "begin") closedLast_ = words[0] == "z";
  }

  void Write(const QString& line) {
    journal_.Write(line);
    Remember(line);
  }

  /// Messages are part of a busy day; they go to the log.
  void Take() {
    for (const QString& message : desk_.prompts.TakeMessages())
      std::cerr << "desk " << options_.terminal << " " << step_ << ": " << message.simplified().toStdString()
                << '\n';
  }

  void LogIn() {
    step_ = "login";
    for (int attempt = 1;; ++attempt) {
      try {
        desk_.LogIn(CashierName(options_.terminal), kPassword);
        Take();
        return;
      } catch (const Error&) {
        Take();
        if (attempt == kAttempts) throw;
        Rest();
      }
    }
  }

  void Rest() {
    QCoreApplication::processEvents();
    QThread::msleep(kPause);
  }

  /// Leaves the sale window ready for the next key, whatever the last one left open.
  void CloseDialog() {
    if (QWidget* dialog = support::FindWindow("Dialog1"); dialog && dialog->isVisible()) {
      support::Press(Qt::Key_Escape);
      Take();
    }
  }

  void Sell() {
    step_ = "scan";
    const int lines = 1 + Roll(4);
    for (int line = 0; line < lines; ++line) {
      desk_.Scan(GoodsBarcode(SomeGoods()));
      Take();
    }
    if (Roll(100) < 15) {
      desk_.Scan(CardBarcode(1 + Roll(options_.cards)));
      Take();
    }
    if (!desk_.State().receipt.lines.empty()) Pay(Roll(100) < 30);
  }

  void Pay(bool byCard) {
    step_ = "pay";
    Write("begin sale");
    Book([&] { byCard ? desk_.PayByCard() : desk_.PayCash(); },
         [&](const pos::Sale& sale) {
           const pos::AppliedCard* card = sale.receipt.Card();
           Write(QString("sale %1 %2 %3 %4")
                     .arg(sale.ChekNo)
                     .arg(sale.totals.ChekSum.Thousandths())
                     .arg(card ? card->DkRez : 0)
                     .arg(LinesText(sale.receipt.lines, 1)));
         });
  }

  void Return() {
    step_ = "return";
    const int index = Roll(static_cast<int>(sold_.size()));
    desk_.Scan(GoodsBarcode(sold_[index]));
    Take();
    if (desk_.State().receipt.lines.empty()) return;
    Write("begin return");
    Book([&] { desk_.Choose("mnuBack"); },
         [&](const pos::Sale& sale) {
           Write(QString("return %1 %2 %3")
                     .arg(sale.ChekNo)
                     .arg(-sale.totals.ChekSum.Thousandths())
                     .arg(LinesText(sale.receipt.lines, -1)));
           sold_.removeAt(index);
         });
    // One that was refused is sold instead.
    if (!desk_.State().receipt.lines.empty()) Pay(false);
  }

  /// Tries `operation` until the desk reports the open receipt booked, and then journals it.
  void Book(const std::function<void()>& operation, const std::function<void(const pos::Sale&)>& booked) {
    pos::Desk& state = desk_.State();
    const int before = state.ChekNo;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
      // What the desk books is what it shows, unless it still has to find out about an earlier try.
      pos::Sale sale = state.unanswered
                           ? state.unanswered->sale
                           : pos::Sale{.receipt = state.receipt, .totals = state.ReceiptTotals()};
      operation();
      Take();
      CloseDialog();
      if (state.ChekNo != before && !state.unanswered) {
        sale.ChekNo = state.ChekNo;
        return booked(sale);
      }
      if (state.receipt.lines.empty() && !state.unanswered) return;
      Rest();
    }
    throw Error("the desk could not book its receipt");
  }

  void MoveCash() {
    step_ = "cash";
    const bool deposit = Roll(2) == 0;
    const int amount = deposit ? 100 + Roll(900) : 1 + Roll(200);
    support::Activate(desk_.Window());
    support::Press(deposit ? Qt::Key_F8 : Qt::Key_F9);
    // A key that the desk does not offer now, as with its shift closed, opens nothing and says nothing.
    if (!support::FindWindow("Dialog1")) {
      std::cerr << "desk " << options_.terminal << " " << step_ << ": no dialog opened\n";
      return Take();
    }
    Write("begin cash");
    support::Type(QString::number(amount));
    support::Press(Qt::Key_Return);
    const QStringList messages = desk_.prompts.TakeMessages();
    for (const QString& message : messages) desk_.prompts.Say(message);
    Take();
    // The desk closes the dialog once the amount is booked.
    const bool booked = messages.isEmpty() && !support::FindWindow("Dialog1");
    CloseDialog();
    if (booked) Write(QString("cash %1").arg(qint64{amount} * 1000 * (deposit ? 1 : -1)));
  }

  void ZReport() {
    step_ = "z";
    pos::Desk& state = desk_.State();
    QString last;
    try {
      last = state.db.Query("SELECT IFNULL(MAX(ID),0) FROM KASSA WHERE TER=?", {options_.terminal})
                 .Scalar()
                 .Text();
    } catch (const Error&) {
      return Rest();
    }
    Write("begin z " + last);
    desk_.Choose("mnuZZ");
    Take();
    if (!state.shiftClosed) return Rest();
    Write("z " + last + ' ' + Figures(desk_.PrintFile()));
    LogIn();
  }

  /// The Z report's amounts as it printed them, in kopecks.
  static QString Figures(const QStringList& printed) {
    static const QRegularExpression amountAtEnd(R"(^(.*?\S)\s+(-?\d[\d ]*),(\d\d)$)");
    QMap<QString, QString> amounts;
    QString paid;
    for (const QString& line : printed) {
      if (line.startsWith("Кол-во оплач.чеков:")) paid = line.section(' ', -1);
      const QRegularExpressionMatch match = amountAtEnd.match(line);
      if (match.hasMatch())
        amounts[match.captured(1)] = QString(match.captured(2)).remove(' ') + match.captured(3);
    }
    QStringList figures;
    for (const char* label : {"Сумма наличн", "Сумма термин", "Сумма со скид", "Возврат товара", "Аванс",
                              "Инкассация", "В КАССЕ"}) {
      figures << QString::number(amounts.value(label, "x").toLongLong());
    }
    return figures.join(' ') + ' ' + paid;
  }

  const Options& options_;
  Journal& journal_;
  std::mt19937 random_;
  CashDesk desk_;
  int receipts_ = 0;
  const char* step_ = "start";  ///< for the log
  bool closedLast_ = false;     ///< the last thing booked was a Z report
  QList<int> sold_;             ///< goods of this desk's sales, one for each line not yet taken back
};

}  // namespace
}  // namespace busy

int main(int argc, char** argv) {
  const support::HeadlessApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 8) {
    std::cerr << "usage: dorvano-busy-desk CONNECTION TERMINAL SEED RECEIPTS JOURNAL GOODS CARDS\n";
    return 2;
  }
  const busy::Options options{arguments[1], arguments[2].toInt(), arguments[3].toUInt(), arguments[4].toInt(),
                              arguments[5], arguments[6].toInt(), arguments[7].toInt()};
  try {
    busy::Journal journal(options.journal);
    busy::BusyDesk(options, journal).Run();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "desk " << options.terminal << " stops: " << error.what() << '\n';
    return 1;
  }
}
