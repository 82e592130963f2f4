// The "View Report" buttons of the horse report manager: each stages its
// report from the selected lines and opens it, or says why it cannot.
#include "reports/ui/HorseReportsWindow.h"

#include "common/Services.h"
#include "gui/ErrorBoundary.h"
#include "platform/Database.h"
#include "reports/BreedingReports.h"
#include "reports/StableReports.h"
#include "widgets/ReportRunner.h"

#include <QButtonGroup>
#include <QListView>
#include <QRadioButton>
#include <QTabWidget>
#include <optional>

using horsereports::BreedingReport;
using horsereports::FillResult;
using horsereports::ShareLine;

namespace {

// Indices of the six tabs in the order the constructor adds them; the view methods use them to
// return to the tab a report came from.
enum Tab { GeneralTab, ExpenseTab, FeedingTab, StudTab, MareTab, StallTab };

} // namespace

QList<ShareLine> HorseReportsWindow::selectedLines(QListView* list) const
{
    QList<ShareLine> picked;
    const QModelIndex current = list->currentIndex();
    // Nothing is picked unless a list was clicked since the last tab change, resize or reset, and
    // the list's current line exists and shows text.
    if (horseSelected_ && current.isValid() && !current.data().toString().isEmpty()) {
        QModelIndexList rows = list->selectionModel()->selectedIndexes();
        // Selected indexes come back in selection order; sorting by row stages the lines top to
        // bottom. A row with no line in lines_ is skipped.
        std::sort(rows.begin(), rows.end());
        for (const QModelIndex& row : rows)
            if (const ShareLine* line = lines_.at(row.row()))
                picked.append(*line);
    }
    return picked;
}

void HorseReportsWindow::reportFailure(const QString& text, const db::DbError& error)
{
    // A busy or read-only data base is named as such; any other failure by
    // the report's own words, with the statement refused behind them.
    errorboundary::report(services().dialogs, text, error, QStringLiteral("Error"));
}

void HorseReportsWindow::askForAHorse()
{
    services().dialogs.message(QStringLiteral("Select A Horse!"), dialogs::Buttons::Ok, dialogs::Icon::None,
                               QStringLiteral("Which Horse"));
}

QList<ShareLine> HorseReportsWindow::pickedLines(QListView* list)
{
    const QList<ShareLine> picked = selectedLines(list);
    // Callers just return on an empty result, since the user has already been asked for a horse.
    if (picked.isEmpty())
        askForAHorse();
    return picked;
}

void HorseReportsWindow::viewGeneralReport()
{
    const QList<ShareLine> picked = pickedLines(generalList_);
    if (picked.isEmpty())
        return;
    // With nothing checked, as after a reset, the click is ignored.
    QRadioButton* chosen = qobject_cast<QRadioButton*>(options_->checkedButton());
    if (!chosen)
        return;
    // Starts from HorseInfo and takes the report paired with the checked button in reportOptions_.
    horsereports::GeneralReport report = horsereports::GeneralReport::HorseInfo;
    for (const auto& [option, which] : reportOptions_)
        if (option == chosen)
            report = which;
    const std::optional<horsereports::DateRange> range = generalDates_.range();
    if (!range)
        return;
    // result stays empty if the stage never runs; the stage succeeds only on Filled.
    std::optional<FillResult> result;
    const bool made = runReport(horsereports::filesOf(report).templateFile, [&] {
        result = horsereports::fillGeneralReport(report, picked, *range);
        return result == FillResult::Filled;
    });
    if (result == FillResult::NoRows)
        services().dialogs.message(QStringLiteral("No Records"));
    if (!made)
        return;
    // runReport's reset unchecked every option, so the chosen one is checked again and
    // optionChosen is run by hand, since setChecked does not emit the group's buttonClicked. The
    // reset already left the general tab showing.
    chosen->setChecked(true);
    optionChosen(chosen);
}

void HorseReportsWindow::viewExpenseReport()
{
    const QList<ShareLine> picked = pickedLines(expenseList_);
    if (picked.isEmpty())
        return;
    const std::optional<horsereports::DateRange> range = expenseDates_.range();
    if (!range)
        return;
    std::optional<FillResult> result;
    bool made = false;
    try {
        // A db::DbError while staging ends the click with the general failure text instead of a
        // preview.
        made = runReport(horsereports::ExpenseTemplate, [&] {
            result = horsereports::fillExpenseReport(picked, *range);
            return result == FillResult::Filled;
        });
    } catch (const db::DbError& e) {
        reportFailure(QStringLiteral("An error has occured, try again. Contact Brindlewick if it continues"), e);
        return;
    }
    if (result == FillResult::NoRows)
        services().dialogs.message(QStringLiteral("NO RECORD"));
    // The reset moved to the general tab; a made report brings back the expense tab.
    if (made)
        tabs_->setCurrentIndex(ExpenseTab);
}

