#include "billing/ui/ExpensesWindow.h"

#include "billing/FacilityExpenses.h"
#include "billing/ui/ExpenseEntryTab.h"
#include "billing/ui/LocationBar.h"
#include "billing/ui/MonthBar.h"
#include "common/Services.h"
#include "gui/NamedWidgets.h"
#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"
#include "platform/StoredMoneyReading.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namedwidgets::label;

ExpensesWindow::ExpensesWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Facility Expenses")),
      locationBar_(new LocationBar(this)),
      tabs_(new QTabWidget(this)),
      miscellaneous_(new ExpenseEntryTab(*this, ExpenseEntryTab::Miscellaneous, tabs_)),
      monthly_(new ExpenseEntryTab(*this, ExpenseEntryTab::Monthly, tabs_))
{
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(buildSummaryTab(), QStringLiteral("Expense Summary"));
    tabs_->addTab(miscellaneous_, QStringLiteral("Miscellaneous Expenses"));
    tabs_->addTab(monthly_, QStringLiteral("Common Monthly Expenses"));

    auto* page = new QVBoxLayout(this);
    page->addWidget(locationBar_);
    page->addWidget(tabs_, 1);

    onClicked(locationBar_->previousButton(), [this] { moveLocation(false); });
    onClicked(locationBar_->nextButton(), [this] { moveLocation(true); });
    onClicked(locationBar_->closeButton(), [this] { unloadSelf(); });
    for (MonthBar* bar : {summaryBar_, &miscellaneous_->monthBar(), &monthly_->monthBar()}) {
        onClicked(bar->previousButton(), [this] { moveMonth(false); });
        onClicked(bar->nextButton(), [this] { moveMonth(true); });
    }
    connectControls(*miscellaneous_);
    connectControls(*monthly_);
    connect(tabs_, &QTabWidget::currentChanged, this,
            [this](int tab) { guard(tabs_->tabText(tab), [this, tab] { tabChanged(tab); }); });
    resize(760, 600);
}

QWidget* ExpensesWindow::buildSummaryTab()
{
    auto* tab = new QWidget(tabs_);
    summaryBar_ = new MonthBar(0, tab);
    miscTotal_ = label(tab, QStringLiteral("lblMiscExp"), QString());
    monthlyTotal_ = label(tab, QStringLiteral("lblMonthlyExp"), QString());
    grandTotal_ = label(tab, QStringLiteral("lblGrandTotal"), QString());
    // A total may name an expense it cannot read in its place.
    for (QLabel* total : {miscTotal_, monthlyTotal_, grandTotal_})
        total->setWordWrap(true);
    QFont bold = grandTotal_->font();
    bold.setBold(true);
    grandTotal_->setFont(bold);
    auto* totals = new QFormLayout;
    totals->setLabelAlignment(Qt::AlignRight);
    totals->addRow(QStringLiteral("Total Miscellaneous Expenses:"), miscTotal_);
    totals->addRow(QStringLiteral("Total Common Monthly Expenses:"), monthlyTotal_);
    totals->addRow(QStringLiteral("Grand Total:"), grandTotal_);
    auto* hint = new QLabel(QStringLiteral("This is a Total of Facility Related Expenses. "
                                           "Individual Horse Expenses Should Not Be Included."),
                            tab);
    hint->setAlignment(Qt::AlignCenter);

    auto* page = new QVBoxLayout(tab);
    page->addWidget(summaryBar_);
    page->addSpacing(24);
    page->addLayout(totals);
    page->addSpacing(24);
    page->addWidget(hint);
    page->addStretch();
    return tab;
}

void ExpensesWindow::connectControls(ExpenseEntryTab& tab)
{
    onClicked(tab.addButton(), [this, &tab] { addExpense(tab); });
    onClicked(tab.deleteButton(), [this, &tab] { deleteExpense(tab); });
    onClicked(tab.exportButton(), [this, &tab] { openExport(tab); });
    // An amount corrected in the grid changes the month's totals.
    connect(&tab.grid().records(), &QAbstractItemModel::dataChanged, this,
            [this] { guard(windowTitle(), [this] { showTotals(); }); });
}

