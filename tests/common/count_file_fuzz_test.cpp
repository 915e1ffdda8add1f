// Count files from other programs and damaged disks: read whole or refused with the line, and what the
// system writes comes back unchanged.

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include <limits>

#include "common/count_file.h"
#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "platform/values/text.h"
#include "support/mutations.h"
#include "support/printing.h"

namespace {

using common::CountRecord;

TEST(DamagedCountFile, IsReadWholeOrRefusedAndWhatIsWrittenComesBack) {
  const QTemporaryDir folder;
  const sys::InstallFolder home(folder.filePath("home"));
  const QString path = folder.filePath("Rev_01012024_000000.txt");
  support::Mutations mutations(support::Corpus("count_file"));
  for (int run = 0; run < support::Mutations::Runs(); ++run) {
    const QByteArray bytes = mutations.Next();
    SCOPED_TRACE(testing::PrintToString(bytes));
    sys::WriteFile(path, bytes);
    try {
      common::ReadCountFile(path);
    } catch (const sys::FileError& error) {
      EXPECT_THAT(error.Text().toStdString(), testing::HasSubstr("Ничего не загружено."));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }

    // Names made of the damaged bytes, with any code and quantity.
    std::vector<CountRecord> records;
    for (const QString& name : FromCp1251(bytes).split('\n')) {
      using Codes = std::numeric_limits<int>;
      const int code = std::uniform_int_distribution<int>(Codes::min(), Codes::max())(mutations.Random());
      const std::int64_t thousandths = std::int64_t{mutations.Below(2'000'000)} * 1'000'000 - 10'000;
      records.push_back({code, WithoutControls(name), Quantity::FromThousandths(thousandths)});
    }
    QFile::remove(path);
    common::ExportCountFile(home, path, records, [] { return true; });
    ASSERT_EQ(common::ReadCountFile(path), records);
  }
}

}  // namespace
