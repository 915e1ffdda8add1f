// Form2, the back office's main window: a menu row, a tab strip and the pages that it switches.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "backoffice/core/office.h"
#include "backoffice/core/page.h"
#include "platform/forms/form.h"

class QMenuBar;
class QStackedWidget;
class QTabBar;

namespace backoffice {

struct Satellites;

class Form2 : public forms::Form {
 public:
  /// `office` is connected and knows its mode.
  explicit Form2(Office& office);
  ~Form2() override;

  /// Has the page on view read its lists. Each other page reads its own when it is first shown, so that the
  /// window comes up without reading the whole catalog and every card.
  void OpenPages();

 private:
  struct Tab {
    Page* page;
    forms::Handler alsoShow;
  };

  void OnActivate() override;
  void OnClose() override;

  QString Caption() const;
  void AddMenus();
  void AddTabs();
  void AddTab(const QString& key, const QString& caption, Page* page, forms::Handler alsoShow = {});
  void SelectTab(int index);
  /// Opens the page unless it has been opened; one that failed to open is tried again the next time.
  void OpenOnce(Page* page);
  std::vector<Page*> Pages() const;

  Office& office_;
  std::unique_ptr<Satellites> satellites_;
  QMenuBar* menuRow_;
  QTabBar* TabStrip;
  QStackedWidget* pages_;
  std::set<Page*> opened_;
  std::vector<Tab> tabs_;
};

}  // namespace backoffice
