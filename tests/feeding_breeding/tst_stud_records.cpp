/*
 * Checks the stud records: a stallion's single fee row, bookings that copy his fees, and the
 * reminder day counted back from a breeding day. Each database test builds a fresh FarmFixture and
 * upgrades its ownership before adding a stallion. Fees are then written either through
 * stud::storeFees or by raw SQL, a booking is stored, and its row is read back column by column.
 * The reminder tests call stud::reminderDate alone, with no database, under the default desk and
 * under a German and a US desk.
 */
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "feeding_breeding/StudRecords.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>

using farmbuilder::count;

namespace {

// Adds the owner first because the horse row names that owner as its creator, then returns the new
// horse's id for the stud calls.
int addStallion(const QString& name)
{
    farmbuilder::addOwner(QStringLiteral("Ann"));
    return farmbuilder::addHorse({.name = name, .creator = QStringLiteral("Ann"), .sex = QStringLiteral("Stallion")});
}

// Reads one column of one booking by its key. The column name is quoted as an identifier because
// it is pasted into the SQL, while the key is bound as a parameter.
QVariant bookingColumn(qint64 key, const QString& column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM tblStudBooking WHERE StudBookingID = ?").arg(sql::quoteIdentifier(column)), {key});
}

} // namespace

class StudRecordsTest : public QObject {
    Q_OBJECT

private slots:
    // ensureFees makes the fee row on first call with Live, AIFrozen and AICool all no. Later
    // calls return the stored row rather than adding a second one, which the count of 1 below
    // proves.
    void aStallionGetsOneFeeRowWithNoServices()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addStallion(QStringLiteral("Duke"));

