// Dialog9, the goods-code keypad: it types a code into the sale window's code box and enters one unit.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/twips.h"
#include "pos/receipt/till.h"

namespace pos {

/// It never takes the focus, so the code box keeps it and a scan or a typed key still goes where it would.
class Dialog9 : public forms::Form {
  Q_OBJECT

 public:
  Dialog9(Till& till, QLineEdit& txtKod, QWidget& saleWindow);

 signals:
  /// The keypad has closed; the goods grid takes the keys again.
  void Finished();

 private:
  void Enter();
  void Leave();

  Till& till_;
  QLineEdit& txtKod_;
  forms::Canvas* canvas_;
};

}  // namespace pos
