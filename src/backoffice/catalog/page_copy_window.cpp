/*
 * Copies the layout of one touch menu page onto another by dragging, and exports or imports the
 * whole layout through a file. Every page is a button whose index combines panel and level; the
 * drag helper hands these indexes to StartDrag and Drop, which turn them back into pages. The
 * button colours show which pages are filled and, during a drag, the donor and the recipient.
 * PaintPageOccupancy reads the occupancy from the database and so also removes the drag colours.
 */
#include "backoffice/catalog/page_copy_window.h"

#include <QBoxLayout>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>

#include "backoffice/catalog/touch_menus.h"
#include "platform/forms/colour_button.h"
#include "platform/forms/twips.h"

namespace backoffice {
namespace {

constexpr std::uint32_t kEmptyPage = 0x00FFFFFF;
constexpr std::uint32_t kFilledPage = 0x0000C000;
constexpr std::uint32_t kDonor = 0x00FF00FF;
constexpr std::uint32_t kRecipient = 0x00FF0000;

constexpr QSize kPagesArea(8040, 6600);
constexpr QSize kPageButton(615, 375);
// Left edge of the first page button; the panel captions, 1560 wide, go to the left of it, so the
// blocks begin at 120 and 4200.
constexpr int kFirstPageLefts[] = {1680, 5760};  // of each menu
constexpr int kFirstPageTop = 840;
constexpr QSize kPageStep(720, 480);
constexpr int kPanelLabelWidth = 1560;

// Level 2 of panel 3 has index 203, and PageAt(203) gives panel 3, level 2 again. This holds only
// while panel numbers stay below 100.
int IndexOf(common::PanelLevel page) { return page.level * 100 + page.panel; }
common::PanelLevel PageAt(int index) { return {index % 100, index / 100}; }

}  // namespace

// The drag helper is given StartDrag and Drop bound to this window; the page buttons are added to
// it later, as each menu block is built.
FormCopy::FormCopy(Office& office)
    : Form(office.prompts, "FormCopy", "Дублирование меню"),
      office_(office),
      path_(office.machine.home.Path(kLayoutFile)),
      drag_(*this, std::bind_front(&FormCopy::StartDrag, this), std::bind_front(&FormCopy::Drop, this)) {
  auto* canvas = new forms::Canvas(this);
  canvas->SetDesignSize(kPagesArea);
  auto* Label2 = Make<QLabel>(
      "Label2", "Для дублирования панели выделите её и перетащите курсор при нажатой левой кнопке мышки");
  Label2->setAlignment(Qt::AlignCenter);
  canvas->Place(Label2, {0, 30, kPagesArea.width(), 300});
  canvas->SetFontSize(Label2, 8);
  for (const int menuNo : {1, 2}) BuildMenuBlock(*canvas, menuNo);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(canvas, 1);
  layout->addLayout(BuildLegend());
  layout->addWidget(BuildFileFrame());
  resize(600, 620);
}

void FormCopy::BuildMenuBlock(forms::Canvas& canvas, int menuNo) {
  const int pagesLeft = kFirstPageLefts[menuNo - 1];
  const int left = pagesLeft - kPanelLabelWidth;
  // The map is keyed by the menu number, from 1, while the control's name counts from 0: menu 1 is
  // LabelMenu(0).
  QLabel* const title = LabelMenu[menuNo] = Make<QLabel>(QString("LabelMenu(%1)").arg(menuNo - 1));
  canvas.Place(title, {left, 420, kPanelLabelWidth + common::kPanelLevels * kPageStep.width(), 330});
  canvas.SetFontSize(title, 10, true);

  for (int row = 0; row < common::kPanelsPerMenu; ++row) {
    const int panel = PanelRow(menuNo, row + 1);
    const int top = kFirstPageTop + row * kPageStep.height();
    QLabel* const caption = LabelPan[panel] = Make<QLabel>(QString("LabelPan(%1)").arg(panel));
    caption->setWordWrap(true);
    canvas.Place(caption, {left, top - 45, kPanelLabelWidth - 30, kPageButton.height() + 90});
    for (int level = 1; level <= common::kPanelLevels; ++level) {
      const int index = IndexOf({panel, level});
      QAbstractButton* const page = CmdPan[index] =
          Make<forms::ColourButton>(QString("CmdPan(%1)").arg(index));
      page->setText(QString::number(level));
      page->setFocusPolicy(Qt::NoFocus);
      // Level 3 in the second row of menu 1 stands at 1680 + 2 * 720 = 3120 and 840 + 480 = 1320.
      canvas.Place(page, {{pagesLeft + (level - 1) * kPageStep.width(), top}, kPageButton});
      // The index registered here is what StartDrag and Drop receive, so it must be the button's
      // key in CmdPan.
      drag_.Add(index, page);
    }
  }
}

QLayout* FormCopy::BuildLegend() {
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(forms::MakeSwatch(*this, "Label3", kDonor));
  row->addWidget(Make<QLabel>("Label1", "Раскладка панели - донора"));
  row->addWidget(forms::MakeSwatch(*this, "Label5", kRecipient));
  row->addWidget(Make<QLabel>("Label4", "полностью заменит раскладку  панели- реципиента"));
  row->addStretch();
  return row;
}

QWidget* FormCopy::BuildFileFrame() {
  auto* frame =
      Make<QGroupBox>("Frame1", "ЭКСПОРТ - ИМПОРТ  раскладки меню  через файл C:/Dorvano/hotkeys.txt");
  auto* row = new QHBoxLayout(frame);
  row->addWidget(MakeButton("CmdExportMenu", "Экспорт раскладки меню в файл", [this] { ExportMenu(); }));
  CmdImportMenu = MakeButton("CmdImportMenu", "Импотр раскладки меню из файла", [this] { ImportMenu(); });
  // Import stays off until there is a file to read: OnActivate finds one or ExportMenu writes one.
  CmdImportMenu->setEnabled(false);
  row->addWidget(CmdImportMenu);
  // Despite its caption this button deletes nothing; it only paints the pages afresh.
  row->addWidget(MakeButton("CmrRefr", "Очистить", [this] { PaintPageOccupancy(); }));
  return frame;
}

// The names are read on each activation, so panels and menus renamed elsewhere appear when the
// user returns to this window.
void FormCopy::OnActivate() {
  if (QFile::exists(path_)) CmdImportMenu->setEnabled(true);
  const common::ShopSettings settings(office_.db);
  for (const auto& [panel, label] : LabelPan)
    label->setText(QString::number(panel) + "  " + settings.Text(common::setting::PanelName(panel)));
  for (const auto& [menuNo, label] : LabelMenu) label->setText(MenuName(settings, menuNo));
  PaintPageOccupancy();
}

void FormCopy::PaintPageOccupancy() {
  for (const auto& [page, filled] : ReadPageOccupancy(office_.db)) {
    // Occupancy may include a page that has no button here; it is passed over instead of being
    // added to the map.
    if (const auto button = CmdPan.find(IndexOf(page)); button != CmdPan.end())
      forms::SetBackColour(button->second, filled ? kFilledPage : kEmptyPage);
  }
}

// Returning true lets the drag go on; any page may be a donor, an empty one included.
bool FormCopy::StartDrag(int source) {
  forms::SetBackColour(CmdPan.at(source), kDonor);
  return true;
}

// The recipient is coloured before the question, so the user sees both pages while deciding. The
// repaint follows either answer: after a refusal it restores the colours, after a copy it shows
// the new occupancy.
void FormCopy::Drop(int source, int target) {
  forms::SetBackColour(CmdPan.at(target), kRecipient);
  if (prompts_.Confirm("Дублировать все данные \n\rиз панели " + Describe(source) + "\n\rв панель " +
                       Describe(target) + " ?\n\r"))
    CopyPageCodes(office_.db, PageAt(source), PageAt(target));
  PaintPageOccupancy();
}

// Takes the panel's caption from its label, so the question names the panel exactly as the window
// does.
QString FormCopy::Describe(int page) const {
  return LabelPan.at(PageAt(page).panel)->text() + " уровень " + QString::number(PageAt(page).level);
}

void FormCopy::ExportMenu() {
  // When the export reports failure, no success message appears and the import button keeps its
  // state.
  if (!ExportLayout(office_.db, path_)) return;
  CmdImportMenu->setEnabled(true);
  prompts_.Say("Выгружен файл '" + path_ + "'");
}

void FormCopy::ImportMenu() {
  // The question comes before anything is read from the file, so a refusal leaves the present
  // layout as it is.
  if (!prompts_.Confirm("Загрузить новую раскладку меню\n\rиз файла '" + path_ + "' ?")) return;
  ImportLayout(office_.db, path_);
  prompts_.Say("Загружена раскладка меню из файла '" + path_ + "'");
}

}  // namespace backoffice
