#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "billing/Invoice.h"
#include "main_window/Upgrade.h"
#include "platform/Database.h"

#include <QtTest>

using billing::Invoice;

namespace {

const billing::InvoiceAccount Ann{QStringLiteral("Ann"), QStringLiteral("December/2026"), 1};

int rows(const QString& sql)
{
    return farmbuilder::count(sql);
}

} // namespace

class InvoiceTest : public QObject {
    Q_OBJECT

private slots:
    void aNewInvoiceIsDueOnTheFirstOfNextMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("due");
        QTest::newRow("31 December") << QDate(2026, 12, 31) << QDate(2027, 1, 1);
        QTest::newRow("1 January") << QDate(2027, 1, 1) << QDate(2027, 2, 1);
        QTest::newRow("31 January") << QDate(2026, 1, 31) << QDate(2026, 2, 1);
        QTest::newRow("29 February of a century year") << QDate(2000, 2, 29) << QDate(2000, 3, 1);
    }
    void aNewInvoiceIsDueOnTheFirstOfNextMonth()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, due);
        QCOMPARE(billing::proposedDueDate(today), due);
    }

    // The header deleted meanwhile (by another copy of the program) is not
    // made again; the lines are written all the same.
    void savingWithoutAHeaderWritesTheLinesOnly()
    {
        FarmFixture farm;
        upgrade::run();
        Invoice invoice = Invoice::create(Ann, FarmFixture::today());
        QCOMPARE(invoice.number(), qint64(1001));
        invoice.lines().addTyped(QStringLiteral("Hay"), QStringLiteral("19.99"), billing::InvoiceLines::Kind::Charge);
        db::run(QStringLiteral("DELETE FROM ZZZ"));
        invoice.save(QStringLiteral("$0.00"), FarmFixture::today());
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM ZZZ")), 0);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee WHERE FeeID = '1' AND PaymentID = 0")), 1);
    }

    // Saved twice, an invoice keeps one row a line and one ledger row.
    void savingAgainRewritesTheLines()
    {
        FarmFixture farm;
        upgrade::run();
        Invoice invoice = Invoice::create(Ann, FarmFixture::today());
        for (int i = 0; i < 100; ++i)
            invoice.lines().append({QStringLiteral("Hay %1").arg(i), Currency::fromUnits(199900)});
        invoice.save(QStringLiteral("$0.00"), FarmFixture::today());
        Invoice reopened = Invoice::open(Ann, invoice.id(), FarmFixture::today());
        QCOMPARE(reopened.lines().total(), Currency::fromWhole(1999));
        reopened.save(QStringLiteral("-$1,999.00"), FarmFixture::today());
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee")), 100);
        QCOMPARE(rows(QStringLiteral("SELECT MAX(PaymentID) FROM tblIncomeFee")), 99);
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding")), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT \"4\" FROM ZZZ")).toString(), QStringLiteral("$1,999.00"));
    }
};

BRINDLEWICK_TEST_CLASS(InvoiceTest)
#include "tst_invoice.moc"
