// The install folder's files and a spreadsheet's cells, damaged in every way that a disk, an editor or
// another program damages them: each reader gives its result, its default or a clear refusal.

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/devices/ports.h"
#include "platform/system/data_access_file.h"
#include "platform/system/settings_file.h"
#include "platform/system/sheet_reader.h"
#include "platform/system/text_file.h"
#include "support/mutations.h"
#include "support/printing.h"

namespace {

class DamagedFile : public testing::Test {
 protected:
  QTemporaryDir folder;
  sys::InstallFolder home{folder.path()};
};

TEST_F(DamagedFile, OfSettingsGivesWhatItHoldsAndKeepsWhatIsWritten) {
  const QString path = home.Path("settings.ini");
  support::ForEachMutation("settings_file", [&](const QByteArray& bytes) {
    sys::WriteFile(path, bytes);
    const sys::SettingsFile settings(home);
    try {
      for (const char* key : {"drivers/timeout", "passwords/administrator", "programs/calculator"})
        settings.Text(key);
      devices::DeviceOf(settings, "COM1");
      sys::SettingsFile(home).Set("passwords/administrator", "7315,86");
      EXPECT_EQ(settings.Text("passwords/administrator"), "7315,86");
    } catch (const sys::FileError&) {
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  });
}

TEST_F(DamagedFile, OfDataAccessGivesOneWholeLineOrSaysThereIsNone) {
  const QString path = home.Path(sys::kDataAccessFile);
  support::ForEachMutation("data_access_file", [&](const QByteArray& bytes) {
    sys::WriteFile(path, bytes);
    try {
      const QString line = sys::ReadConnectionString(path);
      EXPECT_FALSE(line.isEmpty() || line.contains('\n') || line != line.trimmed());
    } catch (const sys::FileError& error) {
      EXPECT_THAT(error.Text().toStdString(), testing::StartsWith("Нет строки подключения в файле"));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  });
}

/// The converter's output: cells in quotes where they hold a separator, a quote or a line end.
QByteArray AsConverterWrites(const std::vector<QStringList>& rows) {
  QByteArray csv;
  for (const QStringList& row : rows) {
    QStringList cells;
    for (const QString& cell : row) {
      const bool quoted = cell.contains(',') || cell.contains('"') || cell.contains('\n');
      cells << (quoted ? '"' + QString(cell).replace("\"", "\"\"") + '"' : cell);
    }
    csv += cells.join(',').toUtf8() + '\n';
  }
  return csv;
}

TEST(SheetCells, ComeBackAsTheConverterWroteThemInRowsOfTheirWidth) {
  constexpr int kColumns = 11;
  support::Mutations mutations(support::Corpus("sheet_csv"));
  for (int run = 0; run < support::Mutations::Runs(); ++run) {
    const QByteArray bytes = mutations.Next();
    int rows = 0;
    sys::ReadSheetCsv(bytes, kColumns, [&](const QStringList& cells) {
      EXPECT_EQ(cells.size(), kColumns) << testing::PrintToString(bytes);
      return ++rows < 100'000;
    });

    // Cells of the damaged bytes, written as the converter writes them, are read back exactly.
    std::vector<QStringList> written;
    for (const QString& line : QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts)) {
      // A byte-order mark in front of a cell is dropped, as in front of any UTF-8 text.
      QStringList cells = QString(line).remove(QChar::ByteOrderMark).split(mutations.Below(2) ? ',' : ';');
      cells = cells.mid(0, kColumns);
      cells.resize(kColumns);
      cells.first() = "x" + cells.first();  // an empty row would end the sheet
      written.push_back(cells);
    }
    std::vector<QStringList> read;
    sys::ReadSheetCsv(AsConverterWrites(written), kColumns, [&](const QStringList& cells) {
      read.push_back(cells);
      return true;
    });
    ASSERT_EQ(read, written) << testing::PrintToString(bytes);
  }
}

}  // namespace
