#include "pos/salewindow/sale_controls.h"

namespace pos {
namespace {

constexpr std::uint32_t kPaleGreen = 0xC8F0C8;
constexpr std::uint32_t kPaleBlue = 0xFFE6D2;
constexpr std::uint32_t kPaleRed = 0xD7D7FF;
constexpr std::uint32_t kPaleYellow = 0xD2F8FF;
constexpr std::uint32_t kDarkGreen = 0x206010;

}  // namespace

SaleControls::SaleControls(forms::Form& window, Desk& desk) : canvas(window.Make<forms::Canvas>("canvas")) {
  const auto worded = [this]<class Control>(Control* control, const char* caption,
                                            const char* tip = nullptr) {
    if (caption) wordings_.push_back({control, "text", caption});
    if (tip) wordings_.push_back({control, "toolTip", tip});
    control->setParent(canvas);  // in this order, which is the order of stacking and of the Tab key
    return control;
  };
  const auto button = [&](const char* name, const char* caption, const char* tip = nullptr) {
    return worded(window.Make<QPushButton>(name), caption, tip);
  };
  const auto box = [&](const char* name, const char* purpose) {
    auto* control = worded(window.Make<QLineEdit>(name), nullptr, purpose);
    wordings_.push_back({control, "placeholderText", purpose});
    forms::SetBackColour(control, forms::kButtonFace);
    return control;
  };
  const auto readout = [&](const char* name, Qt::Alignment alignment, std::uint32_t colour,
                           const char* tip = nullptr) {
    auto* control = worded(window.Make<forms::Readout>(name, "", alignment | Qt::AlignVCenter), nullptr, tip);
    forms::SetTextColour(control, colour);
    return control;
  };
  const auto framed = [&]<class Frame>(Frame* frame, std::uint32_t colour) {
    frame->setFrameStyle(QFrame::StyledPanel);
    forms::SetBackColour(frame, colour);
    return worded(frame, nullptr);
  };
  const auto label = [&](const char* name, const char* caption) {
    return worded(readout(name, Qt::AlignRight, kBlack), caption);
  };
  const auto header = [&](const char* name) {
    return framed(readout(name, Qt::AlignHCenter, kDarkBlue), forms::kWindowColour);
  };
  const auto key = [&](const char* name, const char* caption, std::uint32_t colour) {
    return worded(window.Make<CmdKey>(name, "", TouchLook{.BackColor = colour}), caption);
  };

  DataGrid1 = worded(window.Make<GoodsGrid>("DataGrid1", desk), nullptr);
  txtName = box("txtName", "Наименование");
  txtKod = box("txtKod", "Код");
  txtPrise = box("txtPrise", "Цена");
  txtValue = box("txtValue", "Кол-во");
  for (QLineEdit* number : {txtPrise, txtValue}) number->setAlignment(Qt::AlignRight);
  txtName->setMaxLength(common::kNameLength);
  CmdChek = button("CmdChek", "в ЧЕК");
  CmdDel = button("CmdDel", "отмена");
  CmdOPT = button("CmdOPT", "Перекл. цену");
  DataGrid2 = worded(window.Make<forms::DataGrid>("DataGrid2"), nullptr);
  DataGrid2->SetHighlight(false);

  sortButtons = {button("CmdKod", "Код", "Сортировать по коду "),
                 button("CmdName", "Наименование", "Сортировать по наименованию"),
                 button("CmdVal", "Кол-во", "Сортировать по количеству"),
                 button("CmdPrise", "Цена", "Сортировать по цене"),
                 button("CmdScan", "Штрихкод", "Сортировать по штрихкоду"),
                 button("CmdPriseOpt", "Опт", "Сортировать по оптовой цене")};
  scrollButtons = {button("CmdUp1", "▲▲"), button("CmdUp", "▲"), button("CmdDw", "▼"),
                   button("CmdDw1", "▼▼")};

  totalPanel = framed(window.Make<QFrame>("totalPanel"), forms::kWindowColour);
  TextSumma = readout("TextSumma", Qt::AlignRight, kRed, "Сумма чека (сдачи)");
  TextSumK = readout("TextSumK", Qt::AlignLeft, kDarkBlue, "Кол-во едениц товара");
  TextSum1 = readout("TextSum1", Qt::AlignRight, kDarkBlue, "Сумма неакциз (ЕдН)");
  TextSum2 = readout("TextSum2", Qt::AlignRight, kDarkBlue, "Сумма акциз ");
  TextOpt = worded(readout("TextOpt", Qt::AlignLeft, kBlue), "ОПТОВАЯ");
  TextRezerv = readout("TextRezerv", Qt::AlignLeft, kDarkRed);
  TxtSkaner = box("TxtSkaner", "Штрихкод");

  discountPanel = framed(window.Make<QFrame>("discountPanel"), kPaleGreen);
  TextSkid = readout("TextSkid", Qt::AlignRight, kDarkGreen);
  TextPrSk = readout("TextPrSk", Qt::AlignLeft, kDarkGreen);
  TextDiscount = readout("TextDiscount", Qt::AlignLeft, kDarkGreen);

  Label2 = label("Label2", "Терминал:");
  Label3 = label("Label3", "Кассир:");
  Label4 = label("Label4", "Дата:");
  Label5 = label("Label5", "Время чека:");
  Label6 = label("Label6", "№ чека:");
  TxtTerm = header("TxtTerm");
  TxtKassir = header("TxtKassir");
  TxtKassName = header("TxtKassName");
  TxtDate = header("TxtDate");
  TxtXGT = header("TxtXGT");
  TxtTime = header("TxtTime");
  TxtNChek = header("TxtNChek");

  for (size_t i = 0; i < CmdG.size(); ++i)
    CmdG[i] = key(qPrintable(QString("CmdG%1").arg(i + 1)), nullptr, 0x8000000E);
  CmdEsc = key("CmdEsc", "отмена", kPaleRed);
  CmdRez = key("CmdRez", nullptr, kPaleYellow);
  CmdEnterTerm = key("CmdEnterTerm", "опл. терминал", kPaleBlue);
  CmdEnter =
      worded(window.Make<CmdKeyFocus>("CmdEnter", "", TouchLook{.BackColor = kPaleGreen, .SizeFont = 18}),
             "ОПЛАТА.");

  TextFind = box("TextFind", "Наименование");
  forms::SetBackColour(TextFind, kPaleYellow);
  ListFind = worded(window.Make<QListWidget>("ListFind"), nullptr);
  ListFind->setFont(QFont("Liberation Mono"));
  ListFind->setUniformItemSizes(true);
  ListFind->setSpacing(2);

  for (QWidget* hidden : std::initializer_list<QWidget*>{TextFind, ListFind, TxtXGT}) hidden->hide();
}

void SaleControls::Translate(const Desk& desk) {
  for (const Wording& wording : wordings_)
    wording.control->setProperty(wording.property, desk.Translate(wording.russian));
}

}  // namespace pos
