// A cash desk's own files and its scans, damaged: each gives its numbers, the factory values or a clear
// refusal.

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/system/text_file.h"
#include "pos/core/excise_stamps.h"
#include "pos/core/install_files.h"
#include "pos/core/translation.h"
#include "pos/receipt/weighed_goods.h"
#include "support/mutations.h"
#include "support/printing.h"

namespace {

using namespace pos;

// The folder is declared first because home is built from its path, and members are initialised in
// the order of their declaration.
class DamagedDeskFile : public testing::Test {
 protected:
  QTemporaryDir folder;
  sys::InstallFolder home{folder.path()};
};

TEST_F(DamagedDeskFile, GivesItsNumbersOrTheFactoryOnesAndATerminalMustBeValid) {
  const BuiltInConfig config;
  support::ForEachMutation("install_files", [&](const QByteArray& bytes) {
    // The same bytes go into all three files, so each reader meets each mutation.
    for (const char* file : {kTerminalFile, kPrinterOptionsFile, kTareFile})
      sys::WriteFile(home.Path(file), bytes);
    try {
      ReadPrinterOptions(home);
      for (const int value : ReadTareOptions(home)) EXPECT_GE(value, 0);
      EXPECT_TRUE(ReadTerminalNumbers(home, config).Valid());
    } catch (const sys::FileError& error) {
      ADD_FAILURE() << error.what();
    } catch (const Error& error) {
      // A refusal is accepted only for the terminal numbers: an Error with another text fails the
      // test, as a file error does.
      EXPECT_THAT(error.Text().toStdString(), testing::StartsWith("Номера терминала и резервного чека"));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  });
}

TEST_F(DamagedDeskFile, OfTranslationsGivesOnlyRowsThatFitTheTable) {
  const QString path = home.Path("TRANSLATE.csv");
  support::ForEachMutation("translation_file", [&](const QByteArray& bytes) {
    sys::WriteFile(path, bytes);
    try {
      for (const db::Values& row : ReadTranslationFile(path)) {
        // ASSERT leaves the lambda here, so row[0] is not read from a row of another length.
        ASSERT_EQ(row.size(), 6U);
        EXPECT_FALSE(row[0].Bytes().isEmpty());
        // The limit counts stored bytes, not characters.
        for (const db::Value& text : row) EXPECT_LE(text.Bytes().size(), 100);
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  });
}

TEST(DamagedScan, NamesGoodsAndAWeightOrNothing) {
  support::ForEachMutation("barcodes", [&](const QByteArray& bytes) {
    for (const QString& scan : QString::fromUtf8(bytes).split('\n')) {
      try {
        // Counts of -1 and 0 digits are tried too; they may give no label, but they must not
        // throw.
        for (int codeDigits = -1; codeDigits <= 13; ++codeDigits) {
          if (const std::optional<WeighedLabel> label = ReadWeighedLabel(scan, codeDigits)) {
            EXPECT_GE(label->code, 0) << scan;
            EXPECT_GE(label->grams, 0) << scan;
          }
        }
        // The check goes one way: a well-formed stamp has ten characters, but ten characters need
        // not make a stamp.
        if (IsWellFormedStamp(scan)) {
          EXPECT_EQ(scan.size(), 10);
        }
      } catch (const std::exception& error) {
        // Caught inside the loop, an exception ends the checks of this scan and the next one still
        // gets its turn.
        ADD_FAILURE() << scan << " threw " << error.what();
      }
    }
  });
}

}  // namespace
