/*
 * Tests the facility window's Tasks tab and its upcoming-events list, plus the pure helpers behind
 * them (tasks::check, tasks::read, tasks::typed and upcoming::daysOf). Helpers write tasks and
 * events straight into tblTodoList and tblEvent, open the facility on the Tasks tab through
 * FacilityView, and read rows back for comparison. Slots cover input validation and locale-aware
 * priorities, list ordering and linked selection, editing, completing and deleting tasks, the
 * event ranges, and the calendar dialog. Each slot starts from a fresh FarmFixture.
 */
#include "DeskLocale.h"
#include "FacilityDriving.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "facilities/Tasks.h"
#include "facilities/UpcomingEvents.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"

#include <QtTest>

using namespace farmbuilder;

namespace {

// Index of the Tasks tab passed to FacilityView::showTab.
constexpr int TasksTab = 1;

// The location is read back without a WHERE clause, so this must be the only location in the
// fixture.
qint64 homeBarn()
{
    addLocation(QStringLiteral("Home Barn"), true);
    return db::scalar(QStringLiteral("SELECT LocationID FROM tblLocation")).toLongLong();
}

// A null QVariant stores NULL for the date or priority, which the window treats as an empty entry.
void storeTask(qint64 location, const QString& text, const QVariant& date, const QVariant& priority)
{
    db::run(QStringLiteral("INSERT INTO tblTodoList (LocationID, TaskDescription, TaskStartDate, TaskPriority) "
                           "VALUES (?, ?, ?, ?)"),
            {location, text, date, priority});
}

// Each stored task as description|date|priority, in the order stored.
QStringList storedTasks(qint64 location)
{
    // Rows come sorted by description, and a NULL date or priority reads as an empty field. A task
    // with no date and priority 1 reads back as "Farrier||1".
    QSqlQuery query = db::run(QStringLiteral("SELECT TaskDescription, TaskStartDate, TaskPriority FROM tblTodoList "
                                             "WHERE LocationID = ? ORDER BY TaskDescription"),
                              {location});
    QStringList tasks;
    while (query.next())
        tasks << QStringLiteral("%1|%2|%3").arg(query.value(0).toString(), query.value(1).toString(),
                                                query.value(2).toString());
    return tasks;
}

// Shows the Tasks tab before returning, since the task controls live there.
FacilityView openOnTasks(FarmFixture& farm)
{
    const FacilityView facility = FacilityView::open(farm);
    facility.showTab(TasksTab);
    return facility;
}

void typeTask(const FacilityView& facility, const QString& text, const QString& date, const QString& priority)
{
    facility.type(QStringLiteral("txtDescription"), text);
    facility.type(QStringLiteral("txtDate"), date);
    // The priority is typed into the combo box's editor rather than chosen from its items.
    facility.typeInto(QStringLiteral("cboPriority"), priority);
}

void storeEvent(const QString& text, const QString& isoDate)
{
    // Events are stored without a RemindDate or LocationID.
    db::run(QStringLiteral("INSERT INTO tblEvent (EventText, EventDate) VALUES (?, ?)"), {text, isoDate});
}

} // namespace

