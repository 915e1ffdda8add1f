/*
 * Builds an on-screen keypad whose keys edit the sale window's code box directly. OK parses the
 * box and enters the goods; both OK and cancel hide the keypad and emit Finished.
 */
#include "pos/salewindow/code_keypad.h"

#include <QPushButton>

#include "platform/forms/twips.h"
#include "platform/values/number_text.h"
#include "pos/receipt/goods_entry.h"

namespace pos {

Dialog9::Dialog9(Till& till, QLineEdit& txtKod, QWidget& saleWindow)
    : Form(till.desk.prompts, "Dialog9", till.desk.Translate("КОД ТОВАРА")),
      till_(till),
      txtKod_(txtKod),
      canvas_(Make<forms::Canvas>("canvas")) {
  forms::FillWith(this, canvas_);
  canvas_->SetDesignSize({4080, 3615});
  StayAbove(&saleWindow);
  // The window flag, the attribute and the keys' NoFocus policy work together: a click on a key
  // must not move the focus away from the code box.
  setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);

  const auto button = [&](const QString& name, const QString& caption, QRect twips, forms::Handler click) {
    QPushButton* const key = MakeButton(name, caption, std::move(click));
    key->setFocusPolicy(Qt::NoFocus);
    canvas_->Place(key, twips);
    canvas_->SetFontSize(key, 14, true);
  };
  constexpr int kRowTops[] = {240, 885, 1560};
  for (int cell = 0; const QChar digit : QString("789456123")) {
    // Cells run left to right, three to a row: "5" is cell 4, so column 1 and row 1, at 1440 by
    // 885. The digit is appended at the end, wherever the cursor stands.
    button(QString("Cmd") + digit, digit, {120 + 1320 * (cell % 3), kRowTops[cell / 3], 1215, 600},
           [this, digit] { txtKod_.setText(txtKod_.text() + digit); });
    ++cell;
  }
  button("CmdClr", "X", {120, 2220, 1215, 600}, [this] { txtKod_.clear(); });
  button("Cmd0", "0", {1440, 2220, 1215, 600}, [this] { txtKod_.setText(txtKod_.text() + '0'); });
  button("CancelButton", till.desk.Translate("Отмена"), {2760, 2220, 1215, 600}, [this] { Leave(); });
  button("CmdOK", "OK", {120, 2880, 3855, 600}, [this] { Enter(); });
}

void Dialog9::Enter() {
  const std::optional<int> code = ParseInteger(txtKod_.text().trimmed());
  if (!code) {
    till_.desk.Warn("Введите числовое значение!");
    // The keypad stays open and the text stays in the box to be corrected.
    return forms::Focus(&txtKod_);
  }
  hide();
  AddItemByCode(till_, *code, 1);
  txtKod_.clear();
  emit Finished();
}

// Unlike Enter, this leaves the typed digits in the code box.
void Dialog9::Leave() {
  hide();
  emit Finished();
}

}  // namespace pos
