/*
 * Checks the file layer against a real install folder: mapping of Windows paths, text encoding,
 * owner-only permissions, replacing a file that others may swap meanwhile, and starting outside
 * programs. Results are mostly read back from the disk as bytes, permission bits or directory
 * listings rather than taken from the code that wrote them.
 */
#include <gmock/gmock.h>

#include <QDir>

#include "platform/system/data_access_file.h"
#include "platform/system/target_file.h"
#include "platform/system/text_file.h"
#include "support/test_machine.h"
#include "support/user.h"

namespace {

using namespace support;
using testing::ElementsAre;

class System : public testing::Test {
 protected:
  // Declared before `home`, which is a reference into it.
  TestMachine machine{"", "DSN=shop;PWD=secret"};
  const sys::InstallFolder& home = machine.home;
};

TEST_F(System, DrivePathsLeadIntoTheInstallFolder) {
  // The drive's Dorvano folder and the drive's root both lead to the install folder, whatever the
  // letter case or kind of slash, and a closing slash is dropped. An absolute Unix path is left
  // alone.
  EXPECT_EQ(home.Resolve("C:\\Dorvano\\Report\\"), home.Path("Report"));
  EXPECT_EQ(home.Resolve("C:\\DORVANO.udl"), home.Path("DORVANO.udl"));
  EXPECT_EQ(home.Resolve("c:/dorvano"), home.Root());
  EXPECT_EQ(home.Resolve("/mnt/shop.udl"), "/mnt/shop.udl");
}

TEST_F(System, TextFilesAreWindows1251WithCrLf) {
  const QString path = home.Path("text");
  sys::WriteLines(path, {"Чек", ""});
  sys::AppendLines(path, {"я"});
  // D7 E5 EA is the word in Windows-1251, the empty line is a bare CR LF, and the letter я is the
  // byte FF. The last CR LF ends a line and does not begin a fourth one.
  EXPECT_EQ(sys::ReadFile(path), QByteArray("\xD7\xE5\xEA\r\n\r\n\xFF\r\n"));
  EXPECT_THAT(sys::ReadLines(path), ElementsAre("Чек", "", "я"));
  EXPECT_THROW(sys::ReadLines(home.Path("missing")), sys::FileError);
  EXPECT_THROW(sys::WriteLines(home.Path("missing/text"), {}), sys::FileError);
}

TEST_F(System, FilesWithSecretsAreTheOwnersAlone) {
  machine.settings.Set("passwords/administrator", "new, one");
  // Completing the file must not overwrite a value that is already set, nor may the comma split
  // it.
  common::CompleteSettingsFile(machine.settings);
  EXPECT_EQ(machine.settings.Text("passwords/administrator"), "new, one");
  EXPECT_EQ(sys::ReadConnectionString(home.Path(sys::kDataAccessFile)), "DSN=shop;PWD=secret");
  for (const char* name : {"settings.ini", sys::kDataAccessFile}) {
    EXPECT_FALSE(QFile::permissions(home.Path(name)) & (QFile::ReadGroup | QFile::ReadOther)) << name;
  }
}

TEST_F(System, TheInstallFolderAndAllThatTheProgramWritesAreTheOwnersAlone) {
  const QString root = home.Path("shop");
  ASSERT_TRUE(QDir().mkpath(root));
  // The folder starts out open to everyone, so the private permissions checked below have to come
  // from FromEnvironment.
  ASSERT_TRUE(QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                              QFile::ExeOther));
  qputenv("DORVANO_HOME", root.toUtf8());
  const sys::InstallFolder shop = sys::InstallFolder::FromEnvironment();
  // Cleared at once, so that later tests in this process do not pick up the folder.
  qunsetenv("DORVANO_HOME");

  sys::WriteLines(shop.Path("Print"), {"Чек"});
  sys::AppendLines(shop.Path("Rev_1"), {"1"});
  ASSERT_TRUE(QDir().mkpath(shop.Path("Report")));
  // Qt reports the current user's rights as well as the owner's, so both sets are allowed; any bit
  // left over belongs to the group or to others.
  constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                              QFile::WriteUser | QFile::ExeUser;
  for (const char* name : {"", "Print", "Rev_1", "Report"}) {
    EXPECT_EQ(QFile::permissions(shop.Path(name)) & ~kOwnerOnly, 0) << name;
  }
}

