#pragma once

#include "reports/ReportCatalogue.h"

namespace reports {

// The feeding schedule, stall card, stud booking, fertility and mare
// productivity reports of the horse report manager.
QList<ReportEntry> stableReportEntries();

} // namespace reports
