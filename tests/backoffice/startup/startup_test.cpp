/*
 * Runs the back office against a test shop's database and checks how it starts: the tabs and menus
 * of each mode, the upgrade of an old schema, and a start whose data access file, database or
 * table is gone. The fixture keeps one shop and one office on it. A test first prepares the shop,
 * then calls Start, which takes a mode and returns the main window, or Launch, after which
 * office.window may be null. The outcome is read from the window, the collected messages and the
 * exit code.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMenuBar>
#include <QTabBar>

#include "platform/db/structure.h"
#include "platform/system/data_access_file.h"
#include "platform/system/text_file.h"
#include "support/office/back_office.h"

namespace {

using namespace support;
using Mode = BackOffice::Mode;

struct OfficeStart : testing::Test {
  QString Tabs() const {
    // Joins the keys stored as tab data, not the captions, so one string checks both which tabs
    // there are and their order.
    auto* strip = Child<QTabBar>(office.window, "TabStrip");
    QStringList keys;
    for (int tab = 0; tab < strip->count(); ++tab) keys << strip->tabData(tab).toString();
    return keys.join(' ');
  }
  // In Qt isVisible() is also false while a parent is hidden, so true here means that the window
  // itself is shown as well.
  bool MenuRowShown() const { return Child(office.window, "MenuRow")->isVisible(); }

  // Members are built in this order and destroyed in reverse: the office refers to the shop, so
  // the shop must come first.
  Shop shop;
  BackOffice office{shop};
};

TEST_F(OfficeStart, TheModeDecidesTheTabsTheMenusAndTheCaption) {
  shop.Set(common::setting::kStorageMark, "резервный");
  const struct {
    Mode mode;
    QString tabs;
    bool menuRow;
    bool documents;
    QString suffix;
  } cases[] = {
      {Mode::Plain, "prod report sprav sensor", true, false, ""},
      {Mode::Register, "prod report sprav sensor jurn", true, true, ""},
      {Mode::Plim, "kassa sprav sensor", false, false, " Plim"},
  };
  // The same office is started again for each mode. Plim follows Register, so document menus left
  // over from the mode before would fail the test.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tabs);
    QWidget* const window = office.Start(c.mode);
    EXPECT_EQ(Tabs(), c.tabs);
    EXPECT_EQ(window->windowTitle(), "zentor = СЕРВЕР ХРАНЕНИЯ ДАННЫХ!" + c.suffix);
    EXPECT_EQ(MenuRowShown(), c.menuRow);
    EXPECT_EQ(Child(window, "Check1")->isVisible(), c.menuRow);
    EXPECT_EQ(CanChoose(window, "mnuDocument"), c.documents);
    EXPECT_EQ(Child<QAction>(window, "mnuClearDoc")->isVisible(), c.documents);
    EXPECT_FALSE(FindWindow("frmSplash1"));
  }
}

TEST(OfficeFirstStart, UpgradesAVersion0DatabaseAndAsksAboutTheRegisterOnce) {
  for (const bool wanted : {false, true}) {
    Shop shop(Shop::Schema::Version0);
    BackOffice office(shop);
    // Answers are queued before the launch that asks for them. The second question follows only a
    // yes, so its answer is queued only then.
    office.prompts.WillConfirm(wanted);
    if (wanted) office.prompts.WillConfirm(false);  // the server is not the old one
    office.Launch();
    EXPECT_EQ(office.prompts.TakeMessages().size(), 4);
    EXPECT_EQ(office.State().RegistrMode, wanted);
    EXPECT_EQ(db::HasTable(shop.db, "REGISTR"), wanted);

    // No answer is queued this time: the choice made at the first launch must be found in the
    // database.
    office.Launch();
    ASSERT_TRUE(office.window);
    EXPECT_EQ(CanChoose(office.window, "mnuDocument"), wanted);
  }
}

TEST_F(OfficeStart, TheCheckBoxHidesTheMenuRowAndBringsBackOnlyWhatWasThere) {
  QWidget* const window = office.Start();
  Click(window, "Check1");
  EXPECT_FALSE(MenuRowShown());
  Click(window, "Check1");
  EXPECT_TRUE(MenuRowShown());
  EXPECT_FALSE(CanChoose(window, "mnuDocument"));
}

TEST_F(OfficeStart, TheFirstLineOfExactlyThisProgramNamesItsDataAccessFile) {
  shop.Set(common::setting::kOfficeMode, 0);
  const sys::InstallFolder& home = office.machine.home;
  sys::WriteConnectionString(home.Path("shop.udl"), shop.ConnectionString());
  // Launched as "Zentor", the office passes over "Other" and takes the first line of its name, not
  // the later y.udl. "zentor" differs in case, matches no line and falls back to the default path.
  sys::WriteLines(home.Path("ZVKr"), {"Other,x.udl", "Zentor,C:\\Dorvano\\shop.udl", "Zentor,y.udl"});
  office.Launch("Zentor");
  EXPECT_EQ(office.State().UdlFile, "C:\\Dorvano\\shop.udl");
  EXPECT_TRUE(office.window);
  office.Launch("zentor");
  EXPECT_EQ(office.State().UdlFile, "C:\\DORVANO.udl");
  EXPECT_TRUE(office.window);
}

TEST_F(OfficeStart, WithoutItsDatabaseItSaysSoAndEnds) {
  const QString file = office.machine.home.Path(sys::kDataAccessFile);
  // Nothing is mended between the passes, so the mishaps add up: first a table is missing, then
  // the whole database, then the file that names it.
  const std::function<void()> mishaps[] = {
      [&] {
        office.Start(Mode::Register);
        shop.db.Execute("DROP TABLE JOURNAL");
      },
      [&] { sys::WriteConnectionString(file, shop.ConnectionString() + "_absent;PWD=secret"); },
      [&] { QFile::remove(file); },
  };
  for (const auto& mishap : mishaps) {
    mishap();
    office.Launch();
    const QStringList said = office.prompts.TakeMessages();
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0].section('\n', 0, 0), "Нет соединения с Базой Данных!");
    // The connection string of the second mishap carries a password, which must not reach the
    // message.
    EXPECT_FALSE(said[0].contains("secret"));
    EXPECT_FALSE(office.window || FindWindow("frmSplash1"));
    EXPECT_EQ(office.exitCode, 1);
  }
}

TEST_F(OfficeStart, AListThatCannotBeReadIsReportedAndTheWindowStillOpens) {
  shop.db.Execute("RENAME TABLE PROD TO AWAY");
  QWidget* const window = office.Start();
  EXPECT_TRUE(office.prompts.TakeMessage().startsWith("Неправильно введена дата!\nОшибка базы данных!"));
  shop.db.Execute("RENAME TABLE AWAY TO PROD");
  Click(window, "CmdDat");
  EXPECT_EQ(TextOf(window, "LblSum"), "0,00");
}

TEST_F(OfficeStart, AnotherTabReadsItsListsWhenFirstShownAndAgainAfterAFailure) {
  shop.AddGoods({});
  office.Start();
  const auto* const goods = Child<forms::DataGrid>(Child(office.window, "FrameSprav"), "DataGrid1");
  // The item is in the database already, but the list of a tab not yet shown is still empty.
  EXPECT_EQ(goods->RowCount(), 0);
  shop.db.Execute("RENAME TABLE TOVAR TO AWAY");
  office.OpenTab("sprav");
  EXPECT_TRUE(office.prompts.TakeMessage().startsWith("Неправильно введена дата!\nОшибка базы данных!"));
  shop.db.Execute("RENAME TABLE AWAY TO TOVAR");
  office.OpenTab("prod");
  office.OpenTab("sensor");
  // The tab "sprav" was not opened again, yet its grid is filled: a failed read does not count as
  // done and is made up for on a later tab change.
  EXPECT_EQ(goods->RowCount(), 1);
  EXPECT_EQ(Child<forms::DataGrid>(Child(office.window, "FrameSensor"), "DataGrid1")->RowCount(), 1);
}

TEST_F(OfficeStart, ATabChangeHidesTheSatelliteWindowsWithTheirState) {
  office.Start();
  Fill(office.OpenWindow("mnuClearProd", "frmClear"), "Text4", "01.02.2003");
  office.OpenWindow("mnuTabel", "FormTab");
  office.OpenWindow("mnuExport", "frmExpImp");
  office.OpenTab("report");
  // The tab "report" keeps the frame of "prod" and shows Form9 beside it; the next change has to
  // hide both kinds of window, this one and those opened from the menu.
  EXPECT_TRUE(FindWindow("Form9") && Child(office.window, "FrameProd")->isVisible());
  office.OpenTab("sprav");
  for (const char* name : {"Form9", "FormTab", "frmExpImp", "frmClear"})
    EXPECT_FALSE(FindWindow(name)) << name;
  EXPECT_EQ(Focused(), "DataGrid1");
  // The typed date is still there, so the tab change hid the window without resetting it.
  EXPECT_EQ(TextOf(office.OpenWindow("mnuClearProd", "frmClear"), "Text4"), "01.02.2003");
}

TEST_F(OfficeStart, ATabChangeHidesTheAboutBoxAndClosingTheMainWindowEndsEverything) {
  office.Start();
  EXPECT_EQ(TextOf(office.OpenWindow("mnuAbout", "frmSplash"), "lblVersion"), "Version 2.20.92");
  office.OpenTab("prod");
  EXPECT_FALSE(FindWindow("frmSplash"));

  office.OpenWindow("mnuAbout", "frmSplash");
  office.window->close();
  EXPECT_FALSE(FindWindow("frmSplash"));
  EXPECT_EQ(office.exitCode, 0);
}

}  // namespace
