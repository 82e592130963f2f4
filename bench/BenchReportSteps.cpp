// The steps of the report managers, each timed from its "View Report" to
// the report's first page, and reports of many rows.

#include "BenchRun.h"

#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/Form.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"
#include "reports/BreedingReports.h"
#include "reports/StableReports.h"
#include "widgets/ReportRunner.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

namespace bench {

namespace {

// A report of vaccinations per owner and horse, as long as asked, timed
// from the click that fills its staging table to its first page shown.
const QString BenchReport = QStringLiteral("benchvaccinations.rpt");

// Describes the bench report to the report runner: one staging table, rptHorseExp, with three
// columns, grouped by owner and then by horse, with Cost summed. The catalogue is built afresh by
// each longReport and handed straight to RunReport.
reports::ReportCatalogue benchCatalogue()
{
    using reports::ColumnKind;
    reports::ReportCatalogue catalogue;
    catalogue.add({.file = BenchReport,
                   .title = QStringLiteral("Vaccinations by Owner and Horse"),
                   .tables = {{QStringLiteral("rptHorseExp"),
                               {{QStringLiteral("Activity"), QStringLiteral("Vaccination"), ColumnKind::Text, 3},
                                {QStringLiteral("ExpDate"), QStringLiteral("Date"), ColumnKind::Date, 1},
                                {QStringLiteral("Cost"), QStringLiteral("Cost"), ColumnKind::Money, 1}}}},
                   .groups = {{QStringLiteral("OwnerID"), QStringLiteral("Owner")},
                              {QStringLiteral("HorseName"), QStringLiteral("Horse")}},
                   .sums = {QStringLiteral("Cost")}});
    return catalogue;
}

// Reads the newest `rows` vaccinations, highest VaccinationID first, with each horse's owner and
// name. The one Read is both what fills the staging table in longReport and the query SQLite's
// figure is timed on beside it.
Read vaccinationRows(int rows)
{
    return {QStringLiteral("SELECT v.Vaccination_Type, v.Cost, v.Date_Administered, h.OwnerName, h.HorseName "
                           "FROM tblVaccination v JOIN tblHorseInfo h ON h.HorseID = v.HorseID "
                           "ORDER BY v.VaccinationID DESC LIMIT ?"),
            {rows}};
}

// Chooses the report's option in the manager, then clicks "View Report".
std::function<void(Form*)> viewWith(const QString& option, const QString& viewButton)
{
    // The names are captured by value because the returned function is called later, inside
    // horseReport's measureReport, after viewWith has returned.
    return [option, viewButton](Form* manager) {
        manager->findChild<QRadioButton*>(option)->click();
        clickButton(manager, viewButton);
    };
}

// Turns each query into a Read, in the same order, so SQLite's figure covers every query the
// report runs.
std::vector<Read> readsOf(const QList<reports::ReportQuery>& queries)
{
    std::vector<Read> reads;
    for (const reports::ReportQuery& query : queries)
        reads.push_back(readOf(query));
    return reads;
}

} // namespace

// Lines of the manager's lists, each horse once, the heavy horse left
// out, that the test takes, up to `most`: their positions in the lists
// and their shares.
std::pair<QList<int>, QList<horsereports::ShareLine>>
Run::pickHorses(int most, const std::function<bool(const horsereports::ShareLine&)>& takes) const
{
    QList<int> rows;
    QList<horsereports::ShareLine> lines;
    QSet<int> horses;
    const QList<horsereports::ShareLine> all = horsereports::readShareLines();
    // Walks the share lines in order, so each row kept is the line's position in the manager's
    // list. It stops as soon as `most` rows are taken. Example: with most 2, the heavy horse at
    // row 0 and one horse at rows 1 and 2, it takes rows 1 and 3.
    for (int row = 0; row < all.size() && rows.size() < most; ++row) {
        // The heavy horse is the one with the most vaccinations. It is never taken. A horse that
        // is on several lines is taken only at its first line that `takes` accepts.
        if (all[row].horseId == subjects().heavyHorse.toInt() || horses.contains(all[row].horseId) || !takes(all[row]))
            continue;
        horses.insert(all[row].horseId);
        rows << row;
        lines << all[row];
    }
    return {rows, lines};
}

// Twenty horses vaccinated in the range.
std::pair<QList<int>, QList<horsereports::ShareLine>> Run::twentyHorses(const horsereports::DateRange& range) const
{
    // Queries the database once per candidate line. BETWEEN keeps both ends of the range. The
    // result is an invalid QVariant when the horse has no vaccination in the range.
    return pickHorses(20, [&](const horsereports::ShareLine& line) {
        return firstValue(QStringLiteral("SELECT 1 FROM tblVaccination WHERE HorseID = ? "
                                         "AND Date_Administered BETWEEN ? AND ? LIMIT 1"),
                          {line.horseId, db::toDbDate(range.start), db::toDbDate(range.end)})
            .isValid();
    });
}

// Picks the lines and the last year in the manager's tab, then times
// its "View Report" to the report's first page.
void Run::horseReport(const QString& step, int tab, const QString& list, const QString& allDates, const QString& start,
                      const std::function<void(Form*)>& view, const std::vector<Read>& reads, const QList<int>& rows)
{
    // When pickHorses found nothing, the step is not timed and lacks says why.
    if (lacks(rows.isEmpty(), {step}, QStringLiteral("no horse to report on")))
        return;
    main_.windows().show(WindowKey::HorseReports);
    // The manager is looked up after show. A null result skips the step.
    Form* manager = main_.windows().find(WindowKey::HorseReports);
    if (lacks(!manager, {step}, QStringLiteral("the report manager did not come up")))
        return;
    // The tab is chosen by its index. The callers pass 0 for vaccinations, 1 for expenses, 3 for
    // stud bookings and 5 for stall cards.
    manager->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(tab);
    // An empty check box name, as the stall cards pass, leaves the manager's dates as they are.
    // Otherwise the all-dates box is cleared and the start date is set a year back.
    if (!allDates.isEmpty()) {
        manager->findChild<QCheckBox*>(allDates)->setChecked(false);
        manager->findChild<DateBox*>(start)->setDate(QDate::currentDate().addYears(-1));
    }
    auto* lines = manager->findChild<QListView*>(list);
    // Each row is added to the selection instead of replacing it, so all the picked lines end up
    // selected together.
    for (int row : rows)
        lines->selectionModel()->setCurrentIndex(lines->model()->index(row, 0), QItemSelectionModel::Select);
    // Settling before the timing keeps the selection's own work out of the step.
    settle();
    measureReport(step, [&] { view(manager); }, reads);
    // Unloading here means the next horseReport opens the manager afresh.
    main_.windows().unload(WindowKey::HorseReports);
    settle();
}

void Run::horseReports()
{
    const QDate today = main_.services().clock.today();
    // The year runs back from the program's clock to today. The vaccination and expense reports
    // share the same horses and range.
    const horsereports::DateRange lastYear{false, today.addYears(-1), today};
    const auto [rows, lines] = twentyHorses(lastYear);
    // The query is built from the same lines and range that are selected in the manager. SQLite's
    // figure is timed on that query.
    const reports::ReportQuery vaccinations =
        horsereports::generalQuery(horsereports::GeneralReport::Vaccinations, lines, lastYear);
    horseReport(QStringLiteral("Vaccination report: twenty horses, one year"), 0, QStringLiteral("lstHorse"),
                QStringLiteral("chkAllDates"), QStringLiteral("dateStart"),
                viewWith(QStringLiteral("optVaccin"), QStringLiteral("cmdGenView")),
                {readOf(vaccinations)}, rows);
    // The expense tab has no report option to choose, so its view is just the button click.
    horseReport(QStringLiteral("Horse expense report: twenty horses, one year"), 1, QStringLiteral("lstExp"),
                QStringLiteral("chkExpAllDates"), QStringLiteral("dateExpStart"),
                [](Form* manager) { clickButton(manager, QStringLiteral("cmdExpView")); },
                readsOf(horsereports::expenseQueries(lines, lastYear)), rows);
    stableReports(lastYear);
}

void Run::stableReports(const horsereports::DateRange& lastYear)
{
    // The set of horses with any feeding row, read once. Only these horses are offered to the
    // stall cards.
    const QSet<int> fed = [] {
        QSet<int> horses;
        QSqlQuery rows = db::run(QStringLiteral("SELECT DISTINCT HorseID FROM tblFeedingHorse"));
        while (rows.next())
            horses.insert(rows.value(0).toInt());
        return horses;
    }();
    // Up to twenty fed horses, picked by the same rules as the other reports.
    const auto [cardRows, cardLines] = pickHorses(20, [&](const horsereports::ShareLine& line) { return fed.contains(line.horseId); });
    std::vector<Read> cards;
    for (const horsereports::ShareLine& line : cardLines) {
        // Each card's query depends on the horse's latest start date. That lookup is timed too, so
        // each horse adds two Reads; twenty horses give forty.
        const QVariant start = horsereports::latestStartDate(line.horseId);
        const reports::ReportQuery card = horsereports::stallCardQuery(line, start);
        cards.push_back({horsereports::latestStartDateSql(), {line.horseId}});
        cards.push_back(readOf(card));
    }
    // Stall cards have no dates, so the check box and date box names are empty.
    horseReport(QStringLiteral("Stall cards: twenty horses"), 5, QStringLiteral("lstStall"), {}, {},
                [](Form* manager) { clickButton(manager, QStringLiteral("cmdStallView")); }, cards, cardRows);

    // The booked stallions were found once, when the subjects were first found, for the year up to
    // that day.
    const QSet<int>& booked = subjects().bookedLastYear;
    // `most` is the length of the whole list, so every booked stallion is taken, not twenty. The
    // heavy horse is still left out.
    const auto [studRows, stallions] =
        pickHorses(int(horsereports::readShareLines().size()),
                   [&](const horsereports::ShareLine& line) { return booked.contains(line.horseId); });
    const reports::ReportQuery bookings =
        horsereports::breedingQuery(horsereports::BreedingReport::Bookings, stallions, lastYear);
    horseReport(QStringLiteral("Stud bookings: all stallions, one year"), 3, QStringLiteral("lstStud"),
                QStringLiteral("chkStudAllDates"), QStringLiteral("dateStudStart"),
                viewWith(QStringLiteral("optBooking"), QStringLiteral("cmdStudView")),
                {readOf(bookings)}, studRows);
}

// Chooses the report, the default location and the dates in the facility
// report manager's tab, then times its "View Report" to the first page.
void Run::facilityReport(const QString& step, int tab, const QString& option, facilityreports::Report report,
                         const QDate& start, const QDate& end)
{
    main_.windows().show(WindowKey::FacilityReports);
    Form* manager = main_.windows().find(WindowKey::FacilityReports);
    if (lacks(!manager, {step}, QStringLiteral("the report manager did not come up")))
        return;
    const QVariant location = subjects().defaultLocation;
    // Tab 1 is the expense tab and any other index is the income tab. The prefix builds the widget
    // names; tab 2 gives chkIncAllDates and cmdIncView.
    const QString tabName = tab == 1 ? QStringLiteral("Exp") : QStringLiteral("Inc");
    manager->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->setCurrentIndex(tab);
    manager->findChild<QRadioButton*>(option)->click();
    manager->findChild<QCheckBox*>(QStringLiteral("chk%1AllDates").arg(tabName))->setChecked(false);
    manager->findChild<DateBox*>(tab == 1 ? QStringLiteral("dateExpStart") : QStringLiteral("dateIncStart"))
        ->setDate(start);
    manager->findChild<DateBox*>(tab == 1 ? QStringLiteral("DateExpEnd") : QStringLiteral("dateIncEnd"))
        ->setDate(end);
    // Each tab has its own location list. The expense tab's end date box is spelt with a capital
    // D.
    auto* locations = manager->findChild<QListWidget*>(tab == 1 ? QStringLiteral("lstExp") : QStringLiteral("lstIncome"));
    // Selects the default location by its position in facilityreports::locations(). When no id
    // matches, the list's selection is left as it was.
    const QList<facilityreports::Location> all = facilityreports::locations();
    for (int row = 0; row < all.size(); ++row)
        if (all[row].id == location.toLongLong())
            locations->setCurrentRow(row);
    settle();
    // The timed reads use the one default location and the same start and end dates as the
    // manager.
    measureReport(
        step, [&] { clickButton(manager, QStringLiteral("cmd%1View").arg(tabName)); },
        readsOf(facilityreports::reportQueries(report, {location.toLongLong()}, {false, start, end})));
    main_.windows().unload(WindowKey::FacilityReports);
    settle();
}

void Run::longReport(const QString& step, int rows)
{
    // The step is skipped when the farm has fewer vaccinations than asked for, so every timed
    // report holds exactly `rows` lines.
    if (lacks(subjects().vaccinations < rows, {step},
              QStringLiteral("the farm has %1 vaccinations").arg(subjects().vaccinations)))
        return;
    // Writes the report's template into the program's folder under the bench file name on each
    // call. The template names the staging table and prints its row count.
    QFile view(QDir(main_.services().appFolder).filePath(BenchReport));
    if (view.open(QIODevice::WriteOnly))
        view.write("{{! rptHorseExp }}<p>{{count}} vaccinations</p>");
    view.close();
    const reports::ReportCatalogue catalogue = benchCatalogue();
    const Read read = vaccinationRows(rows);
    measureReport(step,
                  [&] {
                      // RunReport is given the local catalogue and a fill function that loads
                      // rptHorseExp from the same Read. The fill function always returns true.
                      reports::RunReport(BenchReport, main_.services(), &main_, catalogue, [&] {
                          reports::FillReportTable({read.sql, read.values, {}}, QStringLiteral("rptHorseExp"), true);
                          return true;
                      });
                  },
                  {read});
}

} // namespace bench
