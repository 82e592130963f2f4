/*
 * Checks how books::serviceFee reads a service's fee from a catalogue row written through
 * sql::insert. The service name matches regardless of letter case, and money text in either desk's
 * form is read as an amount. "N/A", a blank fee and an absent service give no fee, while other
 * text throws storedmoney::Unreadable. Each data row runs against a fresh FarmFixture.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "books/ServiceFee.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <QtTest>

class ServiceFeeTest : public QObject {
    Q_OBJECT

private slots:
    // The catalogue holds the Vaccination fee as stored; the fee of the
    // service asked for is read.
    void aServicesFeeIsReadFromTheCatalogue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("fee");   // "none", "unreadable" (refused, naming the service) or an amount
        QTest::newRow("a number") << "25" << "Vaccination" << "25";
        QTest::newRow("name in other case") << "25" << "vaccination" << "25";
        QTest::newRow("money text") << "$32.50" << "Vaccination" << "32.50";
        QTest::newRow("another desk's money text") << "32,50 €" << "Vaccination" << "32.50";
        QTest::newRow("no fee") << "N/A" << "Vaccination" << "none";
        QTest::newRow("blank") << " " << "Vaccination" << "none";
        QTest::newRow("other text") << "ask" << "Vaccination" << "unreadable";
        QTest::newRow("no such service") << "25" << "Worming" << "none";
    }
    void aServicesFeeIsReadFromTheCatalogue()
    {
        QFETCH(QString, stored);
        QFETCH(QString, asked);
        QFETCH(QString, fee);
        FarmFixture farm;
        // One catalogue row per run, holding the name Vaccination and the fee text under test.
        sql::insert(QStringLiteral("XXX"), {{QStringLiteral("1"), QStringLiteral("Vaccination")},
                                            {QStringLiteral("2"), stored}});
        if (fee == QLatin1String("unreadable")) {
            QVERIFY_THROWS_EXCEPTION(storedmoney::Unreadable, books::serviceFee(asked));
            return;
        }
        const std::optional<Currency> found = books::serviceFee(asked);
        QCOMPARE(found.has_value(), fee != QLatin1String("none"));
        // Compared in units, so the expected decimal matches whichever money form the fee was
        // stored in.
        if (found)
            QCOMPARE(found->units(), Currency::fromDecimalText(fee)->units());
    }
};

BRINDLEWICK_TEST_CLASS(ServiceFeeTest)
#include "tst_service_fee.moc"
