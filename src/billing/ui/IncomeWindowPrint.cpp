// The income window's printed reports: the account statement of an invoice
// and the income breakdown of the month or year.

#include "billing/IncomeBreakdown.h"
#include "billing/IncomeMonth.h"
#include "billing/OwnerAccount.h"
#include "billing/Statement.h"
#include "billing/ui/IncomeSummaryTab.h"
#include "billing/ui/IncomeWindow.h"
#include "billing/ui/LocationBar.h"
#include "billing/ui/MonthBar.h"
#include "common/Services.h"
#include "platform/NameCompare.h"
#include "widgets/ReportRunner.h"

#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <optional>

void IncomeWindow::printStatement()
{
    const IncomeSelection selected = selection();
    const std::optional<qint64> invoice = selected.invoiceId();
    if (!selected.hasOwner() || !invoice)
        return;
    state().CurOwnerName = selected.owner;
    runReportAndReturn(statement::Template, {}, [&] {
        statement::fill({selected.owner, *invoice, locationId_,
                         account::startingBalance(selected.balance, selected.owner, locationId_)});
        return true;
    });
}

void IncomeWindow::printBreakdown()
{
    state().CurOwnerName = billing_->selectedOwner();
    const billing::PeriodCaptions shown =
        billing::splitPeriod(billing_->monthBar().periodText()).value_or(billing::PeriodCaptions{});
    const breakdown::Request request{locationId_, locationBar_->locationName(), shown.month, shown.year,
                                     billing_->breakdownMonthOnly()};
    runReportAndReturn(breakdown::Template, breakdown::periodText(request),
                       [&] { return breakdown::fill(request) > 0; });
}

// The window comes back as the report run leaves it: opened afresh, in the
// current month, then on the account of the location and owner it showed.
struct IncomeWindow::Return {
    billing::MonthOfYear month;
    income::MonthTotals totals;
    QStringList owners;
    account::MonthAccount account; // none when the owner is not listed
};

IncomeWindow::Return IncomeWindow::readReturn(const QString& owner) const
{
    Return back{billing::MonthOfYear::of(services().clock.today()), {}, {}, {}};
    const QString period = back.month.periodText();
    back.totals = income::monthTotals(locationId_, period);
    back.owners = income::ownerAccounts(locationId_, period);
    const QString wanted = names::folded(owner);
    const bool listed = std::any_of(back.owners.cbegin(), back.owners.cend(), [&wanted](const QString& listedOwner) {
        return names::folded(listedOwner) == wanted;
    });
    if (listed)
        back.account = account::read(owner, locationId_, period);
    return back;
}

void IncomeWindow::showReturn(const Return& back)
{
    month_ = back.month;
    showNavigatedMonth();
    summary_->showTotals(back.totals);
    billing_->showOwners(back.owners);
    billing_->selectOwner(state().CurOwnerName);
    balance_ = back.account.balance.amount;
    billing_->showAccount(back.account);
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(BillingSystemTab);
}

void IncomeWindow::runReportAndReturn(const QString& templateFile, const QString& period,
                                      const std::function<bool()>& stage)
{
    // What the window comes back to is read with the report, in its
    // transaction; a record there that cannot be read is named as the
    // window names it, and keeps only the figure it is part of from being
    // made.
    std::optional<Return> back;
    const bool made = reports::RunReport(templateFile, period, services(), window(), [&] {
        if (!stage())
            return false;
        back = readReturn(state().CurOwnerName);
        return true;
    });
    if (made)
        showReturn(*back);
}
