/*
 * Checks how the breeding window's stud booking dialog stores a booking and its breeding event.
 * Each test builds a farm holding the stallion Duke and his fees, opens the breeding window on
 * him, and presses Add New. It then fills or closes the dialog and reads tblStudBooking, tblEvent
 * and the booking grid. The booking row already exists once the dialog is open: closing it still
 * leaves one row, and OK only fills in the day and may add an event.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "feeding_breeding/ui/BreedingWindow.h"
#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using farmbuilder::count;

namespace {

// Bundles the fixture, the breeding window opened on Duke, and Duke's horse id.
struct Booking {
    FarmFixture& farm;
    Form* breeding;
    int duke = 0;

    // Clicks Add New and ends the whole test if no booking dialog appears, so callers can use the
    // result without a null check.
    Form* openDialog() const
    {
        QTest::mouseClick(control<QPushButton>(breeding, QStringLiteral("cmdUpdate(5)")), Qt::LeftButton);
        Form* dialog = farm.find(QStringLiteral("frmStudBooking"));
        if (!dialog)
            testmain::endTest(QStringLiteral("Add New opened no booking dialog"));
        return dialog;
    }
    RecordGrid* grid() const { return control<RecordGrid>(breeding, QStringLiteral("dbBookingGrid")); }
    // Reads one column from tblStudBooking without a filter, so it relies on the tests holding a
    // single booking row; the column name is quoted as an identifier.
    QVariant stored(const QString& column) const
    {
        return db::scalar(QStringLiteral("SELECT %1 FROM tblStudBooking").arg(sql::quoteIdentifier(column)));
    }
};

// Null and the empty text are not the same value here.
void compareStored(const QVariant& actual, const QVariant& expected)
{
    QCOMPARE(actual.isNull(), expected.isNull());
    QCOMPARE(actual.toString(), expected.toString());
}

// Duke, a stallion of the Home Barn whose fees are $1,500.00 and $250.00,
// shown in the breeding window.
Booking bookDuke(FarmFixture& farm)
{
    farm.upgradeOwnership();
    const int duke = farmbuilder::addHorse(
        {.name = QStringLiteral("Duke"), .creator = QStringLiteral("Ann"), .sex = QStringLiteral("Stallion")});
    db::run(QStringLiteral("INSERT INTO tblStudFees (HorseID, StudFee, BookingFee) VALUES (?, 1500, 250)"), {duke});
    // The current owner and horse must be set before the window opens, so that it opens on Duke.
    farm.state.CurOwnerName = QStringLiteral("Ann");
    farm.state.CurHorseName = QStringLiteral("Duke");
    return {farm, farm.open(WindowKey::Breeding), duke};
}

} // namespace

class StudBookingTest : public QObject {
    Q_OBJECT

private slots:
    // The remind date is the breed date minus the reminder days: 5/10 minus 3 gives 5/7, and 0
    // gives the same day. An empty reminder stores no remind date. An unchecked Check1 stores the
    // day but adds no event. An empty or impossible day shows "Not a valid Date" and stores
    // neither a day nor an event.
    void okStoresTheBreedingDayAndItsEvent_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<QString>("reminder");
        QTest::addColumn<QVariant>("breedDate");
        QTest::addColumn<QVariant>("remindDate");
        QTest::addColumn<int>("events");
        QTest::addColumn<QString>("message");
        const QVariant may10(QStringLiteral("2027-05-10"));
        QTest::newRow("reminder 3") << "5/10/2027" << true << "3" << may10 << QVariant(QStringLiteral("2027-05-07"))
                                    << 1 << "";
        QTest::newRow("reminder 0") << "5/10/2027" << true << "0" << may10 << may10 << 1 << "";
        QTest::newRow("reminder empty") << "5/10/2027" << true << "" << may10 << QVariant() << 1 << "";
        QTest::newRow("not scheduled") << "5/10/2027" << false << "3" << may10 << QVariant() << 0 << "";
        QTest::newRow("no date") << "" << true << "3" << QVariant() << QVariant() << 0 << "Not a valid Date";
        QTest::newRow("not a date") << "5/32/2027" << true << "3" << QVariant() << QVariant() << 0
                                    << "Not a valid Date";
    }
    // The dialog opens with today, a reminder of 0 and Check1 checked, and the breeding window
    // stays disabled until it closes. Even after the error message, the dialog closes and one
    // booking row remains. That row holds today's booking date, Duke's two fees and the Home Barn
    // location.
    void okStoresTheBreedingDayAndItsEvent()
    {
        QFETCH(QString, day);
        QFETCH(bool, schedule);
        QFETCH(QString, reminder);
        QFETCH(QVariant, breedDate);
        QFETCH(QVariant, remindDate);
        QFETCH(int, events);
        QFETCH(QString, message);
        FarmFixture farm;
        const Booking booking = bookDuke(farm);
        Form* dialog = booking.openDialog();
        QVERIFY(!booking.breeding->isEnabled());
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("txtinput"))->text(), QStringLiteral("12/14/2026"));
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("txtReminder"))->text(), QStringLiteral("0"));
        QVERIFY(control<QCheckBox>(dialog, QStringLiteral("Check1"))->isChecked());

        control<QLineEdit>(dialog, QStringLiteral("txtinput"))->setText(day);
        control<QCheckBox>(dialog, QStringLiteral("Check1"))->setChecked(schedule);
        control<QLineEdit>(dialog, QStringLiteral("txtReminder"))->setText(reminder);
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);

        QCOMPARE(farm.dialogs.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        QVERIFY(!farm.find(QStringLiteral("frmStudBooking")));
        QVERIFY(booking.breeding->isEnabled());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudBooking WHERE HorseID = ?"), {booking.duke}), 1);
        compareStored(booking.stored(QStringLiteral("BreedDate")), breedDate);
        QCOMPARE(booking.stored(QStringLiteral("BookingDate")).toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(booking.stored(QStringLiteral("StudFee")).toDouble(), 1500.0);
        QCOMPARE(booking.stored(QStringLiteral("BookingFee")).toDouble(), 250.0);
        QCOMPARE(booking.stored(QStringLiteral("LocationID")).toString(), QStringLiteral("Home Barn"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblEvent")), events);
        if (events) {
            QCOMPARE(db::scalar(QStringLiteral("SELECT EventText FROM tblEvent")).toString(),
                     QStringLiteral("Stud Breeding: Duke"));
            compareStored(db::scalar(QStringLiteral("SELECT EventDate FROM tblEvent")), breedDate);
            compareStored(db::scalar(QStringLiteral("SELECT RemindDate FROM tblEvent")), remindDate);
        }
    }

    // The dialog's frame is centred within 8 pixels (Manhattan distance) of the breeding window's
    // frame. The calendar opens on the day already in the box, and a click writes that day back as
    // M/d/yyyy and hides the calendar.
    void theBreedingDayIsPickedFromACalendarOverTheBreedingWindow()
    {
        FarmFixture farm;
        const Booking booking = bookDuke(farm);
        Form* dialog = booking.openDialog();
        const QRect over = booking.breeding->parentWidget()->geometry();
        QVERIFY((dialog->parentWidget()->geometry().center() - over.center()).manhattanLength() < 8);
        QVERIFY(dialog->width() < 640);

        auto* box = control<QLineEdit>(dialog, QStringLiteral("txtinput"));
        control<QAction>(box, QStringLiteral("calendarButton"))->trigger();
        auto* calendar = control<QCalendarWidget>(dialog, QStringLiteral("calendar"));
        QVERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), QDate(2026, 12, 14));
        emit calendar->clicked(QDate(2027, 5, 10));
        QCOMPARE(box->text(), QStringLiteral("5/10/2027"));
        QVERIFY(!calendar->isVisible());
    }

    // Unloading the dialog stands in for its close box. The row made when it opened stays, with
    // its fees but a null day, and no event is added.
    void theCloseBoxKeepsTheBookingWithoutItsDay()
    {
        FarmFixture farm;
        const Booking booking = bookDuke(farm);
        booking.openDialog();

        QVERIFY(farm.mainWindow().windows().unload(WindowKey::StudBooking));

        QVERIFY(booking.breeding->isEnabled());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudBooking")), 1);
        QVERIFY(booking.stored(QStringLiteral("BreedDate")).isNull());
        QCOMPARE(booking.stored(QStringLiteral("StudFee")).toDouble(), 1500.0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblEvent")), 0);
    }

    // The January booking is listed once the stallion filter is chosen. After Add New, the newest
    // booking comes first, with its date as M/d/yyyy and the fee as currency. The current cell
    // sits on its booking date.
    void theNewBookingIsShownFirstReadyForTyping()
    {
        FarmFixture farm;
        const Booking booking = bookDuke(farm);
        db::run(QStringLiteral("INSERT INTO tblStudBooking (HorseID, BookingDate, Mare) VALUES (?, '2026-01-05', "
                               "'Aster')"), {booking.duke});
        // Stallions listed again: Duke is shown with it.
        control<QRadioButton>(booking.breeding, QStringLiteral("optSex(0)"))->click();
        QCOMPARE(booking.grid()->records().rowCount(), 1);

        booking.openDialog();
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::StudBooking));

        RecordGrid* grid = booking.grid();
        QCOMPARE(grid->records().rowCount(), 2);
        const int bookingDay = grid->records().columnIndex(QStringLiteral("BookingDate"));
        QCOMPARE(grid->records().index(0, bookingDay).data().toString(), QStringLiteral("12/14/2026"));
        QCOMPARE(grid->records().index(0, grid->records().columnIndex(QStringLiteral("StudFee"))).data().toString(),
                 QStringLiteral("$1,500.00"));
        QCOMPARE(grid->currentIndex().row(), 0);
        QCOMPARE(grid->currentIndex().column(), bookingDay);
    }

    // Belle is added without a stallion's sex, so Add New opens no dialog, adds no row, and leaves
    // the window enabled. forgetShown clears whatever the filter click displayed before Add New is
    // pressed.
    void withoutAStallionNoBookingIsBegun()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        farmbuilder::addHorse(QStringLiteral("Belle"), QStringLiteral("Ann"));
        farm.state.CurOwnerName = QStringLiteral("Ann");
        farm.state.CurHorseName = QStringLiteral("Belle");
        Form* breeding = farm.open(WindowKey::Breeding);
        QTest::mouseClick(control<QRadioButton>(breeding, QStringLiteral("optSex(0)")), Qt::LeftButton);
        farm.dialogs.forgetShown();

        control<QPushButton>(breeding, QStringLiteral("cmdUpdate(5)"))->click();

        QVERIFY(!farm.find(QStringLiteral("frmStudBooking")));
        QVERIFY(breeding->isEnabled());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudBooking")), 0);
    }
};

BRINDLEWICK_TEST_CLASS(StudBookingTest)
#include "tst_stud_booking.moc"
