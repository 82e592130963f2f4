#pragma once

#include "reports/ReportCatalogue.h"

namespace reports {

// The horse information, care and expense reports of the horse report manager.
QList<ReportEntry> horseReportEntries();

} // namespace reports
