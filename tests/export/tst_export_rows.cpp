/*
 * Tests exporting::select and exporting::anyRowToWrite against a FarmFixture database. Each test
 * inserts rows straight into the table and columns that columnsOf gives for a Kind, then checks
 * which rows come back for a location or horse key, in what order, how many were counted undated,
 * and what amounts were read in Currency units. Data-driven slots pass Kind, an optional DateRange
 * (none meaning all dates), stored QVariants and the expected values through QTest columns. An
 * amount that cannot be read is expected to stop select, and the text that messageOfUnreadable
 * returns around that call is compared with the expected message.
 */
#include "DeskLocale.h"
#include "ExportRowsFixture.h"
#include "FarmFixture.h"
#include "StoredZeros.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "export/ExportRows.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>

using exporting::DateRange;
using exporting::Kind;

namespace {

// An amount that reads as none: the export stops, naming it.
constexpr qint64 NoAmount = -1;

// Where each kind's rows are written: the table, its location or horse
// column, the column the dates are chosen by, the amount column.
struct Columns {
    const char* table;
    // The column matched against the key passed to select, LocationID or HorseID.
    const char* key;
    const char* date;
    const char* amount;
};

// Maps each Kind to the table and columns its rows are stored in; addRow and the unreadable-amount
// test insert through it, so it must name the same columns select reads. The trailing empty return
// is reached only for a value outside the enum.
Columns columnsOf(Kind kind)
{
    switch (kind) {
    case Kind::MainIncome: return {"tblIncomeBoarding", "LocationID", "DatePaid", "AmountPaid"};
    case Kind::HorseSale: return {"tblBreedingSales", "LocationID", "SaleDate", "SoldFor"};
    case Kind::OtherIncome: return {"tblBreedingIncome", "LocationID", "PaidDate", "AmountRecieved"};
    case Kind::Stud: return {"tblStudBooking", "HorseID", "BreedDate", "BookingFee"};
    case Kind::Expenses: return {"tblExpenseMonthly", "LocationID", "DatePaid", "AmountPaid"};
    case Kind::MiscExpenses: return {"tblExpenseMisc", "LocationID", "ExpDate", "Expense"};
    case Kind::Shows: return {"tblPerformance", "HorseID", "PerformanceDate", "WinningsValue"};
    case Kind::Racing: return {"tblRaceRecords", "HorseID", "RaceDate", "Winnings"};
    }
    return {};
}

// Inserts one row of the kind with key, day and amount in their columns; more carries any other
// columns and is overwritten in those three.
void addRow(Kind kind, int key, const QVariant& date, const QVariant& amount, QVariantMap more = {})
{
    const Columns c = columnsOf(kind);
    more.insert(QString::fromLatin1(c.key), key);
    more.insert(QString::fromLatin1(c.date), date);
    more.insert(QString::fromLatin1(c.amount), amount);
    // A stud fee is booked on the day it was paid.
    if (kind == Kind::Stud)
        more.insert(QStringLiteral("DateBookingFeePaid"), date);
    sql::insert(QString::fromLatin1(c.table), more);
}

// Rows on both sides of a year's ends, added out of date order, and one of
// another location or horse.
void addYearEnds(Kind kind)
{
    // Amounts 1 to 5 tag the rows: key 2 holds amount 3, so key 1 over all dates gives 1, 2, 4, 5,
    // in insertion order although 2025-12-31 was added after 2026-12-31.
    addRow(kind, 1, QStringLiteral("2026-12-31"), 1);
    addRow(kind, 1, QStringLiteral("2025-12-31"), 2);
    addRow(kind, 2, QStringLiteral("2026-06-01"), 3);
    addRow(kind, 1, QStringLiteral("2026-01-01"), 4);
    addRow(kind, 1, QStringLiteral("2027-01-01"), 5);
}

// Whole money per row, dividing Currency units by Scale and dropping any fraction; every amount
// checked through it is whole.
QList<int> amountsOf(const exporting::Selection& selection)
{
    QList<int> amounts;
    for (const exporting::Row& row : selection.rows)
        amounts << int(row.amount.units() / Currency::Scale);
    return amounts;
}

} // namespace

