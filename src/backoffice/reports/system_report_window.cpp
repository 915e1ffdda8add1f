/*
 * Runs the fixed-width text reports from one window, shows their lines in a list and prints them
 * from there. Each report button goes through Run, which checks the period, calls the chosen
 * report function and fills the list. Arrange is the single place that sizes the window and shows
 * or hides what lies to the right: a widened list or the panel of kitchen names. Printing uses the
 * lines in the list together with the width remembered in shownWidth_, so it does not run the
 * report again.
 */
#include "backoffice/reports/system_report_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QProgressBar>
#include <QRadioButton>

#include "backoffice/reports/report_list.h"
#include "backoffice/reports/report_printing.h"
#include "backoffice/reports/text_reports.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/twips.h"

namespace backoffice {
namespace {

using forms::Place;

// Twips. The window's widths include its frame.
constexpr int kNarrowWindow = 5860;
constexpr int kWideWindow = 9075;
// Taken off the window's width in Arrange, because setFixedSize sets the size without the frame.
// Narrow, that leaves 5860 - 120 = 5740 twips, and the names panel, placed at 5880, lies beyond
// the edge.
constexpr int kWindowFrame = 120;
constexpr int kWindowHeight = 8175;
constexpr int kNarrowList = 5415;
constexpr int kWideList = 8655;

}  // namespace

Form9::Form9(common::ReportHost& host)
    : Form(host.machine.prompts, "Form9", "Системный отчёт"),
      host_(host),
      period_(*this, prompts_, host.db, host.wording, common::PeriodControls::Span::Day,
              host.machine.clock.Today()),
      List1(Make<ReportList>("List1")),
      names_(*this, prompts_, host.db),
      CmdBack(Make<QPushButton>("CmdBack", "<--")),
      ProgressBar1(Make<QProgressBar>("ProgressBar1")) {
  QFont compact = font();
  compact.setPixelSize(forms::FontPixels(9));
  setFont(compact);

  PlacePeriod();
  // The list stays disabled until Run has first accepted a period.
  List1->setEnabled(false);
  AddReportChoices();
  AddSideButtons();
  Place(names_.Frame2, this, {5880, 120, 2772, 7092});
  Arrange(Layout::Narrow);
}

// The controls were made by period_; they only get their places here.
void Form9::PlacePeriod() {
  Place(period_.Label1, this, {120, 168, 1020, 375});
  Place(period_.start.LDate, this, {1140, 168, 1110, 375});
  Place(period_.start.CmdPlus, this, {2280, 168, 280, 375});
  Place(period_.Label2, this, {3000, 168, 1140, 375});
  Place(period_.end.LDate, this, {4140, 168, 1110, 375});
  Place(period_.end.CmdPlus, this, {5280, 168, 280, 375});
  Place(period_.hour.Label3, this, {4080, 6060, 1455, 270});
  period_.hour.Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Place(period_.hour.Combo1, this, {4680, 6360, 855, 360});
}

void Form9::AddReportChoices() {
  auto* Frame1 = Make<QGroupBox>("Frame1");
  auto* byDay = Make<QRadioButton>("Option1(0)", "раздельно по дням");
  auto* whole = Make<QRadioButton>("Option1(1)", "за период");
  auto* CmdDat = Make<QPushButton>("CmdDat", "СИСТЕМНЫЙ ОТЧЁТ");
  auto* CmdDat1 = Make<QPushButton>("CmdDat1", "ПО  ОФИЦИАНТАМ");
  auto* Check1 = Make<QCheckBox>("Check1", "в разрезе\nлокализации");
  auto* CmdDat2 = Make<QPushButton>("CmdDat2", "ОТЧЁТ ПО ПРОДАЖАМ");
  auto* Check2 = Make<QCheckBox>("Check2", "развернуть\nпо ширине");
  Place(Frame1, this, {120, 6000, 3972, 2052});
  auto* grid = new QGridLayout(Frame1);
  grid->setContentsMargins(5, 4, 2, 4);
  grid->setSpacing(4);
  grid->addWidget(byDay, 0, 0);
  grid->addWidget(whole, 0, 1);
  grid->addWidget(CmdDat, 1, 0);
  grid->addWidget(CmdDat1, 2, 0);
  grid->addWidget(Check1, 2, 1);
  grid->addWidget(CmdDat2, 3, 0);
  grid->addWidget(Check2, 3, 1);
  for (QWidget* row : std::initializer_list<QWidget*>{CmdDat, CmdDat1, Check1, CmdDat2, Check2})
    row->setFixedHeight(forms::Pixels(450));
  // Both radio buttons end up as children of Frame1, where Qt keeps them exclusive, so the
  // handlers need to ask only byDay.
  byDay->setChecked(true);

  OnClick(CmdDat, [this, byDay] { Run(byDay->isChecked() ? ReportSystemByDay : ReportSystem); });
  // The choice between days and period counts only when Check1 is set; without it the waiters'
  // report covers the whole period.
  OnClick(CmdDat1, [this, byDay, Check1] {
    Run(!Check1->isChecked() ? ReportOficiant : byDay->isChecked() ? ReportOfcLocalByDay : ReportOfcLocal);
  });
  // The width goes both into the report and to Run, so that the lines, the list and the later
  // printing agree. The radio buttons have no effect on this report.
  OnClick(CmdDat2, [this, Check2] {
    const LineWidth width = Check2->isChecked() ? LineWidth::Wide : LineWidth::Standard;
    Run([width](const TextReportJob& job) { return ReportTovLocal(job, width); }, width);
  });
  // Checking the box changes nothing until the next run. Unchecking it narrows the list at once,
  // but the lines keep their wide layout, and so does shownWidth_ for printing.
  On(Check2, &QCheckBox::toggled, [this](bool wide) {
    if (!wide) Arrange(Layout::Narrow);
  });
}

void Form9::AddSideButtons() {
  auto* CmdRun = Make<QPushButton>("CmdRun", "-->");
  auto* CmdPrint = Make<QPushButton>("CmdPrint", "ПЕЧАТЬ");
  Place(CmdRun, this, {5160, 7320, 372, 252});
  Place(CmdPrint, this, {4200, 7680, 1335, 375});
  Place(CmdBack, this, {8280, 7320, 372, 252});
  Place(ProgressBar1, this, {4200, 6930, 1335, 180});
  ProgressBar1->setTextVisible(false);
  ProgressBar1->hide();

  OnClick(CmdRun, [this] {
    names_.Open();
    Arrange(Layout::Names);
  });
  OnClick(CmdBack, [this, CmdRun] {
    // The focus is moved while CmdBack is still visible; once hidden, it would lose the focus to
    // whichever widget Qt picks next.
    forms::Focus(CmdRun);
    Arrange(Layout::Narrow);
  });
  OnClick(CmdPrint, [this] { PrintReportList(host_.machine, List1->Lines(), shownWidth_); });
}

// The window is wide for both WideList and Names, but the list itself grows only for WideList,
// since the names panel needs the space beside it.
void Form9::Arrange(Layout layout) {
  Place(List1, this, {120, 600, layout == Layout::WideList ? kWideList : kNarrowList, 5295});
  names_.Frame2->setVisible(layout == Layout::Names);
  CmdBack->setVisible(layout == Layout::Names);
  setFixedSize(forms::Pixels((layout == Layout::Narrow ? kNarrowWindow : kWideWindow) - kWindowFrame),
               forms::Pixels(kWindowHeight));
}

// The width must be the one the report lays its lines out in. The old lines are cleared before the
// period is checked, so a rejected period leaves an empty list and not the figures of an earlier
// one.
void Form9::Run(const std::function<QStringList(const TextReportJob&)>& report, LineWidth width) {
  List1->SetLines({});
  Arrange(Layout::Narrow);
  const std::optional<common::ShiftPeriod> period = period_.CheckedPeriod();
  if (!period) return;
  List1->setEnabled(true);
  if (width == LineWidth::Wide) Arrange(Layout::WideList);
  shownWidth_ = width;

  ProgressBar1->show();
  // Hides the bar on every way out, also when the report throws.
  const auto idle = qScopeGuard([this] { ProgressBar1->hide(); });
  const Progress progress = forms::ProgressOn(ProgressBar1, prompts_);
  progress(0, 1);  // paints the window
  // The settings behind the kitchen names are read anew for each run.
  const QStringList lines =
      report({host_.db, *period, KitchenNames(common::ShopSettings(host_.db)), progress});
  List1->SetLines(lines);
  // The system reports always have at least their title, so this answers reports that can come
  // back empty, such as ReportOficiant.
  if (lines.isEmpty()) prompts_.Alert("Нет заказов!", "BRALVIK");
}

}  // namespace backoffice
