/*
 * These tests check calendar::MonthPage, which lays one month onto a grid of CellCount cells
 * numbered from 1, with Sundays in cell 1. Each day's cell lists "(day)" and then its event texts.
 * Layout cases cover leap years, century years and every month length. Event tests read stored
 * events or place them directly. The askForEvent tests queue answers on the fixture's dialogs in
 * prompt order and check both the returned event and the prompts shown.
 */
#include "DeskLocale.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "facilities/Calendar.h"
#include "facilities/Events.h"
#include "platform/Database.h"

#include <QtTest>

using calendar::MonthPage;

class CalendarTest : public QObject {
    Q_OBJECT

private slots:
    void monthsAreLaidOutFromTheirFirstWeekday_data()
    {
        QTest::addColumn<QDate>("dayInMonth");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<int>("days");
        // Any day of the month gives the same page; 1 February 2023 is a Wednesday, which falls in
        // cell 4.
        QTest::newRow("February 2023") << QDate(2023, 2, 17) << 4 << 28;
        QTest::newRow("February 2024, a leap year") << QDate(2024, 2, 1) << 5 << 29;
        // The year 2100 is divisible by 100 but not by 400, so February has 28 days and starts in
        // cell 2, a Monday.
        QTest::newRow("February 2100, a century that is no leap year") << QDate(2100, 2, 28) << 2 << 28;
        QTest::newRow("February 2000, a leap century") << QDate(2000, 2, 1) << 3 << 29;
        QTest::newRow("31 days from a Friday") << QDate(2024, 3, 31) << 6 << 31;
        // Thirty-one days from cell 7 end in cell 37, the longest layout a month can take.
        QTest::newRow("31 days from a Saturday") << QDate(2026, 8, 1) << 7 << 31;
        QTest::newRow("30 days from a Saturday") << QDate(2025, 11, 30) << 7 << 30;
        QTest::newRow("from a Sunday") << QDate(2026, 11, 1) << 1 << 30;
    }
    void monthsAreLaidOutFromTheirFirstWeekday()
    {
        QFETCH(QDate, dayInMonth);
        QFETCH(int, firstCell);
        QFETCH(int, days);
        const MonthPage page(dayInMonth);
        const QDate first(dayInMonth.year(), dayInMonth.month(), 1);
        QCOMPARE(page.monthStart(), first);
        // For February 2023 this gives 4 + 28 - 1 = 31, so days fill cells 4 through 31.
        const int lastCell = firstCell + days - 1;
        for (int cell = 1; cell <= calendar::CellCount; ++cell) {
            const bool holdsADay = cell >= firstCell && cell <= lastCell;
            // Outside the day range this value is never used, because holdsADay picks the empty
            // expectation.
            const int day = cell - firstCell + 1;
            QCOMPARE(page.cell(cell).date, holdsADay ? first.addDays(day - 1) : QDate());
            QCOMPARE(page.cell(cell).lines, holdsADay ? QStringList{QStringLiteral("(%1)").arg(day)} : QStringList());
            // Cells up to FullWeeksCells are always shown; later cells are shown only while they
            // hold a day. August 2026, for example, shows cells 36 and 37.
            QCOMPARE(page.isShown(cell), cell <= calendar::FullWeeksCells || cell <= lastCell);
        }
    }

    void weekendsAreTheOuterColumns()
    {
        QStringList weekend;
        for (int cell = 1; cell <= calendar::CellCount; ++cell)
            if (calendar::isWeekend(cell))
                weekend << QString::number(cell);
        // Sundays fall in cells 1, 8 and so on up to 36, and Saturdays in cells 7 up to 35, so
        // cell 37 is a Monday.
        QCOMPARE(weekend.join(QLatin1Char(' ')), QStringLiteral("1 7 8 14 15 21 22 28 29 35 36"));
    }

    void monthNamesAreEnglishWhateverTheLocale()
    {
        FarmFixture farm;
        // The month names must not follow the German desk locale set here.
        const DeskLocale desk{DeskLocale::german()};
        QCOMPARE(calendar::monthName(3), QStringLiteral("March"));
        QCOMPARE(calendar::monthName(12), QStringLiteral("December"));
    }

    void eachEventIsListedInItsDaysCell()
    {
        FarmFixture farm;
        events::add({QStringLiteral("Dentist"), QDate(2024, 3, 9), std::nullopt});
        // Farrier's reminder date of 8 March does not move it; events are placed by their own date
        // only.
        events::add({QStringLiteral("Farrier"), QDate(2024, 3, 9), QDate(2024, 3, 8)});
        events::add({QStringLiteral("Hay delivery"), QDate(2024, 3, 31), std::nullopt});
        events::add({QStringLiteral("Show"), QDate(2024, 3, 9), std::nullopt});
        // 1 March is the first cell; 29 February and 1 April must not spill into this page.
        events::add({QStringLiteral("Stored before"), QDate(2024, 3, 1), std::nullopt});
        events::add({QStringLiteral("Next month"), QDate(2024, 4, 1), std::nullopt});
        events::add({QStringLiteral("Month before"), QDate(2024, 2, 29), std::nullopt});

        // read loads the stored events for the month holding the given day.
        const MonthPage page = MonthPage::read(QDate(2024, 3, 15));
        // 1 March 2024 is a Friday: cell 6.
        QCOMPARE(page.cell(6).lines, (QStringList{"(1)", "Stored before"}));
        // Cell 14 is 6 + 9 - 1. The three 9 March events keep the order in which they were added,
        // which here is also alphabetical.
        QCOMPARE(page.cell(14).text(), QStringLiteral("(9)\nDentist\nFarrier\nShow"));
        // Cell 36 is 6 + 31 - 1.
        QCOMPARE(page.cell(36).lines, (QStringList{"(31)", "Hay delivery"}));
        QCOMPARE(page.cell(5).lines, QStringList());
        QCOMPARE(page.cell(37).lines, QStringList());
        // A day without events shows only its marker.
        QCOMPARE(page.cell(7).lines, QStringList{"(2)"});
    }

