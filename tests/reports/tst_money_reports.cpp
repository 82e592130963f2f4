// The money reports printed from their windows: the statement and the
// income breakdown of the income window, and the facility report manager's
// inventories, expenses and income, read back from their PDFs; and how the
// manager chooses locations and dates.
#include "DeskLocale.h"
#include "MoneyFarm.h"
#include "ReportFixtures.h"
#include "StoredZeros.h"
#include "../billing/IncomeFarm.h"

#include "billing/IncomeBreakdown.h"
#include "billing/Statement.h"
#include "facilities/Supplies.h"
#include "gui/DateBox.h"
#include "gui/ErrorBoundary.h"
#include "platform/LocaleFormat.h"
#include "reports/FacilityReportQueries.h"
#include "reports/ReportBuild.h"
#include "reports/ReportShape.h"
#include "widgets/ReportPreview.h"

#include <QCheckBox>
#include <QtTest>

using namespace moneyfarm;
using namespace reporttest;

namespace {

// Runs the query and returns the first column of every row as text, in the order the query yields
// them. A query with no rows gives an empty list, which several tests use to check that a staging
// table was emptied.
QStringList column(const QString& sql)
{
    QStringList values;
    QSqlQuery rows = db::run(sql);
    while (rows.next())
        values << rows.value(0).toString();
    return values;
}

// A report counts as shown when the top-level window holding the form has a child named
// "reportPreview". Only the name is looked up, not whether a report has been built inside it.
bool previewShown(const Form* window)
{
    return window->window()->findChild<QWidget*>(QStringLiteral("reportPreview")) != nullptr;
}

// The period the preview prints under the report's title, once it is built.
QString previewPeriod(const Form* window)
{
    // Waits, up to QTest::qWaitFor's default timeout, for the preview to hold a report, because
    // the period is known only once the report is built. With no preview, or no report in time, it
    // returns "no report", which no expected period equals.
    auto* preview = window->window()->findChild<reports::ReportPreview*>(QStringLiteral("reportPreview"));
    if (!preview || !QTest::qWaitFor([preview] { return preview->report() != nullptr; }))
        return QStringLiteral("no report");
    return preview->report()->pageSetup().period();
}

// The all-dates box is clicked rather than set, so this toggles it. Callers use it once, on a
// manager that is still in its opening state; a second call would switch the box back. The end
// picker's object name is "DateExpEnd", as the window spells it.
void setRange(const Manager& manager, const QDate& start, const QDate& end)
{
    control<QCheckBox>(manager.window, QStringLiteral("chkExpAllDates"))->click();
    control<DateBox>(manager.window, QStringLiteral("dateExpStart"))->setDate(start);
    control<DateBox>(manager.window, QStringLiteral("DateExpEnd"))->setDate(end);
}

// The text expected when a date range finds no expense rows, as in the monthly row of
// aStartAfterTheEnd.
const QString NoRecords = QStringLiteral("NO RECORDS");

// The manager on the monthly expenses of the farm's two locations.
Manager onMonthlyExpenses(FarmFixture& farm)
{
    // Selects both rows of the expense tab's location list after choosing the monthly option.
    // Callers then set a range or type dates and press the view button themselves.
    buildFarm(farm);
    const Manager manager = Manager::open(farm);
    // Tab 1 of the manager is the expenses tab, as every expense test in this class uses it.
    manager.showTab(1);
    manager.choose(QStringLiteral("optMonthly"));
    manager.clickLocation(QStringLiteral("lstExp"), 0);
    manager.clickLocation(QStringLiteral("lstExp"), 1);
    return manager;
}

} // namespace

// Registers the line type with Qt's meta-type system. QTest::addColumn needs this for the
// QList<supplies::TypedLine> column of the equipment totals test.
Q_DECLARE_METATYPE(supplies::TypedLine)

