/*
 * Builds the fiscal printer settings window and carries out its actions. The constructor lays out
 * three frames and the log box; each activation reloads the driver controls from the database for
 * this terminal, and the save button writes them back. The period report, the emergency buttons
 * and the log box go straight to till_.fiscal and do not wait for a save. A saved driver, by
 * contrast, is followed by the request to restart.
 */
#include "pos/admin/fiscal_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "platform/values/dates.h"
#include "pos/admin/fiscal_setup.h"
#include "pos/admin/terminal_setup.h"

namespace pos {
namespace {

// Pairs the stored driver number with its caption. The number travels as item data, so the gaps in
// the numbering and the order of the table do not matter to loading or saving.
struct FiscalTypeName {
  int type;
  const char* name;
};
// The models as the settings name them.
constexpr FiscalTypeName kTypeNames[] = {
    {0, "нет фискального принтера"},
    {1, "MINI-FP6"},
    {4, "Exellio FPU550,  FPU260"},
    {5, "Datecs FP-T88, -T260 , -3141T, -101Smart (протокол Krypton)"},
    {7, "MINI-ФП54,  MINI-ФП84 "},
    {9, "внешний DLL-компонент ( ZVK_FiscalDll )"},
    {10, "Мария-304Т"},
};

}  // namespace

Form7::Form7(Till& till) : SettingsForm(till.desk, "Form7", "Фискальный регистратор"), till_(till) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(MakeDriverFrame(), 0, 0, 2, 1);
  layout->addWidget(MakePeriodFrame(), 0, 1);
  layout->addWidget(MakeEmergencyFrame(), 1, 1);
  CheckLog = Make<QCheckBox>("CheckLog", desk_.Translate("включить лог-файл"));
  layout->addWidget(CheckLog, 2, 0);
  layout->addWidget(MakeButton("CmdClose", desk_.Translate("Закрыть"), [this] { hide(); }), 2, 1,
                    Qt::AlignRight);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Takes effect at once, without the save button. OnActivate sets the box from this same flag, so
  // a toggle caused there only writes back the value it already has.
  On(CheckLog, &QCheckBox::toggled, [this](bool on) { till_.fiscal.FiskLog = on; });

  // The dates are proposed once, when the window is built; OnActivate leaves them alone, so a
  // period typed earlier is still there when the window returns. The boxes exist only after
  // MakePeriodFrame has run.
  const DayRange period = ProposedReportPeriod(desk_.machine.clock.Today());
  Text1->setText(FormatDate(period.from));
  Text2->setText(FormatDate(period.to));
}

QWidget* Form7::MakeDriverFrame() {
  auto* frame = MakeFrame("Frame1", "Фискальный принтер терминала");
  ComboType = Make<QComboBox>("ComboType");
  // Type 0 is a plain phrase and is translated; the others show their number before the model, as
  // in "1 - MINI-FP6".
  for (const auto& [type, name] : kTypeNames)
    ComboType->addItem(type == 0 ? desk_.Translate(name) : QString("%1 - %2").arg(type).arg(name), type);
  ComboPort = Make<QComboBox>("ComboPort");
  // The ports must stay in sequence from COM1: OnActivate selects by position, so port 3 is
  // expected at index 2.
  for (int port = 1; port <= kLastComPort; ++port) ComboPort->addItem(QString("COM%1").arg(port), port);
  CheckTerm = Make<QCheckBox>("CheckTerm", desk_.Translate("Обмен с банковским терминалом"));
  ComboAkz = Make<QComboBox>("ComboAkz");
  for (const int rule : kStampRules)
    ComboAkz->addItem(rule == 0 ? desk_.Translate("не требуется") : QString::number(rule), rule);

  auto* layout = new QGridLayout(frame);
  AddRow(layout, 0, "Label1", "Тип драйвера:", ComboType);
  AddRow(layout, 1, "Label2", "Порт:", ComboPort, Qt::AlignLeft);
  layout->addWidget(CheckTerm, 2, 0, 1, 2);
  AddRow(layout, 3, "Label3", "Акцизная марка для налоговых групп:", ComboAkz, Qt::AlignLeft);
  AddWideButton(layout, 4, "CmdSave", "Сохранить", [this] { SaveDriver(); });
  layout->setRowStretch(5, 1);
  return frame;
}

