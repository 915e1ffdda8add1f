#include "backoffice/catalog/panel_editor_page.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>
#include <QScopeGuard>

#include "backoffice/catalog/goods_list.h"
#include "backoffice/catalog/page_copy_window.h"
#include "backoffice/catalog/refusal.h"
#include "backoffice/catalog/touch_menus.h"
#include "backoffice/catalog/trigger_button.h"
#include "common/key_block.h"
#include "common/panel_choice.h"
#include "common/passwords.h"

namespace backoffice {
namespace {

QString PanelTitle(int panel) { return QString("Панель № %1").arg(panel); }

}  // namespace

common::PanelLevel FrameSensor::Place::Keys() const { return {PanelRow(MenuNo, CurPanel), CurLevel}; }

FrameSensor::FrameSensor(Office& office, Catalog& catalog)
    : Page(office, "FrameSensor"),
      catalog_(catalog),
      place_{.MenuNo = office.DbVersion < kTwoMenusSinceVersion ? kOnlyMenu : 1},
      copyWindow_(office) {
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(8);
  layout->addLayout(BuildPanelColumn(), 1);
  layout->addLayout(BuildKeyListColumn(), 1);
  layout->addLayout(BuildGoodsColumn(catalog), 1);
  ShowPlace();
  ShowNames(common::ShopSettings(office.db));
}

FrameSensor::~FrameSensor() = default;

void FrameSensor::Open() {
  catalog_.ReadOnce();  // the goods to put on the keys
  ShowSensorPanel(place_, 0);
}

void FrameSensor::OnSelected() {
  goods_->DataGrid1->setFocus();
  if (DataGrid12->RowCount() == 0) Open();  // the start-up may not have got this far
  DataGrid12->SetCurrentRow(0);
}

void FrameSensor::ShowSensorPanel(Place place, int keyRow) {
  // If the keys cannot be read, the choice springs back to those that are still on view.
  const auto showPlace = qScopeGuard([this] { ShowPlace(); });
  common::ShowPanelKeys(office_.db, place.Keys(), *DataGrid12, *keys_, keyRow);
  place_ = place;
}

void FrameSensor::Repaint() { ShowSensorPanel(place_, DataGrid12->CurrentRow()); }

void FrameSensor::ShowPlace() {
  const int menuNo = std::max(1, place_.MenuNo);
  CmdMenu->SetTrigger(menuNo);
  Option1->button(place_.CurPanel)->setChecked(true);
  Option2->button(place_.CurLevel)->setChecked(true);
  Label1->setText(QString("Меню № %1").arg(menuNo));
  Label5->setText(PanelTitle(place_.CurPanel));
  Label2->setText(QString("Уровень %1").arg(place_.CurLevel));
  keyListCaption_->setText(QString("Меню № %1: Сенсорная панель № %2 - уровень %3")
                               .arg(menuNo)
                               .arg(place_.CurPanel)
                               .arg(place_.CurLevel));
}

void FrameSensor::ShowNames(const common::ShopSettings& settings) {
  CmdKeyTrigg::Properties menuSwitch = CmdMenu->Get();
  menuSwitch.Caption_1 = MenuName(settings, 1);
  menuSwitch.Caption_2 = MenuName(settings, 2);
  CmdMenu->Set(menuSwitch);
  TextMenu->setText(place_.MenuNo == kOnlyMenu ? "Меню1" : CmdMenu->Caption());
  for (int panel = 1; panel <= common::kPanelsPerMenu; ++panel) {
    QString name = settings.Text(common::setting::PanelName(PanelRow(place_.MenuNo, panel)));
    Option1->button(panel)->setText(name.isEmpty() ? PanelTitle(panel) : name.replace('&', "&&"));
  }
  ShowPanelName(settings);
}

void FrameSensor::ShowPanelName(const common::ShopSettings& settings) {
  TextName->setText(settings.Text(common::setting::PanelName(place_.Keys().panel)));
}

void FrameSensor::ChooseMenu(int menuNo) {
  ShowSensorPanel({menuNo, place_.CurPanel, place_.CurLevel}, DataGrid12->CurrentRow());
  ShowNames(common::ShopSettings(office_.db));
  Text6->clear();
}

void FrameSensor::ChoosePanel(int panel) {
  ShowSensorPanel({place_.MenuNo, panel, 1}, 0);
  ShowPanelName(common::ShopSettings(office_.db));
  Text6->clear();
}

void FrameSensor::ChooseLevel(int level) {
  ShowSensorPanel({place_.MenuNo, place_.CurPanel, level}, 0);
  Text6->clear();
}

void FrameSensor::SaveTypedNames() {
  SaveNames(office_.db, place_.MenuNo, TextMenu->text(), place_.CurPanel, TextName->text());
  ShowNames(common::ShopSettings(office_.db));
}

void FrameSensor::SelectKey(int key) {
  ShowSensorPanel(place_, key - 1);
  keys_->Select(key);
  EnableCodeBox(true);
  EnableWriting(true);
  goods_->DataGrid1->setFocus();
}

void FrameSensor::OpenCodeBox(const QString& code) {
  Text6->setText(code);
  EnableCodeBox(true);
  EnableWriting(true);
  Text6->setFocus();
}

void FrameSensor::EnableCodeBox(bool enabled) {
  Text6->setEnabled(enabled);
  forms::SetBackColour(Text6, enabled ? forms::kHighlightText : forms::kButtonFace);
}

void FrameSensor::EnableWriting(bool enabled) {
  CmdOk1->setEnabled(enabled);
  CmdClr->setEnabled(enabled);
}

bool FrameSensor::WriteTypedCode() {
  if (const std::optional<int> code = Text6->text().isEmpty() ? 0 : ParseInteger(Text6->text()))
    return WriteCode(*code);
  prompts_.Alert(kNotWholeNumber, kEditorTitle);
  forms::FocusAndSelect(Text6);
  return false;
}

bool FrameSensor::WriteCode(int code) {
  if (!common::WriteSelectedKey(office_.db, *DataGrid12, *keys_, code)) {
    prompts_.Alert("Не выбрана кнопка!", kEditorTitle);
    return false;
  }
  Repaint();
  Text6->clear();
  EnableWriting(false);
  return true;
}

void FrameSensor::CloseCodeBox() {
  goods_->DataGrid1->setFocus();
  EnableCodeBox(false);
}

void FrameSensor::AskToMoveKey(int source, int target) {
  if (prompts_.Confirm("Переместить кнопку на указанное место?"))
    common::MoveKey(office_.db, place_.Keys(), source, target);
  ShowSensorPanel(place_, 0);
  Text6->clear();
}

void FrameSensor::AskToClearAll() {
  const forms::Question password{"Для очистки всех панелей введите пароль администратора:"};
  if (common::AskAdminPassword(office_.machine, password) != common::AdminAnswer::Right) return;
  if (!prompts_.Confirm("Подтвердите очистку ВСЕХ панелей!")) return;
  common::ClearAllPanels(office_.db);
  Repaint();
}

void FrameSensor::OpenCopyWindow() {
  if (common::AskAdminPassword(office_.machine, {"Введите пароль администратора:"}) ==
      common::AdminAnswer::Right)
    copyWindow_.Show();
}

}  // namespace backoffice
