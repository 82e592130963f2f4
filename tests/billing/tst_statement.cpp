// The account statement's header and lines, the income breakdown's
// categories and periods, and the income window after either report.
#include "DeskLocale.h"
#include "IncomeFarm.h"
#include "StoredZeros.h"
#include "UnreadableAmount.h"

#include "billing/IncomeBreakdown.h"
#include "billing/Statement.h"
#include "books/InvoiceTotal.h"
#include "books/Ledger.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoneyReading.h"
#include "reports/ReportFill.h"

#include <QRadioButton>
#include <QtTest>

using namespace incomefarm;

namespace {

// Location ids passed as LocationID. They must follow the order StatementFarm adds the locations,
// Home Barn first and Back Pasture second. Barn lines are expected with LocationID 1, and a Barn
// statement's header names Home Barn.
constexpr qint64 Barn = 1;
constexpr qint64 Pasture = 2;

// Adds an invoice through addInvoice, then writes created and due into columns "6" and "7" of the
// ZZZ row with that id. The header test reads them back as 12/1/2026 and 12/31/2026 for Ann.
// Invoices added by addInvoice alone leave both null, as Cleo's does.
qint64 addDatedInvoice(const QString& period, const QString& owner, qint64 location, const QString& total,
                       const QVariant& created, const QVariant& due)
{
    const qint64 id = addInvoice(period, owner, location, total);
    db::run(QStringLiteral("UPDATE ZZZ SET \"6\" = ?, \"7\" = ? WHERE ID = ?"), {created, due, id});
    return id;
}

// Inserts one fee line of an invoice. FeeID holds the invoice id as text, so queries that find an
// invoice's lines compare it with QString::number of the id.
void addLineOf(qint64 invoice, qint64 location, const QString& owner, const QString& description, double amount)
{
    sql::insert(QStringLiteral("tblIncomeFee"), {{"FeeID", QString::number(invoice)}, {"LocationID", location},
                                                 {"FeeDesc", description}, {"FeeAmount", amount}, {"OwnerID", owner}});
}

// Ann's only invoice; Bob's two at the barn around one at the pasture, with
// payments before and after them, an invoice row of the ledger and a
// payment at the pasture; Cleo's invoice from the upgrade, without dates.
struct StatementFarm {
    // Ids returned by addInvoice in the order added. The expected invoice numbers are these plus
    // 1000: the hard-coded 1002 for bobFirst and 1004 for bobSecond assume ids follow that order.
    qint64 ann = 0, bobFirst = 0, bobPasture = 0, bobSecond = 0, cleo = 0;
    StatementFarm()
    {
        // Home Barn gets a full address because the header copies its name, address, city, state
        // and zip into columns 0 to 4.
        sql::insert(QStringLiteral("tblLocation"), {{"LocationName", "Home Barn"}, {"LocationAddress1", "1 Barn Way"},
                                                    {"LocationCity", "Ocala"}, {"LocationState", "FL"},
                                                    {"LocationZip", "34470"}, {"Priority", -1}});
        farmbuilder::addLocation(QStringLiteral("Back Pasture"));
        ann = addDatedInvoice("December/2026", "Ann", Barn, "$350.00", "2026-12-01", "2026-12-31");
        bobFirst = addDatedInvoice("October/2026", "Bob", Barn, "$100.00", "2026-10-01", "2026-10-31");
        bobPasture = addDatedInvoice("November/2026", "Bob", Pasture, "$999.00", "2026-11-01", "2026-11-30");
        bobSecond = addDatedInvoice("December/2026", "Bob", Barn, "$60.00", "2026-12-01", "2026-12-31");
        cleo = addInvoice("June/2004", "Cleo", Barn, "$20.00");
        addLineOf(bobSecond, Barn, "Bob", "Horse Boarding: Rex 100%", 50);
        addLineOf(bobSecond, Barn, "Bob", "Worming: Ivermectin", 10);
        // Bob's payments at the barn. The 60 paid on 1/5/2027 is the one the header reports as
        // last. The February row, paid 0 with AmountDue -25, is the ledger's invoice row, which
        // the header skips. The March payment is at the pasture and does not count for a barn
        // statement.
        addPayment("October/2026", Barn, "Bob", 100, QDate(2026, 11, 3));
        addPayment("January/2027", Barn, "Bob", 60, QDate(2027, 1, 5));
        addPayment("February/2027", Barn, "Bob", 0, QDate(2027, 2, 1), {{"AmountDue", -25}});
        addPayment("March/2027", Pasture, "Bob", 999, QDate(2027, 3, 1));
    }
};

// Barn's December/2026 breakdown, this month only, used where a single invoice's lines are staged.
const breakdown::Request BarnDecember{Barn, QStringLiteral("Home Barn"), QStringLiteral("December"),
                                      QStringLiteral("2026"), true};

// The breakdown's staged lines: invoice number and day.
QStringList stagedDays()
{
    // Rowid order is the staging order. A line staged without a day reads as the invoice number
    // and a trailing space.
    QSqlQuery rows = db::run(QStringLiteral("SELECT InvoiceNum, LineDate FROM rptBilldetails ORDER BY rowid"));
    QStringList days;
    while (rows.next())
        days << rows.value(0).toString() + QLatin1Char(' ') + rows.value(1).toString();
    return days;
}

QVariantList headerRow()
{
    // Reads only the first row. When rptBillHeader is empty the list is empty, and value(n) on it
    // gives an invalid QVariant whose text is empty.
    QSqlQuery row = db::run(QStringLiteral("SELECT * FROM rptBillHeader"));
    QVariantList values;
    if (row.next())
        for (int i = 0; i < 12; ++i)
            values << row.value(i);
    return values;
}

} // namespace