class MoneyReportsTest : public QObject {
    Q_OBJECT

private slots:
    // tab -1 is the income window's billing tab, with Ann O'Hara chosen.
    void everyReportPrintsFromItsWindow_data()
    {
        // Each row gives the tab, the radio option, the button that views the report, the template
        // whose PDF is read back, the strings that must and must not appear, and the period the
        // preview prints. Braced entries such as "{money 19.99}" pass through asPrinted before the
        // search.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QString>("period");
        // The statement row has no option and an empty period. Its figures hang together: the
        // 469.99 grand total less the 350 payment is the 119.99 that is printed with a minus sign.
        QTest::newRow("statement") << -1 << "" << "cmdCreateBill(2)" << "statement.rpt"
                                   << QStringList{"Willow Creek Farm", "12 Mill Road", "Lexington, KY 40511",
                                                  "Ann O'Hara", "Horse Boarding: Star 100%", "{money 19.99}",
                                                  "Grand Total", "{money 469.99}", "{date 2026-12-02}",
                                                  "{money 350}", "{money -119.99}", "{date 2026-12-31}"}
                                   << QStringList{} << "";
        // The breakdown must not print "Pro Rated", and its preview prints the month and year. Its
        // 469.99 is the same grand total the statement prints.
        QTest::newRow("breakdown") << -1 << "" << "cmdPrint" << "Incomebreakdown.rpt"
                                   << QStringList{"Willow Creek Farm", "Service: Horse Boarding", "{money 450}",
                                                  "Service: Vaccination", "{money 469.99}"}
                                   << QStringList{"Pro Rated"} << "December 2026";
        // Tab 0 rows are the inventory reports. The hay row also expects the facility heading, a
        // quantity of 12.5 and a December date.
        QTest::newRow("hay") << 0 << "optHay" << "cmdInvenView" << "inventory.rpt"
                             << QStringList{"Facility: Willow Creek Farm", "Timothy", "{number 12.5}",
                                            "{date 2026-12-01}"}
                             << QStringList{} << "All Dates";
        QTest::newRow("equipment") << 0 << "optEquip" << "cmdInvenView" << "tackinventory.rpt"
                                   << QStringList{"Western saddle", "{money 1200}"} << QStringList{} << "All Dates";
        // Only the first location is clicked, so its two expenses give the location total 210.5 +
        // 19.99 = 230.49. The mortgage belongs to the second location and must be absent.
        QTest::newRow("all expenses") << 1 << "optAll" << "cmdExpView" << "expense.rpt"
                                      << QStringList{"Kentucky Power", "{money 210.5}", "Fence boards", "Lumber Yard",
                                                     "Total for Willow Creek Farm", "{money 230.49}"}
                                      << QStringList{"Farm Mortgage"} << "All Dates";
        // The payments report lists the 350 and -119.99 lines dated 2 December, but no line dated
        // 1 December. thePaymentsReportPrintsOnlyPayments shows that 1 December row is the invoice
        // row that paid nothing.
        QTest::newRow("payments") << 2 << "optBoardInc" << "cmdIncView" << "BoardingIncome.rpt"
                                  << QStringList{"Ann O'Hara", "{date 2026-12-02}", "{money 350}",
                                                 "{money -119.99}"}
                                  << QStringList{"{date 2026-12-01}"} << "All Dates";
        // The other income, racing and shows options share the Income.rpt template; the rows
        // differ only in option and expected text.
        QTest::newRow("other income") << 2 << "optBreedInc" << "cmdIncView" << "Income.rpt"
                                      << QStringList{"{date 2026-06-01}", "Riding lesson", "{money 45}"} << QStringList{}
                                      << "All Dates";
        // The racing row expects both race amounts and their sum: 750 + 100 = 850.
        QTest::newRow("racing") << 2 << "optRaceInc" << "cmdIncView" << "Income.rpt"
                                << QStringList{"{date 2026-07-04}", "Keeneland", "{money 750}", "Star",
                                               "Churchill Downs", "{money 100}", "{money 850}"}
                                << QStringList{} << "All Dates";
        QTest::newRow("shows") << 2 << "optPerformInc" << "cmdIncView" << "Income.rpt"
                               << QStringList{"Spring Classic", "{money 455}"} << QStringList{} << "All Dates";
        QTest::newRow("horse sales") << 2 << "optOtherInc" << "cmdIncView" << "horsesales.rpt"
                                     << QStringList{"{date 2026-05-15}", "Moonlight", "Carl Hay", "{money 3500}"}
                                     << QStringList{} << "All Dates";
        QTest::newRow("breeding income") << 2 << "optBreedIncome" << "cmdIncView" << "breedincome.rpt"
                                         << QStringList{"Thunder", "Eve Park", "{date 2026-02-01}", "{money 500}",
                                                        "{money 1500}"}
                                         << QStringList{} << "All Dates";
    }
    void everyReportPrintsFromItsWindow()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QString, view);
        QFETCH(QString, file);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, absent);
        QFETCH(QString, period);
        FarmFixture farm;
        buildFarm(farm);
        addAnnsInvoice();
        Form* window = nullptr;
        // A negative tab selects the income window path; any other value is a tab index of the
        // facility report manager.
        if (tab < 0) {
            const incomefarm::IncomeView income = incomefarm::IncomeView::open(farm);
            income.showTab(IncomeWindow::BillingSystemTab);
            income.chooseOwner(QStringLiteral("Ann O'Hara"));
            income.click(view);
            window = income.window;
            // After the button, the owner list must still show the chosen owner and the tab widget
            // must still be on index 1, so printing does not move the income window.
            QCOMPARE(income.current(QStringLiteral("dblistOwners")), QStringLiteral("Ann O'Hara"));
            QCOMPARE(control<QTabWidget>(window, QStringLiteral("SSTab1"))->currentIndex(), 1);
        } else {
            const Manager manager = Manager::open(farm);
            manager.showTab(tab);
            manager.choose(option);
            // The location list is taken as the first QListWidget on the current tab's page. This
            // lets one line serve the inventory, expense and income tabs. Only its first row is
            // clicked.
            manager.clickLocation(manager.tabs()->currentWidget()->findChild<QListWidget*>()->objectName(), 0);
            manager.view(view);
            window = manager.window;
            // Back as freshly opened, on the tab of the report.
            QCOMPARE(manager.tabs()->currentIndex(), tab);
            // Every manager row expects optHay checked afterwards, even rows that chose another
            // option, so the manager's choice is reset after a successful report.
            QVERIFY(control<QRadioButton>(window, QStringLiteral("optHay"))->isChecked());
        }
        // Any dialog fails the row, and the dialog texts are joined as the failure message.
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        QVERIFY(previewShown(window));
        QCOMPARE(previewPeriod(window), period);
        // printedText reads the template's PDF back as text. Each expected string must be a
        // substring of it, and each absent string must not be.
        const QString text = printedText(farm, file);
        for (const QString& expected : asPrinted(printed))
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from\n") + text));
        for (const QString& unexpected : asPrinted(absent))
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" printed in\n") + text));
    }

    // The statement and the breakdown stage their lines in one table: a
    // breakdown of December after a statement or a breakdown of Bob's
    // November invoice prints Ann's December lines alone.
    void aBreakdownPrintsNoneOfAnEarlierReportsLines_data()
    {
        // afterStatement picks which earlier report stages the November invoice's line before the
        // December breakdown runs.
        QTest::addColumn<bool>("afterStatement");
        QTest::newRow("after a statement") << true;
        QTest::newRow("after a breakdown") << false;
    }
    void aBreakdownPrintsNoneOfAnEarlierReportsLines()
    {
        QFETCH(bool, afterStatement);
        FarmFixture farm;
        addLocations();
        addAnnsInvoice();
        // sql::insert returns the new row's id. That id becomes the fee's FeeID, so the fee
        // belongs to the November invoice.
        const qint64 bobs = sql::insert(QStringLiteral("ZZZ"), {{"1", "November/2026"}, {"2", "Bob Lane"}, {"3", "1"},
                                                               {"4", "$25.00"}, {"6", "2026-11-01"}});
        add(QStringLiteral("tblIncomeFee"), {{"FeeID", QString::number(bobs)}, {"LocationID", WillowId},
                                             {"PaymentID", 1}, {"FeeDesc", "Stall cleaning"}, {"FeeAmount", 25},
                                             {"OwnerID", "Bob Lane"}});
        // Either branch leaves the second owner's November line staged in the table the breakdown
        // also uses.
        if (afterStatement)
            statement::fill({QStringLiteral("Bob Lane"), bobs, WillowId, Currency()});
        else
            QCOMPARE(breakdown::fill({WillowId, Willow, QStringLiteral("November"), QStringLiteral("2026"), true}), 1);
        // December stages the fixture invoice's 3 lines. The count query at the end confirms the
        // table then holds only those 3 rows, not 4.
        QCOMPARE(breakdown::fill({WillowId, Willow, QStringLiteral("December"), QStringLiteral("2026"), true}), 3);
        const QString text = printedText(farm, breakdown::Template);
        for (const char* earlier : {"Bob Lane", "Stall cleaning", "November/2026"})
            QVERIFY2(!text.contains(QLatin1String(earlier)), qPrintable(text));
        // Matches "Grand Total" followed by one or more spaces and the printed 469.99. The amount
        // is escaped so its separators and currency sign match literally. A total that also summed
        // November's 25.00 would not match.
        const QRegularExpression annsTotal(QStringLiteral("Grand Total +")
                                           + QRegularExpression::escape(asPrinted({"{money 469.99}"}).first()));
        QVERIFY2(text.contains(annsTotal), qPrintable(text));
        QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM rptBilldetails")), QStringList{"3"});
    }

    // A view button does nothing until a location has been clicked in that button's own tab.
    // Neither the inventory view before any click, nor the expense view after a click only in the
    // inventory list, stages rows, shows a preview or raises a dialog.
    void viewReportWaitsForAClickInItsTab()
    {
        FarmFixture farm;
        buildFarm(farm);
        const Manager manager = Manager::open(farm);
        QCOMPARE(control<QRadioButton>(manager.window, QStringLiteral("optHay"))->isChecked(), true);
        manager.view(QStringLiteral("cmdInvenView"));
        // This click goes to the inventory list, not to the expense list that the later view
        // reads.
        manager.clickLocation(QStringLiteral("lstInven"), 0);
        manager.showTab(1);
        manager.choose(QStringLiteral("optMonthly"));
        manager.view(QStringLiteral("cmdExpView"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QVERIFY(column(QStringLiteral("SELECT * FROM rptExpenses")).isEmpty());
        QVERIFY(!previewShown(manager.window));
    }

    void aListWhoseLastClickDeselectedIsAnError()
    {
        FarmFixture farm;
        addLocations();
        // A row staged beforehand shows that the failed view leaves rptInven untouched.
        db::run(QStringLiteral("INSERT INTO rptInven (ItemType) VALUES ('Old')"));
        const Manager manager = Manager::open(farm);
        // Clicking the same row twice deselects it, so the list ends with nothing selected even
        // though it was clicked.
        manager.clickLocation(QStringLiteral("lstInven"), 0);
        manager.clickLocation(QStringLiteral("lstInven"), 0);
        manager.view(QStringLiteral("cmdInvenView"));
        const auto* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        QCOMPARE(shown->text, QStringLiteral("Error Contact Brindlewick"));
        QCOMPARE(shown->title, QStringLiteral("Error"));
        // The deselected list gives a critical dialog with a fixed generic text rather than a
        // report message.
        QCOMPARE(shown->icon, dialogs::Icon::Critical);
        QCOMPARE(column(QStringLiteral("SELECT ItemType FROM rptInven")), QStringList{"Old"});
    }

    void twoLocationsComeInTheirOrderThenByDate()
    {
        FarmFixture farm;
        buildFarm(farm);
        const Manager manager = Manager::open(farm);
        manager.showTab(1);
        manager.choose(QStringLiteral("optAll"));
        // The rows are clicked in reverse order, yet the staged rows do not follow the click
        // order. The first location's January expense comes first, then the second location's
        // mortgage, then the misc row.
        manager.clickLocation(QStringLiteral("lstExp"), 1);
        manager.clickLocation(QStringLiteral("lstExp"), 0);
        manager.view(QStringLiteral("cmdExpView"));
        // The monthly rows by location and date, then the misc ones.
        QCOMPARE(column(QStringLiteral("SELECT LocationName || ' ' || ExpenseFor FROM rptExpenses")),
                 (QStringList{"Willow Creek Farm Kentucky Power", "Hilltop Stables Farm Mortgage",
                              "Willow Creek Farm Fence boards"}));
        // 210.5 and 19.99 belong to the first location, and 1999.99 is the second location's
        // mortgage. inDesksForms gives the numbers in this desk's form.
        QCOMPARE(column(QStringLiteral("SELECT Amount FROM rptExpenses")),
                 inDesksForms({"{number 210.5}", "{number 1999.99}", "{number 19.99}"}));
    }

    // Both days of the range count; a year's bounds take the first and the last day.
    void datesIncludeBothDays_data()
    {
        // start and end go to setRange, and paid lists the monthly expenses expected in
        // rptExpenses, in order.
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("paid");
        // The whole year keeps both expenses. Starting on 2 January loses the January expense, and
        // ending on 30 December loses the mortgage. So the two fall on the year's first and last
        // days, and each bound must be inclusive.
        QTest::newRow("whole year") << QDate(2026, 1, 1) << QDate(2026, 12, 31)
                                    << QStringList{"Kentucky Power", "Farm Mortgage"};
        QTest::newRow("from 2 January") << QDate(2026, 1, 2) << QDate(2026, 12, 31) << QStringList{"Farm Mortgage"};
        QTest::newRow("to 30 December") << QDate(2026, 1, 1) << QDate(2026, 12, 30) << QStringList{"Kentucky Power"};
    }
    void datesIncludeBothDays()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QStringList, paid);
        FarmFixture farm;
        // The helper has already chosen the monthly option and selected both locations.
        const Manager manager = onMonthlyExpenses(farm);
        setRange(manager, start, end);
        manager.view(QStringLiteral("cmdExpView"));
        QCOMPARE(column(QStringLiteral("SELECT ExpenseFor FROM rptExpenses")), paid);
        // The preview prints the range as "From start to end", each date in this locale's short
        // date form.
        QCOMPARE(previewPeriod(manager.window),
                 QStringLiteral("From %1 to %2").arg(localeformat::shortDate(start), localeformat::shortDate(end)));
        // The window comes back with all dates, its pickers greyed.
        QVERIFY(control<QCheckBox>(manager.window, QStringLiteral("chkExpAllDates"))->isChecked());
        QVERIFY(!control<DateBox>(manager.window, QStringLiteral("dateExpStart"))->isEnabled());
    }

    // The range is the dates the boxes show, a two-digit year the one near
    // today; an emptied box runs no report and names itself.
    void theRangeIsTheDatesShown_data()
    {
        // Dates are written month first, as a US desk types them; the typed lambda below rewrites
        // them for other desks.
        QTest::addColumn<QString>("start");   // as a US desk types it
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("paid");
        // "1/2/26" to "12/31/26" reads as 2 January 2026 to 31 December 2026. Only the mortgage,
        // on the last day, falls in that range.
        QTest::newRow("two-digit years") << "1/2/26" << "12/31/26" << QStringList{} << QStringList{"Farm Mortgage"};
        // An emptied box raises one message naming that box, stages nothing and shows no preview.
        QTest::newRow("start emptied") << "" << "12/31/2026"
                                       << QStringList{"The Report Start Date must be a date, for example 3/9/2004."}
                                       << QStringList{};
        QTest::newRow("end emptied") << "1/1/2026" << ""
                                     << QStringList{"The Report End Date must be a date, for example 3/9/2004."}
                                     << QStringList{};
    }
    void theRangeIsTheDatesShown()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, paid);
        FarmFixture farm;
        const Manager manager = onMonthlyExpenses(farm);
        // Toggles the all-dates box, as setRange does, before text is typed into the date boxes.
        control<QCheckBox>(manager.window, QStringLiteral("chkExpAllDates"))->click();
        // Typed as this desk writes the day and month, with the year as given.
        const auto typed = [](const QString& usDay) {
            const QStringList parts = usDay.split(QLatin1Char('/'));
            return parts.size() != 3 || desk::isUs() ? usDay
                                                     : QStringLiteral("%1.%2.%3").arg(parts[1], parts[0], parts[2]);
        };
        control<DateBox>(manager.window, QStringLiteral("dateExpStart"))->setText(typed(start));
        control<DateBox>(manager.window, QStringLiteral("DateExpEnd"))->setText(typed(end));
        manager.view(QStringLiteral("cmdExpView"));
        // The dialog texts must match the expected messages exactly; the two-digit row expects
        // none.
        QCOMPARE(farm.dialogs.messageTexts(), desk::shown(messages));
        QCOMPARE(column(QStringLiteral("SELECT ExpenseFor FROM rptExpenses")), paid);
        // A preview appears only when rows were staged.
        QCOMPARE(previewShown(manager.window), !paid.isEmpty());
    }

    // A start after the end finds nothing: "NO RECORDS", except that "All
    // Expenses" prints its empty report.
    void aStartAfterTheEnd_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("preview");
        // With the start after the end, the monthly option shows only the no-records message and
        // no preview, while all expenses shows a preview of an empty report.
        QTest::newRow("monthly") << "optMonthly" << QStringList{NoRecords} << false;
        QTest::newRow("all expenses") << "optAll" << QStringList{} << true;
    }
    void aStartAfterTheEnd()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, messages);
        QFETCH(bool, preview);
        FarmFixture farm;
        buildFarm(farm);
        // A row staged beforehand must be gone in both rows, so the staging table is cleared even
        // when the range finds nothing.
        db::run(QStringLiteral("INSERT INTO rptExpenses (ExpenseFor) VALUES ('Old')"));
        const Manager manager = Manager::open(farm);
        manager.showTab(1);
        manager.choose(option);
        manager.clickLocation(QStringLiteral("lstExp"), 0);
        // The start is 31 December and the end 1 January of the same year.
        setRange(manager, QDate(2026, 12, 31), QDate(2026, 1, 1));
        manager.view(QStringLiteral("cmdExpView"));
        QCOMPARE(farm.dialogs.messageTexts(), messages);
        QCOMPARE(previewShown(manager.window), preview);
        QVERIFY(column(QStringLiteral("SELECT * FROM rptExpenses")).isEmpty());
        // The empty all-expenses report still prints its title.
        if (preview)
            QVERIFY(printedText(farm, QStringLiteral("expense.rpt")).contains(QStringLiteral("Facility Expenses")));
    }

    // A row refused half-way is the copy's own "Error, Try again.", also
    // when an earlier query of the report had staged its rows; a data base
    // that can only be read is named as such, under the same title.
    void aFailedCopyLeavesTheTableAsItWas_data()
    {
        // fault is an SQL statement run after the choices are made and before the view; message is
        // the one dialog text expected.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // The trigger aborts only the insert of the mortgage row. The second location's monthly
        // expense fails while the first location's row has already been copied.
        QTest::newRow("a row refused half-way")
            << "optMonthly"
            << "CREATE TRIGGER full BEFORE INSERT ON rptExpenses WHEN NEW.ExpenseFor = 'Farm Mortgage' "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END"
            << facilityreports::CopyErrorText;
        // With all expenses, the monthly rows are staged first. The trigger aborts at the misc
        // fence boards row, after those monthly rows are in the table.
        QTest::newRow("the misc expenses refused after the monthly ones were staged")
            << "optAll"
            << "CREATE TRIGGER full BEFORE INSERT ON rptExpenses WHEN NEW.ExpenseFor = 'Fence boards' "
               "BEGIN SELECT RAISE(ABORT, 'disk full'); END"
            << facilityreports::CopyErrorText;
        QTest::newRow("a data base that can only be read")
            << "optMonthly" << "PRAGMA query_only = ON" << reports::ReadOnlyFarmText;
    }
    void aFailedCopyLeavesTheTableAsItWas()
    {
        QFETCH(QString, option);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        FarmFixture farm;
        buildFarm(farm);
        // This row must be the only one left after each fault. So the removal of old rows and any
        // rows copied before the failure are undone together.
        db::run(QStringLiteral("INSERT INTO rptExpenses (ExpenseFor) VALUES ('Old')"));
        const Manager manager = Manager::open(farm);
        manager.showTab(1);
        manager.choose(option);
        manager.clickLocation(QStringLiteral("lstExp"), 0);
        manager.clickLocation(QStringLiteral("lstExp"), 1);
        // The fault is applied only after the manager has opened and the locations are chosen, so
        // it touches nothing but the report's copy.
        db::run(fault);
        manager.view(QStringLiteral("cmdExpView"));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        // All three faults show their message under the title "Error".
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        QCOMPARE(column(QStringLiteral("SELECT ExpenseFor FROM rptExpenses")), QStringList{"Old"});
        QVERIFY(!previewShown(manager.window));
        // The window keeps the user's choice to try again.
        QCOMPARE(manager.tabs()->currentIndex(), 1);
        QVERIFY(control<QRadioButton>(manager.window, option)->isChecked());
    }

    // The statement's letter head leaves out what the location does not
    // have: no lone comma, no empty line.
    void theLetterHeadLeavesOutWhatTheLocationHasNot_data()
    {
        // The four address fields are bound, in this order, to the header insert below.
        QTest::addColumn<QStringList>("address");   // address line, city, state, zip
        QTest::addColumn<QStringList>("printed");   // the lines under the name
        QTest::newRow("whole") << QStringList{"12 Mill Road", "Lexington", "KY", "40511"}
                               << QStringList{"12 Mill Road", "Lexington, KY 40511"};
        QTest::newRow("no city or state") << QStringList{"12 Mill Road", "", "", ""} << QStringList{"12 Mill Road"};
        QTest::newRow("no city") << QStringList{"12 Mill Road", "", "KY", "40511"}
                                 << QStringList{"12 Mill Road", "KY 40511"};
        // A state of a single space counts as missing, so it drops out together with its comma.
        QTest::newRow("no state") << QStringList{"12 Mill Road", "Lexington", " ", "40511"}
                                  << QStringList{"12 Mill Road", "Lexington 40511"};
        QTest::newRow("no address line") << QStringList{"", "Lexington", "KY", ""} << QStringList{"Lexington, KY"};
        // With only a name, nothing is printed between the name and "Statement for".
        QTest::newRow("a name only") << QStringList{"", "", "", ""} << QStringList{};
    }
    void theLetterHeadLeavesOutWhatTheLocationHasNot()
    {
        QFETCH(QStringList, address);
        QFETCH(QStringList, printed);
        FarmFixture farm;
        // The header and one detail line are inserted straight into the staging tables that
        // statement.rpt prints, without running the statement fill.
        db::run(QStringLiteral("INSERT INTO rptBillHeader (LocationName, LocationAddress1, LocationCity, "
                               "LocationState, LocationZip, PrevInvoiceNum) VALUES ('Willow Creek Farm', ?, ?, ?, ?, "
                               "'1004')"),
                {address[0], address[1], address[2], address[3]});
        db::run(QStringLiteral("INSERT INTO rptBilldetails (InvoiceNum, FeeDesc, FeeAmount, OwnerID) "
                               "VALUES (1005, 'Horse Boarding', 350, 'Ann')"));
        // The left column of the head: from the name to "Statement for".
        QStringList lines;
        bool inHead = false;
        // Walks the printed lines, keeping the left 60 characters of each, trimmed, as the head's
        // left column. It collects non-empty lines after the location name and stops at "Statement
        // for".
        for (const QString& line : printedText(farm, QStringLiteral("statement.rpt")).split(QLatin1Char('\n'))) {
            const QString left = line.left(60).trimmed();
            if (left.startsWith(QLatin1String("Statement for")))
                break;
            if (inHead && !left.isEmpty())
                lines << left;
            // inHead is updated after the check, so the name line itself is never collected.
            inHead = inHead || left == QLatin1String("Willow Creek Farm");
        }
        QCOMPARE(lines, printed);
    }

    // The ledger's invoice row paid nothing, in whatever form its 0 is
    // stored: the payments report stages Ann's one payment.
    void thePaymentsReportPrintsOnlyPayments_data()
    {
        // addStoredZeroRows adds one data row for each stored form of zero, in the column
        // invoiceRowPaid.
        addStoredZeroRows("invoiceRowPaid");
    }
    void thePaymentsReportPrintsOnlyPayments()
    {
        QFETCH(QVariant, invoiceRowPaid);
        FarmFixture farm;
        buildFarm(farm);
        addAnnsInvoice();
        // The zero form is written into the row paid on 1 December, the invoice row. Whatever that
        // form is, only the 350 payment may be staged.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountPaid = ? WHERE DatePaid = '2026-12-01'"),
                {invoiceRowPaid});
        // fillReport is called directly, for the first location with a default DateRange, without
        // going through the window.
        QCOMPARE(facilityreports::fillReport(facilityreports::Report::BoardingPayments, {WillowId},
                                             facilityreports::DateRange{}),
                 facilityreports::FillResult::Filled);
        QCOMPARE(column(QStringLiteral("SELECT AmountPaid FROM rptBoardInc")), QStringList{"350"});
    }

    // The printed equipment totals as the Inventory tab does: each line its
    // quantity times its unit value, to the cent, and the totals their sum,
    // never the sum of the unit values. The lines are stored as the tab
    // stores them.
    void theEquipmentReportTotalsAsTheInventoryTab_data()
    {
        // total is in units, 10,000 to the currency unit. For example, 100 × 19.99 = 1999.00 is
        // 19,990,000.
        QTest::addColumn<QList<supplies::TypedLine>>("lines");
        QTest::addColumn<qint64>("total");   // in units

        // Builds a line with an empty item, the quantity text, and the value in this locale's
        // currency text. The value is parsed first by Currency::fromDecimalText, whose result is
        // dereferenced and so must parse.
        const auto line = [](const char* quantity, const char* value) {
            return supplies::TypedLine{{}, QString::fromLatin1(quantity),
                                       localeformat::currencyText(*Currency::fromDecimalText(QString::fromLatin1(value)))};
        };
        QTest::newRow("100 times 19.99") << QList{line("100", "19.99")} << qint64(19'990'000);
        // 3 × 19.99 = 59.97, plus 0.01, gives 59.98, which is 599,800 units. Summing the unit
        // values instead would give 20.00.
        QTest::newRow("3 times 19.99 and a cent") << QList{line("3", "19.99"), line("1", "0.01")} << qint64(599'800);
        // 1.5 × 0.03 = 0.045 rounds to 0.04, and 2.5 × 0.01 = 0.025 rounds to 0.02, the even cent
        // each time: 400 + 200 units.
        QTest::newRow("a half cent goes to the even cent")
            << QList{line("1.5", "0.03"), line("2.5", "0.01")} << qint64(400 + 200);
        // A zero value and an empty value add nothing, so only 2 × 1200 = 2400 counts, which is
        // 24,000,000 units.
        QTest::newRow("a line without a value adds nothing")
            << QList{line("6", "0"), supplies::TypedLine{{}, QStringLiteral("6"), QString()}, line("2", "1200")}
            << qint64(24'000'000);
    }
    void theEquipmentReportTotalsAsTheInventoryTab()
    {
        QFETCH(QList<supplies::TypedLine>, lines);
        QFETCH(qint64, total);
        FarmFixture farm;
        addLocations();
        supplies::SupplyList tab;
        tab.open(WillowId);
        // typed is a copy, so naming it and localising its quantity leaves the data row unchanged.
        for (supplies::TypedLine typed : lines) {
            // Named in the order of both the tab's list and the report's rows.
            typed.item = QStringLiteral("Line %1").arg(tab.lines().size() + 1);
            // The tab reads quantities as this desk types them.
            typed.quantity.replace(QLatin1Char('.'), localeformat::locale().decimalPoint());
            // Each line must pass the tab's check before it is read and added.
            QCOMPARE(supplies::check(typed), supplies::Refusal::None);
            tab.add(supplies::read(typed));
        }
        // grandTotal returns an optional, which must hold exactly the expected units.
        QCOMPARE(tab.grandTotal(), std::optional(Currency::fromUnits(total)));

        QCOMPARE(facilityreports::fillReport(facilityreports::Report::Equipment, {WillowId},
                                             facilityreports::DateRange{}),
                 facilityreports::FillResult::Filled);
        // The template is read with the farm's folder and the fixture's date. Its first table is
        // then shaped with the columns, groups and sums its entry declares.
        const reports::ReportParameters parameters{farm.folder(), FarmFixture::today()};
        reports::ReportSource source = reports::readReport(QStringLiteral("tackinventory.rpt"), parameters);
        const reports::ReportEntry& entry = source.entry;
        const reports::ShapedTable printed =
            reports::shapeTable(std::move(source.tables.front()), entry.tables.front().columns, entry.groups, entry.sums);
        // LineTotal is the only summed column, and its overall total must equal the tab's grand
        // total.
        QCOMPARE(printed.sums, QStringList{QStringLiteral("LineTotal")});
        QCOMPARE(printed.all.totals.at(0), Currency::fromUnits(total));
        const QList<supplies::SupplyLine>& listed = tab.lines();
        const int lineTotal = printed.fieldIndex(QStringLiteral("LineTotal"));
        // Rows are matched by position with the tab's lines. Each printed line total must equal
        // the tab's line total in currency text, or be empty when the line has no unit value.
        for (int row = 0; row < printed.rowCount(); ++row) {
            const supplies::SupplyLine& shown = listed.at(row);
            QCOMPARE(printed.text(row, lineTotal),
                     shown.unitValue ? localeformat::currencyText(shown.total().value()) : QString());
        }
    }

    // A report that cannot be made, for an amount it totals that is no
    // amount, names the record as the windows name it and says that nothing
    // was changed: its staging table is as it was, and the manager keeps
    // the user's choice of report, location and tab.
    void anAmountThatIsNoAmountStopsTheReport_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("staging");
        // spoil is an UPDATE whose single parameter is the stored text, bound once for the fault
        // and again for the mend.
        QTest::addColumn<QString>("spoil");    // stores the amount bound
        QTest::addColumn<QString>("stored");   // no amount: two readings, or a word
        QTest::addColumn<QString>("record");   // as the message names it, on a US desk
        QTest::addColumn<QString>("none");     // what the stored text is not
        const QString noAmount = QStringLiteral("no amount of money");
        // The equipment row stores "1.500" as the unit value, which the message must call no
        // amount of money.
        QTest::newRow("equipment") << 0 << "optEquip"
                                   << "cmdInvenView"
                                   << "tackinventory.rpt"
                                   << "rptTackInv"
                                   << "UPDATE tblTackInventory SET Value = ?"
                                   << "1.500"
                                   << "The unit value of \"Western saddle\" in the supplies and equipment list of "
                                      "Willow Creek Farm"
                                   << noAmount;
        // A quantity of "5 DOZ" is named no number rather than no amount.
        QTest::newRow("equipment, a quantity") << 0 << "optEquip"
                                               << "cmdInvenView"
                                               << "tackinventory.rpt"
                                               << "rptTackInv"
                                               << "UPDATE tblTackInventory SET TackQuantity = ?"
                                               << "5 DOZ"
                                               << "The quantity of \"Western saddle\" in the supplies and equipment "
                                                  "list of Willow Creek Farm"
                                               << QStringLiteral("no number");
        // Expense and income records are named by column, table, record number and the record's
        // date in US form.
        QTest::newRow("monthly expenses") << 1 << "optMonthly"
                                          << "cmdExpView"
                                          << "expense.rpt"
                                          << "rptExpenses"
                                          << "UPDATE tblExpenseMonthly SET AmountPaid = ?"
                                          << "abc"
                                          << "The AmountPaid of the tblExpenseMonthly record 1 (1/1/2026)" << noAmount;
        QTest::newRow("all expenses, misc") << 1 << "optAll"
                                            << "cmdExpView"
                                            << "expense.rpt"
                                            << "rptExpenses"
                                            << "UPDATE tblExpenseMisc SET Expense = ?"
                                            << "abc"
                                            << "The Expense of the tblExpenseMisc record 1 (3/9/2026)" << noAmount;
        // Only payment 2 is spoiled, and the message names it as a payment rather than by its
        // column.
        QTest::newRow("payments") << 2 << "optBoardInc"
                                  << "cmdIncView"
                                  << "BoardingIncome.rpt"
                                  << "rptBoardInc"
                                  << "UPDATE tblIncomeBoarding SET AmountPaid = ? WHERE PaymentID = 2"
                                  << "abc"
                                  << "The amount of payment 2 (tblIncomeBoarding)" << noAmount;
        QTest::newRow("other income") << 2 << "optBreedInc"
                                      << "cmdIncView"
                                      << "Income.rpt"
                                      << "rptIncome"
                                      << "UPDATE tblBreedingIncome SET AmountRecieved = ?"
                                      << "abc"
                                      << "The AmountRecieved of the tblBreedingIncome record 1 (6/1/2026)" << noAmount;
        QTest::newRow("horse sales") << 2 << "optOtherInc"
                                     << "cmdIncView"
                                     << "horsesales.rpt"
                                     << "rptBreedSales"
                                     << "UPDATE tblBreedingSales SET SoldFor = ?"
                                     << "abc"
                                     << "The SoldFor of the tblBreedingSales record 1 (5/15/2026)" << noAmount;
        QTest::newRow("breeding income") << 2 << "optBreedIncome"
                                         << "cmdIncView"
                                         << "breedincome.rpt"
                                         << "rptBreedIncome"
                                         << "UPDATE tblStudBooking SET StudFee = ?"
                                         << "abc"
                                         << "The StudFee of the tblStudBooking record 1 (2/1/2026)" << noAmount;
    }
    void anAmountThatIsNoAmountStopsTheReport()
    {
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QString, view);
        QFETCH(QString, file);
        QFETCH(QString, staging);
        QFETCH(QString, spoil);
        QFETCH(QString, stored);
        QFETCH(QString, record);
        QFETCH(QString, none);
        FarmFixture farm;
        buildFarm(farm);
        addAnnsInvoice();
        db::run(spoil, {stored});
        // A row in the report's own staging table must survive the failure.
        db::run(QStringLiteral("INSERT INTO %1 (LocationName) VALUES ('Old')").arg(staging));
        const Manager manager = Manager::open(farm);
        manager.showTab(tab);
        manager.choose(option);
        auto* locations = manager.tabs()->currentWidget()->findChild<QListWidget*>();
        // Both locations are selected, and the failure must leave both still selected.
        manager.clickLocation(locations->objectName(), 0);
        manager.clickLocation(locations->objectName(), 1);
        manager.view(view);

        // The message's lines are joined by "\r\n". They give the template name, the record as
        // named on this desk, the stored text, and what that text is not.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The report \"%1\" could not be made:\r\n%2 is stored as \"%3\", which is "
                                            "%4.\r\nNothing was changed; the window is kept as it was.")
                                 .arg(file, desk::shown(record), stored, none)});
        QCOMPARE(column(QStringLiteral("SELECT LocationName FROM %1").arg(staging)), QStringList{"Old"});
        QVERIFY(!previewShown(manager.window));
        QCOMPARE(manager.tabs()->currentIndex(), tab);
        QVERIFY(control<QRadioButton>(manager.window, option)->isChecked());
        QCOMPARE(locations->selectedItems().size(), 2);
        // Mended, the same choice makes the report.
        db::run(spoil, {QStringLiteral("$1.50")});
        // Clears the dialog log so that only the retry's dialogs are checked.
        farm.dialogs.forgetShown();
        manager.view(view);
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        QVERIFY(previewShown(manager.window));
    }

    // The income breakdown of a month with a line that is no amount is not
    // made, naming the line as the account does: the window stays on the
    // account shown, with its month and totals, and the staged lines of an
    // earlier report stay as they were.
    void anIncomeBreakdownWithALineThatIsNoAmountLeavesTheWindowAsItWas()
    {
        FarmFixture farm;
        buildFarm(farm);
        addAnnsInvoice();
        // The second owner's December fee, on the first location, is stored as "2,5O". The
        // December breakdown reads it and fails.
        const qint64 bobs = sql::insert(QStringLiteral("ZZZ"), {{"1", "December/2026"}, {"2", "Bob Lane"}, {"3", "1"},
                                                               {"4", "$25.00"}, {"6", "2026-12-01"}});
        add(QStringLiteral("tblIncomeFee"), {{"FeeID", QString::number(bobs)}, {"LocationID", WillowId},
                                             {"PaymentID", 1}, {"FeeDesc", "Stall cleaning"}, {"FeeAmount", "2,5O"},
                                             {"OwnerID", "Bob Lane"}});
        // A line staged by an earlier report, which must survive the failed print.
        db::run(QStringLiteral("INSERT INTO rptBilldetails (FeeDesc) VALUES ('Old')"));
        const incomefarm::IncomeView income = incomefarm::IncomeView::open(farm);
        income.showTab(IncomeWindow::BillingSystemTab);
        income.chooseOwner(QStringLiteral("Ann O'Hara"));
        // Captures the period, the balance and boarding labels and the current invoice, so the
        // state after the failed print can be compared with the state before it.
        const auto shown = [&income] {
            return QStringList{income.period(0), income.text(QStringLiteral("lblBalance")),
                               income.text(QStringLiteral("lblBoarding")),
                               income.current(QStringLiteral("lstInvoice"))};
        };
        const QStringList shownBefore = shown();
        // Forgets the dialogs raised while opening and choosing, so only the print's message is
        // compared.
        farm.dialogs.forgetShown();
        income.click(QStringLiteral("cmdPrint"));

        // The message names the invoice by the fee's row id plus 1000.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The report \"Incomebreakdown.rpt\" could not be made:\r\nThe amount of "
                                            "the line \"Stall cleaning\" of invoice %1 is stored as \"2,5O\", which is "
                                            "no amount of money.\r\nNothing was changed; the window is kept as it was.")
                                 .arg(bobs + 1000)});
        QCOMPARE(column(QStringLiteral("SELECT FeeDesc FROM rptBilldetails")), QStringList{"Old"});
        QVERIFY(!previewShown(income.window));
        QCOMPARE(control<QTabWidget>(income.window, QStringLiteral("SSTab1"))->currentIndex(),
                 int(IncomeWindow::BillingSystemTab));
        QCOMPARE(income.current(QStringLiteral("dblistOwners")), QStringLiteral("Ann O'Hara"));
        QCOMPARE(shown(), shownBefore);
        // The boarding label is still filled, so the failure did not clear the shown totals.
        QVERIFY(!income.text(QStringLiteral("lblBoarding")).isEmpty());
    }

    void aMissingStagingTableIsTheTabsError()
    {
        FarmFixture farm;
        buildFarm(farm);
        // Dropping the income staging table makes the racing view fail with a critical dialog of a
        // fixed generic text, not a report message.
        db::run(QStringLiteral("DROP TABLE rptIncome"));
        const Manager manager = Manager::open(farm);
        manager.showTab(2);
        manager.choose(QStringLiteral("optRaceInc"));
        manager.clickLocation(QStringLiteral("lstIncome"), 0);
        manager.view(QStringLiteral("cmdIncView"));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{"Error, Contact Brindlewick"});
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
    }
};

BRINDLEWICK_TEST_CLASS(MoneyReportsTest)
#include "tst_money_reports.moc"
