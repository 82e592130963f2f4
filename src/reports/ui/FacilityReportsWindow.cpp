/*
 * Builds the facility report manager: three tabs for inventory, expense and income reports, each
 * kept in a ReportTab record. A record holds the tab's option group, the report paired with each
 * option, its location list and, on the two money tabs, its date controls. The constructor builds
 * the tabs through buildTab. load puts the window in its opening state through resetToOpening,
 * which also refills every location list and keeps locationIds_ in the same row order. A View
 * Report click goes to viewReport, which needs a list selection made since the tab was shown,
 * turns the checked option, the selected rows and the dates into a report, and hands its staging
 * to reports::RunReport.
 */
#include "reports/ui/FacilityReportsWindow.h"

#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/ErrorBoundary.h"
#include "gui/NamedWidgets.h"
#include "platform/Database.h"
#include "reports/ui/ManagerSteps.h"
#include "widgets/ReportRunner.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

using facilityreports::Report;
using namespace namedwidgets;

using managersteps::addStep;

FacilityReportsWindow::FacilityReportsWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Facility Reports")), tabs_(named<QTabWidget>(this, QStringLiteral("SSTab2")))
{
    auto* layout = new QVBoxLayout(this);
    managersteps::addHeading(*this, *layout, QStringLiteral("Facility Report Manager"));
    layout->addWidget(tabs_, 1);

    // The tab records are members filled before buildTab runs, because each View Report lambda
    // keeps a reference to its record for the window's life and buildTab sets the record's
    // pointers in place.
    inventory_ = {.index = InventoryTab, .errorText = QStringLiteral("Error Contact Brindlewick")};
    expenses_ = {.index = ExpenseTab, .errorText = QStringLiteral("Error, Contact Brindlewick")};
    income_ = {.index = IncomeTab, .errorText = QStringLiteral("Error, Contact Brindlewick")};
    // The inventory tab passes no date names, so it gets no date step and its allDates stays null;
    // resetToOpening and rangeOf both test that pointer to tell this tab apart.
    tabs_->addTab(buildTab(inventory_,
                           {{"optHay", "Hay Inventory", Report::Hay},
                            {"optGrain", "Grain Inventory", Report::Grain},
                            {"optSupp", "Supplement Inventory", Report::Supplement},
                            {"optEquip", "Equipment Inventory", Report::Equipment}},
                           QStringLiteral("lstInven"), {}, QStringLiteral("cmdInvenView")),
                  QStringLiteral("Inventory Reports"));
    tabs_->addTab(buildTab(expenses_,
                           {{"optMonthly", "Monthly Expenses", Report::MonthlyExpenses},
                            {"optMisc", "Misc Expenses", Report::MiscExpenses},
                            {"optAll", "All Expenses", Report::AllExpenses}},
                           QStringLiteral("lstExp"),
                           {QStringLiteral("chkExpAllDates"), QStringLiteral("dateExpStart"), QStringLiteral("DateExpEnd")},
                           QStringLiteral("cmdExpView")),
                  QStringLiteral("Facility Expenses"));
    tabs_->addTab(buildTab(income_,
                           {{"optBoardInc", "Billing System Payments", Report::BoardingPayments},
                            {"optBreedInc", "Other Income", Report::OtherIncome},
                            {"optRaceInc", "Racing Income", Report::RacingIncome},
                            {"optPerformInc", "Performance Income", Report::PerformanceIncome},
                            {"optOtherInc", "Horse Sales", Report::HorseSales},
                            {"optBreedIncome", "Breeding Income", Report::BreedingIncome}},
                           QStringLiteral("lstIncome"),
                           {QStringLiteral("chkIncAllDates"), QStringLiteral("dateIncStart"), QStringLiteral("dateIncEnd")},
                           QStringLiteral("cmdIncView")),
                  QStringLiteral("Facility Income"));

    managersteps::addFooter(*this, *layout);
    // Any tab change clears the window-wide click flag, so View Report on the newly shown tab does
    // nothing until a list there is clicked.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { listClicked_ = false; });
    resize(560, 620);
}

QWidget* FacilityReportsWindow::buildTab(ReportTab& tab, const QList<ReportOption>& options, const QString& listName,
                                         const QStringList& dateNames, const QString& viewName)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QVBoxLayout* choice = addStep(*layout, QStringLiteral("Step 1: Include in the Report"));
    // A QButtonGroup is exclusive by default, so one report per tab is checked; tab.reports pairs
    // each of its buttons with the report viewReport will run.
    tab.options = new QButtonGroup(page);
    for (const ReportOption& option : options) {
        auto* button = named<QRadioButton>(nullptr, QString::fromLatin1(option.name));
        button->setText(QString::fromLatin1(option.caption));
        tab.options->addButton(button);
        tab.reports.append({button, option.report});
        choice->addWidget(button);
    }
    tab.locations = named<QListWidget>(nullptr, listName);
    // Each click selects or deselects one location.
    tab.locations->setSelectionMode(QAbstractItemView::MultiSelection);
    // The flag is one for the whole window, set by a selection change in any tab's list;
    // fillLocationLists blocks these signals so refilling never sets it.
    connect(tab.locations, &QListWidget::itemSelectionChanged, this, [this] { listClicked_ = true; });
    addStep(*layout, QStringLiteral("Step 2: Select Facility"))->addWidget(tab.locations);
    if (!dateNames.isEmpty())
        addDateStep(tab, *layout, dateNames);
    QPushButton* view = button(nullptr, viewName, QStringLiteral("View Report"));
    layout->addWidget(view, 0, Qt::AlignLeft);
    onClicked(view, [this, &tab] { viewReport(tab); });
    return page;
}

