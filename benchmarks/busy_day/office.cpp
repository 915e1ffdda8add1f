// dorvano-busy-office: the back office of the busy day. While the desks sell it keeps its sales views and the
// catalog's counters fresh;
// at the end of the day it makes the daily report of the day's sales, posts it and sets the catalog's
// counters from it, through the same document that its window works.
// usage: dorvano-busy-office CONNECTION --during | --close-day

#include <QCoreApplication>
#include <QThread>

#include <iostream>

#include "backoffice/stock/daily_report.h"
#include "platform/db/structure.h"
#include "support/headless.h"
#include "support/office/back_office.h"

namespace {

constexpr int kPause = 300;  // milliseconds between two looks

void Log(support::ScriptedPrompts& prompts) {
  for (const QString& message : prompts.TakeMessages())
    std::cerr << "office: " << message.simplified().toStdString() << '\n';
}

/// Until it is stopped.
void Watch(const QString& connection) {
  support::Shop shop(connection);
  support::BackOffice office(shop);
  office.Launch();
  Log(office.prompts);
  if (!office.window) throw Error("the back office did not start");
  for (;;) {
    for (const char* tab : {"jurn", "prod", "sprav"}) {
      office.OpenTab(tab);
      Log(office.prompts);
      QCoreApplication::processEvents();
      QThread::msleep(kPause);
    }
    // The catalog's balances and sold counters, brought up to date while the desks sell.
    support::Click(office.window, "CmdRefrTov");
    Log(office.prompts);
  }
}

void CloseDay(const QString& connection) {
  db::Connection db(connection);
  const QDate today = db::ServerToday(db);
  backoffice::DailyReport report(db);
  const QDateTime now = QDateTime::currentDateTime();
  report.Fill(today, 0, now);
  report.Save({backoffice::DailyReport::DateOf(today)}, now);
  report.Post();
  report.UpdateDocument();
}

}  // namespace

int main(int argc, char** argv) {
  const support::HeadlessApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 3 || (arguments[2] != "--during" && arguments[2] != "--close-day")) {
    std::cerr << "usage: dorvano-busy-office CONNECTION --during | --close-day\n";
    return 2;
  }
  try {
    arguments[2] == "--during" ? Watch(arguments[1]) : CloseDay(arguments[1]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "office stops: " << error.what() << '\n';
    return 1;
  }
}
