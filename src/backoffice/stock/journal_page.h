// FrameJourn, the main window's page that lists the saved stock documents and opens them.
#pragma once

#include "backoffice/core/page.h"
#include "platform/forms/data_grid.h"

namespace backoffice {

class StockWindows;

class FrameJourn : public Page {
 public:
  FrameJourn(Office& office, StockWindows& windows);

  void Open() override { Requery(); }
  void OnSelected() override;
  void OnWindowActivated() override { Requery(); }

 private:
  void Requery();

  forms::DataGrid* DataGrid6;
};

}  // namespace backoffice
