// The part of the system report window in which kitchens and workshops are named.
#pragma once

#include <QGroupBox>

#include <vector>

#include "backoffice/reports/kitchen_names.h"
#include "platform/forms/form.h"

namespace backoffice {

class KitchenNamesPanel {
 public:
  KitchenNamesPanel(forms::Panel& window, forms::Prompts& prompts, db::Connection& db);
  KitchenNamesPanel(const KitchenNamesPanel&) = delete;

  /// Shows the panel with the names as they are stored.
  void Open();

  QGroupBox* const Frame2;

 private:
  struct Box {
    int kitchen;
    int workshop;
    QLineEdit* text;
  };

  void AddKitchen(forms::Panel& window, int kitchen);
  void Show(const KitchenNames& names);
  void Save();

  forms::Prompts& prompts_;
  db::Connection& db_;
  std::vector<Box> boxes_;
};

}  // namespace backoffice
