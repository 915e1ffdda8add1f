// The frame of every window that saves a report: its options on top, the output choice and the status below.
#pragma once

#include <QScopeGuard>

#include "common/folder_picker.h"
#include "common/period_controls.h"
#include "common/report_target.h"
#include "common/sales_sum.h"

class QBoxLayout;
class QCheckBox;
class QProgressBar;

namespace common {

/// What a program's report windows work with. It must outlive them.
struct ReportHost {
  /// A cash desk passes Wording(its translation function).
  ReportHost(Machine& hostMachine, db::Connection& connection, Wording programWording = {});

  Machine& machine;
  db::Connection& db;
  const Wording wording;
  forms::FormSlot<frmPath> picker;
};

class ReportWindow : public forms::Form {
 protected:
  enum class Output { CsvOrSheet, CsvOnly };

  template <class Table>
  using Writer = void (*)(const Table&, const ReportTarget&);

  ReportWindow(ReportHost& host, const QString& name, const QString& caption, Output output);

  /// Adds a line to the top of the window, or a frame below those; each returns the layout to be filled.
  QBoxLayout* AddLine();
  QBoxLayout* AddFrame(const QString& name, const QString& caption);
  void AddHour(const HourControls& hour);
  static void AddDate(QBoxLayout* line, QLabel* caption, const DateControls& date);
  QPushButton* AddReportButton(QBoxLayout* frame, const QString& name, const QString& caption,
                               forms::Handler run);
  QPushButton* MakeDotsButton(const QString& name);

  /// Gets a table from `read(progress)` and saves it with the writer that the user has chosen.
  template <class Read, class Table>
  void Produce(Read read, Writer<Table> toCsv, std::type_identity_t<Writer<Table>> toSheet = nullptr) {
    const auto idle = qScopeGuard([this] { ShowIdle(); });
    const Table table = read(BeginStep(host_.wording("обработка запроса ...", "обработка запроса...")));
    const Progress writing = BeginStep(host_.wording("построение таблицы ...", "построение таблицы..."));
    if (table.Empty()) return prompts_.Alert(host_.wording(kNoData));
    // The folder box is greyed while a sheet is chosen, and is not used for it.
    const QString folder = WantsSheet() ? SheetFolder(host_.machine.home) : LblPath->text();
    (WantsSheet() ? toSheet : toCsv)(table, {host_.machine, host_.wording, folder, writing});
  }

  ReportHost& host_;

 private:
  QWidget* MakeOutputFrame(Output output);
  bool WantsSheet() const;
  Progress BeginStep(const QString& status);
  void ShowIdle();

  QBoxLayout* top_;
  QCheckBox* Check3 = nullptr;
  QLabel* LblPath;
  QLabel* Label4;
  QProgressBar* ProgressBar1;
};

/// A report window for a period of business days.
class PivotWindow : public ReportWindow {
 protected:
  PivotWindow(ReportHost& host, const QString& name, const QString& caption,
              Output output = Output::CsvOrSheet);

  /// `run` is called only for a period that makes sense.
  QPushButton* AddPeriodButton(QBoxLayout* frame, const QString& name, const QString& caption,
                               std::function<void(const ShiftPeriod&)> run);
  void AddDiscountChoice(QBoxLayout* frame);
  Discounts ChosenDiscounts() const;

  PeriodControls period_;

 private:
  QCheckBox* Check1 = nullptr;
};

}  // namespace common
