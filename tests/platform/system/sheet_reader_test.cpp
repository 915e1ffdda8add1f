/*
 * Saves one small Gnumeric workbook in several spreadsheet formats and checks that the reader
 * hands over the first sheet's raw cells row by row, and that damaged, locked, oversized or absent
 * files end in a FileError. The files live in the fixture's temporary folder, and a helper joins
 * each row with bars so that empty cells remain visible.
 */
#include "platform/system/sheet_reader.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/system/text_file.h"
#include "support/printing.h"
#include "support/sheet_files.h"

namespace {

using namespace std::chrono_literals;

// The first sheet starts at B3 and its numbers are formatted; the second sheet is the active one.
constexpr const char* kWorkbook = R"(<?xml version="1.0" encoding="UTF-8"?>
<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">
<gnm:SheetNameIndex><gnm:SheetName>A</gnm:SheetName><gnm:SheetName>B</gnm:SheetName></gnm:SheetNameIndex>
<gnm:Sheets><gnm:Sheet><gnm:Name>A</gnm:Name>
<gnm:Styles><gnm:StyleRegion startCol="1" startRow="2" endCol="2" endRow="2"><gnm:Style Format="0.00E+00"/>
</gnm:StyleRegion></gnm:Styles><gnm:Cells>
<gnm:Cell Row="2" Col="1" ValueType="40">4820000000017</gnm:Cell>
<gnm:Cell Row="2" Col="2" ValueType="40">12.5</gnm:Cell>
<gnm:Cell Row="3" Col="1" ValueType="60">"Їжак", 1
кг</gnm:Cell>
<gnm:Cell Row="3" Col="2" ValueType="60">007</gnm:Cell>
<gnm:Cell Row="5" Col="3" ValueType="60">not asked for</gnm:Cell>
</gnm:Cells></gnm:Sheet>
<gnm:Sheet><gnm:Name>B</gnm:Name><gnm:Cells><gnm:Cell Row="0" Col="0" ValueType="60">second</gnm:Cell>
</gnm:Cells></gnm:Sheet></gnm:Sheets><gnm:UIData SelectedTab="1"/></gnm:Workbook>)";

class SheetReader : public testing::Test {
 protected:
  QString Save(const QString& name) {
    support::SaveWorkbook(folder.filePath(name), kWorkbook, "gnumeric");
    return folder.filePath(name);
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    sys::WriteFile(folder.filePath(name), bytes);
    return folder.filePath(name);
  }
  // Returning true asks for the next row. An exception from the reader passes through to the
  // caller, which the refusal test relies on.
  static QStringList Read(const sys::SheetRequest& request) {
    QStringList rows;
    sys::ReadFirstSheet(request, [&](const QStringList& cells) {
      rows << cells.join('|');
      return true;
    });
    return rows;
  }

  QTemporaryDir folder;
};

TEST_F(SheetReader, GivesTheRawCellsOfTheFirstSheetInTheirPlaces) {
  // The names hold a space and shell characters, which would break a command line put together as
  // text. Rows and columns count from 0 in the workbook, so Row 2, Col 1 gives two empty rows and
  // an empty first cell. 12.5 ignores its exponent format, 007 keeps its zeros, and the cell in
  // Col 3 lies outside the three columns and adds no row.
  for (const char* name : {"прайс 1.xls", "$(price);.xlsx", "price.ods"}) {
    EXPECT_THAT(Read({.path = Save(name), .columns = 3}),
                testing::ElementsAre("||", "||", "|4820000000017|12.5", "|\"Їжак\", 1\nкг|007"))
        << name;
  }
}

TEST_F(SheetReader, RefusesWhatItCannotReadWhole) {
  const QByteArray whole = sys::ReadFile(Save("whole.xlsx"));
  // The archive stays sound while the packed first sheet inside it does not.
  QByteArray rotten = whole;
  // Twenty bytes replace twenty, so every position recorded in the archive still holds.
  rotten.replace(whole.indexOf("worksheets/sheet1.xml") + 350, 20, QByteArray(20, 'x'));
  // The record that names the author becomes the one that asks for a password.
  const QByteArray locked = sys::ReadFile(Save("locked.xls"))
                                .replace(QByteArray::fromHex("5c007000"), QByteArray::fromHex("2f007000"));
  const QString huge = Write("huge.xlsx", whole);
  // Grows the file to 1 GiB without writing that much data; its beginning is still the good
  // workbook.
  QFile::resize(huge, 1 << 30);

  for (const QString& path :
       {Write("text.xls", "1,Хлеб,100\n2,Сыр,200\n"), Write("empty.xls", {}), Write("locked.xls", locked),
        Write("cut.xlsx", whole.left(whole.size() / 2)), Write("rotten.xlsx", rotten), huge,
        folder.filePath("missing.xls"), folder.path()}) {
    EXPECT_THROW(Read({.path = path}), sys::FileError) << path;
  }
  // This file is sound, so the refusal comes from the time limit alone.
  EXPECT_THROW(Read({.path = folder.filePath("whole.xlsx"), .timeLimit = 1ms}), sys::FileError);
}

}  // namespace
