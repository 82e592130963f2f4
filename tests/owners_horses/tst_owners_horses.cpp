/*
 * Tests deleting owners and horses, case-blind owner lookups, share queries and reading page
 * picture files, each against a fresh FarmFixture. The small helpers count rows in tblMultiOwner
 * and tblHorseInfo through farmbuilder::count, or write raw bytes into a file. Most tests call
 * farm.upgradeOwnership before adding horses so that tblMultiOwner exists.
 * aFailedCascadeChangesNothing leaves that step out so that deleteOwner fails partway. Each test
 * calls ownerhorse functions and then checks table counts.
 */
#include "FarmFixture.h"
#include "FarmBuilder.h"
#include "TestMain.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/PagePictures.h"
#include "platform/Database.h"

#include <QFile>
#include <QtTest>

namespace {

using farmbuilder::addHorse;
using farmbuilder::addOwner;
using farmbuilder::count;

// One tblMultiOwner row per share. addHorse gives the creator one, so a horse with two addShare
// calls counts 3.
int sharesOf(int horseId)
{
    return count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE HorseID = ?"), {horseId});
}

// True only for exactly one row, so a duplicated HorseID would also read as absent.
bool horseExists(int horseId)
{
    return count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo WHERE HorseID = ?"), {horseId}) == 1;
}

// A failing QVERIFY here returns only from this helper, and the calling test goes on. The QFile
// closes at scope end, so the bytes are flushed before the caller reads the file.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class OwnersHorsesTest : public QObject {
    Q_OBJECT

private slots:
    // Ann creates Dusty and holds 60, and Bob adds 40. Deleting Ann, named in lower case, removes
    // her owner row and the horse row. Bob's share row survives, so sharesOf gives 1, and the
    // vaccination row stays as well.
    void deletingACreatorKeepsTheCoOwnersShare()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwner(QStringLiteral("Ann"));
        addOwner(QStringLiteral("Bob"));
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        // This has no WHERE clause, but Dusty's creator share is the only row yet, so it alone
        // becomes 60.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 60"));
        ownerhorse::addShare(QStringLiteral("Bob"), dusty, 40);
        db::run(QStringLiteral("INSERT INTO tblVaccination (HorseID) VALUES (?)"), {dusty});

        ownerhorse::deleteOwner(QStringLiteral("ann"));   // names compare without regard to case

