// Whole catalogs on the move: from a price list, and to the storage database. Each run replaces a full
// catalog.

#include <QProcess>

#include "harness/bench.h"
#include "platform/system/data_access_file.h"
#include "support/office/back_office.h"
#include "support/sheet_files.h"

namespace {

using namespace support;

constexpr int kRuns = 3;

// The first row holds the headings, and the cells of a row are joined by bars. Code 9001 gets 500
// + 9001 % 9000 = 501 in the third column and 9001 % 10 = 1 in the seventh, so the former stays
// within 500 to 9499 however many goods there are.
QStringList PriceListRows(int goods) {
  QStringList rows{"Код|Наименование|Цена|Штрихкод|Ст.Нал|Фиск|КатСк|Вес|Лок|УКТЗЕД|Группа"};
  for (int code = 1; code <= goods; ++code) {
    rows << QString("%1|Печенье овсяное арт. %1|%2|%3|1|0|%4|0|0|1905319900|БАКАЛЕЯ")
                .arg(code)
                .arg(500 + code % 9000)
                .arg(bench::GoodsBarcode(code))
                .arg(code % 10);
  }
  return rows;
}

// The import replaces a catalog, so it works on a shop of its own and takes only the number of
// goods from the large size. The large shop itself is not generated for this row.
const bench::Row kImport("import", [](bench::Shops& shops) {
  Shop shop;
  BackOffice office(shop);
  const QString path = office.machine.home.Path("price.xlsx");
  SaveSheet(path, PriceListRows(shops.largeSize.goods));
  office.Start();
  office.OpenTab("sprav");
  // The window is opened and filled in again for each run. Only the click that runs the import is
  // timed, and the answer to its prompt is arranged before that click.
  const auto import = [&] {
    Click(office.window, "CmdImportTov");
    QWidget* window = Window("frmImpTov");
    Fill(window, "TextPath", path);
    office.prompts.WillType("731586");
    const bench::Duration time = bench::Time([&] { Click(window, "CmdRun"); });
    EXPECT_EQ(office.prompts.TakeMessage(), "Загрузка справочника завершена!");
    return time;
  };
  // The bare side converts the sheet and inserts the rows that the first import wrote, each run of it in turn
  // with one of the import's.
  std::function<bench::Duration()> insert;
  const auto convertAndInsert = [&] {
    const bench::Duration convert = bench::Time([&] {
      EXPECT_EQ(QProcess::execute("ssconvert", {path, path + ".csv"}), 0);
    });
    // Made at the first bare run and not earlier, because BareInsertRun reads the table's rows
    // when it is called and the first import must have written them by then. Later runs reuse the
    // prepared statements. Preparing them is not part of the returned time, which adds the
    // conversion and the insert alone.
    if (!insert) insert = bench::BareInsertRun(shop, "TOVAR");
    return convert + insert();
  };
  const bench::Medians medians = bench::InTurn(import, convertAndInsert, kRuns);
  // Imports that added to the catalog instead of replacing it would leave a multiple of this
  // count.
  EXPECT_EQ(shop.Count("TOVAR"), shops.largeSize.goods);
  return bench::Compare(medians, 2);
});

const bench::Row kStorageCopy("storage-copy", [](bench::Shops& shops) {
  Shop& shop = shops.Large();
  Shop storage;
  BackOffice office(shop);
  sys::WriteConnectionString(office.machine.home.Path("storage.udl"), storage.ConnectionString());
  office.Launch();
  QWidget* window = office.OpenWindow("mnuExport", "frmExpImp");
  Fill(window, "TxtUDL1", "storage.udl");
  Click(window, "CmdConn1");
  // The large shop is shared with other rows, so the file's name is not left among its settings.
  shop.Set(common::setting::kStorageDataAccessFile, std::nullopt);

  const auto copy = [&] {
    Click(window, "CmdTov");
    EXPECT_EQ(office.prompts.TakeMessage(), "Экспорт справочника товаров успешно завершен!");
  };
  const bench::Duration measured = bench::Median(copy, kRuns);
  EXPECT_EQ(storage.Count("TOVAR"), shop.Count("TOVAR"));

  const bench::Duration fetch = bench::BareFetch(
      shop, QString("SELECT ID,COD,COD1,NAME,OST,KOL,PRISE,BARCODE,NDS,REZ,N1,N2,N4,T1,N5,N7,UKT FROM TOVAR"),
      kRuns);
  // BareInsert takes its rows from the storage's own table, so it has to come after the copying.
  // The baseline is the sum of both halves: with 100 ms to fetch and 400 ms to insert, the copy
  // may take 1500 ms.
  return bench::Compare(measured, fetch + bench::BareInsert(storage, "TOVAR", kRuns), 3);
});

}  // namespace
