/*
 * Shows the discount cards in a grid and starts whatever is done with them. A card is created or
 * changed in the frmDK dialog, whose Saved signal brings the grid up to date; the delete methods
 * change the database themselves and then call Requery. The grid shows what ReadCardList returned
 * last, so a change to the cards must be followed by Requery to be seen.
 */
#include "backoffice/catalog/card_list.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "backoffice/catalog/card_dialog.h"
#include "backoffice/catalog/card_kinds_window.h"
#include "common/passwords.h"

namespace backoffice {
namespace {

// Positions in the grid's records, matching Num and CardBarcode in SetWidths.
constexpr int kNumberColumn = 0;
constexpr int kBarcodeColumn = 1;

}  // namespace

CardList::CardList(Office& office)
    : Panel(office.prompts, "CardList"),
      office_(office),
      DataGrid5(Make<forms::DataGrid>("DataGrid5")),
      dialog_([this] { return MakeDialog(); }),
      kinds_(office) {
  auto* frame = Make<QGroupBox>("Frame5", "Дисконтные карты");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins({});
  outer->addWidget(frame);

  auto* layout = new QGridLayout(frame);
  layout->addWidget(DataGrid5, 0, 0, 1, 3);
  layout->addWidget(MakeButton("CmdDKNew", "создать", [this] { dialog_->Open(NewDKart(office_.db)); }), 1, 0);
  layout->addWidget(MakeButton("CmdDKShow", "изменить", [this] { ShowDKart(); }), 1, 1);
  layout->addWidget(MakeButton("CmdDKDel", "удалить карту", [this] { AskToDelete(); }), 1, 2);
  layout->addWidget(MakeButton("CmdVDk", "Программирование Видов Дисконт. карт", [this] { kinds_.Show(); }),
                    2, 0, 1, 3);
  On(DataGrid5, &forms::DataGrid::doubleClicked, [this] { ShowDKart(); });
}

// Defined here, where card_dialog.h makes frmDK a complete type, which deleting one through
// std::unique_ptr requires.
CardList::~CardList() = default;

void CardList::Requery() {
  SetWidths(500, 1900);
  DataGrid5->Bind(ReadCardList(office_.db));
}

void CardList::AskToDeleteAll() {
  const forms::Question password{"Для полного удаления дисконтных карт введите пароль администратора:"};
  if (common::AskAdminPassword(office_.machine, password) != common::AdminAnswer::Right) return;
  const forms::Message confirmation{.text =
                                        "Подтвердите удаление ВСЕХ дисконтных карт,\n\r"
                                        "удаление ВСЕХ видов дисконтных карт и\n\r"
                                        "удаление ВСЕХ данных о держателях карт!",
                                    .buttons = forms::Buttons::OkCancel};
  if (!prompts_.Show(confirmation)) return;
  DeleteAllCards(office_.db);
  Requery();
  // Comes after Requery, which sets its own narrower widths, and lasts until the next one.
  SetWidths(800, 2300);
}

std::unique_ptr<frmDK> CardList::MakeDialog() {
  auto dialog = std::make_unique<frmDK>(office_);
  On(dialog.get(), &frmDK::Saved, [this](int number) {
    // A new card has no row to move to until the list is read again.
    Requery();
    DataGrid5->MoveTo(kNumberColumn, number);
  });
  return dialog;
}

void CardList::SetWidths(int numberAndType, int barcode) {
  DataGrid5->SetColumns({{"Num", numberAndType},
                         {.caption = "CardBarcode", .width = barcode, .stretch = true},
                         {"Type", numberAndType, forms::Align::Right}});
}

void CardList::ShowDKart() {
  const std::optional<db::Row> row = DataGrid5->CurrentRecord();
  if (!row) return;
  // Read afresh by number, as the grid's row may be out of date; if no card comes back, nothing
  // opens.
  if (const std::optional<DiscountCard> card = ReadDKart(office_.db, (*row)[kNumberColumn].Int()))
    dialog_->Open(*card);
}

void CardList::AskToDelete() {
  const std::optional<db::Row> row = DataGrid5->CurrentRecord();
  if (!row) return;
  // Taken before the question, so the card deleted is the one it names.
  const int number = (*row)[kNumberColumn].Int();
  if (!prompts_.Confirm("Удалить дисконтную карту '" + (*row)[kBarcodeColumn].Text() + "'?")) return;
  DeleteDKart(office_.db, number);
  Requery();
}

}  // namespace backoffice
