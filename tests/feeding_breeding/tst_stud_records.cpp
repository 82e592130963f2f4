#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "feeding_breeding/StudRecords.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

#include <QtTest>

using farmbuilder::count;

namespace {

int addStallion(const QString& name)
{
    farmbuilder::addOwner(QStringLiteral("Ann"));
    return farmbuilder::addHorse({.name = name, .creator = QStringLiteral("Ann"), .sex = QStringLiteral("Stallion")});
}

QVariant bookingColumn(qint64 key, const QString& column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM tblStudBooking WHERE StudBookingID = ?").arg(sql::quoteIdentifier(column)), {key});
}

} // namespace

class StudRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void aStallionGetsOneFeeRowWithNoServices()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addStallion(QStringLiteral("Duke"));

        const stud::Fees first = stud::ensureFees(duke);
        QVERIFY(!first.live && !first.aiFrozen && !first.aiCooled);
        QVERIFY(stud::saveFees(duke, {QStringLiteral("40"), QStringLiteral("1500"), QStringLiteral("$250.00"),
                                      true, false, true}));
        const stud::Fees again = stud::ensureFees(duke);

        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudFees WHERE HorseID = ?"), {duke}), 1);
        QCOMPARE(again.breedingsPerYear.toInt(), 40);
        QCOMPARE(again.studFee, Currency::fromWhole(1500));
        QCOMPARE(again.bookingFee, Currency::fromWhole(250));
        QVERIFY(again.live && !again.aiFrozen && again.aiCooled);
        // A fee the box still shows as it showed it is stored as it was,
        // four decimals too.
        db::run(QStringLiteral("UPDATE tblStudFees SET StudFee = 1500.125 WHERE HorseID = ?"), {duke});
        const stud::Fees shown = stud::ensureFees(duke);
        QVERIFY(stud::saveFees(duke, {QStringLiteral("40"), localeformat::currencyText(*shown.studFee),
                                      QStringLiteral("$250.00"), true, false, true, shown}));
        QCOMPARE(db::scalar(QStringLiteral("SELECT StudFee FROM tblStudFees WHERE HorseID = ?"), {duke}),
                 QVariant(1500.125));
    }

    void feesThatAreNotMoneyAreRefused_data()
    {
        QTest::addColumn<QString>("breedings");
        QTest::addColumn<QString>("studFee");
        QTest::addColumn<QString>("bookingFee");
        QTest::newRow("stud fee a word") << "10" << "abc" << "250";
        QTest::newRow("booking fee a word") << "10" << "1500" << "lots";
        QTest::newRow("breedings a word") << "many" << "1500" << "250";
    }
    void feesThatAreNotMoneyAreRefused()
    {
        QFETCH(QString, breedings);
        QFETCH(QString, studFee);
        QFETCH(QString, bookingFee);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addStallion(QStringLiteral("Duke"));
        stud::ensureFees(duke);
        QVERIFY(stud::saveFees(duke, {QStringLiteral("5"), QStringLiteral("900"), QStringLiteral("90"), false,
                                      false, false}));

        QVERIFY(!stud::saveFees(duke, {breedings, studFee, bookingFee, true, true, true}));

        const stud::Fees kept = stud::ensureFees(duke);
        QCOMPARE(kept.breedingsPerYear.toInt(), 5);
        QCOMPARE(kept.studFee, Currency::fromWhole(900));
        QCOMPARE(kept.bookingFee, Currency::fromWhole(90));
        QVERIFY(!kept.live);
    }

    // Fees stored as money text read as what they say; one that is no
    // amount is named, never shown as none and booked without a fee.
    void storedFeesReadOrAreNamed_data()
    {
        QTest::addColumn<QVariant>("studFee");
        QTest::addColumn<qint64>("units");   // the stud fee read
        QTest::addColumn<QString>("message");
        QTest::newRow("money text") << QVariant(QStringLiteral("$1,500.00")) << qint64(15000000) << "";
        QTest::newRow("none") << QVariant() << qint64(-1) << "";
        QTest::newRow("no amount") << QVariant(QStringLiteral("1500 dollars")) << qint64(-1)
                                   << "The stud fee of the stallion \"Duke\" is stored as \"1500 dollars\", "
                                      "which is no amount of money.";
    }
    void storedFeesReadOrAreNamed()
    {
        QFETCH(QVariant, studFee);
        QFETCH(qint64, units);
        QFETCH(QString, message);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addStallion(QStringLiteral("Duke"));
        stud::ensureFees(duke);
        db::run(QStringLiteral("UPDATE tblStudFees SET StudFee = ? WHERE HorseID = ?"), {studFee, duke});
        std::optional<Currency> read = Currency::fromUnits(-1);
        QCOMPARE(messageOfUnreadable([&] { read = stud::ensureFees(duke).studFee; }), message);
        QCOMPARE(read.value_or(Currency::fromUnits(-1)).units(), units);
    }

    void theReminderDayIsCountedBackFromTheBreedingDay_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDate>("reminder");
        const QDate breeding(2027, 5, 10);
        QTest::newRow("three") << "3" << QDate(2027, 5, 7);
        QTest::newRow("none") << "0" << breeding;
        QTest::newRow("blanks around") << " 2 " << QDate(2027, 5, 8);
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
        const DeskLocale onDesk(desk);
        QCOMPARE(stud::reminderDate(QDate(2027, 5, 10), days).value_or(QDate()), reminder);
    }

    void aBookingKeepsTheFeesOfTheDayItWasMade()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int duke = addStallion(QStringLiteral("Duke"));
        stud::ensureFees(duke);
        QVERIFY(stud::saveFees(duke, {{}, QStringLiteral("1500"), QStringLiteral("250"), true, false, false}));
        const stud::Booking booking = stud::beginBooking(duke, FarmFixture::today());
        const qint64 key = stud::storeBooking(booking, std::nullopt);

        QVERIFY(stud::saveFees(duke, {{}, QStringLiteral("2000"), QStringLiteral("300"), true, false, false}));

        QCOMPARE(Currency::fromDbValue(bookingColumn(key, QStringLiteral("StudFee"))), Currency::fromWhole(1500));
        QCOMPARE(Currency::fromDbValue(bookingColumn(key, QStringLiteral("BookingFee"))), Currency::fromWhole(250));
        QCOMPARE(bookingColumn(key, QStringLiteral("LocationID")).toString(), QStringLiteral("Home Barn"));
        QCOMPARE(bookingColumn(key, QStringLiteral("BookingDate")).toString(), QStringLiteral("2026-12-14"));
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

        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 stud::storeBooking(booking, stud::Breeding{QDate(2027, 5, 10), true,
                                                                            QStringLiteral("Duke"), "3"}));

        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblStudBooking")), 0);
    }
};

BRINDLEWICK_TEST_CLASS(StudRecordsTest)
#include "tst_stud_records.moc"
