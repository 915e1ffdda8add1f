#include <gmock/gmock.h>

#include "platform/system/data_access_file.h"
#include "platform/system/text_file.h"
#include "support/test_machine.h"
#include "support/user.h"

namespace {

using namespace support;
using testing::ElementsAre;

class System : public testing::Test {
 protected:
  TestMachine machine{"", "DSN=shop;PWD=secret"};
  const sys::InstallFolder& home = machine.home;
};

TEST_F(System, DrivePathsLeadIntoTheInstallFolder) {
  EXPECT_EQ(home.Resolve("C:\\Dorvano\\Report\\"), home.Path("Report"));
  EXPECT_EQ(home.Resolve("C:\\DORVANO.udl"), home.Path("DORVANO.udl"));
  EXPECT_EQ(home.Resolve("c:/dorvano"), home.Root());
  EXPECT_EQ(home.Resolve("/mnt/shop.udl"), "/mnt/shop.udl");
}

TEST_F(System, TextFilesAreWindows1251WithCrLf) {
  const QString path = home.Path("text");
  sys::WriteLines(path, {"Чек", ""});
  sys::AppendLines(path, {"я"});
  EXPECT_EQ(sys::ReadFile(path), QByteArray("\xD7\xE5\xEA\r\n\r\n\xFF\r\n"));
  EXPECT_THAT(sys::ReadLines(path), ElementsAre("Чек", "", "я"));
  EXPECT_THROW(sys::ReadLines(home.Path("missing")), sys::FileError);
  EXPECT_THROW(sys::WriteLines(home.Path("missing/text"), {}), sys::FileError);
}

TEST_F(System, FilesWithSecretsAreTheOwnersAlone) {
  machine.settings.Set("passwords/administrator", "new, one");
  common::CompleteSettingsFile(machine.settings);
  EXPECT_EQ(machine.settings.Text("passwords/administrator"), "new, one");
  EXPECT_EQ(sys::ReadConnectionString(home.Path(sys::kDataAccessFile)), "DSN=shop;PWD=secret");
  for (const char* name : {"settings.ini", sys::kDataAccessFile}) {
    EXPECT_FALSE(QFile::permissions(home.Path(name)) & (QFile::ReadGroup | QFile::ReadOther)) << name;
  }
}

TEST_F(System, OutsideProgramsStartWithoutAShell) {
  sys::ConfiguredPrograms programs(home);
  machine.settings.Set("programs/viewer", "touch --");
  EXPECT_TRUE(programs.Start("viewer", {"a; b"}));
  EXPECT_TRUE(WaitFor([&] { return QFile::exists(home.Path("a; b")); }));

  machine.settings.Set("programs/viewer", "no-such-program");
  EXPECT_FALSE(programs.Start("viewer", {}));
  EXPECT_FALSE(programs.Start("unknown", {}));
}

}  // namespace
