#pragma once

#include "reports/ReportCatalogue.h"

#include <QString>

class QWidget;
struct Services;

namespace reports {

class ReportPreview;

// Runs a report of the catalogue on its staging tables (filled before) and
// opens its preview at once, which builds it away from the main window and
// shows it; from it the user prints it or saves it as a PDF. Nothing waits
// for the preview. A report that cannot be read (unknown, template missing
// or broken, staging table missing) is reported and gives null.
ReportPreview* RunReport(const QString& templateFile, Services& services, QWidget* parent,
                         const ReportCatalogue& catalogue = ReportCatalogue::program());
// The same for a report of a period, printed under its title ("March 2026").
ReportPreview* RunReport(const QString& templateFile, const QString& period, Services& services, QWidget* parent);

} // namespace reports
