/*
 * Tests the reminder dialog that schedules a care or performance event, opened the way the health
 * and performance windows open it. openReminder writes the hand-over values (owner, horse,
 * vaccine, kind) into the fixture's shared state and shows the dialog over an opener window, which
 * it expects to find disabled. Data-driven slots then check the captions, the proposed day, and
 * the row that OK writes to tblEvent. They also check that OK, Cancel or closing hands the opener
 * back enabled and visible, and that refused input or a failed insert leaves the dialog open. Each
 * slot builds its own FarmFixture and expects tblEvent to start empty.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/DateBox.h"
#include "gui/ErrorBoundary.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// One way of opening the dialog; the default horse and vaccine are the names the expected headings
// and event texts in the data rows are built from, and textsWithoutAHorseOrVaccine overrides both
// with empty strings.
struct Opening {
    QString kind;
    WindowKey opener;
    QString horse = QStringLiteral("Star");
    QString vaccine = QStringLiteral("Rhino");
};

// The mode a care window hands over for the kind the rows name.
OpenMode modeOf(const QString& kind)
{
    // Only these six kinds map to a mode; any other string falls back to OpenMode::None.
    static const QHash<QString, OpenMode> modes{
        {QStringLiteral("Shoeing"), OpenMode::Shoeing}, {QStringLiteral("Vaccination"), OpenMode::Vaccination},
        {QStringLiteral("Worming"), OpenMode::Worming}, {QStringLiteral("Training"), OpenMode::Training},
        {QStringLiteral("Shows"), OpenMode::Shows},     {QStringLiteral("Racing"), OpenMode::Racing},
    };
    return modes.value(kind, OpenMode::None);
}

// Shoeing, Vaccination and Worming are opened from the Health window; every other string, an
// unknown one included, gets Performance.
WindowKey openerOf(const QString& kind)
{
    static const QStringList health{QStringLiteral("Shoeing"), QStringLiteral("Vaccination"), QStringLiteral("Worming")};
    return health.contains(kind) ? WindowKey::Health : WindowKey::Performance;
}

// Opens the dialog as the health and performance windows do: the kind in
// ModeStr, the horse and the vaccine in the hand-over state, the opener
// disabled.
Form* openReminder(FarmFixture& farm, const Opening& opening)
{
    // The horse is added only when one is named, so an Opening with an empty horse opens the
    // dialog with an empty CurHorseName and no horse row.
    farm.upgradeOwnership();
    if (!opening.horse.isEmpty())
        farmbuilder::addHorse(opening.horse, QStringLiteral("Ann"));
    farm.state.CurOwnerName = QStringLiteral("Ann");
    farm.state.CurHorseName = opening.horse;
    farm.open(opening.opener);
    // Only a Health opener hands over a vaccine; for Performance kinds the state is cleared, so a
    // Rhino default never leaks into their texts.
    farm.state.ReminderVaccine = opening.opener == WindowKey::Health ? opening.vaccine : QString();
    farm.state.ModeStr = modeOf(opening.kind);
    // The opener key tells the registry which window to disable while the dialog is shown and to
    // give back afterwards.
    return farm.mainWindow().windows().showAsDialog(WindowKey::Reminder, opening.opener);
}

// Shorthand that opens from the window the kind belongs to, with the default horse Star and
// vaccine Rhino.
Form* openReminder(FarmFixture& farm, const QString& kind)
{
    return openReminder(farm, {kind, openerOf(kind)});
}

void click(Form* window, const QString& button)
{
    QTest::mouseClick(control<QPushButton>(window, button), Qt::LeftButton);
}

QString text(Form* window, const QString& label)
{
    return control<QLabel>(window, label)->text();
}

// The event's day is read from the dialog's date box named txtinput.
QDate proposedDay(Form* reminder)
{
    return control<DateBox>(reminder, QStringLiteral("txtinput"))->date();
}

// Counts every event row, not only those for the current horse.
int eventRows()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblEvent")).toInt();
}

bool isOpen(FarmFixture& farm, WindowKey key)
{
    return farm.mainWindow().windows().isLoaded(key);
}

// False when the window is not loaded at all, as well as when it is loaded but disabled or hidden.
bool isEnabledAndShown(FarmFixture& farm, WindowKey key)
{
    const Form* window = farm.mainWindow().windows().find(key);
    return window && window->isEnabled() && window->isVisible();
}

} // namespace

// Lets WindowKey be used as a QTest data column and fetched with QFETCH in the opener tests
// further down.
Q_DECLARE_METATYPE(WindowKey)

class ReminderWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The proposed days imply a fixture day of 14 December 2026: Training adds one day (15
    // December), Shows and Racing add seven (21 December), Shoeing and Worming add two months (14
    // February 2027), and Vaccination adds a year (14 December 2027).
    void eachKindSchedulesItsEvent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("dateCaption");
        QTest::addColumn<QString>("reminderCaption");
        QTest::addColumn<QDate>("proposed");
        QTest::addColumn<QString>("eventText");
        QTest::newRow("Vaccination") << "Vaccination" << "Schedule the next Rhino vaccination for Star"
                                     << "Date of next vaccination:" << "Remind how many days before vaccination:"
                                     << QDate(2027, 12, 14) << "Rhino Vaccination: Star";
        QTest::newRow("Shoeing") << "Shoeing" << "Schedule the next farrier visit for Star" << "Date of visit:"
                                 << "Remind how many days before visit:" << QDate(2027, 2, 14)
                                 << "Farrier Visit for:Star";
        // Worming's heading and event text never name a horse, though Star is still handed over.
        QTest::newRow("Worming, whatever the horse") << "Worming" << "Schedule the next worming visit for horses."
                                 << "Date of worming:" << "Remind how many days before worming:"
                                 << QDate(2027, 2, 14) << "Horse Worming Due";
        QTest::newRow("Training") << "Training" << "Schedule the next training date for: Star" << "Training Date:"
                                  << "Remind how many days before training:" << QDate(2026, 12, 15)
                                  << "Training for: Star";
        QTest::newRow("Shows") << "Shows" << "Schedule the show for: Star" << "Show Date:"
                               << "Remind how many days before show:" << QDate(2026, 12, 21) << "Show for: Star";
        QTest::newRow("Racing") << "Racing" << "Schedule the next race visit for: Star" << "Date of race:"
                                << "Remind how many days before the race:" << QDate(2026, 12, 21)
                                << "Race for: Star";
    }
    // With the reminder box checked and 0 days, RemindDate must equal EventDate; LocationID is
    // left NULL.
    void eachKindSchedulesItsEvent()
    {
        QFETCH(QString, kind);
        QFETCH(QString, heading);
        QFETCH(QString, dateCaption);
        QFETCH(QString, reminderCaption);
        QFETCH(QDate, proposed);
        QFETCH(QString, eventText);
        FarmFixture farm;
        Form* reminder = openReminder(farm, kind);
        const WindowKey opener = openerOf(kind);
        QCOMPARE(reminder->windowTitle(), QStringLiteral("Schedule Reminder"));
        // While the dialog is up, its opener must be disabled.
        QVERIFY(!farm.mainWindow().windows().find(opener)->isEnabled());
        QCOMPARE(text(reminder, QStringLiteral("lbl1")), heading);
        QCOMPARE(text(reminder, QStringLiteral("lbl2")), dateCaption);
        QCOMPARE(text(reminder, QStringLiteral("lbl3")), reminderCaption);
        QCOMPARE(proposedDay(reminder), proposed);
        QCOMPARE(control<QLineEdit>(reminder, QStringLiteral("txtReminder"))->text(), QStringLiteral("0"));
        QVERIFY(control<QCheckBox>(reminder, QStringLiteral("Check1"))->isChecked());

        click(reminder, QStringLiteral("cmdOK"));

        QSqlQuery row = db::run(QStringLiteral("SELECT EventText, EventDate, RemindDate, LocationID FROM tblEvent"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), eventText);
        QCOMPARE(db::fromDbDate(row.value(1)), proposed);
        QCOMPARE(db::fromDbDate(row.value(2)), proposed);
        QVERIFY(row.value(3).isNull());
        // Exactly one row is written, and no message box is shown on success.
        QVERIFY(!row.next());
        QVERIFY(!isOpen(farm, WindowKey::Reminder));
        QVERIFY(isEnabledAndShown(farm, opener));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // Adding months or a year keeps the day when the target month has it and clamps to that
    // month's last day otherwise: 29 Feb 2024 plus a year gives 28 Feb 2025, 31 Dec 2024 plus two
    // months gives 28 Feb 2025, yet 29 Feb plus two months stays 29 April.
    void proposedDaysEndOnTheMonthsLastDay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("proposed");
        const QDate leapDay(2024, 2, 29);
        const QDate newYearsEve(2024, 12, 31);
        QTest::newRow("Vaccination on 29 February") << "Vaccination" << leapDay << QDate(2025, 2, 28);
        QTest::newRow("Shoeing on 29 February") << "Shoeing" << leapDay << QDate(2024, 4, 29);
        QTest::newRow("Worming on 29 February") << "Worming" << leapDay << QDate(2024, 4, 29);
        QTest::newRow("Training on 29 February") << "Training" << leapDay << QDate(2024, 3, 1);
        QTest::newRow("Shows on 29 February") << "Shows" << leapDay << QDate(2024, 3, 7);
        QTest::newRow("Racing on 29 February") << "Racing" << leapDay << QDate(2024, 3, 7);
        QTest::newRow("Vaccination on 31 December") << "Vaccination" << newYearsEve << QDate(2025, 12, 31);
        QTest::newRow("Shoeing on 31 December") << "Shoeing" << newYearsEve << QDate(2025, 2, 28);
        QTest::newRow("Worming on 31 December") << "Worming" << newYearsEve << QDate(2025, 2, 28);
        QTest::newRow("Training on 31 December") << "Training" << newYearsEve << QDate(2025, 1, 1);
        QTest::newRow("Shows on 31 December") << "Shows" << newYearsEve << QDate(2025, 1, 7);
        QTest::newRow("Racing on 31 December") << "Racing" << newYearsEve << QDate(2025, 1, 7);
    }
    void proposedDaysEndOnTheMonthsLastDay()
    {
        QFETCH(QString, kind);
        QFETCH(QDate, today);
        QFETCH(QDate, proposed);
        FarmFixture farm;
        // The clock is set one minute before midnight; the expected days still count from that
        // date.
        farm.clock.set(QDateTime(today, QTime(23, 59)));
        QCOMPARE(proposedDay(openReminder(farm, kind)), proposed);
    }

    // With an empty horse and vaccine, the texts keep their gaps. The vaccination heading has a
    // double space and its event text starts with a space.
    void textsWithoutAHorseOrVaccine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("eventText");
        QTest::newRow("Vaccination") << "Vaccination" << "Schedule the next  vaccination for " << " Vaccination: ";
        QTest::newRow("Shoeing") << "Shoeing" << "Schedule the next farrier visit for " << "Farrier Visit for:";
        QTest::newRow("Training") << "Training" << "Schedule the next training date for: " << "Training for: ";
        QTest::newRow("Racing") << "Racing" << "Schedule the next race visit for: " << "Race for: ";
    }
    void textsWithoutAHorseOrVaccine()
    {
        QFETCH(QString, kind);
        QFETCH(QString, heading);
        QFETCH(QString, eventText);
        FarmFixture farm;
        Form* reminder = openReminder(farm, {kind, openerOf(kind), QString(), QString()});
        QCOMPARE(text(reminder, QStringLiteral("lbl1")), heading);
        click(reminder, QStringLiteral("cmdOK"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT EventText FROM tblEvent")).toString(), eventText);
    }

    // RemindDate is the event day minus the typed days: 3 gives 12 December, -2 gives 17 December,
    // and 1.5 is accepted and lands on 13 December. Text that reads as no number is refused even
    // when no reminder is wanted, while an unchecked 0 saves the row with a NULL RemindDate.
    void theDaysAreCheckedWhetherOrNotAReminderIsWanted_data()
    {
        QTest::addColumn<bool>("remind");
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QDate>("remindOn");
        // Training proposes 15 December 2026.
        QTest::newRow("three days before") << true << "3" << true << QDate(2026, 12, 12);
        QTest::newRow("the day itself") << true << "0" << true << QDate(2026, 12, 15);
        QTest::newRow("two days after") << true << "-2" << true << QDate(2026, 12, 17);
        QTest::newRow("a fraction passes") << true << "1.5" << true << QDate(2026, 12, 13);
        QTest::newRow("letters") << true << "x" << false << QDate();
        QTest::newRow("no reminder, 0") << false << "0" << true << QDate();
        QTest::newRow("no reminder, letters") << false << "soon" << false << QDate();
        QTest::newRow("no reminder, nothing") << false << "" << false << QDate();
    }
    // Training proposes 15 December 2026, so each remindOn is counted back from that day.
    void theDaysAreCheckedWhetherOrNotAReminderIsWanted()
    {
        QFETCH(bool, remind);
        QFETCH(QString, days);
        QFETCH(bool, saved);
        QFETCH(QDate, remindOn);
        FarmFixture farm;
        Form* reminder = openReminder(farm, QStringLiteral("Training"));
        control<QCheckBox>(reminder, QStringLiteral("Check1"))->setChecked(remind);
        control<QLineEdit>(reminder, QStringLiteral("txtReminder"))->setText(days);

        click(reminder, QStringLiteral("cmdOK"));

        // A refusal leaves the dialog open and the Performance window not given back; a save
        // closes it and restores the opener.
        QCOMPARE(eventRows(), saved ? 1 : 0);
        QCOMPARE(isOpen(farm, WindowKey::Reminder), !saved);
        QCOMPARE(isEnabledAndShown(farm, WindowKey::Performance), saved);
        if (saved) {
            QVERIFY(farm.dialogs.shown().isEmpty());
            QCOMPARE(db::fromDbDate(db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent"))), remindOn);
        } else {
            const auto* shown = farm.dialogs.lastMessage();
            QCOMPARE(shown->text, QStringLiteral("The reminder must be a whole number."));
            QCOMPARE(shown->title, QStringLiteral("Number"));
            QCOMPARE(shown->buttons, dialogs::Buttons::Ok);
            // The refused text stays in the box so it can be corrected.
            QCOMPARE(control<QLineEdit>(reminder, QStringLiteral("txtReminder"))->text(), days);
        }
    }

    // A typed day replaces the proposal: 6 March 2027 minus 7 days stores RemindDate 2027-02-27,
    // with both dates kept as ISO text.
    void theChosenDayIsTheEventsDay()
    {
        FarmFixture farm;
        Form* reminder = openReminder(farm, QStringLiteral("Shows"));
        control<DateBox>(reminder, QStringLiteral("txtinput"))->setDate(QDate(2027, 3, 6));
        control<QLineEdit>(reminder, QStringLiteral("txtReminder"))->setText(QStringLiteral("7"));
        click(reminder, QStringLiteral("cmdOK"));
        QSqlQuery row = db::run(QStringLiteral("SELECT EventDate, RemindDate FROM tblEvent"));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toString(), QStringLiteral("2027-03-06"));
        QCOMPARE(row.value(1).toString(), QStringLiteral("2027-02-27"));
    }

    // The day is the one the box shows, a two-digit year the one near
    // today; an emptied box schedules nothing and says so in its caption's
    // words, the dialog left open.
    void theEventsDayIsTheDateShown_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");    // empty: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("two-digit year") << "Shows" << "3/6/27" << "2027-03-06" << "";
        QTest::newRow("show, emptied") << "Shows" << "" << ""
                                       << "The Show Date must be a date, for example 3/9/2004.";
        QTest::newRow("vaccination, emptied") << "Vaccination" << "" << ""
                                              << "The Date of next vaccination must be a date, for example 3/9/2004.";
    }
    // The refusal message reuses the date caption without its colon, so "Show Date:" becomes "The
    // Show Date must be a date…"; the two-digit year 27 is stored as 2027.
    void theEventsDayIsTheDateShown()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        FarmFixture farm;
        Form* reminder = openReminder(farm, kind);
        control<DateBox>(reminder, QStringLiteral("txtinput"))->setText(typed);
        click(reminder, QStringLiteral("cmdOK"));
        // A successful entry must show no message at all.
        QCOMPARE(farm.dialogs.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(eventRows(), stored.isEmpty() ? 0 : 1);
        if (!stored.isEmpty())
            QCOMPARE(db::scalar(QStringLiteral("SELECT EventDate FROM tblEvent")).toString(), stored);
        else
            QVERIFY(isOpen(farm, WindowKey::Reminder));
    }

    void closingWithoutSchedulingSavesNothing_data()
    {
        QTest::addColumn<bool>("byCancel");
        QTest::newRow("Cancel") << true;
        QTest::newRow("close box") << false;
    }
    // Command1 is the Cancel button; unloading the dialog stands for the window's close box.
    // Either way the Health opener comes back and nothing is stored.
    void closingWithoutSchedulingSavesNothing()
    {
        QFETCH(bool, byCancel);
        FarmFixture farm;
        Form* reminder = openReminder(farm, QStringLiteral("Vaccination"));
        if (byCancel)
            click(reminder, QStringLiteral("Command1"));
        else
            QVERIFY(farm.mainWindow().windows().unload(WindowKey::Reminder));
        QVERIFY(!isOpen(farm, WindowKey::Reminder));
        QVERIFY(isEnabledAndShown(farm, WindowKey::Health));
        QCOMPARE(eventRows(), 0);
    }

    // The trigger makes every insert into tblEvent abort. The failure surfaces as the error
    // boundary's message for "Schedule !", with the database text in its details. The dialog stays
    // open and the opener stays disabled until Cancel.
    void aRefusedRowIsReportedAndCancelStillGivesTheOpenerBack()
    {
        FarmFixture farm;
        Form* reminder = openReminder(farm, QStringLiteral("Racing"));
        db::run(QStringLiteral("CREATE TRIGGER refuseEvents BEFORE INSERT ON tblEvent "
                               "BEGIN SELECT RAISE(ABORT, 'events refused'); END"));
        click(reminder, QStringLiteral("cmdOK"));
        const auto* shown = farm.dialogs.lastMessage();
        QCOMPARE(shown->text, errorboundary::messageFor(QStringLiteral("Schedule !")));
        QVERIFY(shown->details.contains(QStringLiteral("events refused")));
        QVERIFY(isOpen(farm, WindowKey::Reminder));
        QVERIFY(!farm.mainWindow().windows().find(WindowKey::Performance)->isEnabled());

        click(reminder, QStringLiteral("Command1"));
        QVERIFY(isEnabledAndShown(farm, WindowKey::Performance));
        QCOMPARE(eventRows(), 0);
    }

    void openedWithoutAnOpenerItGivesBackTheWindowOfItsKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<WindowKey>("window");
        QTest::addColumn<WindowKey>("other");
        QTest::newRow("Worming") << "Worming" << WindowKey::Health << WindowKey::Performance;
        QTest::newRow("Shows") << "Shows" << WindowKey::Performance << WindowKey::Health;
    }
    // Opened directly rather than as a dialog, Cancel shows the window the kind belongs to (Health
    // for Worming, Performance for Shows) and leaves the other one unloaded.
    void openedWithoutAnOpenerItGivesBackTheWindowOfItsKind()
    {
        QFETCH(QString, kind);
        QFETCH(WindowKey, window);
        QFETCH(WindowKey, other);
        FarmFixture farm;
        farm.upgradeOwnership();
        farm.state.ModeStr = modeOf(kind);
        Form* reminder = farm.open(WindowKey::Reminder);
        click(reminder, QStringLiteral("Command1"));
        QVERIFY(isEnabledAndShown(farm, window));
        QVERIFY(!isOpen(farm, other));
    }

    // Stud has no entry in the modes table the care windows use. The dialog disables OK, proposes
    // today unchanged, and on Cancel opens neither care window.
    void aKindNoCareWindowHandsOverSchedulesNothing()
    {
        FarmFixture farm;
        farm.state.ModeStr = OpenMode::Stud;
        Form* reminder = farm.open(WindowKey::Reminder);
        QVERIFY(!control<QPushButton>(reminder, QStringLiteral("cmdOK"))->isEnabled());
        QCOMPARE(proposedDay(reminder), FarmFixture::today());
        click(reminder, QStringLiteral("Command1"));
        QVERIFY(!isOpen(farm, WindowKey::Reminder));
        QVERIFY(!isOpen(farm, WindowKey::Health));
        QVERIFY(!isOpen(farm, WindowKey::Performance));
    }

    // The saved Training event appears in the event calendar as "(day)", a newline, then its event
    // text.
    void theScheduledEventIsInTheCalendar()
    {
        FarmFixture farm;
        click(openReminder(farm, QStringLiteral("Training")), QStringLiteral("cmdOK"));
        Form* calendar = farm.open(WindowKey::EventCalendar);
        // 15 December 2026 stands in cell 17.
        QCOMPARE(control<QLabel>(calendar, QStringLiteral("txtWeek1(17)"))->text(),
                 QStringLiteral("(15)\nTraining for: Star"));
    }
};

BRINDLEWICK_TEST_CLASS(ReminderWindowTest)
#include "tst_reminder_window.moc"
