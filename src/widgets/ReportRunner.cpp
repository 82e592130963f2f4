#include "widgets/ReportRunner.h"

#include "common/Services.h"
#include "platform/LocaleFormat.h"
#include "reports/ReportError.h"
#include "widgets/ReportPreview.h"

#include <QPrinterInfo>

namespace reports {

namespace {

// The default printer's paper, else the locale's.
QPageSize defaultPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    return paperForLocale(localeformat::locale());
}

ReportPreview* run(const QString& templateFile, const ReportParameters& parameters, Services& services,
                   QWidget* parent)
{
    ReportPreview* preview = nullptr;
    try {
        preview = new ReportPreview(reportEntry(templateFile, parameters), parameters, services, parent);
        // Shown before its rows are read: its first painting then waits on
        // nothing more, and is done while the report is built.
        preview->show();
        preview->build(readReport(templateFile, parameters));
        return preview;
    } catch (const std::exception& e) {
        delete preview;
        reportFailure(services, templateFile, QString::fromUtf8(e.what()));
        return nullptr;
    }
}

} // namespace

ReportPreview* RunReport(const QString& templateFile, Services& services, QWidget* parent,
                         const ReportCatalogue& catalogue)
{
    return run(templateFile, {services.appFolder, services.clock.today(), defaultPaper(), &catalogue}, services, parent);
}

ReportPreview* RunReport(const QString& templateFile, const QString& period, Services& services, QWidget* parent)
{
    ReportParameters parameters{services.appFolder, services.clock.today(), defaultPaper()};
    parameters.period = period;
    return run(templateFile, parameters, services, parent);
}

} // namespace reports
