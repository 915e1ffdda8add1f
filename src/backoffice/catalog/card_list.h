// CardList, the catalog page's list of discount cards with its buttons and the windows that they open.
#pragma once

#include "backoffice/core/office.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/form.h"

namespace backoffice {

class frmDK;
class frmVDk;

class CardList : public forms::Panel {
 public:
  explicit CardList(Office& office);
  ~CardList() override;

  void Requery();
  /// Deletes all cards, kinds and holders after the administrator password and a confirmation.
  void AskToDeleteAll();

 private:
  std::unique_ptr<frmDK> MakeDialog();
  void SetWidths(int numberAndType, int barcode);
  void ShowDKart();
  void AskToDelete();

  Office& office_;
  forms::DataGrid* DataGrid5;
  forms::FormSlot<frmDK> dialog_;
  forms::FormSlot<frmVDk> kinds_;
};

}  // namespace backoffice
