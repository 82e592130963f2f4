/*
 * These tests drive the "frmEvents" calendar window through the farm fixture. They store events,
 * open the window, click day cells and buttons, and check the label texts, colours, tblEvent rows
 * and the reminders shown at a later program start. Day cells are QLabels named txtWeek1(n).
 * Clicking a day cell runs the event prompts at once, so the helpers queue the dialog answers
 * before the click. The helpers also map December 2026 days to cells relative to the fixture's
 * fixed clock, which one test moves.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "app/WindowCatalogue.h"
#include "common/Reminders.h"
#include "common/SystemInfo.h"
#include "facilities/Events.h"
#include "gui/ErrorBoundary.h"
#include "main_window/Upgrade.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

namespace {

// The fixture's today, 14 December 2026, is a Monday; the 1st, a Tuesday,
// stands in cell 3.
constexpr int CellOfDecember1 = 3;

int cellOfDecember(int day)
{
    // For the 20th this gives 3 + 20 − 1 = 22; the 31st lands in cell 33.
    return CellOfDecember1 + day - 1;
}

QLabel* cell(Form* calendar, int number)
{
    return control<QLabel>(calendar, QStringLiteral("txtWeek1(%1)").arg(number));
}

void clickCell(Form* calendar, int number)
{
    QTest::mouseClick(cell(calendar, number), Qt::LeftButton);
}

void click(Form* calendar, const QString& button)
{
    QTest::mouseClick(control<QPushButton>(calendar, button), Qt::LeftButton);
}

QString shownMonth(Form* calendar)
{
    // The result reads, for example, "December 2026".
    return control<QLabel>(calendar, QStringLiteral("lblMonth"))->text() + QLatin1Char(' ')
        + control<QLabel>(calendar, QStringLiteral("lblYear"))->text();
}

// Records an event on a day cell as the user does, with a reminder that
// many days before when days is given.
void recordOn(FarmFixture& farm, Form* calendar, int number, const QString& text,
              const std::optional<QString>& days = std::nullopt)
{
    // The answers must be queued before the click, because the click shows the prompts at once and
    // takes the answers in this order.
    farm.dialogs.queueInput(text);
    farm.dialogs.queueAnswer(days ? dialogs::Answer::Yes : dialogs::Answer::No);
    if (days)
        farm.dialogs.queueInput(*days);
    clickCell(calendar, number);
}

int eventRows()
{
    // This counts every row, including those stored with events::add.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblEvent")).toInt();
}

// A farm that has run before, with the tray program switched off, so the
// main program shows the day's reminders as it starts.
void setUpLaterRunsWithoutTray()
{
    // The schema upgrade comes first, so the switches below are written to an upgraded farm.
    upgrade::run();
    systeminfo::setSwitch(systeminfo::Switch::FirstRun, false);
    systeminfo::setSwitch(systeminfo::Switch::StartWithLogin, false);
    systeminfo::setSwitch(systeminfo::Switch::Tray, false);
}

// Starts the main program afresh on the farm and ends it again; the texts
// of the messages its start showed.
QStringList messagesOfAStart(FarmFixture& farm)
{
    // Earlier messages are forgotten, so the result covers this start only.
    farm.dialogs.forgetShown();
    {
        // The inner block destroys the program before its messages are read, ending it as a real
        // run would.
        MainWindow program(farm.services);
        registerWindows(program.windows());
        if (MainStartUp::endingStatus(program.startUp()))
            QTest::qFail("the program did not start", __FILE__, __LINE__);
    }
    return farm.dialogs.messageTexts();
}

} // namespace

class EventCalendarWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aBusyDaySaysHowManyMoreItHolds()
    {
        FarmFixture farm;
        // all holds every line the day would show: its marker and the twelve events in the order
        // added.
        QStringList all{QStringLiteral("(20)")};
        for (int i = 1; i <= 12; ++i) {
            const QString text = QStringLiteral("Event %1").arg(i);
            events::add({text, QDate(2026, 12, 20), std::nullopt});
            all << text;
        }
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        QLabel* busy = cell(calendar, cellOfDecember(20));
        const QStringList shown = busy->text().split(QLatin1Char('\n'));
        QCOMPARE(shown.first(), QStringLiteral("(20)"));
        QVERIFY2(shown.size() < all.size(), qPrintable(busy->text()));
        // The last line counts the events that did not fit.
        QCOMPARE(shown.last(), QStringLiteral("+%1 more").arg(all.size() - (shown.size() - 1)));
        // The lines shown must be the leading part of the full list, in order.
        QCOMPARE(shown.mid(0, shown.size() - 1), all.mid(0, shown.size() - 1));
        QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), busy->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(busy, &hover);
        // The tooltip carries every line of the day, with no count line.
        QCOMPARE(QToolTip::text(), all.join(QLatin1Char('\n')));

        // A taller cell shows more of the day.
        const int before = shown.size();
        calendar->window()->resize(calendar->window()->width(), calendar->window()->height() + 400);
        // Both the window and the calendar's parent grow, so that the cells get the extra height.
        calendar->parentWidget()->resize(calendar->parentWidget()->width(), calendar->parentWidget()->height() + 400);
        // The check polls the event loop, since the cell text is refilled only after the new
        // layout takes effect.
        QTRY_VERIFY(busy->text().split(QLatin1Char('\n')).size() > before);
    }

    void itOpensOnTodaysMonthWithItsEvents()
    {
        FarmFixture farm;
        events::add({QStringLiteral("Farrier visit"), QDate(2026, 12, 20), std::nullopt});
        events::add({QStringLiteral("Hay delivery"), QDate(2026, 12, 31), std::nullopt});
        events::add({QStringLiteral("Next year"), QDate(2027, 1, 2), std::nullopt});
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        QCOMPARE(calendar->windowTitle(), QStringLiteral("Schedule Events"));
        QCOMPARE(shownMonth(calendar), QStringLiteral("December 2026"));
        // Cell 2 is 30 November, outside the month, so it is blank; so is cell 34, just after the
        // 31st.
        QCOMPARE(cell(calendar, 2)->text(), QString());
        QCOMPARE(cell(calendar, CellOfDecember1)->text(), QStringLiteral("(1)"));
        QCOMPARE(cell(calendar, cellOfDecember(20))->text(), QStringLiteral("(20)\nFarrier visit"));
        QCOMPARE(cell(calendar, cellOfDecember(31))->text(), QStringLiteral("(31)\nHay delivery"));
        QCOMPARE(cell(calendar, cellOfDecember(31) + 1)->text(), QString());
        // December ends in cell 33, so the sixth-row cells are hidden.
        QVERIFY(cell(calendar, 36)->isHidden());
        QVERIFY(cell(calendar, 37)->isHidden());
    }

    void weekendCellsHaveTheirOwnColour_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("weekend");
        QTest::newRow("first Sunday") << 1 << true;
        QTest::newRow("first Monday") << 2 << false;
        QTest::newRow("a Saturday") << 14 << true;
        QTest::newRow("a Friday") << 34 << false;
        QTest::newRow("sixth row Sunday") << 36 << true;
        QTest::newRow("sixth row Monday") << 37 << false;
    }
    void weekendCellsHaveTheirOwnColour()
    {
        QFETCH(int, number);
        QFETCH(bool, weekend);
        FarmFixture farm;
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        const QColor background = cell(calendar, number)->palette().color(QPalette::Window);
        // Only weekend cells carry the lilac background; weekdays take the form's Button colour.
        QCOMPARE(background == QColor(192, 192, 255), weekend);
        if (!weekend)
            QCOMPARE(background, calendar->palette().color(QPalette::Button));
    }

    void theMonthButtonsMoveAcrossYears()
    {
        FarmFixture farm;
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        // Moving from December must roll over into the next year.
        click(calendar, QStringLiteral("cmdNext"));
        QCOMPARE(shownMonth(calendar), QStringLiteral("January 2027"));
        // 1 January 2027 is a Friday.
        QCOMPARE(cell(calendar, 6)->text(), QStringLiteral("(1)"));
        click(calendar, QStringLiteral("cmdPrevious"));
        click(calendar, QStringLiteral("cmdPrevious"));
        QCOMPARE(shownMonth(calendar), QStringLiteral("November 2026"));
        // cmdReturn goes back to the month holding today.
        click(calendar, QStringLiteral("cmdReturn"));
        QCOMPARE(shownMonth(calendar), QStringLiteral("December 2026"));
        // Moving the clock while the window is open shows that cmdReturn reads today at each
        // click: fourteen months back from December 2026 is October 2025, yet Return then shows
        // January 2027.
        farm.clock.set(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
        for (int i = 0; i < 14; ++i)
            click(calendar, QStringLiteral("cmdPrevious"));
        QCOMPARE(shownMonth(calendar), QStringLiteral("October 2025"));
        click(calendar, QStringLiteral("cmdReturn"));
        QCOMPARE(shownMonth(calendar), QStringLiteral("January 2027"));
    }

    void theSixthRowComesAndGoesWithTheMonth()
    {
        FarmFixture farm;
        events::add({QStringLiteral("Show"), QDate(2026, 8, 31), std::nullopt});
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        // Four months back from December 2026 is August 2026.
        for (int i = 0; i < 4; ++i)
            click(calendar, QStringLiteral("cmdPrevious"));
        // August 2026 starts on a Saturday.
        QCOMPARE(shownMonth(calendar), QStringLiteral("August 2026"));
        QVERIFY(!cell(calendar, 36)->isHidden());
        QVERIFY(!cell(calendar, 37)->isHidden());
        // 1 August is in cell 7, so the 30th and 31st need cells 36 and 37.
        QCOMPARE(cell(calendar, 36)->text(), QStringLiteral("(30)"));
        QCOMPARE(cell(calendar, 37)->text(), QStringLiteral("(31)\nShow"));

        click(calendar, QStringLiteral("cmdNext"));
        // September 2026 starts on a Tuesday and ends in cell 32.
        QVERIFY(cell(calendar, 36)->isHidden());
        QVERIFY(cell(calendar, 37)->isHidden());
        QCOMPARE(cell(calendar, 32)->text(), QStringLiteral("(30)"));
        // These blank cells come after 30 September, and a click on them must show no prompt.
        for (int number : {33, 34, 35}) {
            QCOMPARE(cell(calendar, number)->text(), QString());
            // Cells without a day take no event.
            clickCell(calendar, number);
        }
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void aClickOnADayRecordsItsEvent_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QVariant>("remindDate");
        // The reminder date is stored as ISO text: 20 December minus the typed days.
        QTest::newRow("the same day") << "0" << QVariant(QStringLiteral("2026-12-20"));
        QTest::newRow("two days after") << "-2" << QVariant(QStringLiteral("2026-12-22"));
        QTest::newRow("three days before") << "3" << QVariant(QStringLiteral("2026-12-17"));
        QTest::newRow("letters: no reminder") << "x" << QVariant();
        QTest::newRow("nothing typed: no reminder") << "" << QVariant();
    }
    void aClickOnADayRecordsItsEvent()
    {
        QFETCH(QString, days);
        QFETCH(QVariant, remindDate);
        FarmFixture farm;
        events::add({QStringLiteral("Dentist"), QDate(2026, 12, 20), std::nullopt});
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        // The blanks around the text are typed and must be stored unchanged.
        recordOn(farm, calendar, cellOfDecember(20), QStringLiteral(" Farrier visit "), days);

        QSqlQuery row = db::run(QStringLiteral("SELECT EventText, EventDate, RemindDate, LocationID FROM tblEvent "
                                               "WHERE EventText <> 'Dentist'"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral(" Farrier visit "));
        QCOMPARE(row.value(1).toString(), QStringLiteral("2026-12-20"));
        QCOMPARE(row.value(2).isNull(), remindDate.isNull());
        if (!remindDate.isNull())
            QCOMPARE(row.value(2).toString(), remindDate.toString());
        // Events recorded from the calendar carry no location.
        QVERIFY(row.value(3).isNull());
        QVERIFY(!row.next());
        // The new event is shown at once, below the one already stored.
        QCOMPARE(cell(calendar, cellOfDecember(20))->text(), QStringLiteral("(20)\nDentist\n Farrier visit "));
    }

    void aBlankDescriptionRecordsNothing()
    {
        FarmFixture farm;
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        // Only the description is queued, since a blank one ends the prompts.
        farm.dialogs.queueInput(QStringLiteral("   "));
        clickCell(calendar, cellOfDecember(5));
        QCOMPARE(eventRows(), 0);
        QCOMPARE(cell(calendar, cellOfDecember(5))->text(), QStringLiteral("(5)"));
        QCOMPARE(farm.dialogs.shown().size(), 1);
    }

    void aRowTheDataBaseRefusesIsReportedAndNotShown()
    {
        FarmFixture farm;
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        // The trigger makes the database abort every insert into tblEvent, with its own message.
        db::run(QStringLiteral("CREATE TRIGGER refuseEvents BEFORE INSERT ON tblEvent "
                               "BEGIN SELECT RAISE(ABORT, 'events refused'); END"));
        recordOn(farm, calendar, cellOfDecember(5), QStringLiteral("Vet"));
        const auto* shown = farm.dialogs.lastMessage();
        // The failure reaches the user as the error boundary's message for the action "Record an
        // Event", with the database text in its details.
        QCOMPARE(shown->text, errorboundary::messageFor(QStringLiteral("Record an Event")));
        QVERIFY(shown->details.contains(QStringLiteral("events refused")));
        // The refused row is not shown in the cell.
        QCOMPARE(cell(calendar, cellOfDecember(5))->text(), QStringLiteral("(5)"));

        // With the trigger gone, the same steps succeed, so the window keeps working after the
        // failure.
        db::run(QStringLiteral("DROP TRIGGER refuseEvents"));
        recordOn(farm, calendar, cellOfDecember(5), QStringLiteral("Vet"));
        QCOMPARE(eventRows(), 1);
        QCOMPARE(cell(calendar, cellOfDecember(5))->text(), QStringLiteral("(5)\nVet"));
    }

    void anEventRecordedTodayIsShownOnceAtTheNextStart()
    {
        FarmFixture farm;
        setUpLaterRunsWithoutTray();
        Form* calendar = farm.open(QStringLiteral("frmEvents"));
        // Today is the 14th. The Farrier visit is reminded that day, the Dentist one day before
        // the 15th (also the 14th), and Worming has no reminder, so both reminders are due at the
        // next start.
        recordOn(farm, calendar, cellOfDecember(14), QStringLiteral("Farrier visit"), QStringLiteral("0"));
        recordOn(farm, calendar, cellOfDecember(15), QStringLiteral("Dentist"), QStringLiteral("1"));
        recordOn(farm, calendar, cellOfDecember(16), QStringLiteral("Worming"));

        const QStringList first = messagesOfAStart(farm);
        QCOMPARE(first.size(), 1);
        QCOMPARE(first.first(), reminders::Heading + QStringLiteral("\r\n\r\n")
                                    + QStringLiteral("Farrier visit is on:  12/14/2026\r\n")
                                    + QStringLiteral("Dentist is on:  12/15/2026\r\n"));
        // A second start shows nothing: each reminder is shown only once.
        QCOMPARE(messagesOfAStart(farm), QStringList());
    }

    void theToolbarShowsItAndDisablesNothing()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        Form* start = farm.open(WindowKey::StartPage);
        // The toolbar action opens the calendar on today's month, and the start page stays enabled
        // behind it.
        control<QAction>(&farm.mainWindow(), QStringLiteral("Toolbar1_schedule"))->trigger();
        Form* calendar = farm.find(QStringLiteral("frmEvents"));
        QVERIFY(calendar && calendar->isVisible());
        QCOMPARE(shownMonth(calendar), QStringLiteral("December 2026"));
        QVERIFY(start->isEnabled());
    }

    void closingBringsBackTheFacilityWindowOnTasksAndEvents_data()
    {
        QTest::addColumn<bool>("fromTheFacilityWindow");
        QTest::newRow("opened by the facility window") << true;
        QTest::newRow("facility window not open") << false;
    }
    void closingBringsBackTheFacilityWindowOnTasksAndEvents()
    {
        QFETCH(bool, fromTheFacilityWindow);
        FarmFixture farm;
        WindowRegistry& windows = farm.mainWindow().windows();
        if (fromTheFacilityWindow) {
            // When shown as a dialog from the facility window, the calendar disables that window
            // while it is open.
            windows.showAsDialog(WindowKey::EventCalendar, windows.show(WindowKey::Facility)->key());
            QVERIFY(!windows.find(WindowKey::Facility)->isEnabled());
        } else {
            farm.open(WindowKey::EventCalendar);
        }
        click(windows.find(WindowKey::EventCalendar), QStringLiteral("cmdClose"));
        QVERIFY(!windows.isLoaded(WindowKey::EventCalendar));
        Form* facilities = windows.find(WindowKey::Facility);
        QVERIFY(facilities && facilities->isVisible() && facilities->isEnabled());
        // In both cases, closing leaves the facility window loaded, shown and enabled, on its
        // second tab (index 1).
        QCOMPARE(control<QTabWidget>(facilities, QStringLiteral("SSTab1"))->currentIndex(), 1);
    }
};

BRINDLEWICK_TEST_CLASS(EventCalendarWindowTest)
#include "tst_event_calendar_window.moc"
