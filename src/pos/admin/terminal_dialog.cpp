/*
 * Edits the settings of a cash terminal in one main window, Dialog4, which holds two smaller ones
 * for the terminal numbers and for tare. Dialog4 creates its widgets frame by frame in the
 * constructor, Open loads the stored setup into them, and each frame has its own button that saves
 * that frame alone. Buttons and list entries are arranged so that their index converts directly to
 * the stored number, and both loading and saving depend on this. Except for the receipt number, a
 * successful save ends with SayRestart.
 */
#include "pos/admin/terminal_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "pos/admin/field_checks.h"
#include "pos/completion/sales_record.h"

namespace pos {
namespace {

// Indexed by monitor type, not by place on the screen, which kMonitorOrder decides.
constexpr const char* kMonitorNames[] = {"800 х 600", "1024х 768", "1440 х 900", "1280 х 720", "1680 х 1050"};
// The index is the model number that gets saved, with 0 for no scales. A name inserted in the
// middle would shift the meaning of the numbers after it.
constexpr const char* kScalesNames[] = {"нет", "CAS AD/AP", "ВТА", "Scale45", "ZVK", "ICS"};
constexpr const char* kPrintModes[] = {"принтер Windows по умолчанию", "текстом в порт", "НЕ ПЕЧАТАТЬ ЧЕК"};
constexpr const char* kBottles[] = {"0,5 л", "1,0 л", "1,5 л", "2,0 л"};
constexpr int kLongestGoodsCode = 9;

// Gives the index of the first checked button, or 0 when none is checked. It follows the pointers
// in turn, so the whole array must be filled beforehand.
int Chosen(const auto& options) {
  for (size_t i = 0; i < std::size(options); ++i)
    if (options[i]->isChecked()) return static_cast<int>(i);
  return 0;
}

// Port n gets index n - 1 and carries n as its item data, so COM3 is found at index 2.
QComboBox* FillPorts(QComboBox* list, const QString& prefix, int count) {
  for (int port = 1; port <= count; ++port) list->addItem(prefix + QString::number(port), port);
  return list;
}

}  // namespace

// Dialog8

Dialog8::Dialog8(Desk& desk)
    : SettingsForm(desk, "Dialog8", "Константы"),
      Text1(MakeNumberBox("Text1", 2)),
      Text2(MakeNumberBox("Text2", 2)) {
  auto* layout = new QGridLayout(this);
  AddRow(layout, 0, "Label1", "Номер терминала (таблица чека):", Text1);
  AddRow(layout, 1, "Label2", "Таблица резервного чека:", Text2);
  AddWideButton(layout, 2, "OKButton", "Сохранить", [this] { SaveNumbers(); });
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Shows the numbers the program is running with. SaveNumbers writes to the machine's home and does
// not assign these two fields.
void Dialog8::OnActivate() {
  Text1->setText(QString::number(desk_.TermNum));
  Text2->setText(QString::number(desk_.RezervNum));
  forms::FocusAndSelect(Text1);
}

void Dialog8::SaveNumbers() {
  if (!Save([this] {
        const TerminalNumbers numbers{WholeIn(Text1->text(), 1, common::kLastTerminal, "Text1"),
                                      WholeIn(Text2->text(), 1, common::kLastTerminal, "Text2")};
        // The terminal's receipt and the reserve receipt must not share a table, so equal numbers
        // such as 2 and 2 are refused, and the second box is named.
        if (numbers.terminal == numbers.reserve)
          throw Refusal("Text2", "Номера терминала и резервного чека должны быть разными!");
        pos::SaveTerminalNumbers(desk_.machine.home, numbers);
      }))
    return;
  SayRestart();
  hide();
}

// DialogTara

DialogTara::DialogTara(Desk& desk)
    : SettingsForm(desk, "DialogTara", "ТАРА - разливное пиво (вино)"),
      Check1(Make<QCheckBox>("Check1", desk.Translate("Учитывать тару"))) {
  auto* layout = new QGridLayout(this);
  layout->addWidget(Check1, 0, 0, 1, 3);
  layout->addWidget(Make<QLabel>("Label1", desk.Translate("вес, г")), 1, 1);
  layout->addWidget(Make<QLabel>("Label2", desk.Translate("код товара")), 1, 2);
  // Bottle i stands in row i + 2, below the check box and the headings. The four sizes fill rows 2
  // to 5 and the button takes row 6, so a further size would need the button moved and a name in
  // kBottles.
  for (size_t i = 0; i < weights_.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    weights_[i] = MakeNumberBox(QString("TextVes(%1)").arg(i), 5);
    codes_[i] = MakeNumberBox(QString("TextCod(%1)").arg(i), kLongestGoodsCode);
    layout->addWidget(Make<QLabel>(QString("LabelTara(%1)").arg(i), desk.Translate(kBottles[i])), row, 0);
    layout->addWidget(weights_[i], row, 1);
    layout->addWidget(codes_[i], row, 2);
  }
  layout->addWidget(MakeButton("OKButton", desk.Translate("Сохранить"), [this] { SaveTare(); }), 6, 0, 1, 3);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DialogTara::OnActivate() {
  // The options form one flat array: entry 0 is the switch, 1 to 4 are the weights and 5 to 8 the
  // goods codes. The second bottle has i = 1, so its weight is tare[2] and its code tare[6].
  // SaveTare must use the same layout.
  const TareOptions tare = ReadTareOptions(desk_.machine.home);
  Check1->setChecked(tare[0] == 1);
  for (size_t i = 0; i < weights_.size(); ++i) {
    weights_[i]->setText(QString::number(tare[i + 1]));
    codes_[i]->setText(QString::number(tare[i + 5]));
  }
  forms::Focus(Check1);
}

void DialogTara::SaveTare() {
  if (!Save([this] {
        TareOptions tare{Check1->isChecked() ? 1 : 0};
        for (size_t i = 0; i < weights_.size(); ++i) {
          // The limit is 32767, less than five characters can hold, so 40000 fits the box but is
          // out of range. The object name, such as TextVes(1), tells which box of the row is
          // meant.
          tare[i + 1] = WholeIn(weights_[i]->text(), 0, 0x7FFF, weights_[i]->objectName());
          tare[i + 5] = WholeIn(codes_[i]->text(), 0, 999'999'999, codes_[i]->objectName());
        }
        // The pos:: is needed: inside the class the plain name would find the member SaveTare,
        // which takes no arguments. The same holds for the savers of Dialog4 that share a name
        // with a free function.
        pos::SaveTare(desk_.db, desk_.machine.home, tare);
      }))
    return;
  SayRestart();
  hide();
}

// Dialog4

Dialog4::Dialog4(Desk& desk)
    : SettingsForm(desk, "Dialog4", "Настройки кассового терминала"), constants_(desk), tare_(desk) {
  // The frame methods also assign the member pointers that Open and the savers use, so all of them
  // have to run before the first Open.
  auto* layout = new QGridLayout(this);
  layout->addWidget(MakeReceiptFrame(), 0, 0);
  layout->addWidget(MakeMonitorFrame(), 1, 0);
  layout->addWidget(MakeScalesFrame(), 2, 0);
  layout->addWidget(MakeScannerFrame(), 0, 1, 2, 1);
  layout->addWidget(MakePrinterFrame(), 2, 1, 2, 1);
  layout->addLayout(
      MakeButtonRow({MakeButton("CmdConst", desk.Translate("Константы..."), [this] { constants_.Show(); }),
                     MakeButton("CmdTara", desk.Translate("Тара..."), [this] { tare_.Show(); })}),
      4, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* Dialog4::MakeReceiptFrame() {
  auto* frame = MakeFrame("Frame1", "Нумерация чеков");
  Text1 = MakeNumberBox("Text1", 9);
  auto* layout = new QGridLayout(frame);
  AddRow(layout, 0, "Label1", "Номер последнего чека:", Text1);
  AddWideButton(layout, 1, "CmdNum", "Сохранить номер", [this] { SaveNumber(); });
  OnEnter(Text1, [this] { SaveNumber(); });
  return frame;
}

QWidget* Dialog4::MakeMonitorFrame() {
  auto* frame = MakeFrame("Frame2", "Монитор");
  auto* layout = new QGridLayout(frame);
  // The type selects the name and the slot in OptMon, while column only places the button, three
  // to a row: the fourth has column 3 and goes to row 1, column 0. Chosen(OptMon) therefore
  // returns the type itself, whatever the order on screen. kMonitorOrder has to cover every slot,
  // or Chosen could meet an empty pointer.
  for (int column = 0; const int type : kMonitorOrder) {
    OptMon[static_cast<size_t>(type)] =
        Make<QRadioButton>(QString("OptMon(%1)").arg(type), kMonitorNames[type]);
    layout->addWidget(OptMon[static_cast<size_t>(type)], column / 3, column % 3);
    ++column;
  }
  Check2 = Make<QCheckBox>("Check2", desk_.Translate("Экран высокой плотности (планшетный)"));
  layout->addWidget(Check2, 2, 0, 1, 3);
  layout->addWidget(MakeButton("CmdMon", desk_.Translate("Сохранить"), [this] { SaveMonitor(); }), 3, 0, 1,
                    3);
  return frame;
}

QWidget* Dialog4::MakeScannerFrame() {
  auto* frame = MakeFrame("Frame3", "Сканер штрихкодов");
  OptSkan[0] =
      Make<QRadioButton>("OptSkan(0)", desk_.Translate("подключен в \"разрыв клавиатуры\" или в USB-порт"));
  OptSkan[1] = Make<QRadioButton>("OptSkan(1)", desk_.Translate("подключен в СОМ-порт №"));
  Text5 = MakeNumberBox("Text5", 1);
  Text6 = Make<QComboBox>("Text6");
  for (const int speed : kScannerSpeeds) Text6->addItem(QString::number(speed), speed);
  const auto note = [this](const char* name, const char* text) {
    auto* label = Make<QLabel>(name, desk_.Translate(text));
    label->setWordWrap(true);
    return label;
  };

  auto* layout = new QGridLayout(frame);
  layout->addWidget(OptSkan[0], 0, 0, 1, 4);
  layout->addWidget(note("Label2", "Настройка сканера стандарт - Префикс: нет, Cуффикс: \"Enter\" (CR+LF)"),
                    1, 0, 1, 4);
  layout->addWidget(OptSkan[1], 2, 0);
  layout->addWidget(Text5, 2, 1);
  layout->addWidget(Make<QLabel>("Label3", desk_.Translate("скорость порта")), 2, 2);
  layout->addWidget(Text6, 2, 3);
  layout->addWidget(
      note("Label4", "Необходимо настроить Префикс: \"Ctrl+B\" (STX) и Cуффикс: \"Enter\" (CR+LF)"), 3, 0, 1,
      4);
  layout->addWidget(note("Label5", "По умолчанию: скорость 9600, чётность Нет, данные 8, стоп 1"), 4, 0, 1,
                    4);
  layout->addWidget(MakeButton("CmdSkan", desk_.Translate("Сохранить"), [this] { SaveScanner(); }), 5, 0, 1,
                    4);
  // Port and speed can be edited only for a scanner on a COM port. Switching toggles both buttons,
  // so the handler may run twice; it reads the state of OptSkan[1] each time and does not care
  // which button fired.
  for (QRadioButton* option : OptSkan) {
    On(option, &QRadioButton::toggled, [this] {
      Text5->setEnabled(OptSkan[1]->isChecked());
      Text6->setEnabled(OptSkan[1]->isChecked());
    });
  }
  return frame;
}

QWidget* Dialog4::MakePrinterFrame() {
  auto* frame = MakeFrame("Frame4", "Принтер чеков (нефискальный)");
  auto* layout = new QGridLayout(frame);
  // The button index is the PrintMode value: Open uses the mode as an index and SavePrinter casts
  // the index back.
  for (size_t i = 0; i < OptPrn.size(); ++i) {
    OptPrn[i] = Make<QRadioButton>(QString("OptPrn(%1)").arg(i), desk_.Translate(kPrintModes[i]));
    layout->addWidget(OptPrn[i], static_cast<int>(i), 0, 1, 2);
  }
  ComboPort = FillPorts(Make<QComboBox>("ComboPort"), "COM", kLastComPort);
  // Unlike the COM entries, this one has no item data, so the printer port is loaded and saved by
  // its text.
  ComboPort->addItem("LPT1");
  ComboWidth = Make<QComboBox>("ComboWidth");
  for (const int width : {24, 30, 36}) ComboWidth->addItem(QString::number(width), width);
  TextFeed = MakeNumberBox("TextFeed", 2);
  CheckDos = Make<QCheckBox>("CheckDos", desk_.Translate("текст в кодировке DOS (866)"));
  TextCodePage = MakeNumberBox("TextCodePage", 3);

  AddRow(layout, 3, "Label6", "Порт:", ComboPort, Qt::AlignLeft);
  AddRow(layout, 4, "Label7", "Символов в строке:", ComboWidth, Qt::AlignLeft);
  AddRow(layout, 5, "Label8", "Пустых строк в конце:", TextFeed, Qt::AlignLeft);
  layout->addWidget(CheckDos, 6, 0, 1, 2);
  AddRow(layout, 7, "Label9", "Номер кодовой страницы:", TextCodePage, Qt::AlignLeft);
  AddWideButton(layout, 8, "CmdPrn", "Сохранить", [this] { SavePrinter(); });
  return frame;
}

QWidget* Dialog4::MakeScalesFrame() {
  auto* frame = MakeFrame("Frame5", "Торговые весы");
  ComboScales = Make<QComboBox>("ComboScales");
  // Model number, list index and item data are the same here, which lets Open select by model.
  // Entry 0 is a word to translate; the others are names shown with their number in front.
  for (int model = 0; const char* name : kScalesNames) {
    ComboScales->addItem(model == 0 ? desk_.Translate(name) : QString("%1 - %2").arg(model).arg(name), model);
    ++model;
  }
  ComboScalesPort = FillPorts(Make<QComboBox>("ComboScalesPort"), "COM", kLastComPort);
  auto* layout = new QGridLayout(frame);
  AddRow(layout, 0, "Label10", "Модель:", ComboScales);
  AddRow(layout, 1, "Label11", "Порт:", ComboScalesPort);
  AddWideButton(layout, 2, "CmdScales", "Сохранить", [this] { SaveScales(); });
  return frame;
}

// Reads everything again before showing the window, so edits left unsaved at an earlier opening
// are gone.
void Dialog4::Open() {
  const TerminalSetup setup = ReadTerminalSetup(desk_.db, desk_.machine.home, desk_.TermNum, desk_.RezervNum);
  Text1->setText(QString::number(ChekNum(desk_.db, desk_.TermNum)));
  // The type is used as an index directly, so the setup must hold one that has a button; the same
  // goes for the printer mode below.
  OptMon[static_cast<size_t>(setup.monitor.type)]->setChecked(true);
  Check2->setChecked(setup.monitor.hiDensity);
  ShowScanner(setup.scanner);
  OptPrn[static_cast<size_t>(setup.printer.mode)]->setChecked(true);
  // On a list that cannot be edited, setCurrentText ignores text that is not among the items. A
  // stored port missing from the list is added first, or the box would show another port and the
  // next save would store that one.
  if (ComboPort->findText(setup.printer.port) < 0) ComboPort->addItem(setup.printer.port);
  ComboPort->setCurrentText(setup.printer.port);
  ComboWidth->setCurrentText(QString::number(setup.printer.width));
  TextFeed->setText(QString::number(setup.printer.feed));
  CheckDos->setChecked(setup.printer.dosCodePage);
  TextCodePage->setText(QString::number(setup.printer.codePage));
  ComboScales->setCurrentIndex(setup.scales.model);
  // Ports count from 1 and list positions from 0, hence the shift. The model above needs none, as
  // its list starts with model 0.
  ComboScalesPort->setCurrentIndex(setup.scales.port - 1);
  Show();
  forms::FocusAndSelect(Text1);
}

// The two smaller windows are opened from this one, so they are hidden along with it and do not
// stay behind on the screen.
void Dialog4::hideEvent(QHideEvent* event) {
  constants_.Hide();
  tare_.Hide();
  SettingsForm::hideEvent(event);
}

// Port 0 stands for a scanner on the keyboard line or USB, and any other number is the COM port.
void Dialog4::ShowScanner(const ScannerChoice& scanner) {
  OptSkan[scanner.port == 0 ? 0 : 1]->setChecked(true);
  Text5->setText(QString::number(scanner.port));
  Text6->setCurrentText(QString::number(scanner.speed));
  // Set here as well, because toggled does not fire when the button was already checked.
  Text5->setEnabled(scanner.port != 0);
  Text6->setEnabled(scanner.port != 0);
}

// An unchanged number ends quietly, with neither question nor message. Since a change restarts the
// numbering, it has to be confirmed first. The result of Save is not needed, as the success
// message is given inside the lambda.
void Dialog4::SaveNumber() {
  Save([this] {
    const int number = WholeIn(Text1->text(), 0, 999'999'999, "Text1");
    if (number == ChekNum(desk_.db, desk_.TermNum)) return;
    if (!desk_.Confirm("Изменить номер последнего чека? Нумерация чеков начнётся с него заново.")) return;
    SaveReceiptNumber(desk_.db, desk_.TermNum, number);
    desk_.Inform("Номер чека изменён!");
  });
}

// Nothing is typed in this frame, so there is no input to refuse and no need for Save.
void Dialog4::SaveMonitor() {
  pos::SaveMonitor(desk_.db, desk_.TermNum, {Chosen(OptMon), Check2->isChecked()});
  SayRestart();
}

void Dialog4::SaveScanner() {
  if (Save([this] {
        // Text5 is read only when the COM button is checked. Otherwise port 0 is stored and
        // whatever stands in the disabled box cannot cause a refusal. The speed is passed on in
        // both cases.
        const int port = OptSkan[1]->isChecked() ? WholeIn(Text5->text(), 1, kLastComPort, "Text5") : 0;
        pos::SaveScanner(desk_.db, desk_.TermNum, {port, Text6->currentData().toInt()});
      }))
    SayRestart();
}

void Dialog4::SavePrinter() {
  if (Save([this] {
        PlainPrinterChoice choice;
        choice.mode = static_cast<PrintMode>(Chosen(OptPrn));
        choice.port = ComboPort->currentText();
        choice.width = ComboWidth->currentData().toInt();
        choice.feed = WholeIn(TextFeed->text(), 0, 20, "TextFeed");
        choice.dosCodePage = CheckDos->isChecked();
        const QString codePage = TextCodePage->text().trimmed();
        // An empty box is allowed and stands for 7; anything typed must lie between 0 and 255.
        choice.codePage = codePage.isEmpty() ? 7 : WholeIn(codePage, 0, 0xFF, "TextCodePage");
        SavePlainPrinter(desk_.db, desk_.machine, desk_.TermNum, choice);
      }))
    SayRestart();
}

// Takes both the terminal and the reserve number, unlike the monitor, scanner and printer savers,
// which pass the terminal number alone. Both values come from lists, so there is no text to check.
void Dialog4::SaveScales() {
  pos::SaveScales(desk_.db, desk_.TermNum, desk_.RezervNum,
                  {ComboScales->currentData().toInt(), ComboScalesPort->currentData().toInt()});
  SayRestart();
}

}  // namespace pos
