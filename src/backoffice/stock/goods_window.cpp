/*
 * Shows a goods document in a grid and passes the user's choices on to it. A picked item is added,
 * while changing a line opens the dialog with that line's values and writes the answer back by
 * line ID. The total is read from the document, not added up from the grid.
 */
#include "backoffice/stock/goods_window.h"

#include <QBoxLayout>

#include "platform/values/number_text.h"

namespace backoffice {

GoodsWindow::GoodsWindow(Office& office, GoodsPickers& pickers, DocType type, const JournalEntry& entry)
    : DocForm(office, pickers, type), document_(office.db, type, entry) {
  MakeEditable([this](const PickedGoods& goods) { document_.Add(goods); },
               [this](db::Row line) { ChangeLine(line); });
  if (kind_.imports)
    AddButton(commandRow_, "CmdDownl", "Загрузить из файла", [this] { emit ImportWanted(); });
  LblSum = AddTotal();

  // The grid columns must match ShownColumns in order and number: five with a retail price, three
  // otherwise.
  if (kind_.extra == DocumentKind::Extra::RetailPrice) {
    FormatGrid(700, {QuantityColumn("Value", 900),
                     MoneyColumn("Purchase", 900),
                     MoneyColumn("Summ", 900),
                     MoneyColumn("Retail", 900),
                     {.caption = "Markup", .width = 900, .decimals = 1, .suffix = "%"}});
  } else {
    FormatGrid(900, {QuantityColumn("Value", 1000), MoneyColumn("Retail", 1000), MoneyColumn("Summ", 1000)});
  }
  ShowDocument();
}

int GoodsWindow::Import(std::span<const CountedGoods> records) {
  const int stored = document_.Import(records);
  prompts_.Guard([this] { ShowLines(); });  // the lines are in, whatever happens to the screen
  return stored;
}

void GoodsWindow::SumRefresh() { LblSum->setText(FormatNumber(document_.DocSum())); }

void GoodsWindow::ChangeLine(db::Row line) {
  // The callback keeps the ID rather than the row, since the answer may come after this method has
  // returned.
  const auto replace = [this, id = IdOf(line)](const PickedGoods& goods) {
    document_.Change(id, goods);
    ShowLines();
  };
  // The price comes back as the grid shows it, to the kopeck.
  const Money shown = RoundToKopeck(line[3].Number());
  // Fields 0 and 1 of the row are code and name, and the shown columns start at 2. The barcode is
  // left empty.
  pickers_.ShowDialog(Request(replace),
                      {line[0].Int(), line[2].Units<Quantity>(), shown, line[1].Text(), {}});
}

}  // namespace backoffice
