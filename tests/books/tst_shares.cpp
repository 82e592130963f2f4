#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "MoneyUnits.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "books/Shares.h"
#include "main_window/Upgrade.h"
#include "platform/Database.h"

#include <QtTest>

namespace {

Currency money(const QString& text)
{
    return *Currency::fromDecimalText(text);
}

// "Ann 33.333" for each share; the shares' rows are 1, 2, 3 … in the
// order listed unless a row is given ("ANN 50 #2").
QList<books::Share> sharesOf(const QStringList& listed)
{
    QList<books::Share> shares;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        const QStringList parts = listed[i].split(QLatin1Char(' '));
        const qint64 row = parts.size() > 2 ? parts[2].mid(1).toLongLong() : i + 1;
        shares << books::Share{row, parts[0], money(parts[1])};
    }
    return shares;
}

} // namespace

class SharesTest : public QObject {
    Q_OBJECT

private slots:
    void sharesSplitAnAmount_data()
    {
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("parts");
        const QStringList thirds{"Ann 33.333", "Bob 33.333", "Cy 33.333"};
        const QStringList rounded{"Ann 33.33", "Bob 33.33", "Cy 33.34"};
        // Shares that make the whole split it to the cent.
        QTest::newRow("thirds of 100") << thirds << "100" << QStringList{"33.34", "33.33", "33.33"};
        QTest::newRow("thirds of 300") << thirds << "300" << QStringList{"100", "100", "100"};
        QTest::newRow("thirds of 19.99") << thirds << "19.99" << QStringList{"6.67", "6.66", "6.66"};
        QTest::newRow("33.33/33.33/33.34 of 100") << rounded << "100" << QStringList{"33.33", "33.33", "33.34"};
        QTest::newRow("33.33/33.33/33.34 of 300") << rounded << "300" << QStringList{"99.99", "99.99", "100.02"};
        QTest::newRow("33.33/33.33/33.34 of 19.99") << rounded << "19.99" << QStringList{"6.66", "6.66", "6.67"};
        QTest::newRow("halves of 10.01") << QStringList{"Ann 50", "Bob 50"} << "10.01" << QStringList{"5.01", "5.00"};
        QTest::newRow("halves of 0.05") << QStringList{"Ann 50", "Bob 50"} << "0.05" << QStringList{"0.03", "0.02"};
        QTest::newRow("a credit's halves") << QStringList{"Ann 50", "Bob 50"} << "-10.01"
                                           << QStringList{"-5.01", "-5.00"};
        QTest::newRow("a sole owner") << QStringList{"Ann 100"} << "19.99" << QStringList{"19.99"};
        QTest::newRow("an amount of fractions of a cent") << QStringList{"Ann 50", "Bob 50"} << "10.0149"
                                                          << QStringList{"5.01", "5.00"};
        // Equal remainders: the name letter case aside, then the share's row.
        QTest::newRow("the name before the row") << QStringList{"Bob 50", "ann 50"} << "0.05"
                                                 << QStringList{"0.02", "0.03"};
        QTest::newRow("the row for the same name") << QStringList{"ANN 50 #2", "ann 50 #1"} << "0.05"
                                                   << QStringList{"0.02", "0.03"};
        // A whole to the nearest whole number, as the ownership window rounds.
        QTest::newRow("99.5 makes the whole") << QStringList{"Ann 49.75", "Bob 49.75"} << "10.01"
                                              << QStringList{"5.01", "5.00"};
        QTest::newRow("100.5 makes the whole") << QStringList{"Ann 50.25", "Bob 50.25"} << "100"
                                               << QStringList{"50", "50"};
        // Shares that do not: each the amount times its percent, to the cent.
        QTest::newRow("50/30 of 100") << QStringList{"Ann 50", "Bob 30"} << "100" << QStringList{"50", "30"};
        QTest::newRow("50/30 of 10.01") << QStringList{"Ann 50", "Bob 30"} << "10.01" << QStringList{"5.00", "3.00"};
        QTest::newRow("50/30 of 0.05") << QStringList{"Ann 50", "Bob 30"} << "0.05" << QStringList{"0.02", "0.02"};
        QTest::newRow("50/30 of a credit") << QStringList{"Ann 50", "Bob 30"} << "-10.01"
                                           << QStringList{"-5.00", "-3.00"};
        QTest::newRow("100.6 is more than the whole") << QStringList{"Ann 50.3", "Bob 50.3"} << "100"
                                                      << QStringList{"50.30", "50.30"};
        // Rounded once, from the exact part: 2.51495 is 2.51, not 2.515 made 2.52.
        QTest::newRow("50/30 of 5.0299") << QStringList{"Ann 50", "Bob 30"} << "5.0299" << QStringList{"2.51", "1.51"};
    }
    void sharesSplitAnAmount()
    {
        QFETCH(QStringList, shares);
        QFETCH(QString, amount);
        QFETCH(QStringList, parts);
        QCOMPARE(unitsOf(books::splitAmong(money(amount), sharesOf(shares))), unitsOf(parts));
    }

    // Each owner's part, read for that owner alone, is the one the split of
    // all the horse's shares gives it.
    void anOwnersPartIsItsPartOfTheWholeHorse()
    {
        FarmFixture farm;
        upgrade::run();
        const int horse = farmbuilder::addHorse(QStringLiteral("Star"), QStringLiteral("Cy"));
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 33.333 WHERE HorseID = ?"), {horse});
        for (const char* owner : {"Bob", "ann"})
            db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES (?, ?, 33.333)"),
                    {QString::fromLatin1(owner), horse});
        const QList<books::Share> shares = books::sharesOf(horse);
        QCOMPARE(shares.size(), 3);
        QList<Currency> parts;
        for (const books::Share& share : shares)
            parts << books::HorseShares().partOf(money("100"), horse, share);
        // Cy's, Bob's and ann's, in the order they were added: ann's name
        // comes first and takes the cent left over.
        QCOMPARE(unitsOf(parts), unitsOf(QStringList{"33.33", "33.33", "33.34"}));
        // A share gone meanwhile bears its own percent of the amount.
        QCOMPARE(books::HorseShares().partOf(money("100"), horse, books::Share{99, QStringLiteral("Dee"), money("33.333")}),
                 money("33.33"));
    }

    // A percent that is no number is named, never taken for no share.
    void anUnreadablePercentNamesTheShare_data()
    {
        QTest::addColumn<QVariant>("percent");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a word") << QVariant(QStringLiteral("half")) << "half";
        QTest::newRow("nothing") << QVariant() << "";
    }
    void anUnreadablePercentNamesTheShare()
    {
        QFETCH(QVariant, percent);
        QFETCH(QString, shown);
        FarmFixture farm;
        upgrade::run();
        const int horse = farmbuilder::addHorse(QStringLiteral("Star"), QStringLiteral("Renée"));
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = ? WHERE HorseID = ?"), {percent, horse});
        QCOMPARE(messageOfUnreadable([horse] { books::sharesOf(horse); }),
                 QStringLiteral("The percent of the share of \"Renée\" in the horse \"Star\" is stored as \"%1\", "
                                "which is no percent.")
                     .arg(shown));
    }
};

BRINDLEWICK_TEST_CLASS(SharesTest)
#include "tst_shares.moc"
