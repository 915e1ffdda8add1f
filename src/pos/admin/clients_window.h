// Form5, the clients window: the list of clients, their addition and deletion, and the choice of the client
// of a receipt at wholesale prices.
#pragma once

#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"
#include "pos/receipt/till.h"

namespace pos {

class Form5 : public forms::Form {
 public:
  Form5(Till& till, QWidget& saleWindow);

 private:
  /// Reads the list again and puts the focus on it.
  void OnActivate() override;
  /// Keeps the client `current` current if there is one.
  void Reload(int current = 0);
  /// 0 when the list is empty.
  int CurrentCode() const;
  /// The current client becomes that of the receipt, if the receipt is at wholesale prices.
  void Pick();
  void Add();
  void Delete();
  void BackToRetail();

  Till& till_;
  forms::DataGrid* DataGrid9;
  QLineEdit* TextCod;
  QLineEdit* TextName;
};

}  // namespace pos
