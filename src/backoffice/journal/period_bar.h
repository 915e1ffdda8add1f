// The row of controls in which the user chooses a journal's period: one shift, or everything.
#pragma once

#include <optional>

#include "backoffice/core/office.h"
#include "backoffice/journal/sales_filter.h"
#include "platform/forms/form.h"

class QComboBox;
class QPushButton;

namespace forms {
class MonthView;
}

namespace backoffice {

/// Starts at the shift of the working date. Picking a date or an hour changes what the next filter uses; only
/// the two buttons ask for new rows.
class PeriodBar : public forms::Panel {
  Q_OBJECT

 public:
  /// What a journal calls the controls that are not named by a suffix.
  struct Names {
    QString suffix;
    QString calendar;
    QString hour;
  };

  PeriodBar(Office& office, const Names& names);

  /// Nothing while the whole period is chosen.
  std::optional<Shift> GetSmenaInterval() const;
  /// The whole period is on view, and stays the period until a date is picked.
  void SetAllPeriod();

 signals:
  void ShiftRequested();
  void AllRequested();

 private:
  void SetDay(std::optional<QDate> day);
  void OpenCalendar();
  void PickDate(QDate date);
  void StoreHour();

  Office& office_;
  std::optional<QDate> day_;
  int storedHour_ = -1;  // -1 until the shop has chosen one
  QLabel* TextDate;
  forms::MonthView* calendar_;
  QComboBox* hour_;
  QPushButton* CmdDat;
};

}  // namespace backoffice
