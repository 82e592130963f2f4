/*
 * Tests the farm's money tables and the reckonings read from them: each table's column order,
 * billing periods, invoice numbers, an owner's month account, month totals, money columns holding
 * text, the list of owner accounts and finding an invoice by location. Each slot that touches
 * tables first builds its own FarmFixture, then seeds rows with the income-farm helpers and the
 * shared December, Home and Pasture values. A slot with a _data partner runs once per row that
 * partner adds, reading the row's values with QFETCH. annsInvoice seeds the invoice most slots
 * reckon against: 350 in total at Home.
 */
#include "DeskLocale.h"
#include "IncomeFarm.h"
#include "TestMain.h"

#include "billing/BillingPeriod.h"
#include "billing/FacilityExpenses.h"
#include "billing/IncomeMonth.h"
#include "billing/OwnerAccount.h"
#include "books/Balance.h"
#include "books/InvoiceNumber.h"
#include "books/Ledger.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoneyReading.h"

#include <QtTest>

using namespace incomefarm;
using farmbuilder::addHorse;
using farmbuilder::addHorseRow;

namespace {

// The stored form of a billing period: the English month name, a slash, then the year, as
// billingPeriodsStepOverTheYear checks.
const QString December = QStringLiteral("December/2026");
// LocationID values: rows at Pasture are put beside rows at Home so each test can check that
// Home's reckoning leaves them out.
constexpr qint64 Home = 2;
constexpr qint64 Pasture = 1;

// The parsed optional is dereferenced unchecked, so only text known to parse may be given, such as
// "350" or "-150".
Currency money(const char* text)
{
    return *Currency::fromDecimalText(QString::fromLatin1(text));
}

// Ann's invoice of December at Home Barn with lines of 300 and 50.
qint64 annsInvoice()
{
    // The stored total text matches its lines, 300 + 50, so a sum over the lines and the stored
    // total agree at 350.
    const qint64 id = addInvoice(December, QStringLiteral("Ann"), Home, QStringLiteral("$350.00"));
    addLine(id, Home, QStringLiteral("Ann"), 300);
    addLine(id, Home, QStringLiteral("Ann"), 50);
    return id;
}

} // namespace

