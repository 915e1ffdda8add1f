// frmPLU, the goods card: the dialog in which one catalog item is created or changed.
#pragma once

#include "backoffice/catalog/entry.h"
#include "backoffice/catalog/goods_card.h"
#include "backoffice/core/office.h"
#include "platform/forms/form.h"

class QCheckBox;
class QListWidget;

namespace forms {
class Canvas;
}

namespace backoffice {

// One dialog serves card after card: Open replaces the texts, the ticks and the card kept for
// saving.
class frmPLU : public forms::Form {
  Q_OBJECT

 public:
  explicit frmPLU(Office& office);

  /// Shows `card` in place of whatever the dialog held.
  void Open(const GoodsCard& card);

 signals:
  // Emitted only after the item has been stored, with the name as it was typed.
  void Saved(const QString& name);

 private:
  void BuildMainRows();
  void BuildFiscalFrame();
  void BuildScalesFrame();
  void BuildRestaurantFrame();
  void BuildButtons();
  void BuildPartsList();
  template <class Control>
  Control* Put(Control* control, QRect twips);
  QLineEdit* PutBox(const QString& name, QString GoodsTexts::*field, QRect twips);
  QComboBox* PutCombo(const QString& name, QString GoodsTexts::*field, const QStringList& items, QRect twips);
  QLabel* PutLabel(const QString& name, const QString& text, QRect twips);

  void OfferParts();
  void SetParts(const QString& parts);
  void Save();

  Office& office_;
  // The card as opened. It is not updated while the user types, since saving compares against it.
  GoodsCard card_;
  // Ties each text box and list to its field; the two check boxes are not among them.
  EntryBoxes<GoodsTexts> boxes_;
  forms::Canvas* canvas_;
  QLabel* LabelCod = nullptr;
  QLineEdit* TextName = nullptr;
  QLineEdit* TextPrise = nullptr;
  // Read-only; SetParts changes it while the card is open.
  QLineEdit* TextKVP = nullptr;
  QListWidget* ListKVP = nullptr;
  QCheckBox* CheckUsl = nullptr;
  QCheckBox* CheckVes = nullptr;
};

}  // namespace backoffice