void FacilityReportsWindow::addDateStep(ReportTab& tab, QVBoxLayout& page, const QStringList& names)
{
    // names is read by position as box, start and end, so it must hold three entries; the returned
    // pointers are copied into the tab for rangeOf and resetToOpening.
    const managersteps::DateStep dates = managersteps::addDateStep(
        *this, *addStep(page, QStringLiteral("Step 3: Select Dates")), names.at(0), names.at(1), names.at(2));
    tab.allDates = dates.allDates;
    tab.start = dates.start;
    tab.end = dates.end;
}

void FacilityReportsWindow::load()
{
    resetToOpening();
    centreAcross(0);
}

void FacilityReportsWindow::resetToOpening()
{
    const QDate today = services().clock.today();
    for (ReportTab* tab : {&inventory_, &expenses_, &income_}) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
        // every option is cleared and then restored.
        tab->options->setExclusive(false);
        for (QAbstractButton* option : tab->options->buttons())
            option->setChecked(false);
        tab->options->setExclusive(true);
        if (!tab->allDates)
            continue;
        // Money tabs open on the span from the first day of the current year to today, with All
        // Dates checked and both boxes disabled.
        tab->start->setDate(QDate(today.year(), 1, 1));
        tab->end->setDate(today);
        tab->allDates->setChecked(true);
        tab->start->setEnabled(false);
        tab->end->setEnabled(false);
    }
    // Only the first inventory option is checked again, so that list must not be empty; the money
    // tabs open with no report chosen, and their View Report does nothing until one is picked.
    inventory_.reports.front().first->setChecked(true);
    fillLocationLists();
    tabs_->setCurrentIndex(InventoryTab);
    // currentChanged, which clears the flag, fires only when the index actually changes, so the
    // flag is cleared here too for a window already on the inventory tab.
    listClicked_ = false;
}

void FacilityReportsWindow::fillLocationLists()
{
    locationIds_.clear();
    QStringList names;
    for (const facilityreports::Location& location : facilityreports::locations()) {
        locationIds_ << location.id;
        names << location.name;
    }
    for (ReportTab* tab : {&inventory_, &expenses_, &income_}) {
        // The blocker keeps clear and addItems from firing itemSelectionChanged, which would
        // otherwise mark the list as clicked; ids and names were filled in one pass, so row i of
        // each list is locationIds_[i].
        const QSignalBlocker quiet(tab->locations);
        tab->locations->clear();
        tab->locations->addItems(names);
    }
}

QList<qint64> FacilityReportsWindow::chosenLocations(const ReportTab& tab) const
{
    QList<qint64> chosen;
    // Rows are scanned top to bottom, so ids come back in list order rather than click order.
    for (int row = 0; row < tab.locations->count(); ++row)
        if (tab.locations->item(row)->isSelected())
            chosen << locationIds_.at(row);
    return chosen;
}

std::optional<facilityreports::DateRange> FacilityReportsWindow::rangeOf(const ReportTab& tab) const
{
    // A tab without dates gets a default DateRange rather than nothing, so inventory reports skip
    // the date check.
    if (!tab.allDates)
        return facilityreports::DateRange{};
    if (!managersteps::holdsDates(*tab.allDates, *tab.start, *tab.end))
        return std::nullopt;
    return facilityreports::DateRange{tab.allDates->isChecked(), tab.start->date(), tab.end->date()};
}

void FacilityReportsWindow::viewReport(ReportTab& tab)
{
    // Without a list click since the tab was shown, or without a current item, the click is
    // ignored with no message.
    if (!listClicked_ || !tab.locations->currentItem())
        return;
    QAbstractButton* chosen = tab.options->checkedButton();
    if (!chosen)
        return;
    // Starts from the tab's first report and takes the one paired with the checked button; every
    // button in the group was added to tab.reports alongside it.
    Report report = tab.reports.front().second;
    for (const auto& [option, which] : tab.reports)
        if (option == chosen)
            report = which;
    const QList<qint64> locations = chosenLocations(tab);
    // A list whose last click deselected its location chose none.
    if (locations.isEmpty()) {
        showError(tab);
        return;
    }
    const std::optional<facilityreports::DateRange> range = rangeOf(tab);
    if (!range)
        return;
    // result stays empty unless RunReport calls fill, and fill succeeds only on Filled, so NoRows
    // counts as nothing staged.
    std::optional<facilityreports::FillResult> result;
    const auto fill = [&] {
        result = facilityreports::fillReport(report, locations, *range);
        return result == facilityreports::FillResult::Filled;
    };
    const reports::ReportPreview* preview = nullptr;
    try {
        preview = reports::RunReport(facilityreports::filesOf(report).templateFile, facilityreports::periodText(*range),
                                     services(), window(), fill);
    } catch (const db::DbError& e) {
        // The tab's own words, unless the data base was busy or read-only.
        errorboundary::report(services().dialogs, tab.errorText, e, QStringLiteral("Error"));
        return;
    }
    if (result == facilityreports::FillResult::NoRows)
        services().dialogs.message(QStringLiteral("NO RECORDS"));
    // Without a preview the selections and dates stay as they were, so the user can change them
    // and try again.
    if (!preview)
        return;
    // The manager comes back as freshly opened on the report's tab, under
    // the report's preview, while the preview builds the report's pages.
    resetToOpening();
    // resetToOpening left the window on the inventory tab; this returns to the tab the report came
    // from, whose list again needs a click.
    tabs_->setCurrentIndex(tab.index);
    listClicked_ = false;
}

void FacilityReportsWindow::showError(const ReportTab& tab)
{
    services().dialogs.message(tab.errorText, dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Error"));
}
