#include "widgets/ReportRunner.h"

#include "common/Services.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"
#include "reports/ReportBuild.h"
#include "reports/ReportError.h"
#include "reports/ReportFill.h"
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

ReportParameters parametersFor(Services& services, const ReportCatalogue& catalogue, const QString& period = {})
{
    ReportParameters parameters{services.appFolder, services.clock.today(), defaultPaper(), &catalogue};
    parameters.period = period;
    return parameters;
}

// The staging and the read of what it staged, all or nothing: nothing when
// there is no report to make. A report that cannot be made throws
// ReportError or storedmoney::Unreadable, the staging taken back.
std::optional<ReportSource> stagedSource(const QString& templateFile, const ReportParameters& parameters,
                                         const Staging& stage)
{
    return stageReport([&]() -> std::optional<ReportSource> {
        if (stage && !stage())
            return std::nullopt;
        return readReport(templateFile, parameters);
    });
}

ReportPreview* run(const QString& templateFile, const ReportParameters& parameters, Services& services, QWidget* parent,
                   const Staging& stage)
{
    std::optional<ReportSource> source;
    try {
        source = stagedSource(templateFile, parameters, stage);
    } catch (const ReportError& e) {
        reportNotMade(services, templateFile, QString::fromUtf8(e.what()));
        return nullptr;
    } catch (const storedmoney::Unreadable& e) {
        reportNotMade(services, templateFile, QString::fromUtf8(e.what()));
        return nullptr;
    } catch (const FillFailed& e) {
        // Told once the staging was taken back: the box holds no write
        // lock on the farm while it waits.
        services.dialogs.message(e.text(), dialogs::Buttons::Ok, dialogs::Icon::None, e.title());
        return nullptr;
    }
    if (!source)
        return nullptr;
    auto* preview = new ReportPreview(source->entry, parameters, services, parent);
    preview->show();
    preview->build(std::move(*source));
    return preview;
}

} // namespace

ReportPreview* RunReport(const QString& templateFile, Services& services, QWidget* parent, const Staging& stage)
{
    return RunReport(templateFile, services, parent, ReportCatalogue::program(), stage);
}

ReportPreview* RunReport(const QString& templateFile, const QString& period, Services& services, QWidget* parent,
                         const Staging& stage)
{
    return run(templateFile, parametersFor(services, ReportCatalogue::program(), period), services, parent, stage);
}

ReportPreview* RunReport(const QString& templateFile, Services& services, QWidget* parent,
                         const ReportCatalogue& catalogue, const Staging& stage)
{
    return run(templateFile, parametersFor(services, catalogue), services, parent, stage);
}

} // namespace reports
