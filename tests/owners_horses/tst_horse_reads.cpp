#include "HorseWindowDriver.h"
#include "TestMain.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"

#include <QtTest>

using namespace farmbuilder;
using namespace horsewindow;

namespace {

const int FarmSize = 1000;

QString horseName(int number)
{
    return QStringLiteral("Horse %1").arg(number, 4, 10, QLatin1Char('0'));
}

// A big farm: the horse window must not read it all for every click.
void addHorses()
{
    db::Transaction transaction;
    for (int number = 1; number <= FarmSize; ++number)
        addHorse(horseName(number), QStringLiteral("Smith"));
    transaction.commit();
}

} // namespace

class HorseReadsTest : public QObject {
    Q_OBJECT

private slots:
    // A horse added behind the window's back shows whether a click read the
    // whole list again; a fee changed behind its back whether the horse
    // shown was read when it was shown.
    void nextAndSaveReadOnlyTheHorseShown()
    {
        FarmFixture farm;
        prepareFarm(farm);
        addHorses();
        const HorseView view = openHorseWindow(farm);

        addHorse(QStringLiteral("Aaron"), QStringLiteral("Smith"));
        const int second = *ownerhorse::findHorseId(QStringLiteral("Smith"), horseName(2));
        db::run(QStringLiteral("UPDATE tblHorseInfo SET BoardingFee = 425 WHERE HorseID = ?"), {second});

        view.click(QStringLiteral("cmdNext"));
        QCOMPARE(view.text(QStringLiteral("txtHorseName")), horseName(2));
        QCOMPARE(view.text(QStringLiteral("txtBoarding")), QStringLiteral("$425.00"));

        view.type(QStringLiteral("txtBoarding"), QStringLiteral("500"));
        view.click(QStringLiteral("cmdSave"));
        QCOMPARE(horseColumn(second, QStringLiteral("BoardingFee")).toInt(), 500);
        QCOMPARE(view.text(QStringLiteral("txtBoarding")), QStringLiteral("$500.00"));

        // Aaron, added meanwhile, now stands before the first horse.
        view.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(view.text(QStringLiteral("txtHorseName")), horseName(1));
        view.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(view.text(QStringLiteral("txtHorseName")), QStringLiteral("Aaron"));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // A new name or share owner may change the horse's place in the order;
    // the window stays at the place the entry held, counted among the
    // entries as they are now (with what was added meanwhile), and shows
    // the entry standing there.
    void aNewNameOrOwnerReadsTheListAgain_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name") << "txtHorseName" << "Zephyr"
                              << "SELECT COUNT(*) FROM tblHorseInfo WHERE HorseName = 'Zephyr'" << horseName(2);
        QTest::newRow("owner") << "txtOwner" << "Jones" << "SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Jones'"
                               << horseName(1);
    }
    void aNewNameOrOwnerReadsTheListAgain()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, check);
        QFETCH(QString, shown);
        FarmFixture farm;
        prepareFarm(farm);
        addHorses();
        const HorseView view = openHorseWindow(farm);
        addHorse(QStringLiteral("Aaron"), QStringLiteral("Smith"));

        view.type(box, value);
        view.click(QStringLiteral("cmdSave"));
        QCOMPARE(count(check), 1);
        QCOMPARE(view.text(QStringLiteral("txtHorseName")), shown);
        view.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(view.text(QStringLiteral("txtHorseName")), QStringLiteral("Aaron"));
    }
};

BRINDLEWICK_TEST_CLASS(HorseReadsTest)
#include "tst_horse_reads.moc"