        const QVariantMap first = stud::ensureFees(duke);
        QVERIFY(!db::fromYesNo(first.value(stud::Live)) && !db::fromYesNo(first.value(stud::AIFrozen))
                && !db::fromYesNo(first.value(stud::AICool)));
        // Only StudFee and Live are stored here; AICool stays no afterwards, so fields not passed
        // keep their values.
        stud::storeFees(duke, {{stud::StudFee, 1500}, {stud::Live, db::toYesNo(true)}});
        const QVariantMap again = stud::ensureFees(duke);

        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudFees WHERE HorseID = ?"), {duke}), 1);
        QCOMPARE(again.value(stud::StudFee).toInt(), 1500);
        QVERIFY(db::fromYesNo(again.value(stud::Live)) && !db::fromYesNo(again.value(stud::AICool)));
        QCOMPARE(stud::stallion(duke), QStringLiteral("the stallion \"Duke\""));
    }

    // A booking keeps the stallion's fees as his row holds them: an amount
    // as that amount, and a fee that is no amount as it is stored, to be
    // corrected in the booking, never booked as none.
    void aBookingTakesTheFeesAsStored_data()
    {
        QTest::addColumn<QVariant>("studFee");
        QTest::addColumn<QVariant>("booked");
        QTest::newRow("money text") << QVariant(QStringLiteral("$1,500.00")) << QVariant(1500);
        QTest::newRow("four decimals") << QVariant(1500.125) << QVariant(1500.125);
        QTest::newRow("none") << QVariant() << QVariant();
        QTest::newRow("no amount") << QVariant(QStringLiteral("2K")) << QVariant(QStringLiteral("2K"));
    }
    void aBookingTakesTheFeesAsStored()
    {
        QFETCH(QVariant, studFee);
        QFETCH(QVariant, booked);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addStallion(QStringLiteral("Duke"));
        stud::ensureFees(duke);
        // Writes StudFee by raw SQL, bypassing storeFees, so the row holds exactly the value of
        // the data row, whether text, a four-decimal number or null.
        db::run(QStringLiteral("UPDATE tblStudFees SET StudFee = ?, BookingFee = 250 WHERE HorseID = ?"),
                {studFee, duke});

        // std::nullopt stores the booking with no breeding.
        const qint64 key = stud::storeBooking(stud::beginBooking(duke, FarmFixture::today()), std::nullopt);

        // Null-ness is checked apart from the text because a null QVariant reads as empty text.
        // Comparing as text lets 1500 match whatever type the column returns, and "2K" must come
        // back unchanged.
        QCOMPARE(bookingColumn(key, QStringLiteral("StudFee")).isNull(), booked.isNull());
        QCOMPARE(bookingColumn(key, QStringLiteral("StudFee")).toString(), booked.toString());
        QCOMPARE(bookingColumn(key, QStringLiteral("BookingFee")).toInt(), 250);
    }

    // The breeding day is 10 May 2027. For example "12" counts back over April's 30 days to 28
    // April. Empty or wordy input gives no date, which value_or turns into an invalid QDate.
    void theReminderDayIsCountedBackFromTheBreedingDay_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDate>("reminder");
        const QDate breeding(2027, 5, 10);
        QTest::newRow("three") << "3" << QDate(2027, 5, 7);
        QTest::newRow("none") << "0" << breeding;
        QTest::newRow("blanks around") << " 2 " << QDate(2027, 5, 8);
        // The expected 8 May is two days back from 8.5, so a part of a day counts as a whole day
        // more.
        QTest::newRow("half a day") << "1.5" << QDate(2027, 5, 8);
        QTest::newRow("across a month") << "12" << QDate(2027, 4, 28);
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("a word") << "soon" << QDate();
    }
    void theReminderDayIsCountedBackFromTheBreedingDay()
    {
        QFETCH(QString, days);
        QFETCH(QDate, reminder);
        const std::optional<QDate> day = stud::reminderDate(QDate(2027, 5, 10), days);
        QCOMPARE(day.value_or(QDate()), reminder);
    }

    // Reminder days are a number in the desk's form, grouped strictly.
    void reminderDaysAreTypedInTheDesksForm_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDate>("reminder");
        // Under German grouping the point is a thousands mark, so "0.125" and "1.5" are refused
        // rather than read as decimals; the comma is the decimal mark, so "1,5" gives 8 May as in
        // the default desk. The US row refuses a comma after a lone 0 in the same way.
        QTest::newRow("de: half a day") << DeskLocale::german() << "1,5" << QDate(2027, 5, 8);
        QTest::newRow("de: a point after a lone 0") << DeskLocale::german() << "0.125" << QDate();
        QTest::newRow("de: a point for the decimals") << DeskLocale::german() << "1.5" << QDate();
        QTest::newRow("us: a comma after a lone 0") << DeskLocale::us() << "0,125" << QDate();
    }
    void reminderDaysAreTypedInTheDesksForm()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, days);
        QFETCH(QDate, reminder);
        // The desk is held for the rest of the test, so the parse below runs under its form.
        const DeskLocale onDesk(desk);
        QCOMPARE(stud::reminderDate(QDate(2027, 5, 10), days).value_or(QDate()), reminder);
    }

    // The fees are copied into the booking when it is stored: a later storeFees of 2000 and 300
    // must leave 1500 and 250 in the booking.
    void aBookingKeepsTheFeesOfTheDayItWasMade()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addStallion(QStringLiteral("Duke"));
        stud::ensureFees(duke);
        stud::storeFees(duke, {{stud::StudFee, 1500}, {stud::BookingFee, 250}});
        const stud::Booking booking = stud::beginBooking(duke, FarmFixture::today());
        const qint64 key = stud::storeBooking(booking, std::nullopt);

        stud::storeFees(duke, {{stud::StudFee, 2000}, {stud::BookingFee, 300}});

        QCOMPARE(Currency::fromDbValue(bookingColumn(key, QStringLiteral("StudFee"))), Currency::fromWhole(1500));
        QCOMPARE(Currency::fromDbValue(bookingColumn(key, QStringLiteral("BookingFee"))), Currency::fromWhole(250));
        QCOMPARE(bookingColumn(key, QStringLiteral("LocationID")).toString(), QStringLiteral("Home Barn"));
        QCOMPARE(bookingColumn(key, QStringLiteral("BookingDate")).toString(), QStringLiteral("2026-12-14"));
        // With no breeding passed, no breed date is set and no event row is written.
        QVERIFY(bookingColumn(key, QStringLiteral("BreedDate")).isNull());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblEvent")), 0);
    }

    void aBookingAndItsEventAreStoredTogetherOrNotAtAll()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addStallion(QStringLiteral("Duke"));
        const stud::Booking booking = stud::beginBooking(duke, FarmFixture::today());
        // The event cannot be stored: the booking must not stay either.
        db::run(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON tblEvent "
                               "BEGIN SELECT RAISE(ABORT, 'no events'); END"));

        // The trigger aborts any event insert, so storing a booking with a breeding throws. The
        // booking count of 0 that follows shows both rows are written in one transaction.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 stud::storeBooking(booking, stud::Breeding{QDate(2027, 5, 10), true,
                                                                            QStringLiteral("Duke"), "3"}));

        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudBooking")), 0);
    }
};

BRINDLEWICK_TEST_CLASS(StudRecordsTest)
#include "tst_stud_records.moc"
