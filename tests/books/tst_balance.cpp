/*
 * Checks books::balance, which is the payments less every line of an owner's invoices at one
 * location, held in Currency units. Each slot opens a FarmFixture, adds invoices with invoiceOf
 * and payments with addPayment, then compares the balance. The expected units show 10000 to the
 * currency unit, so -840.70 is -8407000. Another location's rows, other owners' invoices and the
 * ledger's invoice row add nothing. A blob in a money column is read as its text, or raises the
 * unreadable-amount message that messageOfUnreadable returns.
 */
#include "../billing/IncomeFarm.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "books/Balance.h"
#include "books/InvoiceNumber.h"
#include "books/Ledger.h"

#include <QtTest>

using namespace incomefarm;

namespace {

const QString December = QStringLiteral("December/2026");
constexpr qint64 Home = 2;
constexpr qint64 Pasture = 1;

Currency money(const QString& text)
{
    // Dereferences the parsed optional without a check, so every text passed here must be a
    // decimal amount.
    return *Currency::fromDecimalText(text);
}

// Invoice 1001 of Margaret's at Home Barn, its lines as given.
qint64 invoiceOf(const QString& owner, const QStringList& lines, qint64 location = Home)
{
    const qint64 id = addInvoice(December, owner, location);
    for (const QString& amount : lines)
        addLine(id, location, owner, money(amount).toDbValue());
    return id;
}

} // namespace

class BalanceTest : public QObject {
    Q_OBJECT

private slots:
    // The balance falls by exactly the invoice total, credits included,
    // and rises by each payment.
    void paymentsLessEveryLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("payments");
        QTest::addColumn<qint64>("balanceUnits");
        const QStringList margaret = {"150.20", "600", "45", "65", "-50", "30.50"};
        // 150.20 + 600 + 45 + 65 - 50 + 30.50 = 840.70 with nothing paid, so -8407000 units.
        QTest::newRow("840.70 with a credit of 50, nothing paid") << margaret << QStringList{} << qint64(-8407000);
        QTest::newRow("840.70 paid in full") << margaret << QStringList{"840.70"} << qint64(0);
        // 900 less 840.70 leaves 59.30 in the owner's favour, 593000 units.
        QTest::newRow("900 paid: 59.30 credit") << margaret << QStringList{"900"} << qint64(593000);
        QTest::newRow("300 and 50 against 200 paid") << QStringList{"300", "50"} << QStringList{"120", "80"}
                                                     << qint64(-1500000);
        QTest::newRow("a credit line counts") << QStringList{"300", "50", "-20"} << QStringList{"200"}
                                              << qint64(-1300000);
        QTest::newRow("credits above the charges") << QStringList{"25", "-40"} << QStringList{} << qint64(150000);
        // Exact units make 0.10 + 0.20 equal 0.30, giving 0 with no binary-float remainder.
        QTest::newRow("0.10 and 0.20 paid") << QStringList{"0.30"} << QStringList{"0.10", "0.20"} << qint64(0);
        // 100 lines of 19.99 make exactly 1999.00.
        QTest::newRow("100 lines of 19.99") << QStringList(100, "19.99") << QStringList{"1999"} << qint64(0);
    }
    void paymentsLessEveryLine()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, payments);
        QFETCH(qint64, balanceUnits);
        FarmFixture farm;
        invoiceOf(QStringLiteral("Margaret"), lines);
        for (const QString& paid : payments)
            addPayment(December, Home, QStringLiteral("Margaret"), money(paid).toDbValue());
        QCOMPARE(books::balance(QStringLiteral("Margaret"), Home).units(), balanceUnits);
    }

    // Only the owner's own invoices and payments at the location count.
    void rowsThatAreNotTheAccountsAddNothing_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::newRow("an invoice row of the ledger") << "invoice row";
        QTest::newRow("another location's rows") << "elsewhere";
        QTest::newRow("a line of another owner's invoice") << "other owner";
        QTest::newRow("another owner's payment") << "other payment";
    }
    void rowsThatAreNotTheAccountsAddNothing()
    {
        QFETCH(QString, rows);
        FarmFixture farm;
        invoiceOf(QStringLiteral("Ann"), {"300", "50"});
        // This payment is under "ann" yet counts. The expected -150 is 200 paid less 350, so the
        // owner's name matches without regard to case.
        addPayment(December, Home, QStringLiteral("ann"), 200);
        if (rows == QLatin1String("invoice row"))
            QVERIFY(books::addNewInvoiceRow(
                {December, Home, QStringLiteral("Ann"), FarmFixture::today(), money("-150"), money("350")}));
        if (rows == QLatin1String("elsewhere")) {
            addPayment(December, Pasture, QStringLiteral("Ann"), 500);
            invoiceOf(QStringLiteral("Ann"), {"75", "-5"}, Pasture);
        }
        if (rows == QLatin1String("other owner"))
            addLine(addInvoice(December, QStringLiteral("Bob"), Home), Home, QStringLiteral("Ann"), -75);
        if (rows == QLatin1String("other payment"))
            addPayment(December, Home, QStringLiteral("Bob"), 200);
        QCOMPARE(books::balance(QStringLiteral("Ann"), Home), money("-150"));
    }

    // A blob in a money column (a row mended by hand) is read as its text:
    // counted when that is an amount, else named, never left out of the sum.
    void aBlobInAMoneyColumnIsReadOrNamed_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("outcome");  // the balance, or the record named (%1 its key)
        const QString payment = QStringLiteral("The amount of payment %1 (tblIncomeBoarding)");
        const QString line = QStringLiteral("The amount of the line \"Horse Boarding\" of invoice %1");
        // 350 less a payment of 25.00 read from the blob's text gives -325. A line of 25.00 raises
        // the charges to 375.
        QTest::newRow("a payment of 25.00") << "payment" << QByteArray("25.00") << "-325";
        QTest::newRow("a payment of no amount") << "payment" << QByteArray("\x01\x02") << payment;
        QTest::newRow("a line of 25.00") << "line" << QByteArray("25.00") << "-375";
        QTest::newRow("a line of no amount") << "line" << QByteArray("\x01\x02") << line;
    }
    void aBlobInAMoneyColumnIsReadOrNamed()
    {
        QFETCH(QString, row);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, outcome);
        FarmFixture farm;
        const qint64 invoice = invoiceOf(QStringLiteral("Ann"), {"350"});
        // The line case expects the message keyed by the invoice number. The payment case uses the
        // payment id addPayment returns instead.
        qint64 key = books::invoiceNumber(invoice);
        if (row == QLatin1String("payment"))
            key = addPayment(December, Home, QStringLiteral("Ann"), bytes);
        else
            addLine(invoice, Home, QStringLiteral("Ann"), bytes);
        Currency balance;
        const QString message = messageOfUnreadable([&] { balance = books::balance(QStringLiteral("Ann"), Home); });
        // The outcome is either an amount, parsed here, or a message, for which fromDecimalText
        // gives no value.
        const std::optional<Currency> amount = Currency::fromDecimalText(outcome);
        if (amount)
            QCOMPARE(balance, *amount);
        QVERIFY2(amount ? message.isEmpty() : message.startsWith(outcome.arg(key)), qPrintable(message));
    }
};

BRINDLEWICK_TEST_CLASS(BalanceTest)
#include "tst_balance.moc"