void ExpensesWindow::load()
{
    centreAcross(0);
    {
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(SummaryTab);
    }
    shownTab_ = SummaryTab;
    const QDate today = services().clock.today();
    miscellaneous_->setDate(today);
    monthly_->setDate(today);
    locationBar_->open();
    locationId_.reset();
    takeLocation();
    month_ = billing::MonthOfYear::of(today);
    refresh();
}

exporting::SourceTexts ExpensesWindow::exportTexts() const
{
    return {locationBar_->locationName(), {}, {}};
}

// Leaving the miscellaneous tab, or the monthly one for the summary, shows
// the month again; other moves keep what is shown.
void ExpensesWindow::tabChanged(int tab)
{
    const int left = shownTab_;
    shownTab_ = tab;
    if ((left == MiscellaneousTab || (left == MonthlyTab && tab == SummaryTab)) && settleGridEdits())
        refresh();
}

// A grid cell whose text was refused keeps the month and location shown
// until the user has corrected it.
void ExpensesWindow::moveMonth(bool forward)
{
    if (!settleGridEdits())
        return;
    month_ = forward ? month_.next() : month_.previous();
    refresh();
}

void ExpensesWindow::moveLocation(bool forward)
{
    if (!settleGridEdits() || !locationBar_->step(forward))
        return;
    takeLocation();
    refresh();
}

// The location shown is the one the lists, totals and new rows belong to,
// and the one handed to the export.
void ExpensesWindow::takeLocation()
{
    if (!locationBar_->hasLocation())
        return;
    locationId_ = locationBar_->locationId();
    state().CurLocationID = *locationId_;
}

void ExpensesWindow::refresh()
{
    summaryBar_->showMonth(month_);
    miscellaneous_->showMonth(locationId_, month_);
    monthly_->showMonth(locationId_, month_);
    showTotals();
}

// A total an expense keeps from being made names it in its place; the
// expense itself is marked in its grid, to be corrected there.
void ExpensesWindow::showTotals()
{
    // No total is left standing that the month's amounts do not make.
    for (QLabel* total : {miscTotal_, monthlyTotal_, grandTotal_})
        total->clear();
    const expenses::MonthTotals totals =
        locationId_ ? expenses::monthTotals(*locationId_, month_) : expenses::MonthTotals{};
    miscTotal_->setText(storedmoney::sumText(totals.miscellaneous));
    monthlyTotal_->setText(storedmoney::sumText(totals.monthly));
    grandTotal_->setText(storedmoney::sumText(totals.grandTotal()));
}

// Without a location there is nowhere to book the expense, and an amount
// that is no money would be lost: nothing is added.
void ExpensesWindow::addExpense(ExpenseEntryTab& tab)
{
    if (!locationId_ || !settleGridEdits())
        return;
    const std::optional<expenses::Entry> entry = tab.acceptedEntry();
    if (!entry)
        return;
    if (tab.kind() == ExpenseEntryTab::Monthly)
        expenses::addMonthly(*locationId_, *entry);
    else
        expenses::addMiscellaneous(*locationId_, *entry);
    tab.clearEntry();
    refresh();
}

void ExpensesWindow::deleteExpense(const ExpenseEntryTab& tab)
{
    if (tab.grid().deleteCurrent(QStringLiteral("Are you sure you wish to delete this record?"),
                                 QStringLiteral("Delete")))
        showTotals();
}

void ExpensesWindow::openExport(const ExpenseEntryTab& tab)
{
    if (locationId_)
        state().CurLocationID = *locationId_;
    state().ModeStr = tab.kind() == ExpenseEntryTab::Monthly ? OpenMode::Expenses : OpenMode::MiscExpenses;
    // The export window disables this one as it loads.
    windows().show(WindowKey::ExportSettings);
}
