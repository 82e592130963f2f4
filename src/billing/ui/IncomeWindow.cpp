/*
 * Builds the "Operation Income" window: a location bar above three tabs, each tab carrying its own
 * month bar that always shows the one navigated month_. Clicks on the bars and buttons are routed
 * through connectBar-style lambdas to moving the month or location, the billing tab's actions,
 * export and the breakdown. month_ and locationId_ are the state all tabs share: moving either
 * first settles grid edits, then refreshes only the tab on screen, and switching tabs refreshes
 * the tab switched to. load() returns the window to the summary tab, today's month and the
 * location held in the shared state.
 */
#include "billing/ui/IncomeWindow.h"

#include "billing/IncomeMonth.h"
#include "billing/OwnerAccount.h"
#include "billing/ui/IncomeSummaryTab.h"
#include "billing/ui/LocationBar.h"
#include "billing/ui/MonthBar.h"
#include "billing/ui/SalesAndOtherIncomeTab.h"
#include "common/Services.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

IncomeWindow::IncomeWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Operation Income")),
      locationBar_(new LocationBar(this)),
      tabs_(new QTabWidget(this)),
      summary_(new IncomeSummaryTab(tabs_)),
      billing_(new BillingTab(tabs_)),
      otherIncome_(new SalesAndOtherIncomeTab(*this, tabs_))
{
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // The tabs must be added in the order of the Tab enum (0, 1, 2), since refreshTab and activate
    // compare tab indexes against it.
    tabs_->addTab(summary_, QStringLiteral("Income Summary"));
    tabs_->addTab(billing_, QStringLiteral("Billing System"));
    // "&&" shows one ampersand.
    tabs_->addTab(otherIncome_, QStringLiteral("Horse Sales && Other Income"));

    auto* page = new QVBoxLayout(this);
    page->addWidget(locationBar_);
    page->addWidget(tabs_, 1);
    // Runs after the tabs exist, because it reaches into each tab's month bar and buttons.
    connectButtons();
    resize(900, 560);
}

void IncomeWindow::connectButtons()
{
    onClicked(locationBar_->previousButton(), [this] { moveLocation(false); });
    onClicked(locationBar_->nextButton(), [this] { moveLocation(true); });
    onClicked(locationBar_->closeButton(), [this] { unloadSelf(); });
    // All three month bars move the same month_, and showNavigatedMonth writes it back to each, so
    // they never disagree after a move.
    for (MonthBar* bar : {&summary_->monthBar(), &billing_->monthBar(), &otherIncome_->monthBar()}) {
        onClicked(bar->previousButton(), [this] { moveMonth(false); });
        onClicked(bar->nextButton(), [this] { moveMonth(true); });
    }
    // Relies on the invoice buttons' enum values running without gaps from CreateInvoice to
    // SearchInvoice; a button outside that range would get no handler.
    for (int i = BillingTab::CreateInvoice; i <= BillingTab::SearchInvoice; ++i) {
        const auto which = BillingTab::InvoiceButton(i);
        onClicked(billing_->invoiceButton(which), [this, which] { invoiceAction(which); });
    }
    for (int i = BillingTab::RecordPayment; i <= BillingTab::ExportPayments; ++i) {
        const auto which = BillingTab::PaymentButton(i);
        onClicked(billing_->paymentButton(which), [this, which] { paymentAction(which); });
    }
    onClicked(otherIncome_->exportButton(SalesAndOtherIncomeTab::OtherIncome),
              [this] { openExport(OpenMode::OtherIncome); });
    onClicked(otherIncome_->exportButton(SalesAndOtherIncomeTab::HorseSales),
              [this] { openExport(OpenMode::HorseSale); });
    onClicked(billing_->breakdownButton(), [this] { printBreakdown(); });
    connect(billing_, &BillingTab::ownerChosen, this, [this] { guard(QStringLiteral("Select an Owner Account"), [this] { getBill(); }); });
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int tab) { guard(tabs_->tabText(tab).replace(QLatin1String("&&"), QLatin1String("&")), [this, tab] { refreshTab(tab); }); });
}

void IncomeWindow::load()
{
    centreAcross(0);
    resetToOpening();
}

