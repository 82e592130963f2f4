#pragma once

#include "reports/BuiltReport.h"
#include "reports/ReportCatalogue.h"
#include "reports/ReportShape.h"
#include "reports/ReportTemplate.h"

#include <QDate>
#include <QPageSize>
#include <functional>
#include <memory>
#include <vector>

// Building a report: its catalogue entry, its template and its staging
// tables, shaped and laid out on pages. Nothing here shows anything: the
// preview (widgets/ReportRunner.h) shows what this builds, and a test or
// a PDF export writes it straight away:
//
//   auto report = reports::buildReport("pedigree.rpt", {farmFolder, today});
//   report->writePdf(path);
namespace reports {

struct ReportParameters {
    QString farmFolder;               // where a farm's own template may stand
    QDate printed;                    // the printing date at the head of every page
    QPageSize paper = QPageSize(QPageSize::Letter);
    const ReportCatalogue* catalogue = &ReportCatalogue::program();
    QString period{};                 // what the report covers, under the title on every page; empty for none
};

// Called now and then with the share done, 0 to 100; returns false to stop.
using Progress = std::function<bool(int percent)>;

// What a report is built from, read on the data base's thread.
struct ReportSource {
    ReportEntry entry;
    Template view;
    std::vector<StagingTable> tables;

    int rowCount() const;
};

// The report's catalogue entry. Throws ReportError for a report the
// catalogue does not know.
const ReportEntry& reportEntry(const QString& name, const ReportParameters& parameters);

// Reads the report's template and staging tables. Throws ReportError for a
// report the catalogue does not know, a missing template or staging table,
// or a summed cell that is no amount (refuseUnreadableSums).
ReportSource readReport(const QString& name, const ReportParameters& parameters);

// Shapes and lays the report out, letting go of the staged rows as they are
// shaped; safe on any thread, as it touches no data base. Throws
// ReportError for a template it cannot lay out; null when stopped.
std::unique_ptr<BuiltReport> layOutReport(ReportSource source, const ReportParameters& parameters,
                                          const Progress& progress = {});

// Both steps at once.
std::unique_ptr<BuiltReport> buildReport(const QString& name, const ReportParameters& parameters,
                                         const Progress& progress = {});

} // namespace reports
