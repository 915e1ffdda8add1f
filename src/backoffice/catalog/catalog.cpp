/*
 * Holds one goods list and one current row for all of its views, and opens the one goods card on
 * request. Each read goes through Show, which puts a new shared recordset in place of the old and
 * emits ListRead; a view that still holds the old one can go on using it. Saving and deleting emit
 * Office::CatalogChanged, and the handler of that signal reads the list again.
 */
#include "backoffice/catalog/catalog.h"

#include <algorithm>

#include "backoffice/catalog/goods_card_dialog.h"

namespace backoffice {

Catalog::Catalog(Office& office) : office_(office), card_([this] { return MakeCard(); }) {
  // A list that no window has shown yet is read when one does.
  connect(&office, &Office::CatalogChanged, this, [this] {
    if (read_) office_.prompts.Guard([this] { Requery(); });
  });
}

Catalog::~Catalog() = default;

void Catalog::SortBy(GoodsOrder order) {
  // The order is stored after the read, so a read that throws leaves the old list with its old
  // order.
  Show(ReadGoodsList(office_.db, order), 0);
  order_ = order;
}

void Catalog::ReadOnce() {
  if (!read_) SortBy(GoodsOrder::Name);
}

// Finds the current item again by its code, since a new name or price may have moved its row. If
// the item is gone, the old row number stays, and the row that moved up into its place becomes
// current.
void Catalog::Requery() {
  db::Recordset rows = ReadGoodsList(office_.db, order_);
  int row = currentRow_;
  if (const std::optional<db::Row> current = Current()) {
    const auto code = [](db::Row goods) { return goods[kGoodsCodeColumn].Int(); };
    const auto same = std::ranges::find(rows, code(*current), code);
    if (same != rows.end()) row = static_cast<int>(same - rows.begin());
  }
  Show(std::move(rows), row);
}

void Catalog::Show(db::Recordset rows, int currentRow) {
  read_ = true;
  // Of 10 rows, row 12 becomes 9. An empty list gives -1, which is raised to 0, and Current()
  // returns nothing because 0 is not below a count of 0.
  currentRow_ = std::max(0, std::min(currentRow, rows.Count() - 1));
  rows_ = std::make_shared<const db::Recordset>(std::move(rows));
  emit ListRead();
}

void Catalog::SetCurrentRow(int row) {
  // The new row is stored before the signal, so listeners already see it, and setting the same row
  // again stays silent.
  if (std::exchange(currentRow_, row) != row) emit CurrentRowChanged();
}

std::optional<db::Row> Catalog::Current() const {
  return currentRow_ >= 0 && currentRow_ < rows_->Count() ? std::optional((*rows_)[currentRow_])
                                                          : std::nullopt;
}

void Catalog::NewTovCard(CardCaller caller) { OpenCard(NewGoodsCard(office_.db), caller); }

void Catalog::CopyTovCard(int code, CardCaller caller) { OpenCard(CopyGoodsCard(office_.db, code), caller); }

void Catalog::ShowTovCard(int code, CardCaller caller) { OpenCard(ReadGoodsCard(office_.db, code), caller); }

void Catalog::AskToDeleteTov(int code, const QString& name) {
  if (!office_.prompts.Confirm(QString("Удалить товар '%1', код %2?").arg(name, QString::number(code))))
    return;
  DeleteTov(office_.db, code);
  emit office_.CatalogChanged();
}

std::unique_ptr<frmPLU> Catalog::MakeCard() {
  auto card = std::make_unique<frmPLU>(office_);
  connect(card.get(), &frmPLU::Saved, this, [this](const QString& name) {
    // CatalogChanged goes first, so a list in use has been read again before listeners of
    // GoodsSaved look for the item in it.
    emit office_.CatalogChanged();
    emit GoodsSaved(caller_, name);
  });
  return card;
}

void Catalog::OpenCard(const std::optional<GoodsCard>& card, CardCaller caller) {
  if (!card) return;
  caller_ = caller;
  card_->Open(*card);
}

}  // namespace backoffice
