/*
 * Drives the facility expenses window through its controls, found by object name, and checks its
 * totals labels, its two grids, the rows stored in tblExpenseMisc and tblExpenseMonthly, and the
 * messages recorded by farm.dialogs. addMisc and addMonthly write rows straight to the tables.
 * entryNames maps "misc" or "monthly" to one entry tab's controls, table and refusal text, so one
 * test body covers both tabs. ExpensesView wraps the opened window with lookups and with actions
 * such as typing an amount, leaving the box, and pressing add. Each test builds a FarmFixture
 * first, then adds rows, then opens the window. Expected text is written as on a US desk and
 * passed through desk::shown or desk::typed.
 */
#include "DeskLocale.h"
#include "IncomeFarm.h"
#include "TestMain.h"
#include "TypedMoney.h"

#include "billing/FacilityExpenses.h"
#include "billing/ui/ExpensesWindow.h"
#include "gui/DateBox.h"
#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoneyReading.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QtTest>

using namespace incomefarm;

namespace {

// The window opens on Home. Pressing cmdNext1 from there moves to Pasture, which is shown as "Back
// Pasture".
constexpr qint64 Home = 2;
constexpr qint64 Pasture = 1;
// These labels are read by totals() in this order: miscellaneous, monthly, grand total.
const QStringList TotalLabels = {"lblMiscExp", "lblMonthlyExp", "lblGrandTotal"};

// The amount is a QVariant, so a test can store text such as "2K" as well as numbers.
void addMonthly(qint64 location, const QString& day, const QVariant& amount, const QString& type = "Electric")
{
    sql::insert(QStringLiteral("tblExpenseMonthly"), {{QStringLiteral("LocationID"), location},
                                                      {QStringLiteral("DatePaid"), day},
                                                      {QStringLiteral("ExpenseTo"), type},
                                                      {QStringLiteral("AmountPaid"), amount}});
}

// As with addMonthly, the amount may be text that no reader takes as money.
void addMisc(qint64 location, const QString& day, const QVariant& amount, const QString& what = "Fence nails")
{
    sql::insert(QStringLiteral("tblExpenseMisc"), {{QStringLiteral("ExpDate"), day},
                                                   {QStringLiteral("ExpenseDescription"), what},
                                                   {QStringLiteral("Expense"), amount},
                                                   {QStringLiteral("LocationID"), location}});
}

// The names of an entry tab's controls.
struct EntryNames {
    // The tab's index in SSTab1: 1 for miscellaneous and 2 for monthly.
    int tab;
    QString grid;
    QString date;
    // The monthly tab's description is a combo box; the miscellaneous tab's is a line edit.
    QString description;
    QString amount;
    QString note;
    QString add;
    QString table;
    QString amountColumn;
    // The message that refuses an amount. The two tabs' texts differ in the capital of "Value", so
    // each is kept separately.
    QString refusal;
};

// Any name other than "misc" gets the monthly tab's names.
EntryNames entryNames(const QString& which)
{
    if (which == QLatin1String("misc"))
        return {1, "dbMisExpense", "miscDate", "txtDesc", "txtexp", "txtNotes", "Command1", "tblExpenseMisc", "Expense",
                desk::refusedAmount("The value for amount is not valid")};
    return {2, "DataGrid1", "dateselect", "cboDesc", "txtExpense", "txtNote", "cmdAddMonthly", "tblExpenseMonthly",
            "AmountPaid", desk::refusedAmount("The Value for amount is not valid")};
}

struct ExpensesView {
    ExpensesWindow* window = nullptr;

    static ExpensesView open(FarmFixture& farm)
    {
        // The cast gives null if the window that opens is not an ExpensesWindow.
        return {qobject_cast<ExpensesWindow*>(farm.open(WindowKey::Expenses))};
    }
    // The window on the farm's three locations, showing the entry tab.
    static ExpensesView openOnEntryTab(FarmFixture& farm, const EntryNames& names)
    {
        // The locations are added before the window opens, because it chooses its location as it
        // opens.
        addThreeLocations();
        const ExpensesView view = open(farm);
        view.showTab(names.tab);
        return view;
    }
    QString text(const QString& name) const
    {
        // A label is tried first, and a line edit is used only when no label has that name.
        if (auto* label = window->findChild<QLabel*>(name))
            return label->text();
        return control<QLineEdit>(window, name)->text();
    }
    QStringList totals() const
    {
        QStringList shown;
        for (const QString& name : TotalLabels)
            shown << text(name);
        return shown;
    }
    void click(const QString& name) const { QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton); }
    void showTab(int tab) const { control<QTabWidget>(window, QStringLiteral("SSTab1"))->setCurrentIndex(tab); }
    RecordGrid* grid(const QString& name) const { return control<RecordGrid>(window, name); }
    int rows(const QString& name) const { return grid(name)->records().rowCount(); }
    // The cell of a grid's row in the named column.
    QModelIndex cell(const QString& name, int row, const QString& column) const
    {
        // The column is looked up by name, so the tests do not depend on the grid's column order.
        const RecordGridModel& records = grid(name)->records();
        return records.index(row, records.columnIndex(column));
    }
    QString period(int bar) const
    {
        // Bars 0 to 2 each show a month and a year. The tests read all three to check that they
        // move together.
        return text(QStringLiteral("lblMonth(%1)").arg(bar)) + QLatin1Char('/')
            + text(QStringLiteral("lblYear(%1)").arg(bar));
    }
    void setDescription(const EntryNames& names, const QString& text) const
    {
        // For the combo box the edit text is set, so text that is not in its list can be used.
        if (auto* box = window->findChild<QComboBox*>(names.description))
            box->setEditText(text);
        else
            control<QLineEdit>(window, names.description)->setText(text);
    }
    QString description(const EntryNames& names) const
    {
        if (auto* box = window->findChild<QComboBox*>(names.description))
            return box->currentText();
        return control<QLineEdit>(window, names.description)->text();
    }
    // Types into the amount box and leaves it; the check of leaving it runs
    // once the focus has settled.
    void typeAmount(const EntryNames& names, const QString& typed, bool settle = true) const
    {
        // The focus-out event is sent straight to the box, so the check on leaving it runs even
        // though the box never had the focus.
        auto* box = control<QLineEdit>(window, names.amount);
        box->setText(typed);
        QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(box, &leave);
        // With settle false, the queued check has not run yet when the caller presses add next.
        // addTyped relies on this.
        if (settle)
            QCoreApplication::processEvents();
    }
    void fillEntry(const EntryNames& names) const
    {
        // Only the description and the note are filled; the amount is left to the caller.
        setDescription(names, QStringLiteral("Water"));
        control<QLineEdit>(window, names.note)->setText(QStringLiteral("Paid in part"));
    }
    // The rows of the entry's table, and the amount of its one row.
    static int storedRows(const EntryNames& names)
    {
        // This counts every row in the table, for every location.
        return farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(names.table));
    }
    static QVariant storedAmount(const EntryNames& names)
    {
        // The query has no WHERE clause, so it is meaningful only while the table holds a single
        // row.
        return db::scalar(QStringLiteral("SELECT %1 FROM %2").arg(names.amountColumn, names.table));
    }
    // Fills the entry, types the amount and presses "Add Expense" at once.
    void addTyped(const EntryNames& names, const QString& typed) const
    {
        // The add button is pressed before the check on leaving the amount box has run, as a user
        // does who clicks "Add Expense" straight from that box.
        fillEntry(names);
        typeAmount(names, typed, false);
        click(names.add);
        QCoreApplication::processEvents();
    }
};

} // namespace

