#include "pos/salewindow/touch_screen.h"

#include <QVBoxLayout>

#include "platform/values/number_text.h"
#include "pos/receipt/goods_entry.h"

namespace pos {
namespace {

constexpr QSize kDesign(14505, 8325);
constexpr int kNarrowWidth = 12050;  ///< the 800 x 600 screen has room for four columns of tiles
constexpr int kFrameLeft = 12720;
constexpr int kNarrowFrameLeft = 10200;
constexpr int kFrameWidth = 1695;
constexpr int kTilesPerColumn = 6;
constexpr int kNarrowTiles = 24;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kDarkBlue = 0xC00000;
constexpr std::uint32_t kPaleCyan = 0xFFFFC0;
constexpr std::uint32_t kPaleGreen = 0x80FF80;
constexpr std::uint32_t kPaleYellow = 0xD2F8FF;
constexpr std::uint32_t kWeighedGoods = 0xC0FFFF;
constexpr std::uint32_t kHighlightText = 0x8000000E;

int PanelKeyTop(int panel) { return 1090 + 550 * panel; }

}  // namespace

frmKeys::frmKeys(Till& till, QWidget& saleWindow)
    : Panel(till.desk.prompts, "frmKeys"),
      till_(till),
      desk_(till.desk),
      canvas_(Make<forms::Canvas>("canvas")),
      Frame1(Make<QFrame>("Frame1")),
      Label1(Make<QLabel>("Label1")),
      TxtSkaner(Make<QLineEdit>("TxtSkaner")),
      keypad_([this, &saleWindow] {
        auto keypad = std::make_unique<Dialog7>(till_, saleWindow);
        On(keypad.get(), &Dialog7::Finished, [this] { FocusCash(); });
        On(keypad.get(), &Dialog7::ScanBegun, [this] { emit ScanBegun(); });
        return keypad;
      }) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(canvas_);
  setAutoFillBackground(true);
  forms::SetBackColour(this, forms::kButtonFace);
  Frame1->setFrameStyle(QFrame::NoFrame);

  for (int key = 1; key <= common::kKeysPerLevel; ++key) {
    CmdKeyMax* const tile = Make<CmdKeyMax>(QString("CmdK(%1)").arg(key));
    CmdK.at(static_cast<size_t>(key - 1)) = tile;
    const int column = (key - 1) / kTilesPerColumn;
    const int row = (key - 1) % kTilesPerColumn;
    canvas_->Place(tile, {QPoint(100 + 2520 * column, 60 + 1380 * row), CmdKeyMax::kTwips});
    tile->hide();
    On(tile, &CmdKeyMax::Click, [this, key] { PressTile(key, false); });
    On(tile, &CmdKeyMax::ClickKey, [this, key] { PressTile(key, true); });
  }

  // The scanner's box lies under the exit key: it is there for the keys, not for the eye.
  TxtSkaner->setFrame(false);
  CmdOut =
      Make<CmdKey>("CmdOut", "Х", TouchLook{.BackColor = kRed, .ForeColor = kHighlightText, .SizeFont = 12});
  CmdRez =
      Make<CmdKey>("CmdRez", desk_.Translate("рез"), TouchLook{.BackColor = kPaleYellow, .SizeFont = 10});
  CmdEnterTerm = Make<CmdKey>("CmdEnterTerm", desk_.Translate("терминал"),
                              TouchLook{.BackColor = kPaleCyan, .SizeFont = 10});
  CmdEnter = Make<CmdKeyFocus>("CmdEnter", desk_.Translate("ОПЛАТА."), TouchLook{.BackColor = kPaleGreen});
  for (int panel = 1; panel <= common::kPanelsPerMenu; ++panel) {
    CmdKey* const key = Make<CmdKey>(QString("CmdG(%1)").arg(panel), QString(),
                                     TouchLook{.ForeColor = kDarkBlue, .SizeFont = 11});
    CmdG.at(static_cast<size_t>(panel - 1)) = key;
    On(key, &CmdKey::clicked, [this, panel] { SelectHotkeyPanel(panel); });
  }
  for (int level = 1; level <= common::kPanelLevels; ++level) {
    CmdKey* const key = Make<CmdKey>(QString("CmdG1(%1)").arg(level), QString::number(level),
                                     TouchLook{.ForeColor = kDarkBlue, .SizeFont = 14});
    CmdG1.at(static_cast<size_t>(level - 1)) = key;
    On(key, &CmdKey::clicked, [this, level] { ShowLevel(level); });
  }
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  forms::SetTextColour(Label1, kDarkBlue);

  On(CmdOut, &CmdKey::clicked, [this] {
    Leave();
    emit Closed();
  });
  On(CmdRez, &CmdKey::clicked, [this] { emit ReservePressed(); });
  On(CmdEnterTerm, &CmdKey::clicked, [this] { emit CardPressed(); });
  On(CmdEnter, &CmdKey::clicked, [this] { emit CashPressed(); });
  OnKey(CmdEnter, [this](const forms::Key& key) {
    if (!key.IsCtrl('B')) return false;
    forms::Focus(TxtSkaner);
    TxtSkaner->clear();
    return true;
  });
  OnKey(TxtSkaner, [this](const forms::Key& key) {
    if (key.IsCtrl('B')) TxtSkaner->clear();  // a scan that begins anew
    const bool ended = key.IsEnter() || key.IsCtrl('A');
    if (ended) emit Scanned(TxtSkaner->text());
    return ended || key.IsCtrl('B');
  });
  PlaceFrame();
}

