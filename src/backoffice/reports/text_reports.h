// The fixed-width text reports. Each gives its lines.
#pragma once

#include <QStringList>

#include "backoffice/reports/kitchen_names.h"
#include "backoffice/reports/text_layout.h"
#include "common/shift_period.h"
#include "platform/db/connection.h"

namespace backoffice {

struct TextReportJob {
  db::Connection& db;
  common::ShiftPeriod period;
  KitchenNames names;
  Progress progress = IgnoreProgress;
};

/// Totals, orders, surcharges, discounts and localisations.
QStringList ReportSystem(const TextReportJob& job);
QStringList ReportSystemByDay(const TextReportJob& job);

/// The goods sold in each localisation.
QStringList ReportTovLocal(const TextReportJob& job, LineWidth width);

/// Each waiter's sales by localisation.
QStringList ReportOfcLocal(const TextReportJob& job);
QStringList ReportOfcLocalByDay(const TextReportJob& job);

/// Each waiter's orders and their payments. No lines when no waiter sold anything.
QStringList ReportOficiant(const TextReportJob& job);

}  // namespace backoffice
