// The windows that the main window opens, and what several of its pages share.
#pragma once

#include "backoffice/catalog/catalog.h"
#include "backoffice/catalog/catalog_pickers.h"
#include "backoffice/core/office.h"
#include "backoffice/exchange/annulment_window.h"
#include "backoffice/exchange/file_windows.h"
#include "backoffice/exchange/purge_dialog.h"
#include "backoffice/exchange/settings_window.h"
#include "backoffice/reports/movement_window.h"
#include "backoffice/reports/pivot_windows.h"
#include "backoffice/reports/stock_report_window.h"
#include "backoffice/reports/system_report_window.h"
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
    systemReport.Hide();
    personPivot.Hide();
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
  common::ReportHost reports{office.machine, office.db};
  forms::FormSlot<Form9> systemReport{reports};
  forms::FormSlot<common::FormTab> personPivot{reports};
  forms::FormSlot<FormTabChk> averageCheckPivot{reports};
  forms::FormSlot<FormTabTim> hourPivot{reports};
  forms::FormSlot<FormTabDk> cardPivot{reports};
  forms::FormSlot<FormTabOst> stockReport{reports};
  forms::FormSlot<FormTabRun> movementReport{reports, pickers};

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
