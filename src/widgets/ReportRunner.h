#pragma once

#include "reports/ReportCatalogue.h"

#include <QString>
#include <functional>

class QWidget;
struct Services;

namespace reports {

class ReportPreview;

// Fills a report's staging tables; false when there is no report to make
// (the fill found nothing), which the window that asked tells once the
// run is over. A fill that cannot be made throws.
using Staging = std::function<bool()>;

// Makes a report of the catalogue: `stage` fills its staging tables and
// the rows are read back from them, all in one transaction, then its
// preview opens at once, which lays the report out away from the main
// window and shows it; from it the user prints it or saves it as a PDF.
// Nothing waits for the preview. Without `stage`, what the tables hold is
// read.
//
// A report that cannot be made (an amount it totals that is no amount, a
// report unknown, its template missing or broken, a staging table missing)
// is reported, saying that nothing was changed, and gives null: the
// transaction takes back what was staged, and the window that asked stays
// as it was. So is a fill that failed (FillFailed), with its own message,
// shown once the transaction was taken back. A staging that makes no
// report gives null too, keeping what it did. A data base failure (busy,
// read-only, gone) is thrown as db::DbError for the window to name,
// nothing staged kept.
ReportPreview* RunReport(const QString& templateFile, Services& services, QWidget* parent, const Staging& stage = {});
// The same for a report of a period, printed under its title ("March 2026").
ReportPreview* RunReport(const QString& templateFile, const QString& period, Services& services, QWidget* parent,
                         const Staging& stage = {});
// The same from a catalogue of its own.
ReportPreview* RunReport(const QString& templateFile, Services& services, QWidget* parent,
                         const ReportCatalogue& catalogue, const Staging& stage = {});

} // namespace reports
