/*
 * Lays out the menu row, the tab strip and the stack of pages, and puts off each page's reading
 * until it is needed. A change of tab goes through SelectTab, which switches the page, hides
 * covering windows, opens the page if need be and runs the tab's own handler. The page on view at
 * the start gets no such call, so the owner has to call OpenPages after construction.
 */
#include "backoffice/startup/main_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>

#include "backoffice/core/failures.h"
#include "backoffice/startup/satellites.h"
#include "common/shop_settings.h"
#include "platform/forms/twips.h"

namespace backoffice {
namespace {

constexpr QSize kUsualSize{1280, 720};
constexpr int kPlimHeightTwips = 9300;

}  // namespace

Form2::Form2(Office& office)
    : Form(office.prompts, "Form2", {}),
      office_(office),
      satellites_(std::make_unique<Satellites>(office)),
      menuRow_(Make<QMenuBar>("MenuRow")),
      TabStrip(Make<QTabBar>("TabStrip")),
      pages_(Make<QStackedWidget>("Pages")) {
  setWindowTitle(Caption());
  auto* Check1 = Make<QCheckBox>("Check1", "скрыть строку с меню");
  TabStrip->setExpanding(false);
  TabStrip->setDrawBase(false);
  TabStrip->setUsesScrollButtons(false);
  auto* rule = Make<QFrame>("TabRule");
  rule->setFrameShape(QFrame::HLine);
  rule->setForegroundRole(QPalette::Mid);
  rule->setFixedHeight(1);

  auto* strip = new QHBoxLayout;
  strip->setContentsMargins(9, 4, 9, 0);
  strip->addWidget(TabStrip);
  strip->addStretch();
  strip->addWidget(Check1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  layout->setMenuBar(menuRow_);
  layout->addLayout(strip);
  layout->addWidget(rule);
  layout->addWidget(pages_, 1);

  AddMenus();
  AddTabs();
  QSize size = kUsualSize;
  if (office.PlimMode) {
    Check1->hide();
    menuRow_->hide();
    size.setHeight(forms::Pixels(kPlimHeightTwips));
  }
  resize(size.boundedTo(screen()->availableSize()));

  On(Check1, &QCheckBox::toggled, [this](bool hidden) { menuRow_->setVisible(!hidden); });
  // Connected only after AddTabs, because the strip makes its first tab current as it is added,
  // and the signal would then open a page from within the constructor.
  On(TabStrip, &QTabBar::currentChanged, [this](int index) { SelectTab(index); });
  // Clicking the current tab raises no currentChanged. Without this, a report window that had been
  // closed could not be brought back by clicking its tab again.
  On(TabStrip, &QTabBar::tabBarClicked, [this](int index) {
    if (index == TabStrip->currentIndex()) SelectTab(index);
  });
  On(&office, &Office::QuitRequested, [this] { close(); });
}

// As a child widget the stack would otherwise be deleted by the base class, after the member
// satellites_ had gone.
Form2::~Form2() { delete pages_; }  // they may refer to the satellites

QString Form2::Caption() const {
  QString caption = office_.ProgramName;
  if (!common::ShopSettings(office_.db).IsNull(common::setting::kStorageMark))
    caption += " = СЕРВЕР ХРАНЕНИЯ ДАННЫХ!";
  if (office_.PlimMode) caption += " Plim";
  return caption;
}

// Tab numbers index tabs_, so the two must grow together. They are not page numbers: with "prod"
// and "report" sharing a page, "sprav" is tab 2 but page 1 of the stack.
void Form2::AddTab(const QString& key, const QString& caption, Page* page, forms::Handler alsoShow) {
  const int index = TabStrip->addTab(caption);
  TabStrip->setTabData(index, key);
  if (pages_->indexOf(page) < 0) pages_->addWidget(page);
  tabs_.push_back({page, std::move(alsoShow)});
}

void Form2::SelectTab(int index) {
  const Tab& tab = tabs_.at(static_cast<size_t>(index));
  pages_->setCurrentWidget(tab.page);
  // Must come before alsoShow, since the system report is among the windows hidden here and its
  // own tab shows it again.
  satellites_->HideOnTabChange();
  ReportAsListFailure([&] { OpenOnce(tab.page); });
  tab.page->OnSelected();
  if (tab.alsoShow) tab.alsoShow();
}

std::vector<Page*> Form2::Pages() const {
  std::vector<Page*> pages;
  pages.reserve(static_cast<size_t>(pages_->count()));
  for (int i = 0; i < pages_->count(); ++i) pages.push_back(static_cast<Page*>(pages_->widget(i)));
  return pages;
}

// Unlike SelectTab, this lets a failure through to the caller.
void Form2::OpenPages() { OpenOnce(static_cast<Page*>(pages_->currentWidget())); }

void Form2::OpenOnce(Page* page) {
  // The page is marked before it opens, so a nested call for the same page returns at once; the
  // handler below takes the mark back on failure.
  if (!opened_.insert(page).second) return;
  try {
    page->Open();
  } catch (...) {
    opened_.erase(page);
    throw;
  }
}

// A page that has not been opened reads its lists afresh when it is.
void Form2::OnActivate() {
  for (Page* page : Pages()) {
    if (opened_.contains(page)) page->OnWindowActivated();
  }
}

void Form2::OnClose() { CloseOthers(); }

}  // namespace backoffice
