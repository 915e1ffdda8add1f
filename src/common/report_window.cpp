#include "common/report_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QProgressBar>

#include "platform/forms/progress_bar.h"
#include "platform/forms/twips.h"

namespace common {
namespace {

// Pixels.
constexpr int kLeastWidth = 460;
constexpr int kHourWidth = 60;
constexpr int kDateWidth = 92;
constexpr int kDotsWidth = 30;
constexpr int kReportButtonHeight = 34;
constexpr QSize kProgressSize(170, 12);

}  // namespace

ReportHost::ReportHost(Machine& hostMachine, db::Connection& connection, Wording programWording)
    : machine(hostMachine), db(connection), wording(std::move(programWording)), picker(std::function([this] {
        return std::make_unique<frmPath>(machine, wording("Каталог сохранения файла", "Выберите каталог"));
      })) {}

ReportWindow::ReportWindow(ReportHost& host, const QString& name, const QString& caption, Output output)
    : Form(host.machine.prompts, name, host.wording(caption)),
      host_(host),
      top_(new QVBoxLayout),
      LblPath(Make<QLabel>("LblPath", DefaultReportFolder(host.machine.home))),
      Label4(Make<QLabel>("Label4")),
      ProgressBar1(Make<QProgressBar>("ProgressBar1")) {
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedSize(kProgressSize);
  ProgressBar1->hide();
  auto* status = new QHBoxLayout;
  status->addWidget(Label4, 1);
  status->addWidget(ProgressBar1);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setSpacing(10);
  layout->addStrut(kLeastWidth);
  layout->addLayout(top_);
  layout->addWidget(MakeOutputFrame(output));
  layout->addLayout(status);
}

QWidget* ReportWindow::MakeOutputFrame(Output output) {
  const Wording& say = host_.wording;
  auto* Frame1 = Make<QGroupBox>("Frame1");
  auto* layout = new QVBoxLayout(Frame1);
  if (output == Output::CsvOrSheet) {
    Check3 = Make<QCheckBox>("Check3", say("Открыть в файле .XLS (нужен MS Exel)",
                                           "открыть отчёт в файле .XLS (необходима программа MS Exel)"));
    layout->addWidget(Check3);
  }
  layout->addWidget(Make<QLabel>("Label5", say("файлы в формате .CSV будут сохранены в каталог:",
                                               "или файл в формате .CSV будут сохранен в каталог:")));
  auto* CmdPath = MakeDotsButton("CmdPath");
  OnClick(CmdPath, [this] { host_.picker->ShowFor(LblPath); });
  if (Check3) {
    On(Check3, &QCheckBox::toggled, [this, CmdPath](bool sheet) {
      LblPath->setDisabled(sheet);
      CmdPath->setDisabled(sheet);
    });
  }
  ShowAsBox(LblPath);
  LblPath->setWordWrap(true);
  auto* folder = new QHBoxLayout;
  layout->addLayout(folder);
  folder->addWidget(LblPath, 1);
  folder->addWidget(CmdPath);
  return Frame1;
}

QBoxLayout* ReportWindow::AddLine() {
  auto* line = new QHBoxLayout;
  line->setSpacing(6);
  top_->addLayout(line);
  return line;
}

QBoxLayout* ReportWindow::AddFrame(const QString& name, const QString& caption) {
  auto* frame = Make<QGroupBox>(name, caption);
  top_->addWidget(frame);
  return new QVBoxLayout(frame);
}

void ReportWindow::AddHour(const HourControls& hour) {
  hour.Combo1->setFixedWidth(kHourWidth);
  hour.Combo1->setFocus();
  QBoxLayout* const line = AddLine();
  line->addWidget(hour.Label3);
  line->addWidget(hour.Combo1);
  line->addStretch();
}

void ReportWindow::AddDate(QBoxLayout* line, QLabel* caption, const DateControls& date) {
  date.LDate->setFixedWidth(kDateWidth);
  date.CmdPlus->setFixedWidth(kDotsWidth);
  line->addWidget(caption);
  line->addWidget(date.LDate);
  line->addWidget(date.CmdPlus);
}

QPushButton* ReportWindow::AddReportButton(QBoxLayout* frame, const QString& name, const QString& caption,
                                           forms::Handler run) {
  auto* button = Make<QPushButton>(name, caption);
  button->setMinimumHeight(kReportButtonHeight);
  forms::MakeBold(button);
  frame->addWidget(button);
  OnClick(button, std::move(run));
  return button;
}

QPushButton* ReportWindow::MakeDotsButton(const QString& name) {
  auto* button = Make<QPushButton>(name, "...");
  button->setFixedWidth(kDotsWidth);
  return button;
}

bool ReportWindow::WantsSheet() const { return Check3 && Check3->isChecked(); }

Progress ReportWindow::BeginStep(const QString& status) {
  Label4->setText(status);
  ProgressBar1->show();
  Progress progress = forms::ProgressOn(ProgressBar1, prompts_);
  progress(0, 1);  // paints the window
  return progress;
}

void ReportWindow::ShowIdle() {
  Label4->clear();
  ProgressBar1->hide();
}

PivotWindow::PivotWindow(ReportHost& host, const QString& name, const QString& caption, Output output)
    : ReportWindow(host, name, caption, output),
      period_(*this, prompts_, host.db, host.wording, PeriodControls::Span::Month,
              host.machine.clock.Today()) {
  AddHour(period_.hour);
  QBoxLayout* const dates = AddLine();
  AddDate(dates, period_.Label1, period_.start);
  dates->addStretch();
  AddDate(dates, period_.Label2, period_.end);
}

QPushButton* PivotWindow::AddPeriodButton(QBoxLayout* frame, const QString& name, const QString& caption,
                                          std::function<void(const ShiftPeriod&)> run) {
  return AddReportButton(frame, name, caption, [this, run = std::move(run)] {
    if (const std::optional<ShiftPeriod> period = period_.CheckedPeriod()) run(*period);
  });
}

void PivotWindow::AddDiscountChoice(QBoxLayout* frame) {
  Check1 = Make<QCheckBox>("Check1", host_.wording("без учёта скидок"));
  frame->addWidget(Check1);
}

Discounts PivotWindow::ChosenDiscounts() const {
  return Check1->isChecked() ? Discounts::Ignored : Discounts::Deducted;
}

}  // namespace common
