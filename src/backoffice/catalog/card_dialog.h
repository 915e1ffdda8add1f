// frmDK, the dialog in which one discount card and its holder are entered.
#pragma once

#include "backoffice/catalog/cards.h"
#include "backoffice/catalog/entry.h"
#include "backoffice/core/office.h"
#include "platform/forms/form.h"

class QCheckBox;

namespace backoffice {

class frmDK : public forms::Form {
  Q_OBJECT

 public:
  explicit frmDK(Office& office);

  /// Shows `card` in place of whatever the dialog held.
  void Open(const DiscountCard& card);

 signals:
  void Saved(int number);

 private:
  void OnActivate() override;

  QLineEdit* MakeBox(const QString& name, QString CardTexts::*field, const char* table, const char* column);
  void BuildHolderFrame();
  void LoadHolder();
  void ClearHolder();
  void Save();

  Office& office_;
  DiscountCard card_;
  EntryBoxes<CardTexts> boxes_;
  QLabel* LabelCod;
  QLineEdit* TextName;
  QComboBox* TextSkd;
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QCheckBox* CheckHolder;
  QWidget* Frame1;
  QLineEdit* TxtHName;
  QLineEdit* TxtHAddr;
  QLineEdit* TxtHTel;
};

}  // namespace backoffice
