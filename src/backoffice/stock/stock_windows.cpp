/*
 * Opens the stock document windows and passes calls and signals between them and the rest of the
 * program. New and stored documents both end in Open, which allows one loaded window for each
 * document type, kept in documents_ under the type's numeric value. OpenWindow is the one lookup
 * behind Open, Import and InventoryCounts.
 */
#include "backoffice/stock/stock_windows.h"

#include "backoffice/stock/daily_report_window.h"
#include "backoffice/stock/goods_window.h"
#include "backoffice/stock/inventory_window.h"
#include "backoffice/stock/register_views.h"
#include "backoffice/stock/repricing_window.h"

namespace backoffice {

StockWindows::StockWindows(Office& office, GoodsPickers& pickers)
    : office_(office), pickers_(pickers), movements_(office), register_(office, pickers) {}

StockWindows::~StockWindows() = default;

// The empty entry carries kNewDocument as its number.
void StockWindows::NewDocument(DocType type) { Open(type, {}, KindOf(type).menuRefusal); }

void StockWindows::OpenDocument(int number) {
  // Read anew, because another back office may have posted or deleted it since the journal was listed.
  const std::optional<JournalEntry> entry = FindDocument(office_.db, number);
  if (!entry) throw NoSuchDocument(number);
  // A type text that matches no known type opens nothing and reports nothing.
  if (const std::optional<DocType> type = DocTypeOf(entry->typeText)) {
    Open(*type, *entry, KindOf(*type).journalRefusal);
  }
}

void StockWindows::ShowRegister() { register_.Show(); }

int StockWindows::Import(DocType type, std::span<const CountedGoods> records) {
  DocForm* const window = OpenWindow(type);
  // An import needs its window open already, whereas InventoryCounts answers a missing window with
  // an empty list.
  if (!window) throw Error(QString("Документ %1 не открыт!").arg(JournalText(type)));
  return window->Import(records);
}

std::vector<CountedGoods> StockWindows::InventoryCounts() const {
  // The cast holds because MakeWindow builds a frmDocIN for this type. It also keeps a null
  // pointer null.
  const auto* window = static_cast<const frmDocIN*>(OpenWindow(DocType::Inventory));
  return window ? window->Counts() : std::vector<CountedGoods>();
}

DocForm* StockWindows::OpenWindow(DocType type) const {
  const auto& slot = documents_[static_cast<size_t>(type)];
  return slot ? slot->Loaded() : nullptr;
}

void StockWindows::Open(DocType type, const JournalEntry& entry, const QString& refusal) {
  // A second document of a type is refused even if it is a different one. The caller supplies the
  // text, which differs between a new document and one from the journal.
  if (OpenWindow(type)) return office_.prompts.Say(refusal);
  // The factory holds its own copy of the entry and so does not depend on the caller's.
  DocForm& window =
      documents_[static_cast<size_t>(type)].emplace([=, this] { return MakeWindow(type, entry); }).Get();
  window.On(&window, &DocForm::MovementsWanted,
            [this](int docNum, const QString& caption) { movements_->Open(docNum, caption); });
  connect(&window, &DocForm::ImportWanted, this, [this, type] { emit ImportWanted(type); });
  connect(&window, &DocForm::ExportWanted, this, &StockWindows::ExportWanted);
  window.Show();
}

std::unique_ptr<DocForm> StockWindows::MakeWindow(DocType type, const JournalEntry& entry) {
  switch (type) {
    case DocType::DailyReport: return std::make_unique<frmDocDO>(office_, pickers_, entry);
    case DocType::Inventory: return std::make_unique<frmDocIN>(office_, pickers_, entry);
    case DocType::Repricing: return std::make_unique<frmDocPRC>(office_, pickers_, entry);
    // The types without a case share GoodsWindow, which is why it is the one window that is told
    // its type.
    default: return std::make_unique<GoodsWindow>(office_, pickers_, type, entry);
  }
}

}  // namespace backoffice