class StatementTest : public QObject {
    Q_OBJECT

private slots:
    void headerNamesThePreviousInvoiceAndTheLastPayment_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("invoice");
        // Previous invoice number, its total, last payment date, last payment amount, then this
        // invoice's date created and due.
        QTest::addColumn<QVariantList>("expected");   // columns 5 to 10
        // Ann has no earlier invoice and no payment, so both read NA and 0.
        QTest::newRow("only invoice, no payment") << "Ann" << "ann"
                                                  << QVariantList{"NA", "0", "NA", 0, "12/1/2026", "12/31/2026"};
        // bobFirst has no earlier barn invoice. The last payment is still the latest at the
        // location, 1/5/2027, though it comes after this invoice.
        QTest::newRow("earliest of several") << "Bob" << "bobFirst"
                                             << QVariantList{"NA", "0", "1/5/2027", 60, "10/1/2026", "10/31/2026"};
        // The invoice before bobSecond at the barn is bobFirst, 1002, totalling its one line of
        // 100. bobPasture lies between them in time but is at the pasture.
        QTest::newRow("a later one skips the pasture's") << "Bob" << "bobSecond"
                                                         << QVariantList{"1002", "$100.00", "1/5/2027", 60,
                                                                         "12/1/2026", "12/31/2026"};
        // Null dates must stay null rather than become empty text, which the isNull check below
        // tells apart.
        QTest::newRow("upgrade invoice without dates") << "Cleo" << "cleo"
                                                       << QVariantList{"NA", "0", "NA", 0, QVariant(), QVariant()};
    }
    void headerNamesThePreviousInvoiceAndTheLastPayment()
    {
        QFETCH(QString, owner);
        QFETCH(QString, invoice);
        QFETCH(QVariantList, expected);
        FarmFixture farm;
        const StatementFarm money;
        // The total of the invoice before is its lines'.
        addLineOf(money.bobFirst, Barn, "Bob", "Horse Boarding: Rex 100%", 100);
        const QHash<QString, qint64> ids{{"ann", money.ann}, {"bobFirst", money.bobFirst},
                                         {"bobSecond", money.bobSecond}, {"cleo", money.cleo}};
        // An earlier statement's header is replaced, never added to.
        db::run(QStringLiteral("INSERT INTO rptBillHeader (LocationName) VALUES ('Old'), ('Older')"));
        // The request's Currency of -123400 units comes back in column 11 as -$12.34, so 10000
        // units make one dollar.
        statement::fill({owner, ids.value(invoice), Barn, Currency::fromUnits(-123400)});
        // Two old rows plus an appended header would count 3.
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptBillHeader")), 1);
        const QVariantList row = headerRow();
        QCOMPARE(row.mid(0, 5), (QVariantList{"Home Barn", "1 Barn Way", "Ocala", "FL", "34470"}));
        for (int i = 0; i < expected.size(); ++i) {
            // Checking nullness first keeps a null column from passing as an empty string, and an
            // empty string from passing as null.
            QCOMPARE(row[5 + i].isNull(), expected[i].isNull());
            QCOMPARE(row[5 + i].toString(), desk::shown(expected[i].toString()));
        }
        QCOMPARE(row[11].toString(), desk::shown(QStringLiteral("-$12.34")));
    }

    // The last payment reads as the account reads it: money text as its
    // amount, a text that is no amount named rather than printed.
    void theLastPaymentReadsAsTheAccountReadsIt_data()
    {
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("printed");   // empty: refused with the message
        QTest::addColumn<QString>("message");
        QTest::newRow("money text") << "$60.00" << "60" << "";
        QTest::newRow("no amount") << "6O" << ""
                                   << "The amount of payment 2 (tblIncomeBoarding) is stored as \"6O\", "
                                      "which is no amount of money.";
    }
    void theLastPaymentReadsAsTheAccountReadsIt()
    {
        QFETCH(QString, paid);
        QFETCH(QString, printed);
        QFETCH(QString, message);
        FarmFixture farm;
        const StatementFarm money;
        // PaymentID 2 is the payment of 60 that the header reports as last, so its stored text
        // decides column 8 and the message.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountPaid = ? WHERE PaymentID = 2"), {paid});
        // messageOfUnreadable gives empty text when fill raises no unreadable-amount error, as the
        // money-text case expects.
        QCOMPARE(messageOfUnreadable([&] { statement::fill({"Bob", money.bobSecond, Barn, Currency()}); }), message);
        // The refused case expects empty text in column 8.
        QCOMPARE(headerRow().value(8).toString(), printed);
    }

    // The ledger's invoice row after the last payment paid nothing, in
    // whatever form its 0 is stored: the last payment is the one before.
    void theLastPaymentPaidAnAmount_data()
    {
        // Each row gives invoiceRowPaid one of the stored forms of 0 made by addStoredZeroRows.
        addStoredZeroRows("invoiceRowPaid");
    }
    void theLastPaymentPaidAnAmount()
    {
        QFETCH(QVariant, invoiceRowPaid);
        FarmFixture farm;
        const StatementFarm money;
        // Only the February row, the ledger's invoice row with AmountDue -25, gets the zero. The
        // January payment of 60 must still be found as the last.
        db::run(QStringLiteral("UPDATE tblIncomeBoarding SET AmountPaid = ? WHERE FeeID = 'February/2027'"),
                {invoiceRowPaid});
        statement::fill({QStringLiteral("Bob"), money.bobSecond, Barn, Currency()});
        QCOMPARE(headerRow().value(7).toString(), desk::shown(QStringLiteral("1/5/2027")));
        QCOMPARE(headerRow().value(8).toInt(), 60);
    }

    // A line that is no amount keeps the statement from being made, named
    // as the account names it; the lines staged before stay.
    void aLineThatIsNoAmountIsNamed()
    {
        FarmFixture farm;
        const StatementFarm money;
        // 'ten' makes the Worming line unreadable. The message numbers its invoice as the id plus
        // 1000.
        db::run(QStringLiteral("UPDATE tblIncomeFee SET FeeAmount = 'ten' WHERE FeeDesc = 'Worming: Ivermectin'"));
        // The Old row surviving shows fill fails before it clears the staged lines.
        db::run(QStringLiteral("INSERT INTO rptBilldetails (FeeDesc) VALUES ('Old')"));
        const statement::Request bobs{QStringLiteral("Bob"), money.bobSecond, Barn, Currency()};
        QCOMPARE(messageOfUnreadable([&] { statement::fill(bobs); }),
                 QStringLiteral("The amount of the line \"Worming: Ivermectin\" of invoice %1 is stored as \"ten\", "
                                "which is no amount of money.")
                     .arg(money.bobSecond + 1000));
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptBilldetails WHERE FeeDesc = 'Old'")), 1);
    }

    void linesAreTheInvoicesOwn()
    {
        FarmFixture farm;
        const StatementFarm money;
        // This Old row must be gone after fill: only the invoice's two lines are read back.
        db::run(QStringLiteral("INSERT INTO rptBilldetails (FeeDesc) VALUES ('Old')"));
        statement::fill({QStringLiteral("Bob"), money.bobSecond, Barn, Currency()});
        // LocationName IS NULL gives 1 for each line, so statement lines carry no location name.
        QSqlQuery lines = db::run(QStringLiteral("SELECT InvoiceNum, LocationID, FeeDesc, FeeAmount, OwnerID, "
                                                 "LocationName IS NULL FROM rptBilldetails ORDER BY rowid"));
        QStringList printed;
        while (lines.next())
            printed << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(lines.value(0).toString(), lines.value(1).toString(),
                                                          lines.value(2).toString(), lines.value(3).toString(),
                                                          lines.value(4).toString(), lines.value(5).toString());
        // 1004 is bobSecond's id plus 1000. The lines come in stored order, 50 then 10.
        QCOMPARE(printed, (QStringList{"1004 1 Horse Boarding: Rex 100% 50 Bob 1", "1004 1 Worming: Ivermectin 10 Bob 1"}));
        // A statement of an invoice without lines empties them.
        statement::fill({QStringLiteral("Ann"), money.ann, Barn, Currency()});
        // Ann's invoice has no lines in this test.
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptBilldetails")), 0);
    }

    void categoriesAreTestedInOrderAndCase_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("category");
        // Treatment is tested before Leg Watch, and Horse Boarding before Training. A description
        // naming two categories takes the one tested first.
        QTest::newRow("leg watch with treatment") << "Leg Watch: heat, Treatment: poultice" << "Treatment";
        QTest::newRow("boarding with training") << "Horse Boarding: Training Star" << "Horse Boarding";
        // Matching is case-sensitive. A description that matches no category comes back whole.
        QTest::newRow("lower case") << "horse boarding for star" << "horse boarding for star";
        // Pro Rated Boarding lines fall under Horse Boarding.
        QTest::newRow("prorated boarding") << "Pro Rated Boarding: Star 100%/10 Day(s)" << "Horse Boarding";
        QTest::newRow("late fee") << "Late Fee" << "Late Fee";
        QTest::newRow("coggins") << "Coggins Test: 3/1/2026" << "Coggins Test";
        QTest::newRow("hoof care") << "Hoof Care: Trim" << "Hoof Care";
        QTest::newRow("no description") << "" << "";
    }
    void categoriesAreTestedInOrderAndCase()
    {
        QFETCH(QString, description);
        QFETCH(QString, category);
        QCOMPARE(breakdown::categoryOf(description), category);
    }

    // The month takes that period only; the year every period holding it,
    // at the location alone. The report says which it is under its title.
    void breakdownTakesTheMonthOrTheYear_data()
    {
        QTest::addColumn<bool>("monthOnly");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QString>("printedPeriod");
        // Of the barn's December invoices only bobSecond has lines here, two of them. Ann's has
        // none and stages nothing.
        QTest::newRow("this month only") << true << QStringList{"December/2026", "December/2026"} << "December 2026";
        // By invoice: October's first.
        QTest::newRow("entire year") << false << QStringList{"October/2026", "December/2026", "December/2026"}
                                     << "Year 2026";
    }
    void breakdownTakesTheMonthOrTheYear()
    {
        QFETCH(bool, monthOnly);
        QFETCH(QStringList, periods);
        QFETCH(QString, printedPeriod);
        FarmFixture farm;
        const StatementFarm money;
        // bobFirst's line is only in the year. The pasture's line and Cleo's are in neither
        // report.
        addLineOf(money.bobFirst, Barn, "Bob", "Training: lunging", 40);
        addLineOf(money.bobPasture, Pasture, "Bob", "Horse Boarding: Rex", 999);
        addLineOf(money.cleo, Barn, "Cleo", "Horse Boarding: Old", 20);
        const breakdown::Request request{Barn, QStringLiteral("Home Barn"), QStringLiteral("December"),
                                         QStringLiteral("2026"), monthOnly};
        // fill returns the number of lines staged.
        QCOMPARE(breakdown::fill(request), periods.size());
        QCOMPARE(breakdown::periodText(request), printedPeriod);
        QSqlQuery rows = db::run(QStringLiteral("SELECT BillingPeriod, LocationName, PaymentID IS NULL, BillTotal IS NULL "
                                                "FROM rptBilldetails ORDER BY rowid"));
        QStringList found;
        while (rows.next()) {
            found << rows.value(0).toString();
            QCOMPARE(rows.value(1).toString(), QStringLiteral("Home Barn"));
            // Breakdown rows carry no PaymentID or BillTotal.
            QVERIFY(rows.value(2).toBool() && rows.value(3).toBool());
        }
        QCOMPARE(found, periods);
    }

    // A line's day is the one its description names, in the desk's short
    // date as the line was made (%1 here, the 16th), else its invoice's
    // date created (the 1st).
    void breakdownDatesEachLineByTheDayItNames_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("day");
        QTest::newRow("training") << "Training: %1(60 * 50%)" << "2026-12-16";
        QTest::newRow("vaccination") << "Vaccination: %1 Rabies (25 * 100%)" << "2026-12-16";
        QTest::newRow("worming") << "Worming: %1(15 * 100%)" << "2026-12-16";
        QTest::newRow("hoof care, two services") << "Hoof Care: Trim: New Shoes: %1(80 * 100%)" << "2026-12-16";
        QTest::newRow("leg watch") << "Leg Watch: %1(12.5 * 33.333%)" << "2026-12-16";
        QTest::newRow("coggins") << "Coggins Test: %1(30 * 100%)" << "2026-12-16";
        QTest::newRow("a service") << "Riding Lesson: %1" << "2026-12-16";
        // With no date between the colon and the amount, the line takes the invoice's date
        // created.
        QTest::newRow("a record without a day") << "Training: (60 * 50%)" << "2026-12-01";
        // A day text that is not a short date also falls back to the date created.
        QTest::newRow("a day no date reader takes") << "Riding Lesson: 16th" << "2026-12-01";
        QTest::newRow("boarding") << "Horse Boarding: Star 100%" << "2026-12-01";
        QTest::newRow("no description") << "" << "2026-12-01";
    }
    void breakdownDatesEachLineByTheDayItNames()
    {
        QFETCH(QString, description);
        QFETCH(QString, day);
        FarmFixture farm;
        const qint64 invoice = addDatedInvoice("December/2026", "Ann", Barn, "$10.00", "2026-12-01", "2026-12-31");
        // Descriptions without %1 pass through arg unchanged.
        addLineOf(invoice, Barn, "Ann", description.arg(localeformat::shortDate(QDate(2026, 12, 16))), 10);
        QCOMPARE(breakdown::fill(BarnDecember), 1);
        // One line gives one staged row: the invoice number (id plus 1000) and the day as
        // yyyy-MM-dd.
        QCOMPARE(stagedDays(), QStringList{QString::number(1000 + invoice) + QLatin1Char(' ') + day});
    }

    // Staged by invoice, each invoice's lines as stored: the report orders
    // a service's lines by day, those of one day as staged. An invoice the
    // upgrade made has no date created; its undated line stays undated.
    void breakdownStagesTheLinesByInvoice()
    {
        FarmFixture farm;
        const qint64 first = addDatedInvoice("December/2026", "Ann", Barn, "$10.00", "2026-12-01", "2026-12-31");
        const qint64 second = addDatedInvoice("December/2026", "Bob", Barn, "$10.00", "2026-12-02", "2026-12-31");
        const qint64 upgraded = addInvoice("December/2026", "Cleo", Barn, "$20.00");
        // Lines are added out of invoice order, yet staging follows invoice order. second's two
        // lines keep their stored order even though the lesson's day, 11/30, is earlier than the
        // late fee's 12/02.
        addLineOf(upgraded, Barn, "Cleo", "Horse Boarding: Old", 20);
        addLineOf(second, Barn, "Bob", "Late Fee", 10);
        addLineOf(first, Barn, "Ann", "Late Fee", 10);
        addLineOf(second, Barn, "Bob", "Riding Lesson: " + localeformat::shortDate(QDate(2026, 11, 30)), 10);
        // All four lines are at the barn and in December invoices.
        QCOMPARE(breakdown::fill(BarnDecember), 4);
        const auto number = [](qint64 id) { return QString::number(1000 + id) + QLatin1Char(' '); };
        // The upgrade's invoice is staged with an empty day.
        QCOMPARE(stagedDays(), (QStringList{number(first) + "2026-12-01", number(second) + "2026-12-02",
                                            number(second) + "2026-11-30", number(upgraded)}));
    }

    void aMonthWithoutInvoicesPrintsNothing()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const StatementFarm money;
        db::run(QStringLiteral("INSERT INTO rptBilldetails (FeeDesc) VALUES ('Old')"));
        const IncomeView income = IncomeView::open(farm);
        income.showTab(IncomeWindow::BillingSystemTab);
        // The period after one step back is expected to be November/2026. Printing that month
        // stages nothing: no message, the Old row kept, no preview.
        income.click(QStringLiteral("cmdPreviousMonth(0)"));
        income.click(QStringLiteral("cmdPrint"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(income.period(0), QStringLiteral("November/2026"));
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptBilldetails WHERE FeeDesc = 'Old'")), 1);
        QVERIFY(!income.window->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
    }

    // Both are staged in the farm data base: on a farm that can only be
    // read neither is made, and the message says why. The window keeps the
    // account it shows, and the tables what they held.
    void aFarmThatCanOnlyBeReadPrintsNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("table");
        QTest::newRow("statement") << "cmdCreateBill(2)" << "rptBillHeader";
        QTest::newRow("breakdown") << "cmdPrint" << "rptBilldetails";
    }
    void aFarmThatCanOnlyBeReadPrintsNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, table);
        FarmFixture farm;
        farm.upgradeOwnership();
        const StatementFarm money;
        db::run(QStringLiteral("INSERT INTO rptBillHeader (LocationName) VALUES ('Old')"));
        db::run(QStringLiteral("INSERT INTO rptBilldetails (FeeDesc) VALUES ('Old')"));
        const IncomeView income = IncomeView::open(farm);
        income.showTab(IncomeWindow::BillingSystemTab);
        income.chooseOwner(QStringLiteral("Bob"));
        income.list(QStringLiteral("lstInvoice"))->setCurrentRow(0);
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        income.click(button);
        db::run(QStringLiteral("PRAGMA query_only = OFF"));
        // Exactly one message, the read-only text.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{reports::ReadOnlyFarmText});
        QVERIFY(!income.window->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
        // The table still holds only its one Old row.
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 1);
        QCOMPARE(income.current(QStringLiteral("dblistOwners")), QStringLiteral("Bob"));
    }

    // A line of the month that cannot be read keeps the breakdown from
    // being made: the message names it, and no staged line is left behind,
    // nor told as stored. A payment that cannot be read, which the breakdown
    // does not print, keeps nothing from being made: the window comes back
    // to the account naming it in place of the balance.
    void aBreakdownThatCannotBeMadeNamesTheRecordAndStagesNothing_data()
    {
        QTest::addColumn<bool>("line");   // else a payment
        QTest::newRow("a line: not made") << true;
        QTest::newRow("a payment: made") << false;
    }
    void aBreakdownThatCannotBeMadeNamesTheRecordAndStagesNothing()
    {
        QFETCH(bool, line);
        FarmFixture farm;
        farm.upgradeOwnership();
        const StatementFarm money;
        addLineOf(money.ann, Barn, "Ann", "Horse Boarding: Star 100%", 350);
        // In the line case the payment is a readable 100 and the line's amount is spoiled after.
        // In the payment case the payment itself is stored as "1OO".
        const qint64 payment = addPayment("December/2026", Barn, "Ann", line ? QVariant(100) : QVariant("1OO"));
        if (line)
            db::run(QStringLiteral("UPDATE tblIncomeFee SET FeeAmount = '1OO' WHERE FeeID = ?"),
                    {QString::number(money.ann)});
        db::run(QStringLiteral("INSERT INTO rptBilldetails (FeeDesc) VALUES ('Old')"));
        const IncomeView income = IncomeView::open(farm);
        income.showTab(IncomeWindow::BillingSystemTab);
        income.chooseOwner(QStringLiteral("Ann"));
        // Drops the dialogs from opening the window and choosing Ann, so only what printing shows
        // is checked.
        farm.dialogs.forgetShown();
        income.click(QStringLiteral("cmdPrint"));
        // Both cases expect the text storedmoney builds from "1OO" and the record it names.
        const QString unreadable = storedmoney::unreadableMessage(
            QStringLiteral("1OO"), line ? books::lineRecord(QStringLiteral("Horse Boarding: Star 100%"), money.ann)
                                        : books::paymentRecord(payment));
        if (!line) {
            QVERIFY(farm.dialogs.messageTexts().isEmpty());
            QVERIFY(income.window->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
            // The breakdown is made and previewed, and the unreadable payment shows in the balance
            // label instead of a sum.
            QCOMPARE(income.text(QStringLiteral("lblBalance")), storedmoney::noSumText(unreadable));
            return;
        }
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The report \"Incomebreakdown.rpt\" could not be made:\r\n%1\r\n"
                                            "Nothing was changed; the window is kept as it was.")
                                 .arg(unreadable)});
        QVERIFY(!income.window->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
        // A total of 1 together with one Old row shows nothing of Ann's was staged and the Old row
        // was not removed.
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptBilldetails")), 1);
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptBilldetails WHERE FeeDesc = 'Old'")), 1);
    }

    // After the statement the window shows the location it showed, this
    // month and the same owner again, under the preview.
    void theStatementReturnsToTheAccount()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const StatementFarm money;
        // Gives Bob's November pasture invoice a line.
        addLineOf(money.bobPasture, Pasture, "Bob", "Horse Boarding: Rex", 999);
        farmbuilder::addHorse({.name = "Rex", .creator = "Bob", .columns = {{"LocationID", "Back Pasture"}}});
        const IncomeView income = IncomeView::open(farm);
        income.showTab(IncomeWindow::BillingSystemTab);
        income.click(QStringLiteral("cmdNext1"));
        income.click(QStringLiteral("cmdPreviousMonth(0)"));
        income.chooseOwner(QStringLiteral("Bob"));
        // After cmdNext1 and one month back, Bob's invoice list shows bobPasture's number, 1000
        // plus its id.
        QCOMPARE(income.current(QStringLiteral("lstInvoice")), QString::number(1000 + money.bobPasture));
        // Nothing selected that is a number: nothing happens.
        income.list(QStringLiteral("lstInvoice"))->setCurrentRow(-1);
        income.click(QStringLiteral("cmdCreateBill(2)"));
        // With no row selected, no header is written.
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptBillHeader")), 0);
        income.list(QStringLiteral("lstInvoice"))->setCurrentRow(0);
        income.click(QStringLiteral("cmdCreateBill(2)"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        // The header is of the location the window showed, not of Home Barn.
        QCOMPARE(headerRow().value(0).toString(), QStringLiteral("Back Pasture"));
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Bob"));
        QCOMPARE(income.text(QStringLiteral("Text28")), QStringLiteral("Back Pasture"));
        // The period is back at December/2026 rather than November.
        QCOMPARE(income.period(0), QStringLiteral("December/2026"));
        QCOMPARE(income.current(QStringLiteral("dblistOwners")), QStringLiteral("Bob"));
        QCOMPARE(control<QTabWidget>(income.window, QStringLiteral("SSTab1"))->currentIndex(),
                 int(IncomeWindow::BillingSystemTab));
        QVERIFY(income.window->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
    }
};

BRINDLEWICK_TEST_CLASS(StatementTest)
#include "tst_statement.moc"
