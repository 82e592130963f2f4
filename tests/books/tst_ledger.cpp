#include "../billing/IncomeFarm.h"
#include "DeskLocale.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "books/Ledger.h"

#include <QtTest>

using namespace incomefarm;

namespace {

const QString December = QStringLiteral("December/2026");
constexpr qint64 Home = 2;

Currency money(const QString& text)
{
    return *Currency::fromDecimalText(text);
}

// Tom's invoice row as its creation wrote it: the balance before was -100.
qint64 tomsInvoiceRow(const QString& total)
{
    books::addNewInvoiceRow({December, Home, QStringLiteral("Tom"), FarmFixture::today(), money("-100"), money(total)});
    return db::scalar(QStringLiteral("SELECT MAX(PaymentID) FROM tblIncomeBoarding")).toLongLong();
}

Currency column(qint64 row, const char* name)
{
    return *Currency::fromDbValue(books::readLedgerRow(row)->value(QLatin1String(name)));
}

} // namespace

class LedgerTest : public QObject {
    Q_OBJECT

private slots:
    void aNewInvoiceWithATotalGetsItsRow_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("written");
        QTest::newRow("350") << "350" << true;
        QTest::newRow("zero: no row") << "0" << false;
        QTest::newRow("credits below zero: no row") << "-20" << false;
    }
    void aNewInvoiceWithATotalGetsItsRow()
    {
        QFETCH(QString, total);
        QFETCH(bool, written);
        FarmFixture farm;
        const books::NewInvoice invoice{December, Home, QStringLiteral("Ann"), FarmFixture::today(), money("-100"),
                                        money(total)};
        QCOMPARE(books::addNewInvoiceRow(invoice), written);
        QCOMPARE(ledgerRows(), written ? 1 : 0);
        if (!written)
            return;
        const QVariantMap row = *books::readLedgerRow(1);
        QCOMPARE(row.value("DatePaid").toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(column(1, "PreviousBalance"), money("-100"));
        QCOMPARE(column(1, "AmountDue"), money("-350"));
        QCOMPARE(column(1, "AmountPaid"), Currency());
        QCOMPARE(column(1, "NewBalance"), money("-450"));
        // No payment: no list of payments takes it.
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding WHERE %1")
                                        .arg(books::paymentRowsOnly())),
                 0);
    }

    // Which rows of the ledger are payments, by the stored money rule, on a
    // US and a German desk alike: an AmountPaid of 0 in any stored form is
    // none; one that is no amount is kept, for the reader of the row to
    // name it rather than pass it over.
    void aPaymentIsARowThatPaysAnAmount_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QVariant>("paid");
        QTest::addColumn<bool>("payment");
        const QList<std::pair<const char*, QVariant>> none{
            {"0", 0}, {"0.0", 0.0}, {"\"0\"", QStringLiteral("0")}, {"\"0.00\"", QStringLiteral("0.00")},
            {"$0.00", QStringLiteral("$0.00")}, {"-$0.00", QStringLiteral("-$0.00")},
            {"($0.00)", QStringLiteral("($0.00)")}, {"0,00 €", QStringLiteral("0,00 €")},
            {"-0,00 €", QStringLiteral("-0,00 €")}, {"empty", QStringLiteral("")}, {"blank", QStringLiteral("  ")},
            {"Null", QVariant()}, {"a ten-thousandth below a cent", 0.00004}};
        const QList<std::pair<const char*, QVariant>> payments{
            {"120", 120}, {"0.01", 0.01}, {"\"120\"", QStringLiteral("120")}, {"$120.00", QStringLiteral("$120.00")},
            {"120,00 €", QStringLiteral("120,00 €")}, {"a refund, -$25.00", QStringLiteral("-$25.00")},
            {"no amount: abc", QStringLiteral("abc")}, {"no amount: two readings", QStringLiteral("1.500")}};
        for (const QLocale& desk : {DeskLocale::us(), DeskLocale::german()}) {
            for (const auto& [name, paid] : none)
                QTest::addRow("%s, %s", qPrintable(desk.name()), name) << desk << paid << false;
            for (const auto& [name, paid] : payments)
                QTest::addRow("%s, %s", qPrintable(desk.name()), name) << desk << paid << true;
        }
    }
    void aPaymentIsARowThatPaysAnAmount()
    {
        QFETCH(QLocale, desk);
        QFETCH(QVariant, paid);
        QFETCH(bool, payment);
        FarmFixture farm;
        const DeskLocale on(desk);
        const qint64 row = books::insertLedgerRow({{QStringLiteral("FeeID"), December},
                                                   {QStringLiteral("LocationID"), Home},
                                                   {QStringLiteral("OwnerID"), QStringLiteral("Ann")},
                                                   {QStringLiteral("DatePaid"), QStringLiteral("2026-12-03")},
                                                   {QStringLiteral("AmountPaid"), paid}});
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding WHERE PaymentID = ? AND %1")
                                        .arg(books::paymentRowsOnly()),
                                    {row}),
                 payment ? 1 : 0);
    }

    // Ann pays her invoice of 300 exactly: the payment window stores her
    // balance before, minus the invoice's total, as the payment's
    // AmountDue. Only the invoice's own row, which paid nothing, follows
    // the invoice when its total changes.
    void aPaymentOfTheInvoicesTotalIsNoInvoiceRow()
    {
        FarmFixture farm;
        const qint64 invoice = addInvoice(December, QStringLiteral("Ann"), Home, QStringLiteral("300"));
        addLine(invoice, Home, QStringLiteral("Ann"), 300);
        books::addNewInvoiceRow({December, Home, QStringLiteral("Ann"), FarmFixture::today(), Currency(), money("300")});
        const qint64 row = db::scalar(QStringLiteral("SELECT MAX(PaymentID) FROM tblIncomeBoarding")).toLongLong();
        const qint64 payment = addPayment(December, Home, QStringLiteral("Ann"), 300);
        QCOMPARE(column(payment, "AmountDue"), money("-300"));

        const books::StoredInvoice ann{December, Home, QStringLiteral("Ann"), money("300")};
        QCOMPARE(books::findInvoiceRow(ann), std::optional<qint64>(row));
        books::followInvoiceTotal(ann, money("320"));
        QCOMPARE(column(row, "AmountDue"), money("-320"));
        QCOMPARE(column(payment, "AmountDue"), money("-300"));
        QCOMPARE(column(payment, "AmountPaid"), money("300"));
    }

    // Tom's invoice of 715.30, stored again with another total.
    void theRowFollowsTheInvoicesTotal_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("kept");
        QTest::newRow("edited to 700.30") << "700.30" << true;
        QTest::newRow("raised by a cent") << "715.31" << true;
        QTest::newRow("credited to zero: removed") << "0" << false;
        QTest::newRow("credited below zero: removed") << "-5" << false;
    }
    void theRowFollowsTheInvoicesTotal()
    {
        QFETCH(QString, total);
        QFETCH(bool, kept);
        FarmFixture farm;
        const qint64 row = tomsInvoiceRow(QStringLiteral("715.30"));
        const qint64 payment = addPayment(December, Home, QStringLiteral("Tom"), 715.30);
        const books::StoredInvoice tom{December, Home, QStringLiteral("Tom"), money("715.30")};
        QCOMPARE(books::findInvoiceRow(tom), std::optional<qint64>(row));
        books::followInvoiceTotal(tom, money(total));
        QCOMPARE(books::readLedgerRow(row).has_value(), kept);
        if (kept) {
            QCOMPARE(column(row, "AmountDue"), -money(total));
            QCOMPARE(column(row, "NewBalance"), money("-100") - money(total));
            QCOMPARE(column(row, "PreviousBalance"), money("-100"));
            QCOMPARE(column(row, "AmountPaid"), Currency());
        }
        // The payment row, though of the same amount, is no invoice's row.
        QCOMPARE(column(payment, "AmountPaid"), money("715.30"));
        QCOMPARE(ledgerRows(), kept ? 2 : 1);
    }

    // Saved, however it was opened, an invoice with a total above zero has
    // one row: the row it has follows it; one without gets it, from the
    // balance before the invoice (the balance shown, -300, without the
    // invoice as stored).
    void anInvoiceSavedHasOneRow_data()
    {
        QTest::addColumn<QString>("stored");   // its total as stored before
        QTest::addColumn<bool>("hasRow");      // Tom's row for it, written at -100 before
        QTest::addColumn<QString>("saved");    // its total now
        QTest::addColumn<QString>("before");   // the row's balance before it; empty: no row
        QTest::newRow("new") << "0" << false << "350" << "-300";
        QTest::newRow("new at zero") << "0" << false << "0" << "";
        QTest::newRow("stored at a credit, raised") << "-20" << false << "50" << "-320";
        QTest::newRow("stored without its row") << "700" << false << "715.30" << "400";
        QTest::newRow("its row follows") << "715.30" << true << "700" << "-100";
        QTest::newRow("its row goes at zero") << "715.30" << true << "0" << "";
    }
    void anInvoiceSavedHasOneRow()
    {
        QFETCH(QString, stored);
        QFETCH(bool, hasRow);
        QFETCH(QString, saved);
        QFETCH(QString, before);
        FarmFixture farm;
        if (hasRow)
            tomsInvoiceRow(stored);
        books::storeInvoiceRow({December, Home, QStringLiteral("Tom"), money(stored)},
                               {December, Home, QStringLiteral("Tom"), FarmFixture::today(), money("-300"),
                                money(saved)});
        QCOMPARE(ledgerRows(), before.isEmpty() ? 0 : 1);
        if (before.isEmpty())
            return;
        const qint64 row = db::scalar(QStringLiteral("SELECT PaymentID FROM tblIncomeBoarding")).toLongLong();
        QCOMPARE(column(row, "PreviousBalance"), money(before));
        QCOMPARE(column(row, "AmountDue"), -money(saved));
        QCOMPARE(column(row, "NewBalance"), money(before) - money(saved));
        QCOMPARE(column(row, "AmountPaid"), Currency());
    }

    // The balance before the invoice, as its row keeps it, stays under the
    // new total. One never stored, or one that is no amount, makes no
    // balance after it: the row keeps none, and follows its total all the
    // same.
    void theBalanceBeforeAsStored_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("before");   // empty: none to make the balance after from
        QTest::newRow("a number") << QVariant(-100) << "-100";
        QTest::newRow("money text of a German desk") << QVariant(QStringLiteral("-1.100,50 €")) << "-1100.50";
        QTest::newRow("never stored") << QVariant() << "";
        QTest::newRow("no amount") << QVariant(QStringLiteral("owed")) << "";
    }
    void theBalanceBeforeAsStored()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, before);
        FarmFixture farm;
        const qint64 row = tomsInvoiceRow(QStringLiteral("715.30"));
        books::updateLedgerRow(row, {{QStringLiteral("PreviousBalance"), stored}});
        books::followInvoiceTotal({December, Home, QStringLiteral("Tom"), money("715.30")}, money("700"));
        QCOMPARE(column(row, "AmountDue"), money("-700"));
        const QVariantMap followed = *books::readLedgerRow(row);
        QCOMPARE(followed.value(QStringLiteral("PreviousBalance")).toString(), stored.toString());
        const QVariant after = followed.value(QStringLiteral("NewBalance"));
        if (before.isEmpty())
            QVERIFY2(after.isNull(), qPrintable(after.toString()));
        else
            QCOMPARE(Currency::fromDbValue(after), money(before) - money("700"));
    }

    // Only the row the invoice's own creation wrote follows it.
    void anInvoiceWithoutARowGetsNone_data()
    {
        QTest::addColumn<QString>("stored");   // the invoice as last stored
        QTest::newRow("created at zero") << "0|December/2026|Tom";
        QTest::newRow("another total") << "700|December/2026|Tom";
        QTest::newRow("another period") << "715.30|November/2026|Tom";
        QTest::newRow("another owner") << "715.30|December/2026|Ann";
    }
    void anInvoiceWithoutARowGetsNone()
    {
        QFETCH(QString, stored);
        FarmFixture farm;
        const qint64 row = tomsInvoiceRow(QStringLiteral("715.30"));
        const books::StoredInvoice invoice{stored.section('|', 1, 1), Home, stored.section('|', 2, 2),
                                           money(stored.section('|', 0, 0))};
        QVERIFY(!books::findInvoiceRow(invoice));
        books::followInvoiceTotal(invoice, money("10"));
        books::followInvoiceTotal(invoice, money("0"));
        QCOMPARE(ledgerRows(), 1);
        QCOMPARE(column(row, "AmountDue"), money("-715.30"));
    }
};

BRINDLEWICK_TEST_CLASS(LedgerTest)
#include "tst_ledger.moc"
