// The touch layout's file and the list of data-access files, damaged: refused with a reason before any key
// changes, or read as written.

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "backoffice/catalog/touch_menus.h"
#include "backoffice/core/data_access_list.h"
#include "platform/system/text_file.h"
#include "support/mutations.h"
#include "support/printing.h"

namespace {

// Each round makes two checks on the same path: a damaged file is read first, then a well-formed
// one is written over it and must come back number for number.
TEST(DamagedLayoutFile, IsRefusedOrGivesWholePairsAndWhatIsWrittenComesBack) {
  const QTemporaryDir folder;
  const QString path = folder.filePath(backoffice::kLayoutFile);
  support::Mutations mutations(support::Corpus("layout_file"));
  for (int run = 0; run < support::Mutations::Runs(); ++run) {
    const QByteArray bytes = mutations.Next();
    SCOPED_TRACE(testing::PrintToString(bytes));
    sys::WriteFile(path, bytes);
    try {
      const std::vector<int> numbers = backoffice::ReadLayoutFile(path);
      // The reader returns one flat list, key ID then code, so an odd length would mean a pair was
      // cut in half.
      ASSERT_EQ(numbers.size() % 2, 0U);
      // Even positions hold the key IDs, which must fit a signed 16-bit column; the codes between
      // them may be any int.
      for (size_t i = 0; i < numbers.size(); i += 2) EXPECT_TRUE(std::in_range<std::int16_t>(numbers[i]));
    } catch (const sys::FileError& error) {
      // The file was written just before, so the only acceptable refusal is about its format, not
      // about reading it.
      EXPECT_THAT(error.Text().toStdString(), testing::StartsWith("Неправильный формат файла"));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }

    std::vector<int> written;
    QStringList lines;
    // The bound is drawn again on each pass, so the length varies and the loop stops at the first
    // draw below key.
    for (int key = 0; key <= mutations.Below(90); ++key) {
      // A draw from 0 to 65535 less 32768 covers -32768 to 32767, both ends of the accepted range
      // included.
      written.push_back(mutations.Below(0x10000) - 0x8000);
      written.push_back(static_cast<int>(mutations.Random()()));
      lines << QString("%1,%2").arg(written[written.size() - 2]).arg(written.back());
    }
    sys::WriteLines(path, lines);
    ASSERT_EQ(backoffice::ReadLayoutFile(path), written);
  }
}

TEST(DamagedDataAccessList, NamesAFileForEachProgramAndKeepsTheOthersWhenOneChanges) {
  const QTemporaryDir folder;
  const sys::InstallFolder home(folder.path());
  support::ForEachMutation("data_access_list", [&](const QByteArray& bytes) {
    sys::WriteFile(home.Path(backoffice::kDataAccessList), bytes);
    try {
      // A list too damaged to read throws here, before anything is changed, and the empty handler
      // below accepts that.
      const std::vector<backoffice::DataAccessEntry> before = backoffice::ReadDataAccessList(home);
      backoffice::SetUdlFileOf(home, "zentor", "D:\\Базы\\магазин.udl");
      EXPECT_EQ(backoffice::UdlFileOf(home, "zentor"), "D:\\Базы\\магазин.udl");
      std::vector<backoffice::DataAccessEntry> others;
      for (const auto& entry : before) {
        // The comparison is exact, so an entry that differs only in case counts as another
        // program's and must survive.
        if (entry.program != "zentor") others.push_back(entry);
      }
      const std::vector<backoffice::DataAccessEntry> after = backoffice::ReadDataAccessList(home);
      // However many entries the program had, one remains: a, zentor, zentor gives one other entry
      // and a new length of two.
      ASSERT_EQ(after.size(), others.size() + 1);
      for (size_t i = 0; i < others.size(); ++i) {
        EXPECT_EQ(after[i].program, others[i].program);
        EXPECT_EQ(after[i].path, others[i].path);
      }
    } catch (const sys::FileError&) {
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  });
}

}  // namespace
