/*
 * Lays out a text and two totals in a row, and puts a message in place of the text while a query
 * runs. ShowText and ShowTotals keep what they are given in text_ and totals_, whereas
 * WhileQuerying hands its message straight to Display. The kept values therefore outlive the
 * message and can be shown again after it.
 */
#include "backoffice/journal/summary_bar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScopeGuard>

#include "platform/values/number_text.h"

namespace backoffice {
namespace {

constexpr int kTextPixels = 16;
constexpr int kTotalWidth = 140;

}  // namespace

SummaryBar::SummaryBar(forms::Prompts& prompts, const QString& suffix)
    : Panel(prompts, "FrameSummary" + suffix),
      LblInf(Make<QLabel>("LblInf" + suffix)),
      LblKol(Make<QLabel>("LblKol" + suffix)),
      LblSum(Make<QLabel>("LblSum" + suffix)) {
  QFont large = font();
  large.setPixelSize(kTextPixels);
  LblKol->setFont(large);
  large.setBold(true);
  LblInf->setFont(large);
  LblSum->setFont(large);
  LblKol->setToolTip("количество");
  LblSum->setToolTip("сумма");

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins({});
  row->addWidget(LblInf, 1);
  for (QLabel* total : {LblKol, LblSum}) {
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setMinimumWidth(kTotalWidth);
    row->addWidget(total);
  }
}

void SummaryBar::WhileQuerying(const forms::Handler& work) {
  Display("обработка запроса...", {});
  // The work runs in this same thread, so without an immediate repaint the message would not
  // appear until the event loop ran again, after the work.
  repaint();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The guard also runs when the work throws, or the wait cursor would stay. It reads the members
  // only at the end, so a text or totals set by the work itself are what remain on view.
  const auto done = qScopeGuard([this] {
    QApplication::restoreOverrideCursor();
    Display(text_, totals_);
  });
  work();
}

void SummaryBar::ShowText(const QString& text) { Display(text_ = text, totals_); }

void SummaryBar::ShowTotals(const SalesTotals& totals) { Display(text_, totals_ = totals); }

void SummaryBar::Display(const QString& text, const SalesTotals& totals) {
  LblInf->setText(text);
  // A missing total leaves its label blank, while a total of zero is still shown as a number.
  LblKol->setText(totals.quantity ? FormatNumber(*totals.quantity, 3) : QString());
  LblSum->setText(totals.sum ? FormatNumber(*totals.sum) : QString());
}

}  // namespace backoffice
