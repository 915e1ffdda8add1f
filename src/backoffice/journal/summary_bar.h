// The line above a journal's grid: what is shown, and its totals.
#pragma once

#include "backoffice/journal/sales_queries.h"
#include "platform/forms/form.h"

namespace backoffice {

class SummaryBar : public forms::Panel {
 public:
  /// `suffix` ends the names of the labels.
  SummaryBar(forms::Prompts& prompts, const QString& suffix);

  /// Says that the journal is at work while `work` runs, and afterwards, failed or not, what it last showed.
  void WhileQuerying(const forms::Handler& work);
  void ShowText(const QString& text);
  void ShowTotals(const SalesTotals& totals);
  const SalesTotals& Totals() const { return totals_; }

 private:
  void Display(const QString& text, const SalesTotals& totals);

  QString text_;
  SalesTotals totals_;
  QLabel* LblInf;
  QLabel* LblKol;
  QLabel* LblSum;
};

}  // namespace backoffice