QRect frmKeys::Place(const Settings& settings) {
  // Left and top by monitor type; others leave it where the plain layout has it.
  constexpr QPoint kCorners[] = {{50, 120}, {600, 1920}, {2640, 1540}, {120, 120}, {2640, 2760}};
  const int type = settings.MonType >= 0 && settings.MonType < std::ssize(kCorners) ? settings.MonType : 0;
  return {kCorners[type], QSize(type == 0 ? kNarrowWidth : kDesign.width(), kDesign.height())};
}

void frmKeys::PlaceFrame() {
  const bool narrow = desk_.settings.MonType == 0;
  const int left = narrow ? kNarrowFrameLeft : kFrameLeft;
  canvas_->SetDesignSize({narrow ? kNarrowWidth : kDesign.width(), kDesign.height()});
  canvas_->Place(Frame1, {left, 0, kFrameWidth, kDesign.height()});
  canvas_->Place(Label1, {left, 60, 1140, 375});
  canvas_->SetFontSize(Label1, 9, true);
  canvas_->Place(TxtSkaner, {left + 1200, 60, 375, 330});
  CmdOut->Place(*canvas_, {left + 1200, 60}, 4, 7);
  CmdRez->Place(*canvas_, {left, 540}, 5, 7);
  CmdEnterTerm->Place(*canvas_, {left + 720, 540}, 8, 7);
  CmdEnter->Place(*canvas_, {left, 1020}, 14, 9);
  for (int panel = 1; CmdKey * key : CmdG) key->Place(*canvas_, {left, PanelKeyTop(panel++)}, 14, 8);
  for (int level = 0; CmdKey * key : CmdG1) {
    key->Place(*canvas_, {left + 600 * level++, PanelKeyTop(desk_.TouchGroup)}, 4, 8);
    key->setVisible(desk_.TouchGroup != 0);
  }
}

void frmKeys::SelectHotkeyPanel(int group) {
  // The language may have changed with the user.
  CmdRez->setText(desk_.Translate("рез"));
  CmdEnterTerm->setText(desk_.Translate("терминал"));
  CmdEnter->setText(desk_.Translate("ОПЛАТА."));
  desk_.TouchGroup = group;
  till_.view.BeginEntry();
  PlaceFrame();
  for (int panel = 1; CmdKey * key : CmdG) key->setVisible(panel++ != group);
  show();
  raise();
  ShowLevel(1);
}

void frmKeys::ShowLevel(int level) {
  till_.view.BeginEntry();
  TouchPage = level;
  KeysFill(desk_.TouchGroup, level);
  KeysKol();
  FocusCash();
}

void frmKeys::KeysFill(int panel, int level) {
  desk_.settings.panelNames = ReadPanelNames(desk_.db);
  ShowPanelNames();
  Label1->setText(desk_.settings.panelNames.at(static_cast<size_t>(panel - 1)));
  for (int shown = 1; CmdKey * key : CmdG1) key->SetEnabled(shown++ != level);

  tiles_ = ReadTiles(desk_.db, {panel, level});
  const int lastKey = desk_.settings.MonType == 0 ? kNarrowTiles : common::kKeysPerLevel;
  for (CmdKeyMax* tile : CmdK) tile->hide();
  for (const TileGoods& goods : tiles_) {
    if (goods.key < 1 || goods.key > lastKey) continue;
    CmdKeyMax* const tile = Tile(goods.key);
    tile->LabelCod = "code" + QString::number(goods.code);
    tile->LabelPrs = FormatNumber(goods.price);
    tile->LabelName = goods.name;
    tile->LabelPorz = goods.PortionCaption();
    tile->BackColor1 = goods.weighed ? kWeighedGoods : 0x8000000E;
    tile->SetCmdKeyVis(!goods.weighed);
    tile->show();
  }
}

void frmKeys::ShowPanelNames() {
  for (size_t i = 0; i < CmdG.size(); ++i) CmdG[i]->setText(desk_.settings.panelNames.at(i));
}

void frmKeys::KeysKol() {
  for (const TileGoods& goods : tiles_) {
    if (goods.key < 1 || goods.key > common::kKeysPerLevel) continue;
    CmdKeyMax* const tile = Tile(goods.key);
    const QString quantity = TileQuantity(desk_.receipt.lines, goods.code);
    // Each change of the receipt comes here: a tile whose quantity stays is not drawn again for it.
    if (quantity == tile->LabelKol) continue;
    tile->LabelKol = quantity;
    tile->Refresh();
  }
}

void frmKeys::EnableKeys(bool cash, bool card, bool reserve, bool cardOffered) {
  CmdEnter->SetEnabled(cash);
  CmdEnterTerm->SetEnabled(card);
  CmdEnterTerm->setVisible(cardOffered);
  CmdRez->SetEnabled(reserve);
}

void frmKeys::FocusCash() {
  if (isVisible()) forms::Focus(CmdEnter);
}

void frmKeys::Leave() {
  keypad_.Hide();
  hide();
}

void frmKeys::PressTile(int key, bool typedQuantity) {
  const auto goods = std::ranges::find(tiles_, key, &TileGoods::key);
  if (goods == tiles_.end()) return;
  if (!typedQuantity && !goods->weighed) {
    AddItemByCode(till_, goods->code, 1);
    return FocusCash();
  }
  // The keypad stands beside the tile's column, not over it.
  const bool middle = key > 2 * kTilesPerColumn && key <= 4 * kTilesPerColumn;
  const QPoint corner = canvas_->mapToGlobal(
      QPoint(forms::Pixels(middle ? 2500 : 7500, canvas_->Scale()), forms::Pixels(600, canvas_->Scale())));
  keypad_->Open(*goods, corner.x(), corner.y());
}

}  // namespace pos
