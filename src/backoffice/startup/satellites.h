// The windows that the main window opens, and what several of its pages share.
#pragma once

#include "backoffice/catalog/catalog.h"
#include "backoffice/catalog/catalog_pickers.h"
#include "backoffice/core/office.h"
#include "backoffice/exchange/annulment_window.h"
#include "backoffice/exchange/file_windows.h"
#include "backoffice/exchange/purge_dialog.h"
#include "backoffice/exchange/settings_window.h"
#include "backoffice/startup/brand.h"
#include "backoffice/stock/stock_windows.h"
#include "platform/forms/form.h"

namespace backoffice {

/// Each window exists once and is made on first use. All of this outlives the pages.
struct Satellites {
  explicit Satellites(Office& owner) : office(owner) {}

  /// The windows that would otherwise cover the page just chosen.
  void HideOnTabChange() {
    about.Hide();
    settings.Hide();
    purge.Hide();
  }

  Office& office;

  // Catalog
  Catalog catalog{office};

  // Stock
  CatalogPickers pickers{office, catalog};
  StockWindows stock{office, pickers};

  // Reports

  // Exchange and maintenance
  FileWindows files{office, stock};
  forms::FormSlot<frmExpImp> settings{office};
  forms::FormSlot<frmDelChek> annulments{office};
  forms::FormSlot<frmClear> purge{office};
  forms::FormSlot<frmClearPlim> plimPurge{office};

  // The program itself
  forms::FormSlot<AboutBox> about{office};
};

}  // namespace backoffice