void IncomeWindow::resetToOpening()
{
    {
        // With the tab widget's signals blocked, switching to the summary tab does not fire
        // currentChanged, so refreshTab cannot run before the location and month below are set;
        // the block ends at the brace.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(SummaryTab);
    }
    locationBar_->open();
    // Taken from the shared state first, so when the farm has no location and takeLocation returns
    // early, the handed-over id is kept.
    locationId_ = state().CurLocationID;
    takeLocation();
    month_ = billing::MonthOfYear::of(services().clock.today());
    showNavigatedMonth();
    getSummary();
    listOwners();
}

void IncomeWindow::activate()
{
    // The account is shown again when a window opened from it (the payment
    // window, the invoice editor) has closed.
    if (tabs_->currentIndex() == BillingSystemTab)
        getBill();
}

IncomeSelection IncomeWindow::selection() const
{
    return {billing_->selectedOwner(),      billing_->monthBar().periodText(), balance_,
            billing_->selectedInvoiceText(), billing_->selectedLedgerRowText(), locationId_,
            locationBar_->locationName()};
}

void IncomeWindow::getBill()
{
    // A balance that cannot be read is not handed over; the rest of the
    // account is shown.
    balance_.reset();
    billing_->clearAccount();
    const QString owner = billing_->selectedOwner();
    // With no owner selected nothing is read and an empty account is shown.
    const account::MonthAccount shown =
        owner.isEmpty() ? account::MonthAccount{} : account::read(owner, locationId_, billing_->monthBar().periodText());
    balance_ = shown.balance.amount;
    billing_->showAccount(shown);
}

void IncomeWindow::listOwners()
{
    // Uses the billing tab's own period, which after an invoice search can differ from month_.
    billing_->showOwners(income::ownerAccounts(locationId_, billing_->monthBar().periodText()));
}

void IncomeWindow::getSummary()
{
    summary_->clearTotals();
    // Reads the period from the other-income tab's bar, which always shows month_; only the
    // billing bar is ever set to another period.
    summary_->showTotals(income::monthTotals(locationId_, otherIncome_->monthBar().periodText()));
}

void IncomeWindow::showNavigatedMonth()
{
    for (MonthBar* bar : {&summary_->monthBar(), &billing_->monthBar(), &otherIncome_->monthBar()})
        bar->showMonth(month_);
}

// A grid cell whose text was refused keeps the month and location shown
// until the user has corrected it.
void IncomeWindow::moveMonth(bool forward)
{
    // A refused cell stops the move before month_ changes.
    if (!settleGridEdits())
        return;
    month_ = forward ? month_.next() : month_.previous();
    showNavigatedMonth();
    // Only the tab on screen is refreshed; another tab is refreshed by currentChanged when it is
    // switched to.
    refreshTab(tabs_->currentIndex());
}

void IncomeWindow::moveLocation(bool forward)
{
    // Grid edits are settled before the bar steps, so a refused cell leaves the location where it
    // was; a step that fails changes nothing either.
    if (!settleGridEdits() || !locationBar_->step(forward))
        return;
    takeLocation();
    // The owners of one location are not those of another: none is chosen.
    billing_->showOwners({});
    refreshTab(tabs_->currentIndex());
}

// The location shown becomes the one the tabs act on, and the one handed
// to the windows opened from here.
void IncomeWindow::takeLocation()
{
    // With no location on the bar, locationId_ keeps the id handed over at opening.
    if (!locationBar_->hasLocation())
        return;
    locationId_ = locationBar_->locationId();
    // Written back to the shared state so windows opened from here work on the same location.
    state().CurLocationID = locationId_;
}

// The billing tab keeps the owner chosen when the new list holds it.
void IncomeWindow::refreshTab(int tab)
{
    if (tab == BillingSystemTab) {
        // Read before listOwners replaces the list, so the same owner can be selected again if the
        // new list holds it.
        const QString owner = billing_->selectedOwner();
        listOwners();
        billing_->selectOwner(owner);
        getBill();
    } else if (tab == SummaryTab) {
        getSummary();
    } else if (tab == OtherIncomeTab) {
        otherIncome_->refresh(locationId_);
    }
}
