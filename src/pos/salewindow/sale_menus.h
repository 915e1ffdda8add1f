// The sale window's menu bar.
#pragma once

#include <QMenuBar>

#include <map>
#include <vector>

#include "platform/forms/form.h"
#include "pos/core/commands.h"

namespace pos {

class SaleMenus : public QMenuBar {
 public:
  SaleMenus(forms::Form& window, const Desk& desk);

  /// An item stays disabled until it is bound.
  void Bind(Command command, forms::Handler handler);
  QAction* Item(Command command) const { return items_.at(command); }
  bool CanRun(Command command) const { return handlers_.contains(command) && IsAllowed(desk_, command); }
  void Run(Command command);
  /// Shows, hides, enables and translates the items for the desk as it is now.
  void Update();

 private:
  QAction* Named(QAction* item, const QString& name);

  const Desk& desk_;
  std::map<Command, QAction*> items_;
  std::map<Command, forms::Handler> handlers_;
  std::vector<QMenu*> menus_;
  std::map<QAction*, QString> russianCaptions_;
};

}  // namespace pos
