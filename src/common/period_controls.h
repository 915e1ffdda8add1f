// The controls in which a report window's shift hour and days are chosen. The window says where they stand.
#pragma once

#include <QComboBox>
#include <QPushButton>

#include <functional>
#include <optional>

#include "common/shift_period.h"
#include "common/wording.h"
#include "platform/db/connection.h"
#include "platform/forms/form.h"

namespace common {

/// Gives a label whose text is chosen with a button the look of an entry box.
void ShowAsBox(QLabel* label);

/// The hour at which a business day starts. It is read from the settings, and an hour picked from the list is
/// stored there at once, for every window and both programs. A typed hour serves this window only.
class HourControls {
 public:
  HourControls(forms::Panel& window, forms::Prompts& prompts, db::Connection& db, const Wording& wording);
  HourControls(const HourControls&) = delete;

  /// Nothing unless the box holds an hour.
  std::optional<int> Hour() const;
  /// The same, but the user is told what is wrong.
  std::optional<int> CheckedHour() const;

  QLabel* const Label3;
  QComboBox* const Combo1;
  forms::Handler onPicked;

 private:
  forms::Prompts& prompts_;
  const Wording& wording_;
};

/// A day shown in LDate<n>, with the button CmdPlus<n> that drops the calendar Month<n> down.
class DateControls {
 public:
  DateControls(forms::Panel& window, int number, const QString& toolTip);
  DateControls(const DateControls&) = delete;

  QDate Date() const { return date_; }
  void SetDate(QDate date);

  QLabel* const LDate;
  QPushButton* const CmdPlus;
  forms::Handler onPicked;

 private:
  QDate date_;
};

/// The hour, the first business day and the day on which the last one ends.
class PeriodControls {
 public:
  /// How long a period is proposed: at the start this month or yesterday, later from the first day picked.
  enum class Span { Month, Day };

  PeriodControls(forms::Panel& window, forms::Prompts& prompts, db::Connection& db, const Wording& wording,
                 Span span, QDate today);

  /// Nothing, and a message, unless the controls hold an hour and at least one business day.
  std::optional<ShiftPeriod> CheckedPeriod();
  /// "за период", then the hours and dates as the window shows them.
  QString Caption() const;

  HourControls hour;
  QLabel* const Label1;
  DateControls start;
  QLabel* const Label2;
  DateControls end;

 private:
  void ProposeEnd();
  void ShowHour(const QString& hours, int blanks);
  void ShowChosenHour();

  forms::Prompts& prompts_;
  const Wording& wording_;
  Span span_;
  std::optional<int> shownHour_;
};

}  // namespace common