class TasksEventsTest : public QObject {
    Q_OBJECT

private slots:
    // refusedWith is the title of the message expected; when empty the task must be stored as
    // description|date|priority. An empty date or priority is stored as NULL, 27 reads as 2027,
    // 2/30/2027 is refused as no real day, and 7 is kept as typed.
    void aTaskIsStoredOnlyWhenWhatWasTypedReads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("refusedWith");   // the message's title
        QTest::addColumn<QString>("stored");
        QTest::newRow("date and priority") << "Mend gate" << "12/20/2026" << "2" << "" << "Mend gate|2026-12-20|2";
        QTest::newRow("neither") << "Mend gate" << "" << "" << "" << "Mend gate||";
        QTest::newRow("a two-digit year") << "Mend gate" << "1/4/27" << "" << "" << "Mend gate|2027-01-04|";
        QTest::newRow("priority 7 is kept") << "Mend gate" << "" << "7" << "" << "Mend gate||7";
        QTest::newRow("no task") << "" << "12/20/2026" << "1" << "Enter Task" << "";
        QTest::newRow("a word for a date") << "Mend gate" << "soon" << "1" << "Start By" << "";
        QTest::newRow("a day that is no date") << "Mend gate" << "2/30/2027" << "1" << "Start By" << "";
        QTest::newRow("a word for a priority") << "Mend gate" << "" << "high" << "Priority" << "";
    }
    void aTaskIsStoredOnlyWhenWhatWasTypedReads()
    {
        QFETCH(QString, text);
        QFETCH(QString, date);
        QFETCH(QString, priority);
        QFETCH(QString, refusedWith);
        QFETCH(QString, stored);
        FarmFixture farm;
        const qint64 location = homeBarn();
        const FacilityView facility = openOnTasks(farm);
        typeTask(facility, text, date, priority);
        facility.click(QStringLiteral("cmdAddNewTask"));
        // On success the description box is emptied for the next task.
        if (refusedWith.isEmpty()) {
            QVERIFY(farm.dialogs.shown().isEmpty());
            QCOMPARE(storedTasks(location), QStringList{stored});
            QCOMPARE(facility.text(QStringLiteral("txtDescription")), QString());
        } else {
            QCOMPARE(farm.dialogs.lastMessage()->title, refusedWith);
            QVERIFY(storedTasks(location).isEmpty());
            // What was typed stays, to be corrected.
            QCOMPARE(facility.text(QStringLiteral("txtDate")), date);
        }
    }

    // A priority is a number in the desk's form, grouped strictly, and
    // shown in it again.
    void aPriorityIsTypedInTheDesksForm_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");   // invalid: refused
        QTest::newRow("de: a decimal") << DeskLocale::german() << "2,5" << QVariant(2.5);
        QTest::newRow("de: a point after a lone 0") << DeskLocale::german() << "0.125" << QVariant();
        QTest::newRow("de: a point for the decimals") << DeskLocale::german() << "2.5" << QVariant();
        QTest::newRow("us: a decimal") << DeskLocale::us() << "2.5" << QVariant(2.5);
        QTest::newRow("us: a comma after a lone 0") << DeskLocale::us() << "0,125" << QVariant();
    }
    // The DeskLocale object applies the row's locale for the rest of this slot.
    void aPriorityIsTypedInTheDesksForm()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        const DeskLocale onDesk(desk);
        const tasks::TypedTask task{QStringLiteral("Mend gate"), QString(), typed};
        // Every row is refused as NotANumber or read as a double.
        QCOMPARE(tasks::check(task, FarmFixture::today()), stored.isValid() ? tasks::Refusal::None : tasks::Refusal::NotANumber);
        if (!stored.isValid())
            return;
        QCOMPARE(tasks::read(task, FarmFixture::today()).priority, stored);
        // Reading and then turning the task back into text must give the exact string typed, so
        // the priority round-trips in the desk's form.
        QCOMPARE(tasks::typed(tasks::read(task, FarmFixture::today())).priority, typed);
    }

    // With no option chosen the list is in priority order with the NULL priority first (Paint
    // barn, Farrier, Hay order). OptSortPriority(0) orders by date with the NULL date first and
    // shows dates as M/D/YYYY. OptSortPriority(1) brings back the priority order with Paint barn
    // first.
    void tasksAreListedInTheOrderChosenEmptiesFirst()
    {
        FarmFixture farm;
        const qint64 location = homeBarn();
        storeTask(location, QStringLiteral("Hay order"), QStringLiteral("2026-12-20"), 3);
        storeTask(location, QStringLiteral("Farrier"), QVariant(), 1);
        storeTask(location, QStringLiteral("Paint barn"), QStringLiteral("2026-12-16"), QVariant());
        const FacilityView facility = openOnTasks(farm);
        QCOMPARE(facility.lines(QStringLiteral("dbtodoList")),
                 (QStringList{"Paint barn", "Farrier", "Hay order"}));
        QCOMPARE(facility.lines(QStringLiteral("dbPriority")), (QStringList{"", "1", "3"}));

        facility.choose(QStringLiteral("OptSortPriority(0)"));
        QCOMPARE(facility.lines(QStringLiteral("dbtodoList")),
                 (QStringList{"Farrier", "Paint barn", "Hay order"}));
        QCOMPARE(facility.lines(QStringLiteral("dbDate")), (QStringList{"", "12/16/2026", "12/20/2026"}));

        facility.choose(QStringLiteral("OptSortPriority(1)"));
        QCOMPARE(facility.lines(QStringLiteral("dbtodoList")).first(), QStringLiteral("Paint barn"));
    }

    // The three lists move together. Clicking row 1 of the priority list selects row 1 in the
    // description and date lists, and Delete removes that task (Hay order), leaving Farrier.
    void aLineClickedIsSelectedInEveryList()
    {
        FarmFixture farm;
        const qint64 location = homeBarn();
        storeTask(location, QStringLiteral("Farrier"), QVariant(), 1);
        storeTask(location, QStringLiteral("Hay order"), QStringLiteral("2026-12-20"), 2);
        const FacilityView facility = openOnTasks(farm);
        facility.clickLine(QStringLiteral("dbPriority"), 1);
        QCOMPARE(facility.list(QStringLiteral("dbtodoList"))->currentRow(), 1);
        QCOMPARE(facility.list(QStringLiteral("dbDate"))->currentRow(), 1);
        facility.click(QStringLiteral("cmdDeletTask"));
        QCOMPARE(storedTasks(location), QStringList{QStringLiteral("Farrier||1")});
    }

    // Edit copies the selected task into the inputs and drops it from the list. Unloading the
    // window without adding it again still leaves both rows stored unchanged.
    void aTaskTakenForEditingIsNotLost()
    {
        FarmFixture farm;
        const qint64 location = homeBarn();
        storeTask(location, QStringLiteral("Farrier"), QVariant(), 1);
        storeTask(location, QStringLiteral("Hay order"), QStringLiteral("2026-12-20"), 2);
        const FacilityView facility = openOnTasks(farm);
        facility.clickLine(QStringLiteral("dbtodoList"), 1);
        facility.click(QStringLiteral("cmdEditTask"));
        QCOMPARE(facility.text(QStringLiteral("txtDescription")), QStringLiteral("Hay order"));
        QCOMPARE(facility.text(QStringLiteral("txtDate")), QStringLiteral("12/20/2026"));
        QCOMPARE(control<QComboBox>(facility.window, QStringLiteral("cboPriority"))->currentText(), QStringLiteral("2"));
        QCOMPARE(facility.lines(QStringLiteral("dbtodoList")), QStringList{QStringLiteral("Farrier")});

        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Facility));
        QCOMPARE(storedTasks(location),
                 (QStringList{QStringLiteral("Farrier||1"), QStringLiteral("Hay order|2026-12-20|2")}));
    }

    // Editing and then adding again replaces the row rather than adding a second one; only the new
    // date 12/22/2026 remains.
    void aTaskEditedAndAddedAgainIsStoredOnce()
    {
        FarmFixture farm;
        const qint64 location = homeBarn();
        storeTask(location, QStringLiteral("Hay order"), QStringLiteral("2026-12-20"), 2);
        const FacilityView facility = openOnTasks(farm);
        facility.clickLine(QStringLiteral("dbtodoList"), 0);
        facility.click(QStringLiteral("cmdEditTask"));
        facility.type(QStringLiteral("txtDate"), QStringLiteral("12/22/2026"));
        facility.click(QStringLiteral("cmdAddNewTask"));
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Facility));
        QCOMPARE(storedTasks(location), QStringList{QStringLiteral("Hay order|2026-12-22|2")});
    }

    // The queued answer is given to the "Record any expenses?" question. Yes opens the Expenses
    // window; No does not.
    void aCompletedTaskGoesAndMayOpenTheExpenses_data()
    {
        QTest::addColumn<dialogs::Answer>("answer");
        QTest::addColumn<bool>("expensesOpen");
        QTest::newRow("yes") << dialogs::Answer::Yes << true;
        QTest::newRow("no") << dialogs::Answer::No << false;
    }
    // Completing a selected task deletes its row whatever the answer, and the facility window
    // stays enabled.
    void aCompletedTaskGoesAndMayOpenTheExpenses()
    {
        QFETCH(dialogs::Answer, answer);
        QFETCH(bool, expensesOpen);
        FarmFixture farm;
        const qint64 location = homeBarn();
        storeTask(location, QStringLiteral("Farrier"), QVariant(), 1);
        const FacilityView facility = openOnTasks(farm);
        // Nothing selected: nothing completed and nothing asked.
        facility.click(QStringLiteral("cmdComplete"));
        QVERIFY(farm.dialogs.shown().isEmpty());

        facility.clickLine(QStringLiteral("dbtodoList"), 0);
        farm.dialogs.queueAnswer(answer);
        facility.click(QStringLiteral("cmdComplete"));
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Record any expenses?"));
        QCOMPARE(farm.dialogs.lastMessage()->buttons, dialogs::Buttons::YesNo);
        QVERIFY(storedTasks(location).isEmpty());
        QCOMPARE(farm.mainWindow().windows().isLoaded(WindowKey::Expenses), expensesOpen);
        QVERIFY(facility.window->isEnabled());
    }

    // Ranges start on the first of today's month. This month ends on that month's last day, two
    // months on the next month's last day (31 January 2027 gives 28 February 2027), and this year
    // on 31 December.
    void theEventRangesCoverWholeMonths_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("range");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("15 December, this month") << QDate(2026, 12, 15) << int(upcoming::Range::ThisMonth)
                                                 << QDate(2026, 12, 1) << QDate(2026, 12, 31);
        QTest::newRow("15 December, two months") << QDate(2026, 12, 15) << int(upcoming::Range::NextTwoMonths)
                                                 << QDate(2026, 12, 1) << QDate(2027, 1, 31);
        QTest::newRow("last day of January, two months") << QDate(2027, 1, 31) << int(upcoming::Range::NextTwoMonths)
                                                         << QDate(2027, 1, 1) << QDate(2027, 2, 28);
        QTest::newRow("last day of a month") << QDate(2027, 4, 30) << int(upcoming::Range::ThisMonth)
                                             << QDate(2027, 4, 1) << QDate(2027, 4, 30);
        QTest::newRow("this year") << QDate(2026, 6, 10) << int(upcoming::Range::ThisYear) << QDate(2026, 1, 1)
                                   << QDate(2026, 12, 31);
    }
    void theEventRangesCoverWholeMonths()
    {
        QFETCH(QDate, today);
        QFETCH(int, range);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        // The range travels through the data table as an int and is cast back to upcoming::Range
        // here.
        const auto days = upcoming::daysOf(upcoming::Range(range), today);
        QCOMPARE(days.first, first);
        QCOMPARE(days.second, last);
    }

    // Only events inside the chosen range are listed, past days of the current month included,
    // each as "M/D/YYYY - text" in date order. Sale on 1 February 2027 falls past the two-month
    // end of 31 January, and the 2025 event is never listed.
    void theEventsListShowsTheRangeChosen_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("listed");
        const QDate december15(2026, 12, 15);
        QTest::newRow("this month on 15 December")
            << december15 << "optOrderby(0)" << QStringList{"12/1/2026 - Worming", "12/31/2026 - New Year party"};
        QTest::newRow("next 2 months on 15 December")
            << december15 << "optOrderby(1)"
            << QStringList{"12/1/2026 - Worming", "12/31/2026 - New Year party", "1/15/2027 - Show"};
        QTest::newRow("this year on 15 December")
            << december15 << "optOrderby(2)"
            << QStringList{"3/3/2026 - Spring shots", "12/1/2026 - Worming", "12/31/2026 - New Year party"};
        QTest::newRow("this month on its last day")
            << QDate(2026, 12, 31) << "optOrderby(0)" << QStringList{"12/1/2026 - Worming", "12/31/2026 - New Year party"};
    }
    // Events are stored out of date order, so the listed order comes from the window's own
    // sorting.
    void theEventsListShowsTheRangeChosen()
    {
        QFETCH(QDate, today);
        QFETCH(QString, option);
        QFETCH(QStringList, listed);
        FarmFixture farm;
        farm.clock.set(QDateTime(today, QTime(9, 0)));
        storeEvent(QStringLiteral("New Year party"), QStringLiteral("2026-12-31"));
        storeEvent(QStringLiteral("Worming"), QStringLiteral("2026-12-01"));
        storeEvent(QStringLiteral("Show"), QStringLiteral("2027-01-15"));
        storeEvent(QStringLiteral("Sale"), QStringLiteral("2027-02-01"));
        storeEvent(QStringLiteral("Spring shots"), QStringLiteral("2026-03-03"));
        storeEvent(QStringLiteral("Last year"), QStringLiteral("2025-12-20"));
        const FacilityView facility = openOnTasks(farm);
        facility.choose(option);
        QCOMPARE(facility.lines(QStringLiteral("lstEvents")), listed);
    }

    void deleteEventTakesTheSelectedEventOnly()
    {
        FarmFixture farm;
        storeEvent(QStringLiteral("Worming"), QStringLiteral("2026-12-01"));
        storeEvent(QStringLiteral("Farrier"), QStringLiteral("2026-12-03"));
        const FacilityView facility = openOnTasks(farm);
        facility.click(QStringLiteral("cmdDeleteEvent"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblEvent")), 2);

        facility.clickLine(QStringLiteral("lstEvents"), 1);
        facility.click(QStringLiteral("cmdDeleteEvent"));
        QCOMPARE(facility.lines(QStringLiteral("lstEvents")), QStringList{QStringLiteral("12/1/2026 - Worming")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT EventText FROM tblEvent")).toString(), QStringLiteral("Worming"));
    }

    // Command8 opens the event calendar as a dialog that disables the facility until it is
    // unloaded. With the list narrowed to this month, the March event is hidden until the facility
    // is opened again.
    void theCalendarOpensAsADialogAndBringsBackThisYear()
    {
        FarmFixture farm;
        storeEvent(QStringLiteral("Spring shots"), QStringLiteral("2026-03-03"));
        const FacilityView facility = openOnTasks(farm);
        facility.choose(QStringLiteral("optOrderby(0)"));
        QVERIFY(facility.lines(QStringLiteral("lstEvents")).isEmpty());
        facility.click(QStringLiteral("Command8"));
        WindowRegistry& windows = farm.mainWindow().windows();
        QVERIFY(windows.isLoaded(WindowKey::EventCalendar));
        QVERIFY(!facility.window->isEnabled());
        QVERIFY(windows.unload(WindowKey::EventCalendar));
        QVERIFY(facility.window->isEnabled());
        // Coming back to the window lists the whole year.
        farm.open(WindowKey::HorseReports);
        farm.open(WindowKey::Facility);
        QCOMPARE(facility.lines(QStringLiteral("lstEvents")), QStringList{QStringLiteral("3/3/2026 - Spring shots")});
    }

    // Tasks are listed per location. The window opens on Alpha, which has none, and cmdNext moves
    // to Beta, which lists its Farrier task.
    void eachLocationHasItsOwnTasks()
    {
        FarmFixture farm;
        addLocation(QStringLiteral("Alpha"), true);
        addLocation(QStringLiteral("Beta"));
        const qint64 beta = db::scalar(QStringLiteral("SELECT LocationID FROM tblLocation WHERE LocationName = 'Beta'"))
                                .toLongLong();
        storeTask(beta, QStringLiteral("Farrier"), QVariant(), 1);
        const FacilityView facility = openOnTasks(farm);
        QVERIFY(facility.lines(QStringLiteral("dbtodoList")).isEmpty());
        facility.click(QStringLiteral("cmdNext"));
        QCOMPARE(facility.lines(QStringLiteral("dbtodoList")), QStringList{QStringLiteral("Farrier")});
    }
};

BRINDLEWICK_TEST_CLASS(TasksEventsTest)
#include "tst_tasks_events.moc"
