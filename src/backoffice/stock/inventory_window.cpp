/*
 * Presents an inventory sheet with commands to fill it, clear it, and load or export counts.
 * Commands that change the sheet redraw the lines afterwards, and SumRefresh sets four totals from
 * one GetSums call. The buttons collected in whileNew_ work only until the document is saved,
 * which RunIndicator enforces.
 */
#include "backoffice/stock/inventory_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>

#include "platform/values/number_text.h"

namespace backoffice {
namespace {

constexpr QSize kUsualSize{1040, 660};

}  // namespace

frmDocIN::frmDocIN(Office& office, GoodsPickers& pickers, const JournalEntry& entry)
    : DocForm(office, pickers, DocType::Inventory), sheet_(office.db, entry) {
  MakeEditable([this](const PickedGoods& goods) { sheet_.Add(goods); },
               [this](db::Row line) { ChangeCount(line); });
  BuildSheetCommands();
  BuildSums();
  // Seven columns in the order of the shownColumns that Inventory passes to Document; a change
  // there needs the same change here.
  FormatGrid(700, {QuantityColumn("Balance", 1050), QuantityColumn("Actual", 1050),
                   QuantityColumn("Differ", 1050), MoneyColumn("Purshase", 1050), MoneyColumn("Retail", 1050),
                   MoneyColumn("DiffPurshase", 1100), MoneyColumn("DiffRetail", 1100)});
  // Each side is cut down separately: with 1024 by 700 available the window becomes 1024 by 660.
  resize(kUsualSize.boundedTo(screen()->availableSize()));
  ShowDocument();
}

void frmDocIN::BuildSheetCommands() {
  auto* row = new QHBoxLayout;
  // Inserting at the index of commandRow_ puts this row just above it.
  body_->insertLayout(body_->indexOf(commandRow_), row);
  auto* ComboLoc = Make<QComboBox>("ComboLoc");
  ComboLoc->addItems({"", "Бар", "Кухня1", "Кухня2", "Кухня3"});
  row->addWidget(ComboLoc);

  const auto fill = [=, this] {
    const int choice = ComboLoc->currentIndex();
    Busy("обработка запроса...", [&] {
      // The blank first entry means all goods. The others are shifted by one to give the location:
      // the bar at index 1 becomes 0, the first kitchen at index 2 becomes 1. The entries
      // therefore have to keep their order.
      sheet_.Fill(choice > 0 ? std::optional(choice - 1) : std::nullopt);
      ShowLines();
    });
    DataGrid7->setFocus();
  };
  // Makes a click handler out of a method of Inventory that takes no arguments. If the method
  // throws, the redraw is skipped.
  const auto showing = [this](void (Inventory::*change)()) {
    return [=, this] {
      (sheet_.*change)();
      ShowLines();
    };
  };
  whileNew_.push_back(AddButton(row, "CmdDat", "ЗАПОЛНИТЬ  документ остатками", fill));
  whileNew_.push_back(AddButton(row, "CmdClear", "Очистить док.", showing(&Inventory::Clear)));
  whileNew_.push_back(AddButton(row, "CmdClearFakt", "Очистить ФАКТ", showing(&Inventory::ClearCounts)));
  row->addStretch();
  whileNew_.push_back(
      AddButton(row, "CmdDownlFakt", "Загрузить ФАКТ из файла", [this] { emit ImportWanted(); }));
  // Not added to whileNew_, so a saved sheet can still be exported.
  AddButton(row, "CmdExportFakt", "Экспорт в файл", [this] { emit ExportWanted(); });
}

void frmDocIN::BuildSums() {
  const struct {
    const char* label;
    const char* caption;
    const char* name;
    // A member pointer ties each label to its field, so SumRefresh needs no knowledge of which is
    // which. The two LblOst labels show the value of the counted goods, not of the book balance;
    // LblSum and LblSumR show the differences.
    Money Inventory::Sums::*sum;
  } sums[] = {
      {"Label7", "Остатки в Закуп ценах", "LblOst", &Inventory::Sums::FactSum},
      {"Label8", "Остатки в Розничн ценах", "LblOstR", &Inventory::Sums::FactSumR},
      {"Label3", "Результат в Закуп ценах", "LblSum", &Inventory::Sums::DiffSum},
      {"Label6", "Результат в Рознич ценах", "LblSumR", &Inventory::Sums::DiffSumR},
  };
  for (const auto& [label, caption, name, sum] : sums) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    sumRow_->addLayout(column, 1);
    AddCaption(column, label, caption)->setAlignment(Qt::AlignRight);
    sums_.emplace_back(AddValue(column, name, {}), sum);
  }
}

int frmDocIN::Import(std::span<const CountedGoods> records) {
  // Stays outside the Guard, so the error for loading into a saved sheet reaches the caller.
  const int stored = sheet_.Import(records);
  prompts_.Guard([this] { ShowLines(); });  // the counts are in, whatever happens to the screen
  return stored;
}

void frmDocIN::SumRefresh() {
  const Inventory::Sums sums = sheet_.GetSums();
  for (const auto& [label, sum] : sums_) label->setText(FormatNumber(sums.*sum));
}

void frmDocIN::RunIndicator() {
  DocForm::RunIndicator();
  for (QWidget* button : whileNew_) button->setEnabled(sheet_.IsNew());
}

// A refusal combines the given day with the current clock time, even when that day is not today.
QDateTime frmDocIN::AskTime(QDate day) {
  const bool endOfDay =
      prompts_.Confirm("Поместить документ в конец дня (23:59)?", "Время документа ИНВЕНТАРИЗАЦИЯ");
  return {day, endOfDay ? QTime(23, 59) : Now().time()};
}

void frmDocIN::ChangeCount(db::Row line) {
  const LineId id = IdOf(line);
  // No number leaves the count untouched. Otherwise it is rounded to three decimals with ties to
  // even, so 1.2345 is stored as 1.234.
  if (const std::optional<Decimal> counted = AskNumber(line, "учётный остаток = ", "Кол-во ФАКТ")) {
    sheet_.SetCount(id, Quantity::Round(*counted, 3, Rounding::HalfEven));
    ShowLines();
  }
}

}  // namespace backoffice
