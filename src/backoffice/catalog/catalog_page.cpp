/*
 * Lays out the goods list, the discount cards, the waiters and the deletion buttons, and connects
 * them to the shared Catalog. The buttons for a single item ask Catalog::Current at the moment of
 * the click, so they act on the row that any view of the catalog made current last. Changes to the
 * goods end in Office::CatalogChanged, which has the list read again; Open fills the cards and the
 * waiters.
 */
#include "backoffice/catalog/catalog_page.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScopeGuard>

#include "backoffice/catalog/card_list.h"
#include "backoffice/catalog/goods_list.h"
#include "backoffice/catalog/waiters.h"
#include "backoffice/stock/catalog_stock.h"
#include "common/name_search.h"
#include "common/passwords.h"
#include "platform/forms/progress_bar.h"

namespace backoffice {

// The goods and card lists are created without a parent. The layouts that take them in give them
// one, and Qt deletes them along with it.
FrameSprav::FrameSprav(Office& office, Catalog& catalog, const forms::Handler& importGoods)
    : Page(office, "FrameSprav"),
      catalog_(catalog),
      goods_(new GoodsList(prompts_, catalog, GoodsList::View::Whole)),
      cards_(new CardList(office)),
      ProgressBar1(Make<QProgressBar>("ProgressBar1")),
      DataGrid9(Make<forms::DataGrid>("DataGrid9")) {
  auto* layout = new QHBoxLayout(this);
  // The stretch factors share the width 5 to 2 between goods and side column; in that column cards
  // and waiters share the spare height 5 to 3, and the deletion frame takes just what it needs.
  layout->addWidget(BuildGoodsFrame(importGoods), 5);
  auto* side = new QVBoxLayout;
  layout->addLayout(side, 2);
  side->addWidget(cards_, 5);
  side->addWidget(BuildWaitersFrame(), 3);
  side->addWidget(BuildDeletionFrame());

  On(goods_, &GoodsList::Chosen, [this](int code) { catalog_.ShowTovCard(code, CardCaller::MainWindow); });
  On(&catalog, &Catalog::GoodsSaved, [this](CardCaller caller, const QString& name) {
    // The picker opens the same card, and an item saved from there must not change the search or
    // the current row on this page.
    if (caller != CardCaller::MainWindow) return;
    goods_->TextFind->clear();
    common::FindTovByName(*goods_->DataGrid1, kGoodsNameColumn, name);
    // The page may be hidden when the save arrives, and focus should then stay where the user is
    // working.
    if (isVisible()) forms::Focus(goods_->TextFind);
  });
}

// The goods list is read here just once, so its sort order and current row survive another Open;
// cards and waiters are read each time.
void FrameSprav::Open() {
  catalog_.ReadOnce();
  cards_->Requery();
  DataGrid9->Bind(ReadWaiters(office_.db));
}

void FrameSprav::OnSelected() { goods_->DataGrid1->setFocus(); }

QWidget* FrameSprav::BuildGoodsFrame(const forms::Handler& importGoods) {
  auto* frame = Make<QGroupBox>("Frame3", "Справочник товаров");
  auto* layout = new QVBoxLayout(frame);
  layout->addLayout(BuildSearchRow());
  layout->addWidget(goods_, 1);
  layout->addWidget(ProgressBar1);
  // The bar appears only while RefreshStock runs.
  ProgressBar1->hide();

  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addWidget(
      MakeButton("CmdNew", "создать новый", [this] { catalog_.NewTovCard(CardCaller::MainWindow); }));
  buttons->addWidget(ItemButton("CmdCopy", "копировать", [this](int code, auto) {
    catalog_.CopyTovCard(code, CardCaller::MainWindow);
  }));
  buttons->addWidget(ItemButton(
      "CmdShow", "изменить", [this](int code, auto) { catalog_.ShowTovCard(code, CardCaller::MainWindow); }));
  // Both arguments are left open for ItemButton to fill from the current row; the name is needed
  // for the question to the user.
  buttons->addWidget(
      ItemButton("CmdDelPLU", "удалить товар", std::bind_front(&Catalog::AskToDeleteTov, &catalog_)));
  buttons->addStretch();
  QPushButton* const CmdRefrTov =
      MakeButton("CmdRefrTov", "Обновить остатки из регистра", [this] { RefreshStock(); });
  buttons->addWidget(CmdRefrTov);
  CmdRefrTov->setVisible(!office_.PlimMode);
  QPushButton* const CmdImportTov = MakeButton("CmdImportTov", "Загрузить справочник из файла", importGoods);
  buttons->addWidget(CmdImportTov);
  CmdImportTov->setEnabled(importGoods != nullptr);
  return frame;
}

QLayout* FrameSprav::BuildSearchRow() {
  auto* CheckUkt = Make<QCheckBox>("CheckUkt", "УКТЗЕД");
  On(CheckUkt, &QCheckBox::toggled, [this](bool ticked) { goods_->ShowUkt(ticked); });
  auto* row = new QHBoxLayout;
  row->addWidget(Make<QLabel>("Label16", "ПОИСК ПО ИМЕНИ "));
  row->addWidget(goods_->TextFind, 1);
  row->addStretch(1);
  row->addWidget(CheckUkt);
  return row;
}

QWidget* FrameSprav::BuildWaitersFrame() {
  // The columns are set while the page is built, the rows are bound in Open. Person takes up the
  // spare width.
  DataGrid9->SetColumns({{"Cod", 400},
                         {.caption = "Person", .width = 1300, .stretch = true},
                         {"Card", 1100},
                         {"Acs", 400, forms::Align::Centre}});
  auto* frame = Make<QGroupBox>("FrameWaiters", "Официанты");
  (new QVBoxLayout(frame))->addWidget(DataGrid9);
  return frame;
}

QWidget* FrameSprav::BuildDeletionFrame() {
  auto* frame = Make<QGroupBox>("Frame4", "удаление данных");
  auto* row = new QHBoxLayout(frame);
  row->addWidget(MakeButton("CmdClrAllPLU", "удалить все товары", [this] { DeleteCatalog(); }));
  // CardList asks for the password and the confirmation itself, as DeleteCatalog does for the
  // goods.
  row->addWidget(MakeButton("CmdClrAllDKard", "удалить все карты", [this] { cards_->AskToDeleteAll(); }));
  return frame;
}

QPushButton* FrameSprav::ItemButton(const QString& name, const QString& caption,
                                    std::function<void(int, const QString&)> action) {
  // The handler outlives this call and therefore owns the action. It looks up the item at each
  // click, not when the button is built.
  return MakeButton(name, caption, [this, action = std::move(action)] {
    if (const std::optional<db::Row> goods = catalog_.Current())
      action((*goods)[kGoodsCodeColumn].Int(), (*goods)[kGoodsNameColumn].Text());
  });
}

void FrameSprav::RefreshStock() {
  if (!catalog_.Current()) return;
  ProgressBar1->show();
  // Hides the bar on every way out, including the exceptions that leave this method.
  const auto hideBar = qScopeGuard([this] { ProgressBar1->hide(); });
  try {
    // PartlyWritten means that some stock figures have changed already, so the list is refreshed
    // before the error goes on to the caller. Any other exception goes through without a refresh.
    RefreshTovOst(office_.db, office_.machine.clock.Now(), forms::ProgressOn(ProgressBar1, prompts_));
  } catch (const PartlyWritten&) {
    emit office_.CatalogChanged();  // so that the list shows what was written
    throw;
  }
  emit office_.CatalogChanged();
}

// An answer other than Right ends the method before the confirmation is even asked. CatalogChanged
// comes after the deletion, since its handler reads the table at once.
void FrameSprav::DeleteCatalog() {
  const forms::Question password{"Для полной очистки справочника меню введите пароль администратора:"};
  if (common::AskAdminPassword(office_.machine, password) != common::AdminAnswer::Right) return;
  if (!prompts_.Confirm("Подтвердите удаление ВСЕХ товаров!")) return;
  DeleteAllGoods(office_.db);
  emit office_.CatalogChanged();
}

}  // namespace backoffice