using Range = std::optional<DateRange>;
// Lets an optional range be a QTest column, with an empty one meaning all dates.
Q_DECLARE_METATYPE(Range)

class ExportRowsTest : public QObject {
    Q_OBJECT

private slots:
    void eachKindSelectsItsRowsInTheOrderAdded_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Range>("range");
        QTest::addColumn<QList<int>>("amounts");
        const std::pair<Kind, const char*> kinds[] = {
            {Kind::MainIncome, "payments"}, {Kind::HorseSale, "sales"},      {Kind::OtherIncome, "other income"},
            {Kind::Stud, "stud"},           {Kind::Expenses, "expenses"},    {Kind::MiscExpenses, "misc expenses"},
            {Kind::Shows, "shows"},         {Kind::Racing, "races"}};
        // Both bounds are kept: 2026-01-01 and 2026-12-31 (amounts 4 and 1) are selected,
        // 2025-12-31 and 2027-01-01 are not.
        const DateRange year{QDate(2026, 1, 1), QDate(2026, 12, 31)};
        // A start after the end selects nothing rather than swapping the bounds.
        const DateRange backwards{QDate(2027, 1, 1), QDate(2026, 12, 31)};
        for (const auto& [kind, name] : kinds) {
            QTest::addRow("%s, all dates", name) << kind << Range() << QList<int>{1, 2, 4, 5};
            QTest::addRow("%s, a year", name) << kind << Range(year) << QList<int>{1, 4};
            QTest::addRow("%s, first day after the last", name) << kind << Range(backwards) << QList<int>{};
        }
    }
    void eachKindSelectsItsRowsInTheOrderAdded()
    {
        QFETCH(Kind, kind);
        QFETCH(Range, range);
        QFETCH(QList<int>, amounts);
        FarmFixture farm;
        addYearEnds(kind);
        const exporting::Selection selection = exporting::select(kind, 1, range);
        QCOMPARE(amountsOf(selection), amounts);
        // All five rows carry days, so none is counted undated.
        QCOMPARE(selection.undated, 0);
    }

    // An invoice's row of the ledger paid nothing, in whatever form its 0
    // is stored; one that is no amount is named, not passed over.
    void theLedgerGivesOnlyPayments_data()
    {
        // One data row per stored form of zero in the invoiceRowPaid column; the next two add a
        // null and a text that is no amount.
        addStoredZeroRows("invoiceRowPaid");
        QTest::newRow("nothing") << QVariant();
        QTest::newRow("no amount") << QVariant(QStringLiteral("abc"));
    }
    void theLedgerGivesOnlyPayments()
    {
        QFETCH(QVariant, invoiceRowPaid);
        FarmFixture farm;
        addRow(Kind::MainIncome, 1, QStringLiteral("2026-03-01"), invoiceRowPaid,
               {{QStringLiteral("OwnerID"), QStringLiteral("Jones")}});
        int undated = 0;
        // The text row must stop select, with the payment named by its record number, 1 here as it
        // is the only row.
        if (invoiceRowPaid.toString() == QLatin1String("abc")) {
            QCOMPARE(messageOfUnreadable([] { exporting::select(Kind::MainIncome, 1, std::nullopt); }),
                     QStringLiteral("The amount of payment 1 (tblIncomeBoarding) is stored as \"abc\", "
                                    "which is no amount of money."));
            return;
        }
        // A zero or null payment alone is nothing to write; undated is only an out parameter here.
        QVERIFY(!exporting::anyRowToWrite(Kind::MainIncome, 1, std::nullopt, undated));
        // A negative payment is kept while the zero one stays out, so only -7 and 50 come back, in
        // insertion order, with the last row's owner, amount due and day.
        addRow(Kind::MainIncome, 1, QStringLiteral("2026-03-03"), -7);
        addRow(Kind::MainIncome, 1, QStringLiteral("2026-03-04"), 50,
               {{QStringLiteral("OwnerID"), QStringLiteral("Smith")}, {QStringLiteral("AmountDue"), 120}});
        const exporting::Selection selection = exporting::select(Kind::MainIncome, 1, std::nullopt);
        QCOMPARE(amountsOf(selection), (QList<int>{-7, 50}));
        QCOMPARE(selection.rows.last().party, QStringLiteral("Smith"));
        QCOMPARE(selection.rows.last().due, Currency::fromWhole(120));
        QCOMPARE(selection.rows.last().date, QDate(2026, 3, 4));
    }

    void rowsWithoutADateAreCountedNotWritten()
    {
        FarmFixture farm;
        // A null day and an empty string both count as undated; only the row of 20 is selected.
        addRow(Kind::Expenses, 1, QVariant(), 10);
        addRow(Kind::Expenses, 1, QStringLiteral("2026-02-15"), 20);
        addRow(Kind::Expenses, 1, QString(), 30);
        exporting::Selection selection = exporting::select(Kind::Expenses, 1, std::nullopt);
        QCOMPARE(amountsOf(selection), QList<int>{20});
        QCOMPARE(selection.undated, 2);

        // A booking's fees carry their own payment days: it stays, to be
        // written with the fees that were paid.
        sql::insert(QStringLiteral("tblStudBooking"),
                    {{QStringLiteral("HorseID"), 1}, {QStringLiteral("Owner"), QStringLiteral("Ann")},
                     {QStringLiteral("BookingFee"), 250}, {QStringLiteral("DateStudFeesPaid"), QStringLiteral("2026-06-01")},
                     {QStringLiteral("StudFee"), 800}});
        // This booking has no BreedDate, yet it is neither dropped nor counted undated, because
        // its paid stud fee of 800 and that payment day travel on the row.
        selection = exporting::select(Kind::Stud, 1, std::nullopt);
        QCOMPARE(selection.rows.size(), 1);
        QCOMPARE(selection.undated, 0);
        QVERIFY(!selection.rows.first().date.isValid());
        QCOMPARE(selection.rows.first().studFeeDate, QDate(2026, 6, 1));
        QCOMPARE(selection.rows.first().fee, Currency::fromWhole(800));
    }

    // A booking whose fees were never paid gives the file nothing: it is
    // neither written nor counted, and alone it is nothing to export.
    void unpaidStudBookingsAreNoRowsToWrite()
    {
        FarmFixture farm;
        sql::insert(QStringLiteral("tblStudBooking"),
                    {{QStringLiteral("HorseID"), 1}, {QStringLiteral("Owner"), QStringLiteral("Ann")},
                     {QStringLiteral("BreedDate"), QStringLiteral("2026-05-01")}, {QStringLiteral("BookingFee"), 250},
                     {QStringLiteral("StudFee"), 800}});
        // Starts at -1 so the check shows that anyRowToWrite sets the count to 0 instead of
        // leaving it.
        int undated = -1;
        QVERIFY(!exporting::anyRowToWrite(Kind::Stud, 1, std::nullopt, undated));
        QCOMPARE(undated, 0);
        const exporting::Selection selection = exporting::select(Kind::Stud, 1, std::nullopt);
        QVERIFY(selection.rows.isEmpty());
        QCOMPARE(selection.undated, 0);

        // Paying the booking fee turns the same booking into a row to write.
        db::run(QStringLiteral("UPDATE tblStudBooking SET DateBookingFeePaid = '2026-04-01'"));
        QVERIFY(exporting::anyRowToWrite(Kind::Stud, 1, std::nullopt, undated));
    }

    // Days and amounts are read as the data base holds them: a day may carry
    // a time or not be a day at all, an amount may be stored as text.
    void storedFormsAreReadAsValues_data()
    {
        QTest::addColumn<QVariant>("storedDate");
        QTest::addColumn<QVariant>("storedAmount");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("units");
        const QDate day(2026, 3, 4);
        // Units are ten thousandths of whole money: a stored 12 reads as 120000 and 7.5 as 75000.
        QTest::newRow("day and whole amount")
            << QVariant(QStringLiteral("2026-03-04")) << QVariant(12) << day << qint64(120000);
        QTest::newRow("day with a time") << QVariant(QStringLiteral("2026-03-04 10:30:00")) << QVariant(1) << day
                                         << qint64(10000);
        QTest::newRow("amount given as text")
            << QVariant(QStringLiteral("2026-03-04")) << QVariant(QStringLiteral("7.5")) << day << qint64(75000);
        // Money text, as a farm's older rows may hold, of either desk.
        QTest::newRow("amount stored as us money text")
            << QVariant(QStringLiteral("2026-03-04")) << QVariant(QStringLiteral("$1,200.50")) << day
            << qint64(12005000);
        QTest::newRow("amount stored as german money text")
            << QVariant(QStringLiteral("2026-03-04")) << QVariant(QStringLiteral("1.200,50 \u20ac")) << day
            << qint64(12005000);
        // NoAmount marks the row whose read must fail instead of yielding a value; its day is
        // still valid.
        QTest::newRow("amount stored as text of no amount")
            << QVariant(QStringLiteral("2026-03-04")) << QVariant(QStringLiteral("n/a")) << day << NoAmount;
        // These three days are not read as days: the row is counted undated, and units is not
        // checked.
        QTest::newRow("day without leading zeros")
            << QVariant(QStringLiteral("2026-3-4")) << QVariant(1) << QDate() << qint64(0);
        QTest::newRow("day in another form")
            << QVariant(QStringLiteral("03/04/2026")) << QVariant(1) << QDate() << qint64(0);
        QTest::newRow("no such day") << QVariant(QStringLiteral("2026-02-30")) << QVariant(1) << QDate() << qint64(0);
    }
    void storedFormsAreReadAsValues()
    {
        QFETCH(QVariant, storedDate);
        QFETCH(QVariant, storedAmount);
        QFETCH(QDate, date);
        QFETCH(qint64, units);
        FarmFixture farm;
        sql::insert(QStringLiteral("tblExpenseMonthly"), {{QStringLiteral("LocationID"), 1},
                                                          {QStringLiteral("DatePaid"), storedDate},
                                                          {QStringLiteral("ExpenseTo"), QStringLiteral("Feed")},
                                                          {QStringLiteral("AmountPaid"), storedAmount}});
        if (units == NoAmount) {
            // Named, never exported as zero.
            QCOMPARE(messageOfUnreadable([] { exporting::select(Kind::Expenses, 1, std::nullopt); }),
                     desk::shown(QStringLiteral("The AmountPaid of the tblExpenseMonthly record 1 (3/4/2026) "
                                                "is stored as \"n/a\", which is no amount of money.")));
            return;
        }
        // Reached only for readable amounts; an unreadable day leaves the row out but counted.
        const exporting::Selection selection = exporting::select(Kind::Expenses, 1, std::nullopt);
        if (!date.isValid()) {
            QVERIFY(selection.rows.isEmpty());
            QCOMPARE(selection.undated, 1);
            return;
        }
        QCOMPARE(selection.rows.size(), 1);
        QCOMPARE(selection.rows.first().date, date);
        QCOMPARE(selection.rows.first().amount.units(), units);
    }

    // An amount that is no amount is named as the windows name it: a
    // payment as its account does, any other amount by its column, record
    // and day in the desk's form.
    void anAmountThatIsNoAmountIsNamedAsTheWindowsNameIt_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("message");
        const auto text = [](const char* value) { return QVariant(QString::fromUtf8(value)); };
        // The expense is named by column and record, and its day is shown in the desk's form.
        QTest::newRow("an expense")
            << Kind::MiscExpenses
            << QVariantMap{{"ExpDate", text("2026-12-05")}, {"Supplier", text("Green Acres")}, {"Expense", text("2K")}}
            << "The Expense of the tblExpenseMisc record 2 (12/5/2026) is stored as \"2K\", which is "
               "no amount of money.";
        QTest::newRow("a payment")
            << Kind::MainIncome
            << QVariantMap{{"DatePaid", text("2026-03-01")}, {"OwnerID", text("Jones")}, {"AmountPaid", text("abc")}}
            << "The amount of payment 2 (tblIncomeBoarding) is stored as \"abc\", which is no amount of "
               "money.";
        // A readable payment beside an unreadable AmountDue is named by that column, as other
        // amounts are, not as a payment.
        QTest::newRow("the amount due beside a payment")
            << Kind::MainIncome
            << QVariantMap{{"DatePaid", text("2026-03-01")}, {"OwnerID", text("Jones")}, {"AmountPaid", 50},
                           {"AmountDue", text("lots")}}
            << "The AmountDue of the tblIncomeBoarding record 2 (3/1/2026) is stored as \"lots\", which is "
               "no amount of money.";
        // The message gives the day the booking fee was paid, 2/1/2026, not the breeding day.
        QTest::newRow("a stud fee, by the day the booking fee was paid")
            << Kind::Stud
            << QVariantMap{{"BreedDate", text("2026-05-01")}, {"DateBookingFeePaid", text("2026-02-01")},
                           {"Owner", text("Ann")}, {"BookingFee", 250}, {"StudFee", text("8OO")}}
            << "The StudFee of the tblStudBooking record 2 (2/1/2026) is stored as \"8OO\", which is no "
               "amount of money.";
        // A purse is checked like any other amount, even though the winnings read fine.
        QTest::newRow("a race's purse")
            << Kind::Racing
            << QVariantMap{{"RaceDate", text("2026-12-31")}, {"Racetrack", text("Belmont")}, {"Winnings", 100},
                           {"Purse", text("n/a")}}
            << "The Purse of the tblRaceRecords record 2 (12/31/2026) is stored as \"n/a\", which is no amount of "
               "money.";
    }
    void anAmountThatIsNoAmountIsNamedAsTheWindowsNameIt()
    {
        QFETCH(Kind, kind);
        QFETCH(QVariantMap, record);
        QFETCH(QString, message);
        FarmFixture farm;
        // Another location's or horse's row first, so that the record's own
        // number is not the location's or horse's.
        addRow(kind, 2, QStringLiteral("2026-01-01"), 1);
        // The key is set here so the data rows need not name it; the record thus gets number 2
        // while its key is 1, and a message mixing them up would fail.
        record.insert(QString::fromLatin1(columnsOf(kind).key), 1);
        sql::insert(QString::fromLatin1(columnsOf(kind).table), record);
        // The expected text goes through desk::shown, as the day in the message is written in the
        // desk's form.
        QCOMPARE(messageOfUnreadable([kind] { exporting::select(kind, 1, std::nullopt); }), desk::shown(message));
    }

    void amountsAreReadInCentsAndMissingOnesAreZero()
    {
        FarmFixture farm;
        // Winnings 10.005 and purse 0.125 check how amounts below a cent are read, and a null
        // entry fee checks what a missing amount becomes.
        sql::insert(QStringLiteral("tblRaceRecords"),
                    {{QStringLiteral("HorseID"), 1}, {QStringLiteral("RaceDate"), QStringLiteral("2026-04-12")},
                     {QStringLiteral("Racetrack"), QStringLiteral("Belmont")}, {QStringLiteral("Winnings"), 10.005},
                     {QStringLiteral("EntryFee"), QVariant()}, {QStringLiteral("Purse"), 0.125}});
        const exporting::Selection selection = exporting::select(Kind::Racing, 1, std::nullopt);
        QCOMPARE(selection.rows.size(), 1);
        const exporting::Row& row = selection.rows.first();
        // A race's subject is its Racetrack.
        QCOMPARE(row.subject, QStringLiteral("Belmont"));
        // Only whole cents are kept: 10.005 gives 100000 units (10.00) and 0.125 gives 1200
        // (0.12), not 100050 or 1250.
        QCOMPARE(row.amount.units(), 100000);
        // A null EntryFee reads as zero instead of stopping the selection.
        QCOMPARE(row.fee.units(), 0);
        QCOMPARE(row.purse.units(), 1200);
    }
};

BRINDLEWICK_TEST_CLASS(ExportRowsTest)
#include "tst_export_rows.moc"