QWidget* Form7::MakePeriodFrame() {
  auto* frame = MakeFrame("Frame2", "Z-отчёт за период");
  Text1 = MakeNumberBox("Text1", 10);
  Text2 = MakeNumberBox("Text2", 10);
  Check1 = Make<QCheckBox>("Check1", desk_.Translate("Сокращенный"));
  auto* layout = new QGridLayout(frame);
  AddRow(layout, 0, "Label4", "с", Text1);
  layout->addWidget(Make<QLabel>("Label5", desk_.Translate("по")), 0, 2);
  layout->addWidget(Text2, 0, 3);
  layout->addWidget(Check1, 1, 0, 1, 4);
  layout->addWidget(MakeButton("CmdPeriod", desk_.Translate("Выполнить"), [this] { RunPeriodReport(); }), 2,
                    0, 1, 4);
  return frame;
}

QWidget* Form7::MakeEmergencyFrame() {
  auto* frame = MakeFrame("Frame3", "Аварийное закрытие открытого чека");
  auto* layout = new QVBoxLayout(frame);
  // The click handler outlives this function, so it captures the question and the work by value.
  // The question is only a pointer, which is enough for the string literals passed below; text
  // built at run time would have to be copied.
  const auto button = [&](const char* name, const char* caption, const char* question,
                          const forms::Handler& work) {
    layout->addWidget(MakeButton(name, desk_.Translate(caption), [this, question, work] {
      if (desk_.Confirm(question)) work();
    }));
  };
  // The flag picks the form of payment that closes the receipt: true for the card terminal, false
  // for cash.
  button("CmdTerm", "оплата  терминал", "Закрыть открытый чек оплатой через терминал?",
         [this] { till_.fiscal.Pay911(true); });
  button("CmdCash", "оплата за наличн", "Закрыть открытый чек оплатой наличными?",
         [this] { till_.fiscal.Pay911(false); });
  button("CmdAnnul", "аннулировать чек", "Аннулировать открытый чек?", [this] { till_.fiscal.Annul911(); });
  return frame;
}

void Form7::OnActivate() {
  // Unsaved choices in the driver frame are replaced by the stored ones each time. Type and stamp
  // rule are looked up by item data; a number that is not in the list gives index -1, which leaves
  // the box with nothing selected.
  const FiscalSetup setup = ReadFiscalSetup(desk_.db, desk_.TermNum);
  ComboType->setCurrentIndex(ComboType->findData(setup.type));
  ComboPort->setCurrentIndex(setup.port - 1);
  CheckTerm->setChecked(setup.cardTerminal);
  ComboAkz->setCurrentIndex(ComboAkz->findData(setup.stampRule));
  CheckLog->setChecked(till_.fiscal.FiskLog);
  forms::Focus(ComboType);
}

void Form7::SaveDriver() {
  // The numbers come from item data, not from positions: the third driver in the list has index 2
  // but is saved as type 4. If the save throws, the restart message is not reached.
  SaveFiscalSetup(desk_.db, desk_.TermNum,
                  {ComboType->currentData().toInt(), ComboPort->currentData().toInt(), CheckTerm->isChecked(),
                   ComboAkz->currentData().toInt()});
  SayRestart();
}

void Form7::RunPeriodReport() {
  const std::optional<QDate> from = ParseDate(Text1->text());
  const std::optional<QDate> to = ParseDate(Text2->text());
  // The printer takes any text, and reads nonsense as some period of its own.
  if (!from || !to || *from > *to) {
    desk_.prompts.Warn(desk_.Translate("Введите значение в формате даты!") + "\n\r" +
                       desk_.Translate("Например: '31.12.2004'"));
    // The focus goes to the box to correct: the second one only when the first date is readable
    // and the second is not. Two readable dates in reverse order lead back to the first box.
    return forms::FocusAndSelect(!from || !to ? (from ? Text2 : Text1) : Text1);
  }
  // The parsed dates are formatted again, so the printer gets one uniform form however they were
  // typed. Equal dates pass the check above and give a report for a single day.
  till_.fiscal.PeriodReportFisk(FormatDate(*from), FormatDate(*to), Check1->isChecked());
}

}  // namespace pos