void HorseReportsWindow::viewFeedingSchedule()
{
    const QList<ShareLine> picked = pickedLines(feedingList_);
    if (picked.isEmpty())
        return;
    std::optional<horsereports::ScheduleResult> result;
    const bool made = runReport(horsereports::FeedingTemplate, [&] {
        // The feeding list allows one line, so only the first picked line is staged.
        result = horsereports::fillFeedingSchedule(picked.first());
        return result == horsereports::ScheduleResult::Filled;
    });
    // Each of the two empty results has its own message.
    if (result == horsereports::ScheduleResult::NoSchedule)
        services().dialogs.message(QStringLiteral("No Record"));
    if (result == horsereports::ScheduleResult::NoLines)
        services().dialogs.message(QStringLiteral("No record"));
    if (made)
        tabs_->setCurrentIndex(FeedingTab);
}

void HorseReportsWindow::viewStallCards()
{
    // The cards of an earlier click go first, also when this one is refused.
    auto result = horsereports::StallResult::Staged;
    // No pick check comes first: the lines are read inside the stage, and fillStallCards itself
    // returns NothingSelected, which then asks for a horse.
    const bool made = runReport(horsereports::StallTemplate, [&] {
        result = horsereports::fillStallCards(selectedLines(stallList_));
        return result == horsereports::StallResult::Staged;
    });
    if (result == horsereports::StallResult::NothingSelected)
        askForAHorse();
    if (result == horsereports::StallResult::NoCard)
        services().dialogs.message(QStringLiteral("A Feeding Schedule must exist for a stall card to be made."));
    if (made)
        tabs_->setCurrentIndex(StallTab);
}

void HorseReportsWindow::viewStudReport()
{
    const QList<ShareLine> picked = pickedLines(studList_);
    if (picked.isEmpty())
        return;
    // Booking is taken when checked; otherwise fertility, and the click ends silently if that is
    // unchecked too.
    QRadioButton* chosen = bookingOption_->isChecked() ? bookingOption_ : fertilityOption_;
    if (!chosen->isChecked())
        return;
    const BreedingReport report = chosen == bookingOption_ ? BreedingReport::Bookings : BreedingReport::Fertility;
    // The manager comes back freshly opened on this tab: no report chosen.
    const std::optional<horsereports::DateRange> range = studDates_.range();
    // A failed date check or a report that was not made leaves the window where it is.
    if (range && viewBreedingReport(report, picked, *range, QStringLiteral("Error Contact Brindlewick")))
        tabs_->setCurrentIndex(StudTab);
}

void HorseReportsWindow::viewMareReport()
{
    const QList<ShareLine> picked = pickedLines(mareList_);
    if (picked.isEmpty())
        return;
    const std::optional<horsereports::DateRange> range = mareDates_.range();
    if (range
        && viewBreedingReport(BreedingReport::Foals, picked, *range, QStringLiteral("Error, Contact Brindlewick")))
        tabs_->setCurrentIndex(MareTab);
}

bool HorseReportsWindow::viewBreedingReport(BreedingReport report, const QList<ShareLine>& picked,
                                            const horsereports::DateRange& range, const QString& failure)
{
    // Returns true only when the report was made; a db::DbError shows the caller's failure text
    // and returns false, and NoRows adds its own message.
    std::optional<FillResult> result;
    bool made = false;
    try {
        made = runReport(horsereports::filesOf(report).templateFile, [&] {
            result = horsereports::fillBreedingReport(report, picked, range);
            return result == FillResult::Filled;
        });
    } catch (const db::DbError& e) {
        reportFailure(failure, e);
        return false;
    }
    if (result == FillResult::NoRows)
        services().dialogs.message(QStringLiteral("NO RECORDS"));
    return made;
}

bool HorseReportsWindow::runReport(const QString& templateFile, const std::function<bool()>& stage)
{
    // A false from RunReport skips the reset, keeping the user's selections for another try.
    if (!reports::RunReport(templateFile, services(), window(), stage))
        return false;
    // The manager comes back as freshly opened, under the report's preview,
    // while the preview builds the report's pages.
    resetToOpening();
    return true;
}