// Checks the tables and money reckonings against a seeded farm, with data rows for every slot that
// has a _data partner.
class MoneyTablesTest : public QObject {
    Q_OBJECT

private slots:
    void tablesKeepTheirColumnOrder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("invoices") << "ZZZ" << QStringList{"ID", "1", "2", "3", "4", "5", "6", "7"};
        // The day the upgrade keeps beside a line follows the table's own columns.
        QTest::newRow("invoice lines") << "tblIncomeFee"
                                       << QStringList{"FeeID", "LocationID", "PaymentID", "FeeDesc", "FeeAmount",
                                                      "OwnerID", "BillTotal", "LineDate"};
        // The ledger holds payment rows and also each invoice's own row, which
        // monthTotalsAddExactly shows is not counted as income.
        QTest::newRow("ledger") << "tblIncomeBoarding"
                                << QStringList{"PaymentID", "FeeID", "LocationID", "OwnerID", "DatePaid",
                                               "PreviousBalance", "AmountDue", "AmountPaid", "NewBalance",
                                               "CheckNum", "Bank", "BankRoutingNum", "AccountName"};
        QTest::newRow("other income") << "tblBreedingIncome"
                                      << QStringList{"PriKey", "BreedingIncomeID", "LocationID", "PaidDate",
                                                     "Service", "AmountRecieved", "Note"};
        QTest::newRow("horse sales") << "tblBreedingSales"
                                     << QStringList{"PriKey", "IncomeID", "LocationID", "SaleDate", "NewOwner",
                                                    "OwnerAddress", "HorseSold", "SoldFor", "Notes"};
    }
    void tablesKeepTheirColumnOrder()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        FarmFixture farm;
        // Compared as a list, so the same names in another order fail.
        QCOMPARE(db::columnNames(table), columns);
    }

    void billingPeriodsStepOverTheYear_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        // December steps into January of the next year, and January back into December of the year
        // before, as the 2000 row shows.
        QTest::newRow("December") << 12 << 2026 << "December/2026" << "January/2027" << "November/2026";
        QTest::newRow("January") << 1 << 2000 << "January/2000" << "February/2000" << "December/1999";
        QTest::newRow("March") << 3 << 2026 << "March/2026" << "April/2026" << "February/2026";
    }
    void billingPeriodsStepOverTheYear()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        // The period is stored text: English whatever the user's language.
        const DeskLocale desk{DeskLocale::german()};
        const billing::MonthOfYear shown{month, year};
        QFETCH(QString, period);
        QCOMPARE(shown.periodText(), period);
        QFETCH(QString, next);
        QCOMPARE(shown.next().periodText(), next);
        QFETCH(QString, previous);
        QCOMPARE(shown.previous().periodText(), previous);
    }

    void invoiceNumbersAreTheIdPlusAThousand_data()
    {
        QTest::addColumn<QString>("typed");
        // read.value_or(-1) below turns "no invoice number" into this -1.
        QTest::addColumn<qint64>("id");   // -1: no invoice number
        QTest::newRow("1005") << "1005" << qint64(5);
        QTest::newRow("blanks around") << " 1005 " << qint64(5);
        // The id is the number less a thousand: 10050 gives 9050, and 1005 gives 5.
        QTest::newRow("10050") << "10050" << qint64(9050);
        // Arabic-Indic digits read as 1005, so the id is 5, the same as for ASCII digits.
        QTest::newRow("in an Egyptian desk's digits") << "\u0661\u0660\u0660\u0665" << qint64(5);
        QTest::newRow("abc") << "abc" << qint64(-1);
        QTest::newRow("None This Month") << "None This Month" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void invoiceNumbersAreTheIdPlusAThousand()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, id);
        const std::optional<qint64> read = books::invoiceIdOf(typed);
        QCOMPARE(read.value_or(-1), id);
        // The check runs back the other way: the number made from the id must equal the typed
        // digits once typedDigits has trimmed them and turned them into ASCII, for example 5 back
        // to "1005".
        if (read)
            QCOMPARE(QString::number(books::invoiceNumber(*read)),
                     localeformat::typedDigits(typed).value_or(QString()));
    }

    void theMonthsAccountListsInvoicesAndPaymentRowsOnly()
    {
        FarmFixture farm;
        const qint64 invoice = annsInvoice();
        // An invoice from November and one at Pasture, neither of which may be listed in Home's
        // December account.
        addInvoice(QStringLiteral("November/2026"), QStringLiteral("Ann"), Home);
        addInvoice(December, QStringLiteral("Ann"), Pasture);
        // The payment's date must come back in the desk's short form, as 12/1/2026 on a US desk.
        const qint64 paid = addPayment(December, Home, QStringLiteral("Ann"), 120, QDate(2026, 12, 1));
        // Adds the ledger's own row for a new invoice; it must appear in neither list, since only
        // one invoice and one payment are expected.
        QVERIFY(books::addNewInvoiceRow({December, Home, QStringLiteral("Ann"), FarmFixture::today(), Currency(),
                                         money("350")}));
        // A November payment, which December's account must not list.
        addPayment(QStringLiteral("November/2026"), Home, QStringLiteral("Ann"), 80);

        const account::MonthAccount shown = account::read(QStringLiteral("Ann"), Home, December);
        QCOMPARE(shown.invoices.size(), 1);
        QCOMPARE(shown.invoices.first().id, invoice);
        QCOMPARE(shown.invoices.first().total.amount, money("350"));
        QCOMPARE(shown.payments.size(), 1);
        QCOMPARE(shown.payments.first().paymentId, paid);
        QCOMPARE(shown.payments.first().dateText, desk::shown(QStringLiteral("12/1/2026")));
        QCOMPARE(shown.payments.first().amount.amount, money("120"));
        QCOMPARE(shown.balance.amount, money("-150"));
    }

    void monthTotalsAddExactly_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<qint64>("services");
        QTest::addColumn<qint64>("sales");
        QTest::addColumn<qint64>("other");
        // Units are ten-thousandths of a dollar: services are 0.10 + 0.20 at Home = 0.30 → 3000,
        // sales are 100 × 19.99 = 1999.00 → 19990000, and other income is 0.10 + 0.10 → 2000.
        // Pasture's 99 is left out.
        QTest::newRow("December") << "December/2026" << qint64(3000) << qint64(19990000) << qint64(2000);
        // Each amount is dereferenced, so a month with no rows must still give a total of zero,
        // not an empty amount.
        QTest::newRow("a month without rows") << "January/2027" << qint64(0) << qint64(0) << qint64(0);
    }
    void monthTotalsAddExactly()
    {
        QFETCH(QString, period);
        FarmFixture farm;
        addPayment(December, Home, QStringLiteral("Ann"), 0.10);
        addPayment(December, Home, QStringLiteral("Bob"), 0.20);
        addPayment(December, Pasture, QStringLiteral("Ann"), 99);
        // An invoice's own row of the ledger is no income.
        QVERIFY(books::addNewInvoiceRow({December, Home, QStringLiteral("Ann"), FarmFixture::today(), Currency(),
                                         money("350")}));
        const auto sale = [](const QVariant& price) {
            sql::insert(QStringLiteral("tblBreedingSales"), {{QStringLiteral("IncomeID"), December},
                                                             {QStringLiteral("LocationID"), Home},
                                                             {QStringLiteral("SoldFor"), price}});
        };
        // One hundred doubles of 19.99 must still total exactly 19990000 units.
        for (int i = 0; i < 100; ++i)
            sale(19.99);
        // A sale with a null price adds nothing to the total and does not stop it.
        sale(QVariant());
        for (const double amount : {0.10, 0.10})
            sql::insert(QStringLiteral("tblBreedingIncome"), {{QStringLiteral("BreedingIncomeID"), December},
                                                              {QStringLiteral("LocationID"), Home},
                                                              {QStringLiteral("AmountRecieved"), amount}});

        const income::MonthTotals totals = income::monthTotals(Home, period);
        QFETCH(qint64, services);
        QCOMPARE(totals.services.amount->units(), services);
        QFETCH(qint64, sales);
        QCOMPARE(totals.horseSales.amount->units(), sales);
        QFETCH(qint64, other);
        QCOMPARE(totals.otherIncome.amount->units(), other);
        // The grand total is the exact sum of the three parts.
        QCOMPARE(totals.grandTotal().amount->units(), services + sales + other);
    }

    // Text in a money column (a row mended by hand) is read as stored money
    // text, or named: never summed as nothing or as its leading digits.
    void textInAMoneyColumnIsReadOrNamed_data()
    {
        QTest::addColumn<QString>("row");       // the row whose amount is the text
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sum");       // balance, invoice, month or expenses
        QTest::addColumn<QString>("outcome");   // the sum, or the message naming the row (%1 its key)
        // no fills only its own %1 with the stored text; the %1 left in the row's prefix is filled
        // with the row's key later, by outcome.arg(key).
        const QString no = QStringLiteral(" is stored as \"%1\", which is no amount of money.");
        const QString payment = QStringLiteral("The amount of payment %1 (tblIncomeBoarding)");
        const QString line = QStringLiteral("The amount of the line \"Horse Boarding\" of invoice %1");
        // Letter O's, not zeros, so the text is named, not read as 1 or as nothing.
        QTest::newRow("a payment of 1OO in the balance") << "payment" << "1OO" << "balance" << payment + no.arg("1OO");
        // Money text is read: with Ann's 350 owed, a payment of $50.00 leaves a balance of 50 −
        // 350 = −300.
        QTest::newRow("a payment of money text in the balance") << "payment" << "$50.00" << "balance" << "-300";
        // Read as 12.50, so the balance is 12.5 − 350 = −337.5.
        QTest::newRow("a payment of German money text") << "payment" << "12,50" << "balance" << "-337.5";
        // A blank counts as nothing, so the balance stays at −350.
        QTest::newRow("a blank payment in the balance") << "payment" << "  " << "balance" << "-350";
        QTest::newRow("a line of abc in the balance") << "line" << "abc" << "balance" << line + no.arg("abc");
        QTest::newRow("a line of abc in the invoice's total") << "line" << "abc" << "invoice" << line + no.arg("abc");
        // 300 + 50 + 12.50 = 362.5.
        QTest::newRow("a line of 12,50 in the invoice's total") << "line" << "12,50" << "invoice" << "362.5";
        QTest::newRow("a payment of 1OO in the month") << "payment" << "1OO" << "month" << payment + no.arg("1OO");
        // The message names the record by its key and by its day, 2026-12-03, shown in the desk's
        // form.
        QTest::newRow("a sale of 12;34 in the month")
            << "sale" << "12;34" << "month"
            << (QStringLiteral("The SoldFor of the tblBreedingSales record %1 (12/3/2026)") + no.arg("12;34"));
        QTest::newRow("other income of 7 dollars in the month")
            << "other income" << "7 dollars" << "month"
            << (QStringLiteral("The AmountRecieved of the tblBreedingIncome record %1 (12/3/2026)")
                + no.arg("7 dollars"));
        QTest::newRow("a monthly bill of 12;34")
            << "monthly bill" << "12;34" << "expenses"
            << (QStringLiteral("The AmountPaid of the tblExpenseMonthly record %1 (12/3/2026)") + no.arg("12;34"));
        QTest::newRow("a purchase of 1OO")
            << "purchase" << "1OO" << "expenses"
            << (QStringLiteral("The Expense of the tblExpenseMisc record %1 (12/3/2026)") + no.arg("1OO"));
        // The dollar sign and group separator are read: $1,234.50 sums to 1234.5.
        QTest::newRow("a purchase of money text") << "purchase" << "$1,234.50" << "expenses" << "1234.5";
    }
    void textInAMoneyColumnIsReadOrNamed()
    {
        QFETCH(QString, row);
        QFETCH(QString, text);
        QFETCH(QString, sum);
        QFETCH(QString, outcome);
        FarmFixture farm;
        const qint64 invoice = annsInvoice();
        // Writes a row at Home, dated 2026-12-03, with the raw text as its amount and, when a
        // period column is named, the December period; the insert's result serves as the key that
        // the expected message names.
        const auto insert = [&](const char* table, const char* day, const char* amount, const char* period = nullptr) {
            QVariantMap columns{{QStringLiteral("LocationID"), Home},
                                {QString::fromLatin1(day), QStringLiteral("2026-12-03")},
                                {QString::fromLatin1(amount), text}};
            if (period)
                columns.insert(QString::fromLatin1(period), December);
            return sql::insert(QString::fromLatin1(table), columns);
        };
        qint64 key = 0;
        if (row == QLatin1String("payment"))
            key = addPayment(December, Home, QStringLiteral("Ann"), text);
        else if (row == QLatin1String("line")) {
            addLine(invoice, Home, QStringLiteral("Ann"), text);
            // A line is named by its invoice's number, the id plus a thousand, not by the line's
            // own key.
            key = books::invoiceNumber(invoice);
        }
        else if (row == QLatin1String("sale"))
            key = insert("tblBreedingSales", "SaleDate", "SoldFor", "IncomeID");
        else if (row == QLatin1String("other income"))
            key = insert("tblBreedingIncome", "PaidDate", "AmountRecieved", "BreedingIncomeID");
        else if (row == QLatin1String("monthly bill"))
            key = insert("tblExpenseMonthly", "DatePaid", "AmountPaid");
        else
            key = insert("tblExpenseMisc", "ExpDate", "Expense");
        // For the month and expenses sums this reading of zero is made but never used, since those
        // totals give their own reading below.
        const storedmoney::Reading summed = storedmoney::reading([&] {
            if (sum == QLatin1String("balance"))
                return books::balance(QStringLiteral("Ann"), Home);
            if (sum == QLatin1String("invoice"))
                return account::latestInvoiceTotal(QStringLiteral("Ann"), Home).value();
            return Currency();
        });
        // The month's totals name what keeps them from being made themselves.
        const storedmoney::Reading outcomeOf = sum == QLatin1String("month")
                                                   ? income::monthTotals(Home, December).grandTotal()
                                             : sum == QLatin1String("expenses")
                                                   ? expenses::monthTotals(Home, {12, 2026}).grandTotal()
                                                   : summed;
        // An outcome that parses as a decimal is the expected sum; any other outcome is the
        // message expected, with the row's key put in and shown in the desk's form.
        const std::optional<Currency> amount = Currency::fromDecimalText(outcome);
        QCOMPARE(outcomeOf.unreadable, amount ? QString() : desk::shown(outcome.arg(key)));
        if (amount)
            QCOMPARE(outcomeOf.amount->units(), amount->units());
    }

    void ownerAccountsListEachOwnerOnce_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("owners");
        // Ann and Bob own horses at Home and Cleo was only invoiced there; Dan's invoice is at
        // Pasture, so he is not listed.
        QTest::newRow("December: horse owners, then the invoiced") << December
                                                                   << QStringList{"Ann", "Bob", "Cleo"};
        QTest::newRow("November: horse owners only") << "November/2026" << QStringList{"Ann", "Bob"};
    }
    void ownerAccountsListEachOwnerOnce()
    {
        QFETCH(QString, period);
        FarmFixture farm;
        // Called before any tblMultiOwner row is changed or added.
        farm.upgradeOwnership();
        addThreeLocations();
        // Bob co-owns both of Ann's horses at Home Barn.
        for (const char* name : {"Belle", "Star"}) {
            const int horse = addHorse(QString::fromLatin1(name), QStringLiteral("Ann"));
            // The horse's existing share row is cut to 50 so that Ann and Bob each hold half.
            db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 50 WHERE HorseID = ?"), {horse});
            sql::insert(QStringLiteral("tblMultiOwner"), {{QStringLiteral("OwnerID"), QStringLiteral("Bob")},
                                                          {QStringLiteral("HorseID"), horse},
                                                          {QStringLiteral("Percent"), 50}});
        }
        // Duke stands at Back Pasture, so his owner Dan is no Home horse owner.
        addHorse({.name = QStringLiteral("Duke"), .creator = QStringLiteral("Dan"),
                  .columns = {{QStringLiteral("LocationID"), QStringLiteral("Back Pasture")}}});
        // Cleo's horse left; she was invoiced here in December, once under
        // each spelling of her name. Ann was invoiced too, in capitals.
        addInvoice(December, QStringLiteral("Cleo"), Home);
        // CLEO and ANN must not be added again under these spellings.
        addInvoice(December, QStringLiteral("CLEO"), Home);
        addInvoice(December, QStringLiteral("ANN"), Home);
        addInvoice(December, QStringLiteral("Dan"), Pasture);
        QFETCH(QStringList, owners);
        QCOMPARE(income::ownerAccounts(Home, period), owners);
    }

    // Owners come in the order of their names as SQLite orders the shares'
    // column (ASCII capitals as small letters, then byte by byte), and a name
    // spelled several ways is listed as its first spelling in that order.
    void ownerAccountsComeInTheOrderOfTheirNames()
    {
        // Sorted share owners come first: "_" sorts before the letters, ANN comes before the later
        // "ann", É comes before é by its UTF-8 bytes, and the repeated bob and Ax are listed once
        // each. Owners who were only invoiced follow in the order they were first invoiced, so
        // Yves comes before Adam, and BOB joins the existing bob.
        FarmFixture farm;
        farm.upgradeOwnership();
        addThreeLocations();
        const int horse = addHorseRow({QStringLiteral("Belle"), QStringLiteral("Zed")});
        for (const char* owner : {"Zed", "ANN", "bob", "\u00e9mile", "ann", "Ax", "_x", "\u00c9mile", "bob", "Ax"})
            sql::insert(QStringLiteral("tblMultiOwner"), {{QStringLiteral("OwnerID"), QString::fromUtf8(owner)},
                                                          {QStringLiteral("HorseID"), horse},
                                                          {QStringLiteral("Percent"), 10}});
        addInvoice(December, QStringLiteral("Yves"), Home);
        addInvoice(December, QStringLiteral("BOB"), Home);
        addInvoice(December, QStringLiteral("Adam"), Home);
        // An owner invoiced again, in the same or another spelling, is listed once.
        addInvoice(December, QStringLiteral("Adam"), Home);
        addInvoice(December, QStringLiteral("yves"), Home);
        QCOMPARE(income::ownerAccounts(Home, December),
                 (QStringList{"_x", "ANN", "Ax", "bob", "Zed", QString::fromUtf8("\u00c9mile"), "Yves", "Adam"}));
    }

    void invoicesAreFoundAtTheirLocationOnly()
    {
        FarmFixture farm;
        const qint64 here = annsInvoice();
        // Bob's March invoice is at Pasture, so looking for it at Home must find nothing.
        const qint64 there = addInvoice(QStringLiteral("March/2026"), QStringLiteral("Bob"), Pasture);
        const std::optional<income::FoundInvoice> found = income::findInvoice(here, Home);
        QVERIFY(found);
        QCOMPARE(found->period, December);
        QCOMPARE(found->owner, QStringLiteral("Ann"));
        QVERIFY(!income::findInvoice(there, Home));
        QVERIFY(income::findInvoice(there, Pasture));
        // No invoice has id 99, so nothing is found.
        QVERIFY(!income::findInvoice(99, Home));
    }
};

BRINDLEWICK_TEST_CLASS(MoneyTablesTest)
#include "tst_money_tables.moc"
