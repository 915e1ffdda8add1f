// A text report on paper.
#pragma once

#include <QStringList>

#include "backoffice/reports/text_layout.h"
#include "common/machine.h"

namespace backoffice {

/// One job on the default printer, headed by today's date.
void PrintReportList(common::Machine& machine, const QStringList& lines, LineWidth width);

}  // namespace backoffice
