/*
 * Takes a quantity for one goods item by keys, typing or the scales and adds it to the receipt, or
 * removes the item from it. Open stores the item in code_, where 0 means none, and the actions
 * check it before touching the receipt. A weight is written into the box and goes the way of a
 * typed number, through TakeAmount. Leave only clears and hides; the actions emit Finished once
 * their work is done.
 */
#include "pos/salewindow/quantity_keypad.h"

#include "platform/forms/twips.h"
#include "platform/values/number_text.h"
#include "pos/receipt/annulment.h"
#include "pos/receipt/goods_entry.h"
#include "pos/receipt/touch_tiles.h"
#include "pos/receipt/weighing.h"
#include "pos/salewindow/leaving_keys.h"

namespace pos {
namespace {

constexpr QSize kDesign(3720, 4965);
constexpr std::uint32_t kPaleYellow = 0x80FFFF;
constexpr std::uint32_t kPaleGreen = 0xC8F0C8;
constexpr int kLongestAmount = 12;

}  // namespace

Dialog7::Dialog7(Till& till, QWidget& owner)
    : Form(till.desk.prompts, "Dialog7", till.desk.Translate("КОЛИЧЕСТВО")),
      till_(till),
      desk_(till.desk),
      canvas_(Make<forms::Canvas>("canvas")),
      LblName(Make<QLabel>("LblName")),
      LblPorz(Make<QLabel>("LblPorz")),
      LblCod(Make<QLabel>("LblCod")),
      TxtCash(Make<QLineEdit>("TxtCash")) {
  forms::FillWith(this, canvas_);
  canvas_->SetDesignSize(kDesign);
  StayAbove(&owner);

  LblName->setWordWrap(true);
  LblName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LblPorz->setAlignment(Qt::AlignRight | Qt::AlignTop);
  forms::SetTextColour(LblPorz, 0x0000FF);
  forms::SetTextColour(LblCod, 0x808080);
  canvas_->Place(LblName, {120, 120, 3495, 495});
  canvas_->SetFontSize(LblName, 10, true);
  canvas_->Place(LblPorz, {2040, 120, 1575, 495});
  canvas_->SetFontSize(LblPorz, 9);
  canvas_->Place(TxtCash, {120, 720, 1692, 612});
  canvas_->SetFontSize(TxtCash, 18);
  TxtCash->setAlignment(Qt::AlignRight);
  TxtCash->setMaxLength(kLongestAmount);
  // OK on an empty box just closes the keypad, while Enter on an empty box goes on to the number
  // check.
  OKButton = MakeKey("OKButton", "OK", {1920, 720, 1695, 555}, 18, [this] { TakeAmount(false); });
  canvas_->Place(LblCod, {2520, 720, 732, 252});
  canvas_->SetFontSize(LblCod, 6.75);
  LblCod->stackUnder(OKButton);  // it only carries the goods for the keys

  constexpr int kRowTops[] = {1440, 2160, 2880};
  for (int digit = 1; digit <= 9; ++digit) {
    // Digit 7 is cell 2, in the left column of the top row; digit 5 is cell 4, in the middle of
    // the second row.
    const int cell = 9 - digit;  // 7, 8, 9 on top, as on a calculator
    MakeKey(QString("Cmd0(%1)").arg(digit), QString::number(digit),
            {120 + 1200 * (2 - cell % 3), kRowTops[cell / 3], 1095, 555}, 16,
            [this, digit] { Append(QString::number(digit)); });
  }
  MakeKey("Cmd0(0)", "0", {1320, 3600, 1095, 555}, 16, [this] { Append("0"); });
  CmdClr =
      MakeKey("CmdClr", desk_.Translate("Очистить"), {120, 3660, 1095, 495}, 10, [this] { ClearAmount(); });
  CmdCm = MakeKey("CmdCm", ",", {2520, 3660, 1095, 495}, 16, [this] { Append(","); });
  // The sign goes in front of what is typed, and the key then disables itself so that a second one
  // cannot be added. ClearAmount enables it again.
  CmdMinus = MakeKey("CmdMinus", desk_.Translate("минус"), {120, 4320, 1095, 495}, 11, [this] {
    TxtCash->setText('-' + TxtCash->text());
    CmdMinus->SetEnabled(false);
    CmdVes->SetEnabled(false);
    CmdClr->SetEnabled(true);
  });
  // Starts at the same place as the minus key. Open shows the minus only in RevisMode and this key
  // only outside it, so the two never overlap.
  CmdDel = MakeKey("CmdDel", desk_.Translate("удалить количество"), {120, 4320, 3495, 495}, 11,
                   [this] { DeleteGoods(); });
  CmdVes = MakeKey("CmdVes", desk_.Translate("ВЕСЫ"), {1920, 4320, 1695, 495}, 11, [this] { Weigh(); });
  CmdVes->SetLook({.BackColor = kPaleYellow, .SizeFont = 11});
  // The look is copied and only its colour changed, which keeps the font size given by MakeKey.
  TouchLook ok = OKButton->Look();
  ok.BackColor = kPaleGreen;
  OKButton->SetLook(ok);

  OnEnter(TxtCash, [this] { TakeAmount(true); });
  // The scan's goods may well be the ones shown, so Ctrl+B leaves their name.
  OnKey(TxtCash, [this](const forms::Key& key) {
    return UseLeavingKey(key, {.leave =
                                   [this] {
                                     TxtCash->clear();
                                     // With no goods set, a later press of a key that acts on the
                                     // receipt does nothing.
                                     code_ = 0;
                                     LblCod->clear();
                                     hide();
                                   },
                               .toScanner = [this] { emit ScanBegun(); },
                               .escaped =
                                   [this] {
                                     LblName->clear();
                                     // Only Esc reports Finished; after Ctrl+B the listener gets
                                     // ScanBegun instead.
                                     emit Finished();
                                   }});
  });
  // Qt emits textChanged for setText as well as for typing, so the key follows the on-screen
  // digits too.
  On(TxtCash, &QLineEdit::textChanged, [this] { CmdClr->SetEnabled(!TxtCash->text().isEmpty()); });
}

CmdKey* Dialog7::MakeKey(const QString& name, const QString& caption, QRect twips, double points,
                         forms::Handler click) {
  auto* key = Make<CmdKey>(name, caption, TouchLook{.SizeFont = static_cast<int>(points)});
  canvas_->Place(key, twips);
  On(key, &CmdKey::clicked, std::move(click));
  return key;
}

void Dialog7::Open(const TileGoods& goods, int left, int top) {
  // The captions are translated anew at each opening, so they follow a change of language made
  // since the last one.
  setWindowTitle(desk_.Translate("КОЛИЧЕСТВО"));
  CmdClr->setText(desk_.Translate("Очистить"));
  CmdVes->setText(desk_.Translate("ВЕСЫ"));
  CmdDel->setText(desk_.Translate("удалить количество"));
  code_ = goods.code;
  LblName->setText(goods.name);
  LblPorz->setText(goods.PortionCaption());
  LblCod->setText("code" + QString::number(goods.code));
  TxtCash->clear();
  // The scale key shares the bottom row with a shortened delete key.
  const bool scales = goods.weighed && desk_.settings.ScaleType != 0;
  // At 1695 wide the key ends at 1815, short of the scale key at 1920; at 3495 it takes the whole
  // row.
  canvas_->Place(CmdDel, {120, 4320, scales ? 1695 : 3495, 495});
  CmdVes->setVisible(scales);
  CmdVes->SetEnabled(true);
  // Set outright, because clearing a box that was already empty emits no textChanged.
  CmdClr->SetEnabled(false);
  CmdDel->setVisible(!desk_.RevisMode && desk_.UserRole != Role::Junior);
  CmdMinus->setVisible(desk_.RevisMode);
  // An earlier minus may have left this key disabled.
  CmdMinus->SetEnabled(true);
  move(left, top);
  Show();
  // Measured once shown: the keypad takes its scale, and its labels their size, when it is first laid out.
  FitName();
  forms::Focus(TxtCash);
}

void Dialog7::FitName() {
  // The portion stands over the end of the name's line, so the name wraps before it.
  const int portionWidth =
      LblPorz->text().isEmpty() ? 0 : LblPorz->fontMetrics().horizontalAdvance(LblPorz->text() + ' ');
  LblName->setContentsMargins(0, 0, portionWidth, 0);
  // A long name takes a smaller font rather than lose its end.
  for (double points = 10; points >= 7; points -= 1) {
    canvas_->SetFontSize(LblName, points, true);
    const QRect room = LblName->contentsRect();
    const QRect needed = QFontMetrics(LblName->font()).boundingRect(room, Qt::TextWordWrap, LblName->text());
    // The width is checked as well, since a single long word cannot wrap and may stick out
    // sideways.
    if (needed.height() <= room.height() && needed.width() <= room.width()) break;
  }
}

void Dialog7::Append(const QString& sign) {
  // Adds at the end wherever the cursor stands, and the box's maximum length cuts off what goes
  // beyond 12 characters.
  TxtCash->setText(TxtCash->text() + sign);
  forms::Focus(TxtCash);
}

void Dialog7::ClearAmount() {
  TxtCash->clear();
  forms::Focus(TxtCash);
  // The sign went with the text, so the two keys that the minus had disabled come back.
  if (desk_.RevisMode) {
    CmdMinus->SetEnabled(true);
    CmdVes->SetEnabled(true);
  }
}

void Dialog7::TakeAmount(bool emptyIsWrong) {
  const QString typed = TxtCash->text();
  if (typed.isEmpty() && !emptyIsWrong) {
    Leave();
    return emit Finished();
  }
  const std::optional<Decimal> quantity = ParseNumber(typed);
  if (!quantity) {
    prompts_.Alert(desk_.Translate("Введите числовое значение!"));
    TxtCash->clear();
    return forms::Focus(TxtCash);
  }
  if (code_ == 0) return;
  // Leave sets code_ to 0, so the code is copied first.
  const int code = code_;
  Leave();
  AddItemByCode(till_, code, *quantity);
  // Sent after the goods are added, so a listener sees the receipt as it now stands.
  emit Finished();
}

void Dialog7::Weigh() {
  if (code_ == 0) return;
  TxtCash->setText(kWeighingPlaceholder);
  // Paints the placeholder at once; an ordinary update would wait for the event loop, by which
  // time the reading is over.
  TxtCash->repaint();
  const Weighing weighing = ReadWeightToDialog(till_, code_);
  // The placeholder must go whatever the outcome, or it would be taken for typed text. Without a
  // weight the keypad stays open with an empty box.
  TxtCash->clear();
  forms::Focus(TxtCash);
  if (weighing.outcome == Weighing::Outcome::Weighed) {
    TxtCash->setText(FormatGeneral(weighing.weight));
    TakeAmount(true);
  }
}

void Dialog7::DeleteGoods() {
  if (code_ == 0) return;
  const int code = code_;
  Leave();
  RemoveFromReceipt(till_, code);
  emit Finished();
}

// The portion label is left as it is, since Open sets it again before the next showing.
void Dialog7::Leave() {
  code_ = 0;
  LblName->clear();
  LblCod->clear();
  TxtCash->clear();
  hide();
}

}  // namespace pos
