#pragma once

#include "reports/ReportCatalogue.h"

namespace reports {

// The money reports: the account statement and the income breakdown of
// the income window, and the inventory, expense and income reports of the
// facility report manager.
QList<ReportEntry> moneyReportEntries();

} // namespace reports
