/*
 * Writes count files and reads them back, then reads hand-made text in other layouts, checking
 * either the records or the line that a refusal names. A record is a code, a name and a quantity
 * in thousandths, in the 1251 code page.
 */
#include "common/count_file.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/system/text_file.h"
#include "platform/values/code_pages.h"
#include "support/printing.h"

namespace {

using common::CountRecord;
using support::Units;

class CountFile : public testing::Test {
 protected:
  /// "code=thousandths" for each record, or the failure's text.
  QString Read(const QString& text) {
    sys::WriteFile(path, ToCp1251(text));
    try {
      QStringList records;
      for (const CountRecord& record : common::ReadCountFile(path))
        records << QString("%1=%2").arg(record.code).arg(record.quantity.Thousandths());
      return records.join(' ');
    } catch (const Error& error) {
      // Cuts the text before " файла", so the expected strings end at the line number.
      return error.Text().section(" файла", 0, 0);
    }
  }

  QTemporaryDir home;
  QTemporaryDir folder;
  QString path = folder.filePath("count.txt");
};

TEST_F(CountFile, ReadsBackWhatItWrites) {
  // The second name holds quotes, commas and digits that look like further fields. 3000000 units
  // are 3,000,000,000 thousandths, too many for a signed 32-bit number.
  const std::vector<CountRecord> records = {
      {12, "Сыр", Units("1,5")}, {7, "Вода \"Ключ\",5,\"0,5\"", Units("-2")}, {8, "", Units("3000000")}};
  EXPECT_TRUE(common::ExportCountFile(sys::InstallFolder(home.path()), path, records, [] { return true; }));
  EXPECT_TRUE(sys::ReadFile(path).startsWith(ToCp1251(u"12,\" Сыр \",1500\r\n")));
  EXPECT_EQ(common::ReadCountFile(path), records);
}

TEST_F(CountFile, ReadsOtherLayoutsAndNamesTheLineOfABadRecord) {
  const struct {
    QString text;
    QString read;
  } cases[] = {
      {"1,Хлеб,500\r\n\r\n 2 , \"Сыр, тёртый\" , 70", "1=500 2=70"},
      {"1,\"a\",5,2,\"b\",6\n3\n\"c\"\n7\n4,,8", "1=5 2=6 3=7 4=8"},
      {"\r\n", ""},
      {"1,a,5\nx,b,6\n", "Неверная запись в строке 2"},
      {"1,a,5\n\n2,b,1.5\n", "Неверная запись в строке 3"},
      {"1,a,5\n2,\" b \"\n", "Неверная запись в строке 2"},
      {"1,a,1,5\n2,\"b\",6\n", "Неверная запись в строке 1"},
      {"1,500\n2,600\n3,700\n", "Неверная запись в строке 1"},
      {"4820000000,a,5\n", "Неверная запись в строке 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.text), c.read) << c.text;
}

}  // namespace