class ExpensesWindowTest : public QObject {
    Q_OBJECT

private slots:
    // 2100 is not a leap year but 2000 is, so the month's end follows the century rule.
    void theMonthEndsOnItsLastDay_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("lastDay");
        QTest::newRow("February 2027") << 2027 << 2 << 28;
        QTest::newRow("February 2028, a leap year") << 2028 << 2 << 29;
        QTest::newRow("February 2100, no leap year") << 2100 << 2 << 28;
        QTest::newRow("February 2000, a leap year") << 2000 << 2 << 29;
        QTest::newRow("December") << 2026 << 12 << 31;
        QTest::newRow("April") << 2026 << 4 << 30;
    }
    void theMonthEndsOnItsLastDay()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, lastDay);
        FarmFixture farm;
        const QDate last(year, month, lastDay);
        // The month's last day counts; the day before its first and the day
        // after its last do not.
        for (const QDate day : {QDate(year, month, 1).addDays(-1), QDate(year, month, 1), last, last.addDays(1)}) {
            // Each of the four days gets a monthly expense of 1 and a miscellaneous expense of 10.
            // Only the first and last day of the month count, so the totals are 2 and 20.
            addMonthly(Home, db::toDbDate(day).toString(), 1);
            addMisc(Home, db::toDbDate(day).toString(), 10);
        }
        const billing::MonthOfYear shown{month, year};
        QCOMPARE(expenses::daysOf(shown).last, last);
        const expenses::MonthTotals totals = expenses::monthTotals(Home, shown);
        QCOMPARE(totals.monthly.amount, Currency::fromWhole(2));
        QCOMPARE(totals.miscellaneous.amount, Currency::fromWhole(20));
        // Pasture has no rows, so its grand total is a zero Currency rather than a message.
        QCOMPARE(expenses::monthTotals(Pasture, shown).grandTotal().amount, Currency());
    }

    // The window opens on December 2026 for Home. Three times 19.99 must sum to exactly $59.97,
    // and 0.1 plus 0.2 to $0.30. The January row and Pasture's row are left out.
    void opensOnTheDefaultLocationAndThisMonth()
    {
        FarmFixture farm;
        addThreeLocations();
        // December's rows, sums that binary fractions get wrong.
        for (int i = 0; i < 3; ++i)
            addMisc(Home, QStringLiteral("2026-12-0%1").arg(i + 1), 19.99);
        addMonthly(Home, QStringLiteral("2026-12-31"), 0.1);
        addMonthly(Home, QStringLiteral("2026-12-01"), 0.2);
        addMonthly(Home, QStringLiteral("2027-01-01"), 1000);
        addMonthly(Pasture, QStringLiteral("2026-12-05"), 1000);
        const ExpensesView view = ExpensesView::open(farm);
        QCOMPARE(view.window->windowTitle(), QStringLiteral("Facility Expenses"));
        QCOMPARE(view.text(QStringLiteral("Text28")), QStringLiteral("Home Barn"));
        QCOMPARE(farm.state.CurLocationID, Home);
        const auto* tabs = control<QTabWidget>(view.window, QStringLiteral("SSTab1"));
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
                 QStringList({"Expense Summary", "Miscellaneous Expenses", "Common Monthly Expenses"}));
        for (int bar = 0; bar < 3; ++bar)
            QCOMPARE(view.period(bar), QStringLiteral("December/2026"));
        QCOMPARE(view.totals(), desk::shown(QStringList({"$59.97", "$0.30", "$60.27"})));
        QCOMPARE(view.rows(QStringLiteral("dbMisExpense")), 3);
        QCOMPARE(view.rows(QStringLiteral("DataGrid1")), 2);
        // Newest first.
        auto* monthly = control<RecordGrid>(view.window, QStringLiteral("DataGrid1"));
        // Row 0, column 2 holds 12/31, the newest day.
        QCOMPARE(monthly->records().index(0, 2).data().toString(), desk::shown(QStringLiteral("12/31/2026")));
        // The miscellaneous date starts at the fixture's today.
        QCOMPARE(control<DateBox>(view.window, QStringLiteral("miscDate"))->date(), FarmFixture::today());
        QStringList types;
        auto* typeBox = control<QComboBox>(view.window, QStringLiteral("cboDesc"));
        for (int i = 0; i < typeBox->count(); ++i)
            types << typeBox->itemText(i);
        // The type list keeps this fixed order, not alphabetical order.
        QCOMPARE(types, QStringList({"Insurance", "Lease Payment", "Mortgage Payment", "Electric", "Water",
                                     "Other Utility", "Feed (ex Hay, Grain)", "Labor"}));
    }

    void anEmptyMonthShowsZeroTotals()
    {
        FarmFixture farm;
        addThreeLocations();
        // November's row lies outside December, so every total is zero and the grid is empty.
        addMonthly(Home, QStringLiteral("2026-11-30"), 100);
        const ExpensesView view = ExpensesView::open(farm);
        QCOMPARE(view.totals(), desk::shown(QStringList({"$0.00", "$0.00", "$0.00"})));
        QCOMPARE(view.rows(QStringLiteral("DataGrid1")), 0);
    }

    // An expense stored as "2K" keeps only the totals that count it from
    // being made, which name it; every action of the window works beside
    // it, and nothing is said to have failed.
    void anExpenseThatCannotBeReadKeepsOnlyItsTotalsFromBeingMade()
    {
        FarmFixture farm;
        addThreeLocations();
        // This is the first row stored, which is why the message names record 1.
        addMisc(Home, QStringLiteral("2026-12-05"), QStringLiteral("2K"));
        addMisc(Home, QStringLiteral("2026-12-06"), 10);
        addMonthly(Home, QStringLiteral("2026-12-07"), 150);
        const ExpensesView view = ExpensesView::open(farm);
        const QString unreadable = desk::shown(QStringLiteral(
            "The Expense of the tblExpenseMisc record 1 (12/5/2026) is stored as \"2K\", which is no amount of money."));
        // The miscellaneous total and the grand total each show this text in place of a sum, while
        // the monthly total still sums to $150.00.
        const QString cannotBeMade = storedmoney::noSumText(unreadable);
        const QStringList beside2K{cannotBeMade, desk::shown(QStringLiteral("$150.00")), cannotBeMade};
        QCOMPARE(view.totals(), beside2K);
        // Listed newest first, as stored and marked.
        const QString misc = QStringLiteral("dbMisExpense");
        // Row 0 is the newer 12/6 expense, so the 2K expense is row 1.
        const QModelIndex stored = view.cell(misc, 1, QStringLiteral("Expense"));
        QCOMPARE(stored.data().toString(), QStringLiteral("2K"));
        QCOMPARE(stored.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("The Expense of the tblExpenseMisc record 1 is stored as \"2K\", "
                                "which is no amount of money."));

        // The other expense's note is stored.
        RecordGridModel& records = view.grid(misc)->records();
        // Editing another row of the same grid still stores its change.
        QVERIFY(records.setData(view.cell(misc, 0, QStringLiteral("Supplier")), QStringLiteral("Feed store")));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Supplier FROM tblExpenseMisc WHERE ExpID = 2")).toString(),
                 QStringLiteral("Feed store"));

        // New expenses of both kinds are stored and counted where they can be.
        const EntryNames monthly = entryNames(QStringLiteral("monthly"));
        view.showTab(monthly.tab);
        // A monthly expense of 25 brings that total to $175. The miscellaneous expense of 5 is
        // stored but cannot be summed beside 2K.
        view.addTyped(monthly, QStringLiteral("25"));
        const EntryNames miscellaneous = entryNames(QStringLiteral("misc"));
        view.showTab(miscellaneous.tab);
        view.addTyped(miscellaneous, QStringLiteral("5"));
        QCOMPARE(ExpensesView::storedRows(monthly), 2);
        QCOMPARE(ExpensesView::storedRows(miscellaneous), 3);
        QCOMPARE(view.totals(), (QStringList{cannotBeMade, desk::shown(QStringLiteral("$175.00")), cannotBeMade}));

        // Another month is made in full; this one again beside the expense.
        view.click(QStringLiteral("cmdNextMonth(0)"));
        // January has no rows, so its totals are all zero.
        QCOMPARE(view.period(0), QStringLiteral("January/2027"));
        QCOMPARE(view.totals(), desk::shown(QStringList({"$0.00", "$0.00", "$0.00"})));
        view.click(QStringLiteral("cmdPreviousMonth(0)"));
        QCOMPARE(view.totals()[1], desk::shown(QStringLiteral("$175.00")));
        QCOMPARE(view.totals()[2], cannotBeMade);
        // No dialog may appear; the message texts serve only as the failure detail.
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));

        // Corrected in its cell, it is counted.
        QVERIFY(records.setData(view.cell(misc, 2, QStringLiteral("Expense")), desk::typed(QStringLiteral("2000"))));
        // The 2K row is now row 2, after the new row for today and the 12/6 row. With it
        // corrected, the miscellaneous total is 2000 + 10 + 5 = $2,015 and the grand total is 2015
        // + 175 = $2,190.
        QCOMPARE(view.totals(), desk::shown(QStringList({"$2,015.00", "$175.00", "$2,190.00"})));
    }

    // Moving from a month whose totals are made to one whose expense is
    // stored as "2K" leaves none of the first month's figures standing.
    void aMonthThatCannotBeSummedKeepsNoFigureOfTheMonthBefore_data()
    {
        QTest::addColumn<QString>("miscellaneous");
        QTest::addColumn<QString>("monthly");
        QTest::addColumn<QStringList>("totals");
        // The January row is the second row stored in its table, so the message names record 2.
        const QString misc2K = storedmoney::noSumText(QStringLiteral(
            "The Expense of the tblExpenseMisc record 2 (1/5/2027) is stored as \"2K\", which is no amount of money."));
        const QString monthly2K = storedmoney::noSumText(
            QStringLiteral("The AmountPaid of the tblExpenseMonthly record 2 (1/5/2027) is stored as \"2K\", which is "
                           "no amount of money."));
        // When the miscellaneous amount cannot be read, the grand total shows its message; when
        // the monthly one cannot, the grand total shows that one's.
        QTest::newRow("a miscellaneous expense") << "2K" << "150" << QStringList{misc2K, "$150.00", misc2K};
        QTest::newRow("a monthly expense") << "5" << "2K" << QStringList{"$5.00", monthly2K, monthly2K};
    }
    void aMonthThatCannotBeSummedKeepsNoFigureOfTheMonthBefore()
    {
        QFETCH(QString, miscellaneous);
        QFETCH(QString, monthly);
        QFETCH(QStringList, totals);
        FarmFixture farm;
        addThreeLocations();
        addMisc(Home, QStringLiteral("2026-12-05"), 10);
        addMonthly(Home, QStringLiteral("2026-12-05"), 20);
        addMisc(Home, QStringLiteral("2027-01-05"), miscellaneous);
        addMonthly(Home, QStringLiteral("2027-01-05"), monthly);
        const ExpensesView view = ExpensesView::open(farm);
        // December's figures are shown first, so the next step can show that none of them remain.
        QCOMPARE(view.totals(), desk::shown(QStringList({"$10.00", "$20.00", "$30.00"})));

        view.click(QStringLiteral("cmdNextMonth(0)"));
        QCOMPARE(view.period(0), QStringLiteral("January/2027"));
        QCOMPARE(view.totals(), desk::shown(totals));
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
    }

    // Previous on the first location stays there. Next stops at the last of the three. December
    // moves on to January of the next year. A month button on one bar moves every bar. A change of
    // location keeps the month.
    void locationsAndMonthsStopOrWrapAtTheEnds_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("monthlyTotal");
        QTest::newRow("previous on the first location") << QStringList{"cmdPrevious1"} << "Home Barn"
                                                        << "December/2026" << "$40.00";
        QTest::newRow("next on the last location") << QStringList{"cmdNext1", "cmdNext1", "cmdNext1"}
                                                   << "Ridge Stable" << "December/2026" << "$7.00";
        QTest::newRow("December, next: January") << QStringList{"cmdNextMonth(0)"} << "Home Barn" << "January/2027"
                                                 << "$5.00";
        QTest::newRow("January, previous: December")
            << QStringList{"cmdNextMonth(1)", "cmdPreviousMonth(2)"} << "Home Barn" << "December/2026" << "$40.00";
        QTest::newRow("the month stays with the location")
            << QStringList{"cmdNextMonth(2)", "cmdNext1"} << "Back Pasture" << "January/2027" << "$0.00";
    }
    void locationsAndMonthsStopOrWrapAtTheEnds()
    {
        QFETCH(QStringList, clicks);
        FarmFixture farm;
        addThreeLocations();
        addMonthly(Home, QStringLiteral("2026-12-10"), 40);
        addMonthly(Home, QStringLiteral("2027-01-10"), 5);
        // Location 3 is the last of the three. It holds only this $7 row, which shows where
        // cmdNext1 stops.
        addMonthly(3, QStringLiteral("2026-12-10"), 7);
        const ExpensesView view = ExpensesView::open(farm);
        for (const QString& name : clicks)
            view.click(name);
        QFETCH(QString, location);
        QFETCH(QString, period);
        QFETCH(QString, monthlyTotal);
        QCOMPARE(view.text(QStringLiteral("Text28")), location);
        for (int bar = 0; bar < 3; ++bar)
            QCOMPARE(view.period(bar), period);
        // Only monthly rows exist, so the grand total equals the monthly one.
        QCOMPARE(view.text(QStringLiteral("lblMonthlyExp")), desk::shown(monthlyTotal));
        QCOMPARE(view.text(QStringLiteral("lblGrandTotal")), desk::shown(monthlyTotal));
    }

    // Leaving an amount box shows it as money or says that it is not; the
    // added row stores what read as money, a single digit too. An empty box
    // is refused when it is left and again when the expense is added: an
    // expense needs its amount.
    void amountBoxes_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");      // empty: refused
        // A dollar is 10000 units: "12" is stored as 120000, and "$1,234.50" as 12345000.
        QTest::addColumn<qint64>("storedUnits"); // -1: nothing stored
        const std::pair<const char*, const char*> kinds[] = {{"misc", "miscellaneous"}, {"monthly", "monthly"}};
        for (const auto& [which, name] : kinds) {
            // newRow returns a reference, so the lambda returns its address and each row is
            // streamed through that pointer. The rows are named, for example, "miscellaneous: 12".
            const auto row = [&](const char* tag) {
                const QString rowName = QStringLiteral("%1: %2").arg(QLatin1String(name), QLatin1String(tag));
                return &QTest::newRow(qPrintable(rowName));
            };
            *row("12") << which << "12" << "$12.00" << qint64(120000);
            *row("one digit") << which << "5" << "$5.00" << qint64(50000);
            *row("empty") << which << "" << "" << qint64(-1);
            *row("money text") << which << "$1,234.50" << "$1,234.50" << qint64(12345000);
        }
    }
    void amountBoxes()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(qint64, storedUnits);
        const EntryNames names = entryNames(which);
        FarmFixture farm;
        const ExpensesView view = ExpensesView::openOnEntryTab(farm, names);
        // The typed text goes through desk::typed, so money text arrives in this desk's form.
        view.typeAmount(names, desk::typed(typed));
        // An empty amount brings one Ok message on leaving the box, and the box keeps what was
        // typed.
        if (shown.isEmpty()) {
            QCOMPARE(farm.dialogs.shown().size(), 1);
            QCOMPARE(farm.dialogs.lastMessage()->text, names.refusal);
            QCOMPARE(farm.dialogs.lastMessage()->buttons, dialogs::Buttons::Ok);
            QCOMPARE(view.text(names.amount), typed);
        } else {
            QVERIFY(farm.dialogs.shown().isEmpty());
            QCOMPARE(view.text(names.amount), desk::shown(shown));
        }
        const QDate day(2026, 12, 2);
        control<DateBox>(view.window, names.date)->setDate(day);
        view.fillEntry(names);
        view.click(names.add);

        if (storedUnits < 0) {
            // The empty amount is refused a second time by add. No row is stored, and the
            // description is kept.
            QCOMPARE(farm.dialogs.messageTexts(), (QStringList{names.refusal, names.refusal}));
            QCOMPARE(ExpensesView::storedRows(names), 0);
            QCOMPARE(view.description(names), QStringLiteral("Water"));
            return;
        }
        const QVariant stored = ExpensesView::storedAmount(names);
        QCOMPARE(Currency::fromDbValue(stored)->units(), storedUnits);
        // The one stored amount is also the month's grand total. It is dated 12/2, inside the
        // month shown.
        QCOMPARE(view.text(QStringLiteral("lblGrandTotal")), localeformat::currencyText(Currency::fromUnits(storedUnits)));
        QCOMPARE(view.rows(names.grid), 1);
        // The boxes are emptied for the next expense; the date stays.
        QCOMPARE(view.description(names), QString());
        QCOMPARE(view.text(names.amount), QString());
        QCOMPARE(view.text(names.note), QString());
        // The date box is the one field that is not emptied after an add.
        QCOMPARE(control<DateBox>(view.window, names.date)->date(), day);
    }

    // A whole date typed into the Date box, over the date it shows or into
    // the emptied box, is the day the expense is stored on.
    void aWholeDateTypedIsTheExpenseDay_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QDate>("before");
        QTest::addColumn<bool>("emptyFirst");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The typed date replaces the one shown after Ctrl+A. The second row checks a month with a
        // leading zero against a date of a different length.
        QTest::newRow("misc, over 12/30/2026") << "misc" << QDate(2026, 12, 30) << false << "11/30/2026" << "2026-11-30";
        QTest::newRow("misc, over 10/5/2026") << "misc" << QDate(2026, 10, 5) << false << "11/05/2026" << "2026-11-05";
        QTest::newRow("misc, into an empty box") << "misc" << QDate(2026, 12, 30) << true << "11/30/2026"
                                                 << "2026-11-30";
        QTest::newRow("monthly, over 12/30/2026") << "monthly" << QDate(2026, 12, 30) << false << "11/30/2026"
                                                  << "2026-11-30";
    }
    void aWholeDateTypedIsTheExpenseDay()
    {
        QFETCH(QString, which);
        QFETCH(QDate, before);
        QFETCH(bool, emptyFirst);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const EntryNames names = entryNames(which);
        FarmFixture farm;
        addThreeLocations();
        const ExpensesView view = ExpensesView::open(farm);
        view.showTab(names.tab);
        // The test waits for the window to show, so the mouse and key events reach the date box.
        QVERIFY(QTest::qWaitForWindowExposed(view.window));
        auto* date = control<DateBox>(view.window, names.date);
        date->setDate(before);
        QTest::mouseClick(date, Qt::LeftButton);
        // Ctrl+A selects the date shown, so the typed text replaces it.
        QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
        if (emptyFirst) {
            QTest::keyClick(date, Qt::Key_Delete);
            QCOMPARE(date->text(), QString());
        }
        // The US-written date goes through desk::shown, so it is typed in this desk's form.
        QTest::keyClicks(date, desk::shown(typed));
        view.setDescription(names, QStringLiteral("Water"));
        // The amount is set without leaving the box, so the only check is the one run by add.
        control<QLineEdit>(view.window, names.amount)->setText(QStringLiteral("12"));
        view.click(names.add);
        const QString dateColumn = which == QLatin1String("misc") ? QStringLiteral("ExpDate") : QStringLiteral("DatePaid");
        QCOMPARE(db::scalar(QStringLiteral("SELECT %1 FROM %2").arg(dateColumn, names.table)).toString(), stored);
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // A date typed as the desk writes it, a two-digit year the one near
    // today, is the expense's day: December's falls in December's list. A
    // Date box emptied is refused with its message and adds nothing; the
    // boxes keep what was typed.
    void theExpenseDayIsTheDateShown_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");   // empty: refused
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        // The two-digit year 26 is read as 2026, and German days may be typed without a leading
        // zero.
        QTest::newRow("misc, us: 12/5/26") << "misc" << us << "12/5/26" << "2026-12-05";
        QTest::newRow("misc, de: 05.12.26") << "misc" << german << "05.12.26" << "2026-12-05";
        QTest::newRow("misc, de: 5.12.26") << "misc" << german << "5.12.26" << "2026-12-05";
        QTest::newRow("monthly, us: 12/05/26") << "monthly" << us << "12/05/26" << "2026-12-05";
        QTest::newRow("monthly, de: 05.12.26") << "monthly" << german << "05.12.26" << "2026-12-05";
        QTest::newRow("misc, us: emptied") << "misc" << us << "" << "";
        QTest::newRow("misc, de: emptied") << "misc" << german << "" << "";
        QTest::newRow("monthly, us: emptied") << "monthly" << us << "" << "";
    }
    void theExpenseDayIsTheDateShown()
    {
        QFETCH(QString, which);
        QFETCH(QLocale, desk);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const EntryNames names = entryNames(which);
        FarmFixture farm;
        // The desk is set before the window opens and lasts for the whole test.
        const DeskLocale onDesk(desk);
        const ExpensesView view = ExpensesView::openOnEntryTab(farm, names);
        auto* date = control<DateBox>(view.window, names.date);
        date->clear();
        QTest::keyClicks(date, typed);
        view.addTyped(names, QStringLiteral("12"));
        const QString dateColumn = which == QLatin1String("misc") ? QStringLiteral("ExpDate") : QStringLiteral("DatePaid");
        if (!stored.isEmpty()) {
            QVERIFY(farm.dialogs.shown().isEmpty());
            QCOMPARE(db::scalar(QStringLiteral("SELECT %1 FROM %2").arg(dateColumn, names.table)).toString(), stored);
            QCOMPARE(view.rows(names.grid), 1);
            return;
        }
        // An emptied date brings this single message. The example date in it follows the desk.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{desk::shown(QStringLiteral("The Expense Date must be a date, for example 3/9/2004."))});
        QCOMPARE(ExpensesView::storedRows(names), 0);
        // The date box stays empty, and the other boxes keep their text.
        QCOMPARE(date->text(), QString());
        QCOMPARE(view.description(names), QStringLiteral("Water"));
        QCOMPARE(view.text(names.note), QStringLiteral("Paid in part"));
    }

    // A text a grid refuses keeps its cell open beside the message: the
    // month, the location and the lists stay as they are until the user has
    // corrected it, and the window waits to close.
    void aRefusedCellKeepsTheMonthShown()
    {
        FarmFixture farm;
        addThreeLocations();
        addMisc(Home, QStringLiteral("2026-12-01"), 10);
        const ExpensesView view = ExpensesView::open(farm);
        view.showTab(1);
        RecordGrid* grid = view.grid(QStringLiteral("dbMisExpense"));
        // A miscellaneous row of 10 exists, so its amount cell can be opened for editing.
        const QModelIndex amount = view.cell(QStringLiteral("dbMisExpense"), 0, QStringLiteral("Expense"));
        grid->editCell(amount);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(amount));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("lots"));
        const QString shownMonth = view.period(1);

        // Moving to the next month needs the open cell, so the refusal appears, the month stays,
        // and the same editor stays open with "lots".
        view.click(QStringLiteral("cmdNextMonth(1)"));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{desk::refusedAmount("\"lots\" is not an amount of money.")});
        QCOMPARE(view.period(1), shownMonth);
        QCOMPARE(grid->indexWidget(amount), editor);
        QCOMPARE(editor->text(), QStringLiteral("lots"));

        // Leaving the tab for the summary would read the lists again; each
        // attempt says why once.
        QCoreApplication::processEvents();
        // The change to the summary tab is undone. QTRY_COMPARE waits until the tab is back at 1,
        // and the second message has appeared.
        view.showTab(0);
        QTRY_COMPARE(control<QTabWidget>(view.window, QStringLiteral("SSTab1"))->currentIndex(), 1);
        QCOMPARE(grid->indexWidget(amount), editor);
        QCOMPARE(farm.dialogs.shown().size(), 2);
        QCoreApplication::processEvents();
        // Closing is refused while the cell holds "lots", and a third message says why.
        QVERIFY(!farm.mainWindow().windows().unload(WindowKey::Expenses));
        QCOMPARE(grid->indexWidget(amount), editor);
        QCOMPARE(farm.dialogs.shown().size(), 3);
        QCOMPARE(farm.dialogs.lastMessage()->text, desk::refusedAmount("\"lots\" is not an amount of money."));

        editor->selectAll();
        // Once the cell holds 12.5, the month can move, and 12.5 is stored as 125000 units.
        QTest::keyClicks(editor, desk::typed(QStringLiteral("12.5")));
        view.click(QStringLiteral("cmdNextMonth(1)"));
        QVERIFY(view.period(1) != shownMonth);
        QCOMPARE(Currency::fromDbValue(db::scalar(QStringLiteral("SELECT Expense FROM tblExpenseMisc")))->units(),
                 qint64(125000));
    }

    // "Add Expense" pressed with text that is no money in the amount box
    // (pressing it leaves the box) says so once, stores nothing and keeps
    // every box as typed.
    void aRefusedAmountAddsNothing_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        for (const char* which : {"misc", "monthly"}) {
            // The other desk's decimal point is a slip on this one.
            for (const char* typed : {"abc", desk::isUs() ? "12,34" : "12.34", "1,2,3", "1000000000"})
                QTest::addRow("%s: %s", which, typed) << QString::fromLatin1(which) << QString::fromLatin1(typed);
        }
    }
    void aRefusedAmountAddsNothing()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        const EntryNames names = entryNames(which);
        FarmFixture farm;
        const ExpensesView view = ExpensesView::openOnEntryTab(farm, names);
        // Add is pressed before the check on leaving the box has run, so only one message is
        // expected.
        view.addTyped(names, typed);

        // An amount too large to keep names the largest kept.
        const QString message = typed != QLatin1String("1000000000")
            ? names.refusal
            : desk::shown(QStringLiteral("\"1000000000\" is too large: the largest amount kept is $999,999,999.99."));
        // An amount that is too large has its own message, which names the limit, instead of the
        // tab's refusal.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{message});
        QCOMPARE(ExpensesView::storedRows(names), 0);
        QCOMPARE(view.description(names), QStringLiteral("Water"));
        QCOMPARE(view.text(names.amount), typed);
        QCOMPARE(view.text(names.note), QStringLiteral("Paid in part"));

        // Corrected, the same boxes add the row.
        control<QLineEdit>(view.window, names.amount)->setText(desk::typed(QStringLiteral("12.34")));
        view.click(names.add);
        QCOMPARE(Currency::fromDbValue(ExpensesView::storedAmount(names))
                     ->units(),
                 123400);
        QCOMPARE(farm.dialogs.messageTexts().size(), 1);
    }

    // An expense with only its amount typed is stored, dated and located.
    void anExpenseOfOnlyItsAmountIsStored()
    {
        FarmFixture farm;
        addThreeLocations();
        const ExpensesView view = ExpensesView::open(farm);
        view.showTab(2);
        // Only the amount is set, on the monthly tab.
        control<QLineEdit>(view.window, QStringLiteral("txtExpense"))->setText(QStringLiteral("40"));
        view.click(QStringLiteral("cmdAddMonthly"));
        // This is the one row stored, so its ExpenseID is 1.
        const QVariantMap row = sql::selectRow(QStringLiteral("tblExpenseMonthly"), {QStringLiteral("ExpenseID"), 1});
        QCOMPARE(row.value(QStringLiteral("LocationID")).toLongLong(), Home);
        // The day is the fixture's today, and the location is the one the window opened on.
        QCOMPARE(row.value(QStringLiteral("DatePaid")).toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(Currency::fromDbValue(row.value(QStringLiteral("AmountPaid")))->units(), qint64(400000));
        // The type and the remaining balance were never given, so they are stored as null.
        for (const char* empty : {"ExpenseTo", "RemainingBalance"})
            QVERIFY2(row.value(QString::fromLatin1(empty)).isNull(), empty);
    }

    // "Add Expense" pressed straight after typing the amount stores what the
    // grid then shows, to the cent; a blank amount is refused and nothing is
    // stored.
    void typedAmountsAreStoredAsShown_data()
    {
        // Every typedmoney case is added for both tabs. For example, "5.005" is shown as $5.00 and
        // "0.135" as $0.14.
        typedmoney::addRows({"misc", "monthly"});
    }
    void typedAmountsAreStoredAsShown()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        const EntryNames names = entryNames(which);
        FarmFixture farm;
        const ExpensesView view = ExpensesView::openOnEntryTab(farm, names);
        view.addTyped(names, typed);
        // A blank amount is refused once, nothing is stored, and the box keeps its blanks.
        if (shown.isEmpty()) {
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{names.refusal});
            QCOMPARE(ExpensesView::storedRows(names), 0);
            QCOMPARE(view.text(names.amount), typed);
            return;
        }
        QVERIFY(farm.dialogs.shown().isEmpty());
        const Currency stored =
            *Currency::fromDbValue(ExpensesView::storedAmount(names));
        // The stored amount equals the amount the shown text reads as; "12.346", for instance, is
        // stored as 12.35.
        QCOMPARE(stored.units(), localeformat::parseCurrency(shown)->units());
        QCOMPARE(view.cell(names.grid, 0, names.amountColumn).data().toString(), shown);
        // This is the only row, so the grand total shows the same text.
        QCOMPARE(view.text(QStringLiteral("lblGrandTotal")), shown);
    }

    void withoutALocationNothingIsListedOrAdded()
    {
        FarmFixture farm;
        // No locations are added, so location 7 names none. The row stored under it is neither
        // listed nor counted.
        farm.state.CurLocationID = 7;
        addMisc(7, QStringLiteral("2026-12-01"), 10);
        const ExpensesView view = ExpensesView::open(farm);
        view.showTab(1);
        QCOMPARE(view.rows(QStringLiteral("dbMisExpense")), 0);
        // Neither stepping the location nor pressing add stores anything; the table keeps its one
        // row.
        view.click(QStringLiteral("cmdNext1"));
        view.click(QStringLiteral("Command1"));
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblExpenseMisc")), 1);
        view.showTab(0);
        QCOMPARE(view.totals(), desk::shown(QStringList({"$0.00", "$0.00", "$0.00"})));
    }

    // The lists are read again on leaving the miscellaneous tab, or the
    // monthly one for the summary; other moves keep what is shown.
    void tabChangesRefreshAsTheyShould_data()
    {
        // Each row lists the tabs shown in turn after a $25 monthly row is stored behind the
        // window's back. A grand total of $25 shows that the lists were read again; $0 shows that
        // they were not.
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<QString>("grandTotal");
        QTest::newRow("summary to monthly") << QList<int>{2} << "$0.00";
        QTest::newRow("monthly to summary") << QList<int>{2, 0} << "$25.00";
        QTest::newRow("summary to misc") << QList<int>{1} << "$0.00";
        QTest::newRow("misc to monthly") << QList<int>{1, 2} << "$25.00";
        QTest::newRow("monthly to misc") << QList<int>{2, 1} << "$0.00";
    }
    void tabChangesRefreshAsTheyShould()
    {
        FarmFixture farm;
        addThreeLocations();
        const ExpensesView view = ExpensesView::open(farm);
        // Stored by another program meanwhile.
        addMonthly(Home, QStringLiteral("2026-12-01"), 25);
        QFETCH(QList<int>, tabs);
        for (int tab : tabs)
            view.showTab(tab);
        QFETCH(QString, grandTotal);
        QCOMPARE(view.text(QStringLiteral("lblGrandTotal")), desk::shown(grandTotal));
    }

    // A row is corrected in its grid, and deleted after the question; the
    // totals follow.
    // An amount the entry box requires is required in its grid too: cleared
    // there, it is refused with the box's message and the stored amount and
    // the month's totals stay.
    void aClearedGridAmountIsRefused_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        for (const char* which : {"misc", "monthly"})
            for (const char* typed : {"", "  "})
                QTest::addRow("%s: \"%s\"", which, typed) << QString::fromLatin1(which) << QString::fromLatin1(typed);
    }
    void aClearedGridAmountIsRefused()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        const EntryNames names = entryNames(which);
        FarmFixture farm;
        addThreeLocations();
        // Both tables hold 25, so the grand total stays $50 only if the refused edit stores
        // nothing.
        addMonthly(Home, QStringLiteral("2026-12-01"), 25);
        addMisc(Home, QStringLiteral("2026-12-01"), 25);
        const ExpensesView view = ExpensesView::open(farm);
        view.showTab(names.tab);
        RecordGrid* grid = view.grid(names.grid);
        const QModelIndex amount = view.cell(names.grid, 0, names.amountColumn);
        grid->editCell(amount);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(amount));
        QVERIFY(editor);
        editor->setText(typed);
        // Return commits the edit. QTRY_COMPARE waits for the refusal, which may come after the
        // key event.
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(farm.dialogs.messageTexts(), QStringList{names.refusal});
        // The stored amount is still 25.
        QCOMPARE(Currency::fromDbValue(ExpensesView::storedAmount(names)), Currency::fromWhole(25));
        QCOMPARE(grid->indexWidget(amount), editor);
        // Escape drops the edit, and QTRY_VERIFY waits until the editor has closed.
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!grid->indexWidget(amount));
        view.showTab(0);
        QCOMPARE(view.text(QStringLiteral("lblGrandTotal")), desk::shown(QStringLiteral("$50.00")));
    }

    void gridRowsAreCorrectedAndDeleted()
    {
        FarmFixture farm;
        addThreeLocations();
        addMonthly(Home, QStringLiteral("2026-12-01"), 25);
        const ExpensesView view = ExpensesView::open(farm);
        view.showTab(2);
        RecordGrid* grid = view.grid(QStringLiteral("DataGrid1"));
        RecordGridModel& records = grid->records();
        // The cell takes money text as typed on this desk, and the monthly total changes to follow
        // it.
        QVERIFY(records.setData(view.cell(QStringLiteral("DataGrid1"), 0, QStringLiteral("AmountPaid")),
                                desk::typed(QStringLiteral("$30.10"))));
        QCOMPARE(view.text(QStringLiteral("lblMonthlyExp")), desk::shown(QStringLiteral("$30.10")));
        // Row 0 is made current, so the delete button acts on it.
        grid->setCurrentIndex(records.index(0, 2));

        // With "No" queued, the question is asked and the row stays.
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        view.click(QStringLiteral("cmdDeleteExpense(1)"));
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Are you sure you wish to delete this record?"));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Delete"));
        QCOMPARE(view.rows(QStringLiteral("DataGrid1")), 1);

        // With "Yes" queued, the row leaves both the grid and the table, and the total returns to
        // zero.
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        view.click(QStringLiteral("cmdDeleteExpense(1)"));
        QCOMPARE(view.rows(QStringLiteral("DataGrid1")), 0);
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblExpenseMonthly")), 0);
        QCOMPARE(view.text(QStringLiteral("lblGrandTotal")), desk::shown(QStringLiteral("$0.00")));
    }

    // The export takes the kind of the tab and the location shown, also when
    // another window has handed over another location meanwhile.
    void exportHandsOverTheKindAndLocation_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<OpenMode>("mode");
        QTest::newRow("miscellaneous") << 1 << "cmdExport(0)" << OpenMode::MiscExpenses;
        QTest::newRow("monthly") << 2 << "cmdExport(1)" << OpenMode::Expenses;
    }
    void exportHandsOverTheKindAndLocation()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        FarmFixture farm;
        addThreeLocations();
        addMisc(Pasture, QStringLiteral("2026-12-01"), 12);
        addMisc(Home, QStringLiteral("2026-12-01"), 99);
        const ExpensesView view = ExpensesView::open(farm);
        // The window moves to Pasture. Setting the shared CurLocationID to Home then stands in for
        // a change made by another window, and the month steps forth and back.
        view.click(QStringLiteral("cmdNext1"));
        farm.state.CurLocationID = Home;
        view.click(QStringLiteral("cmdNextMonth(0)"));
        view.click(QStringLiteral("cmdPreviousMonth(0)"));
        // The window still shows Pasture's $12, not Home's $99, so it keeps its own location.
        QCOMPARE(view.text(QStringLiteral("lblMiscExp")), desk::shown(QStringLiteral("$12.00")));
        view.showTab(tab);
        farm.state.CurLocationID = Home;
        view.click(button);
        QFETCH(OpenMode, mode);
        QCOMPARE(farm.state.ModeStr, mode);
        // The export hands over the window's own location, Pasture, in place of the Home set just
        // before.
        QCOMPARE(farm.state.CurLocationID, Pasture);
        Form* exportWindow = farm.find(QStringLiteral("frmExportSettings"));
        QVERIFY(exportWindow);
        const QString heading = control<QLabel>(exportWindow, QStringLiteral("lblMessage"))->text();
        QVERIFY2(heading.contains(QStringLiteral("Back Pasture")), qPrintable(heading));
        // The expenses window stays disabled while the export window is open.
        QVERIFY(!view.window->isEnabled());
    }

    void theStartPageOpensTheWindow()
    {
        FarmFixture farm;
        addThreeLocations();
        Form* page = farm.open(WindowKey::StartPage);
        // The start page's expenses button opens the window as frmExpenses.
        QTest::mouseClick(control<QPushButton>(page, QStringLiteral("cmdExpenses")), Qt::LeftButton);
        QVERIFY(qobject_cast<ExpensesWindow*>(farm.find(QStringLiteral("frmExpenses"))));
    }
};

BRINDLEWICK_TEST_CLASS(ExpensesWindowTest)
#include "tst_expenses_window.moc"
