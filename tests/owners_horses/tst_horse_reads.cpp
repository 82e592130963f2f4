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
        QCOMPARE(view.window->entryCount(), FarmSize);

        addHorse(QStringLiteral("Aaron"), QStringLiteral("Smith"));
        const int second = *ownerhorse::findHorseId(QStringLiteral("Smith"), horseName(2));
        db::run(QStringLiteral("UPDATE tblHorseInfo SET BoardingFee = 425 WHERE HorseID = ?"), {second});

        view.click(QStringLiteral("cmdNext"));
        QCOMPARE(view.text(QStringLiteral("txtHorseName")), horseName(2));
        QCOMPARE(view.text(QStringLiteral("txtBoarding")), QStringLiteral("$425.00"));
        QCOMPARE(view.window->entryCount(), FarmSize);

        view.type(QStringLiteral("txtBoarding"), QStringLiteral("500"));
        view.click(QStringLiteral("cmdSave"));
        QCOMPARE(horseColumn(second, QStringLiteral("BoardingFee")).toInt(), 500);
        QCOMPARE(view.text(QStringLiteral("txtBoarding")), QStringLiteral("$500.00"));
        QCOMPARE(view.window->entryPosition(), 1);
        QCOMPARE(view.window->entryCount(), FarmSize);

        view.click(QStringLiteral("cmdPrevious"));
        QCOMPARE(view.text(QStringLiteral("txtHorseName")), horseName(1));
        QCOMPARE(view.window->entryCount(), FarmSize);
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // A new name or share owner changes the horse's place in the list, so
    // the list is read again, with what was added meanwhile; the window
    // stays at its position.
    void aNewNameOrOwnerReadsTheListAgain_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("check");
        QTest::newRow("name") << "txtHorseName" << "Zephyr"
                              << "SELECT COUNT(*) FROM tblHorseInfo WHERE HorseName = 'Zephyr'";
        QTest::newRow("owner") << "txtOwner" << "Jones" << "SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Jones'";
    }
    void aNewNameOrOwnerReadsTheListAgain()
    {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QString, check);
        FarmFixture farm;
        prepareFarm(farm);
        addHorses();
        const HorseView view = openHorseWindow(farm);
        addHorse(QStringLiteral("Aaron"), QStringLiteral("Smith"));

        view.type(box, value);
        view.click(QStringLiteral("cmdSave"));
        QCOMPARE(count(check), 1);
        QCOMPARE(view.window->entryCount(), FarmSize + 1);
        QCOMPARE(view.window->entryPosition(), 0);
        QCOMPARE(view.text(QStringLiteral("txtHorseName")), QStringLiteral("Aaron"));
    }
};

BRINDLEWICK_TEST_CLASS(HorseReadsTest)
#include "tst_horse_reads.moc"
