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

ReportPreview* run(const QString& templateFile, ReportParameters parameters, Services& services, QWidget* parent)
{
    try {
        ReportSource source = readReport(templateFile, parameters);
        auto* preview = new ReportPreview(std::move(source), std::move(parameters), services, parent);
        preview->show();
        return preview;
    } catch (const std::exception& e) {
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
    return run(templateFile, std::move(parameters), services, parent);
}

} // namespace reports
