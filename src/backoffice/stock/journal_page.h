// FrameJourn, the main window's page that lists the saved stock documents and opens them.
#pragma once

#include "backoffice/core/page.h"
#include "platform/forms/data_grid.h"

namespace backoffice {

class StockWindows;

class FrameJourn : public Page {
 public:
  /// Reads the journal at once: a register whose journal cannot be read keeps the program from starting.
  FrameJourn(Office& office, StockWindows& windows);

  void OnSelected() override;
  void OnWindowActivated() override { Requery(); }

 private:
  void Requery();

  forms::DataGrid* DataGrid6;
};

}  // namespace backoffice
