// The income window's printed reports: the account statement of an invoice
// and the income breakdown of the month or year.

#include "billing/IncomeBreakdown.h"
#include "billing/OwnerAccount.h"
#include "billing/Statement.h"
#include "billing/ui/IncomeWindow.h"
#include "billing/ui/LocationBar.h"
#include "billing/ui/MonthBar.h"
#include "common/Services.h"
#include "reports/ReportFill.h"
#include "widgets/ReportRunner.h"

#include <QSignalBlocker>
#include <QTabWidget>

void IncomeWindow::printStatement()
{
    const IncomeSelection selected = selection();
    const std::optional<qint64> invoice = selected.invoiceId();
    if (!selected.hasOwner() || !invoice)
        return;
    state().CurOwnerName = selected.owner;
    // The staged rows are kept only once the report is made: a window that
    // cannot be shown again (an amount that cannot be read) leaves none.
    reports::stageReport([&] {
        statement::fill({selected.owner, *invoice, locationId_,
                         account::startingBalance(selected.balance, selected.owner, locationId_)});
        runReportAndReturn(statement::Template);
    });
}

void IncomeWindow::printBreakdown()
{
    state().CurOwnerName = billing_->selectedOwner();
    const billing::PeriodCaptions shown =
        billing::splitPeriod(billing_->monthBar().periodText()).value_or(billing::PeriodCaptions{});
    const breakdown::Request request{locationId_, locationBar_->locationName(), shown.month, shown.year,
                                     billing_->breakdownMonthOnly()};
    reports::stageReport([&] {
        if (breakdown::fill(request) > 0)
            runReportAndReturn(breakdown::Template, breakdown::periodText(request));
    });
}

void IncomeWindow::runReportAndReturn(const QString& templateFile, const QString& period)
{
    // The window comes back as freshly opened under the report's preview,
    // then shows again the account of the location and owner it showed.
    const int location = locationBar_->position();
    resetToOpening();
    reports::RunReport(templateFile, period, services(), window());
    {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(BillingSystemTab);
    }
    // Opening listed the owners of its own location: those of another are
    // listed again.
    if (locationBar_->position() != location) {
        locationBar_->moveTo(location);
        takeLocation();
        listOwners();
    }
    billing_->selectOwner(state().CurOwnerName);
    getBill();
}