    void anEventWithoutADayOfTheMonthIsInNoCell()
    {
        MonthPage page(QDate(2026, 12, 1));
        // The event in December 2027 shares its day and month with the Vet event, so place must
        // also check the year before choosing a cell.
        for (const events::Event& event : {events::Event{1, QStringLiteral("Lost"), QDate()},
                                           events::Event{2, QStringLiteral("Vet"), QDate(2026, 12, 2)},
                                           events::Event{3, QStringLiteral("Lost"), QDate(2027, 12, 2)}})
            page.place(event);
        // 1 December 2026 is a Tuesday in cell 3, so the 2nd is in cell 4.
        QCOMPARE(page.cell(4).lines, (QStringList{"(2)", "Vet"}));
        for (int cell = 1; cell <= calendar::CellCount; ++cell)
            QVERIFY(!page.cell(cell).lines.contains(QStringLiteral("Lost")));
    }

    void anAddedEventGoesUnderTheOthers()
    {
        MonthPage page(QDate(2026, 12, 1));
        page.place({1, QStringLiteral("Vet"), QDate(2026, 12, 2)});
        page.place({2, QStringLiteral("Farrier"), QDate(2026, 12, 2)});
        // Each placed event is appended below those already in the cell.
        QCOMPARE(page.cell(4).text(), QStringLiteral("(2)\nVet\nFarrier"));
    }

    void askingForAnEvent_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("wantsReminder");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDate>("remindOn");
        const QDate none;
        // days is the text typed at the reminder prompt, and the reminder falls that many days
        // before the event. A negative number moves it after, and "2.6" rounds to 3, so 20 − 3
        // gives the 17th. Typing "25" reaches back into November.
        QTest::newRow("no reminder") << "Vet visit" << false << "" << none;
        QTest::newRow("the same day") << "Vet visit" << true << "0" << QDate(2026, 12, 20);
        QTest::newRow("two days after") << "Vet visit" << true << "-2" << QDate(2026, 12, 22);
        QTest::newRow("three days before") << "Vet visit" << true << "3" << QDate(2026, 12, 17);
        QTest::newRow("into the month before") << "Vet visit" << true << "25" << QDate(2026, 11, 25);
        QTest::newRow("a fraction goes to the nearest day") << "Vet visit" << true << "2.6" << QDate(2026, 12, 17);
        QTest::newRow("letters") << "Vet visit" << true << "x" << none;
        QTest::newRow("nothing typed") << "Vet visit" << true << "" << none;
        // The description is expected back unchanged, blanks and all.
        QTest::newRow("blanks around the text are kept") << "  Foal check  " << false << "" << none;
    }
    void askingForAnEvent()
    {
        QFETCH(QString, description);
        QFETCH(bool, wantsReminder);
        QFETCH(QString, days);
        QFETCH(QDate, remindOn);
        FarmFixture farm;
        farm.dialogs.queueInput(description);
        // Answers are consumed in prompt order: the description, then yes or no, then the day
        // count only after a yes.
        farm.dialogs.queueAnswer(wantsReminder ? dialogs::Answer::Yes : dialogs::Answer::No);
        if (wantsReminder)
            farm.dialogs.queueInput(days);
        const QDate day(2026, 12, 20);

        const std::optional<events::NewEvent> event = calendar::askForEvent(farm.dialogs, day);

        // Even unreadable day counts still give an event, only without a reminder date.
        QVERIFY(event);
        QCOMPARE(event->text, description);
        QCOMPARE(event->date, day);
        QCOMPARE(event->remindOn.value_or(QDate()), remindOn);
        const auto& shown = farm.dialogs.shown();
        QCOMPARE(shown.size(), wantsReminder ? 3 : 2);
        // The day appears as month/day/year in the prompt.
        QCOMPARE(shown[0].text, QStringLiteral("Event Description for: 12/20/2026"));
        QCOMPARE(shown[0].title, QStringLiteral("Event"));
        QCOMPARE(shown[1].text, QStringLiteral("Would you like a reminder?"));
        QCOMPARE(shown[1].title, QStringLiteral("Reminder"));
        QCOMPARE(shown[1].buttons, dialogs::Buttons::YesNo);
        if (wantsReminder) {
            QCOMPARE(shown[2].text, QStringLiteral("How man days before: ") + description
                                        + QStringLiteral("\rwould you like to be reminded? (whole numbers only)"));
            QCOMPARE(shown[2].title, QStringLiteral("Reminder"));
        }
    }

    void aBlankDescriptionAsksNothingMore_data()
    {
        QTest::addColumn<QString>("description");
        QTest::newRow("empty or cancelled") << "";
        QTest::newRow("blanks only") << "   ";
        QTest::newRow("a tab and blanks") << " \t ";
    }
    void aBlankDescriptionAsksNothingMore()
    {
        QFETCH(QString, description);
        FarmFixture farm;
        farm.dialogs.queueInput(description);
        QVERIFY(!calendar::askForEvent(farm.dialogs, QDate(2026, 12, 20)));
        // A description that is blank after trimming, tabs included, ends the asking after the
        // first prompt and returns nothing.
        QCOMPARE(farm.dialogs.shown().size(), 1);
    }
};

BRINDLEWICK_TEST_CLASS(CalendarTest)
#include "tst_calendar.moc"