TEST_F(System, AFileIsReplacedOnlyWhereItWasLookedAtAndNeverThroughALink) {
  const QString secret = home.Path("secret");
  const QString path = home.Path("shared.txt");
  const auto link = [&] { QFile::remove(path), QFile::link(secret, path); };
  const auto leave = [] {};
  const struct {
    const char* what;
    bool fileBefore;
    std::function<void()> meanwhile;
    QByteArray left;  ///< at the name afterwards, read through a link
  } cases[] = {
      {"a new name", false, leave, "new"},
      {"a file", true, leave, "new"},
      {"a link in place of a new name", false, link, "secret"},
      {"a link in place of the file", true, link, "secret"},
      {"another file in place of the file", true, [&] { QFile::remove(path), sys::WriteFile(path, "other"); },
       "other"},
  };
  for (const auto& c : cases) {
    sys::WriteFile(secret, "secret");
    QFile::remove(path);
    if (c.fileBefore) sys::WriteFile(path, "old");
    // The constructor looks at the name and Replace later compares it with what was seen, so
    // `meanwhile` has to run between the two.
    sys::TargetFile target(path);
    EXPECT_EQ(target.What(), c.fileBefore ? sys::TargetFile::Kind::File : sys::TargetFile::Kind::Nothing);
    EXPECT_EQ(target.Bytes(), c.fileBefore ? "old" : "") << c.what;
    c.meanwhile();
    if (c.left == "new") {
      EXPECT_NO_THROW(target.Replace("new")) << c.what;
    } else {
      // In the last case a regular file stands at the name both times, so comparing the kind alone
      // would not be enough to refuse.
      EXPECT_THROW(target.Replace("new"), sys::FileError) << c.what;
    }
    EXPECT_EQ(sys::ReadFile(path), c.left) << c.what;
    EXPECT_EQ(sys::ReadFile(secret), "secret") << c.what;
    // Neither a success nor a refusal may leave a working file named after the target behind.
    EXPECT_EQ(QDir(home.Root()).entryList(QDir::Hidden | QDir::Files).filter("shared.txt."), QStringList())
        << c.what;
  }
  // Here the link is in place before the first look, so it is reported as Other, as a folder is; a
  // missing parent folder throws.
  link();
  EXPECT_EQ(sys::TargetFile(path).What(), sys::TargetFile::Kind::Other);
  EXPECT_EQ(sys::TargetFile(home.Root()).What(), sys::TargetFile::Kind::Other);
  EXPECT_THROW(sys::TargetFile(home.Path("missing/shared.txt")), sys::FileError);
}

TEST_F(System, AReplacedFileKeepsTheOldOnesPermissionsButNoSpecialBits) {
  const QString path = home.Path("shared.txt");
  // Set-user, set-group and sticky bits are dropped: 06755 becomes 0755. 0666 must come back
  // whole, although a usual umask would take write permission from a newly created file.
  const std::pair<mode_t, mode_t> cases[] = {{06755, 0755}, {01666, 0666}, {0640, 0640}};
  for (const auto& [before, after] : cases) {
    sys::WriteFile(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), before), 0);
    sys::TargetFile(path).Replace("new");
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, after) << std::oct << before;
  }
}

TEST_F(System, OutsideProgramsStartWithoutAShell) {
  sys::ConfiguredPrograms programs(home);
  machine.settings.Set("programs/viewer", "touch --");
  // The setting is split into a program and its argument, while "a; b" stays one argument. A shell
  // would have touched "a" and then tried to run "b". The file appears in the install folder, so
  // the program was started there.
  EXPECT_TRUE(programs.Start("viewer", {"a; b"}));
  EXPECT_TRUE(WaitFor([&] { return QFile::exists(home.Path("a; b")); }));

  machine.settings.Set("programs/viewer", "no-such-program");
  // A program that cannot be started and a name with no setting both give false instead of
  // throwing.
  EXPECT_FALSE(programs.Start("viewer", {}));
  EXPECT_FALSE(programs.Start("unknown", {}));
}

}  // namespace