        QVERIFY(!horseExists(dusty));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Bob' AND HorseID = ?"),
                       {dusty}), 1);
        QCOMPARE(sharesOf(dusty), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblVaccination WHERE HorseID = ?"), {dusty}), 1);
    }

    // Bob owns Rex outright and 25 of Dusty. Deleting him removes Rex with its share and removes
    // his Dusty share, while Dusty and Ann's share and owner row remain.
    void deletingACoOwnerRemovesOnlyTheShare()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addOwner(QStringLiteral("Ann"));
        addOwner(QStringLiteral("Bob"));
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        const int bobsOwn = addHorse(QStringLiteral("Rex"), QStringLiteral("Bob"));
        ownerhorse::addShare(QStringLiteral("Bob"), dusty, 25);

        ownerhorse::deleteOwner(QStringLiteral("Bob"));

        QVERIFY(horseExists(dusty));
        QVERIFY(!horseExists(bobsOwn));
        QCOMPARE(sharesOf(dusty), 1);
        QCOMPARE(sharesOf(bobsOwn), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners WHERE OwnersName = 'Ann'")), 1);
    }

    // Dusty carries three shares: Ann's from addHorse, plus Bob's and Cy's, added without owner
    // rows. Deleting by id clears all three and leaves the same-named horse untouched. The
    // pedigree and feeding rows are still counted afterwards.
    void deletingAHorseRemovesEveryShare()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        const int other = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));  // names need not be unique
        ownerhorse::addShare(QStringLiteral("Bob"), dusty, 30);
        ownerhorse::addShare(QStringLiteral("Cy"), dusty, 20);
        db::run(QStringLiteral("INSERT INTO tblPedigree (HorseID) VALUES (?)"), {dusty});
        db::run(QStringLiteral("INSERT INTO tblFeedingHorse (HorseID) VALUES (?)"), {dusty});
        QCOMPARE(sharesOf(dusty), 3);

        ownerhorse::deleteHorse(dusty);

        QVERIFY(!horseExists(dusty));
        QCOMPARE(sharesOf(dusty), 0);
        QVERIFY(horseExists(other));
        QCOMPARE(sharesOf(other), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblPedigree WHERE HorseID = ?"), {dusty}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblFeedingHorse WHERE HorseID = ?"), {dusty}), 1);
    }

    void aFailedCascadeChangesNothing()
    {
        // addHorseRow writes the horse row directly. The cascade then throws DbError, and both
        // counts staying at 1 show that the earlier deletions were not kept.
        FarmFixture farm;   // no ownership table yet: the last step fails
        addOwner(QStringLiteral("Ann"));
        farmbuilder::addHorseRow({QStringLiteral("Dusty"), QStringLiteral("Ann")});
        QVERIFY_THROWS_EXCEPTION(db::DbError, ownerhorse::deleteOwner(QStringLiteral("Ann")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 1);
    }

    // Case is ignored but spacing is not: the trailing blank makes "Ann O'Hara " a different name.
    // The apostrophe goes through as data.
    void ownerNamesAreUniqueWithoutRegardToCase()
    {
        FarmFixture farm;
        addOwner(QStringLiteral("Ann O'Hara"));
        QVERIFY(ownerhorse::ownerNameTaken(QStringLiteral("ANN O'HARA")));
        QVERIFY(!ownerhorse::ownerNameTaken(QStringLiteral("Ann O'Hara ")));
        QVERIFY(!ownerhorse::ownerNameTaken(QStringLiteral("Bob")));
    }

    // The creator's share is stored as 100. isHorseSex matches case exactly and refuses an empty
    // string.
    void firstShareIsTheWholeHorse()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int id = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Percent FROM tblMultiOwner WHERE HorseID = ?"), {id}).toDouble(),
                 100.0);
        QVERIFY(ownerhorse::isHorseSex(QStringLiteral("Gelding")));
        QVERIFY(!ownerhorse::isHorseSex(QStringLiteral("gelding")));
        QVERIFY(!ownerhorse::isHorseSex(QString()));
    }

    // Ann created Dusty and holds 50 of Rex, and horseNamesOf lists both. findHorseId matches the
    // owner case-blind and yields no value when Bob has no share in Dusty.
    void horsesAreFoundThroughTheirShares()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        const int rex = addHorse(QStringLiteral("Rex"), QStringLiteral("Bob"));
        ownerhorse::addShare(QStringLiteral("Ann"), rex, 50);
        QCOMPARE(ownerhorse::horseNamesOf(QStringLiteral("Ann")), (QStringList{"Dusty", "Rex"}));
        QCOMPARE(ownerhorse::findHorseId(QStringLiteral("ann"), QStringLiteral("Rex")), std::optional<int>(rex));
        QCOMPARE(ownerhorse::findHorseId(QStringLiteral("Ann"), QStringLiteral("Dusty")), std::optional<int>(dusty));
        QVERIFY(!ownerhorse::findHorseId(QStringLiteral("Bob"), QStringLiteral("Dusty")));
    }

    // Each row gives Picture2.txt's bytes and the path expected back. Quotes are stripped, CRLF
    // ends the record, only the first comma-separated field counts, a missing closing quote still
    // gives the rest of the line, and an empty file gives "".
    void pagePictureFilesAreRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("path");
        QTest::newRow("quoted record") << QByteArray("\"/pics/My Barn.jpg\"\r\n") << "/pics/My Barn.jpg";
        QTest::newRow("empty quotes") << QByteArray("\"\"\r\n") << "";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("unquoted") << QByteArray("/pics/barn.jpg\r\n") << "/pics/barn.jpg";
        QTest::newRow("two fields") << QByteArray("\"/pics/barn.jpg\",\"/pics/shed.jpg\"\r\n") << "/pics/barn.jpg";
        QTest::newRow("no closing quote") << QByteArray("\"/pics/barn.jpg\r\n") << "/pics/barn.jpg";
    }
    void pagePictureFilesAreRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, path);
        FarmFixture farm;
        // With no file yet, the Facility page's stored path is an empty QString.
        QCOMPARE(pagepictures::storedPath(farm.folder(), pagepictures::Page::Facility), QString());
        writeFile(farm.path(QStringLiteral("Picture2.txt")), content);
        QCOMPARE(pagepictures::storedPath(farm.folder(), pagepictures::Page::Facility), path);
    }
};

BRINDLEWICK_TEST_CLASS(OwnersHorsesTest)
#include "tst_owners_horses.moc"
