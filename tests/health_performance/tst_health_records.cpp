/*
 * Tests the health record rules that need no window: reading stored hoof service marks, completing
 * a hoof visit from ticked services and the fee catalogue, building a horse's health summary from
 * its latest rows, choosing which horse an owner pick shows, and listing an owner's horses. Rows
 * are inserted straight into the tables of a fresh FarmFixture, then read back with columnOf or
 * through the code under test.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "books/BilledMarks.h"
#include "health_performance/CarePicker.h"
#include "health_performance/HealthSummary.h"
#include "health_performance/HealthTables.h"
#include "health_performance/ServiceFees.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>

using farmbuilder::addHorse;

namespace {

void setFee(const QString& service, const QString& fee)
{
    sql::insert(QStringLiteral("XXX"), {{QStringLiteral("1"), service}, {QStringLiteral("2"), fee}});
}

qint64 addRow(const QString& table, const QVariantMap& values)
{
    return sql::insert(table, values);
}

// Reads one column of the row whose key column equals id; the table, key and column names are
// quoted as identifiers.
QVariant columnOf(const QString& table, const QString& key, qint64 id, const QString& column)
{
    return db::scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                          .arg(sql::quoteIdentifier(column), sql::quoteIdentifier(table), sql::quoteIdentifier(key)),
                      {id});
}

} // namespace

// Registers HoofServices with Qt's meta-type system so QTest data rows and QFETCH can carry it.
Q_DECLARE_METATYPE(fees::HoofServices)

class HealthRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void hoofServicesReadYesInAnyCase_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("done");
        // Only the whole word yes, in any case, counts: extra text after it or a Null value reads
        // as not done.
        QTest::newRow("Yes") << QVariant(QStringLiteral("Yes")) << true;
        QTest::newRow("lower case") << QVariant(QStringLiteral("yes")) << true;
        QTest::newRow("No") << QVariant(QStringLiteral("No")) << false;
        QTest::newRow("other text") << QVariant(QStringLiteral("Yes, front")) << false;
        QTest::newRow("empty") << QVariant() << false;
    }
    void hoofServicesReadYesInAnyCase()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, done);
        QCOMPARE(health::serviceDone(stored), done);
    }

    void hoofVisitCompletion_data()
    {
        QTest::addColumn<fees::HoofServices>("ticked");
        QTest::addColumn<QStringList>("yes");     // Trim, Reset, NewShoes as written
        QTest::addColumn<QVariant>("cost");
        QTest::addColumn<QVariant>("notes");
        const QVariant billable = books::BillableMarker;
        // Fees are Trim 25, Reset 30 and New Shoes N/A: all four ticked costs 25 + 30 = 55, since
        // New Shoes adds nothing, and the notes get the billable marker.
        QTest::newRow("all four ticked") << fees::HoofServices{true, true, true, true}
                                         << QStringList{"Yes", "Yes", "Yes"} << QVariant(55) << billable;
        // New shoes alone has no priced service, so cost stays Null, and this row expects no
        // notes.
        QTest::newRow("only new shoes, which has no fee") << fees::HoofServices{false, false, true, false}
                                                          << QStringList{"", "", "Yes"} << QVariant() << QVariant();
        // With nothing ticked no service is marked and cost stays Null, yet the notes still expect
        // the marker.
        QTest::newRow("nothing touched") << fees::HoofServices{} << QStringList{"", "", ""} << QVariant() << billable;
        // Trim alone costs its 25 and leaves the notes Null.
        QTest::newRow("trim, not billable") << fees::HoofServices{true, false, false, false}
                                            << QStringList{"Yes", "", ""} << QVariant(25) << QVariant();
    }
    void hoofVisitCompletion()
    {
        QFETCH(fees::HoofServices, ticked);
        QFETCH(QStringList, yes);
        QFETCH(QVariant, cost);
        QFETCH(QVariant, notes);
        FarmFixture farm;
        setFee(QStringLiteral("Trim"), QStringLiteral("25"));
        setFee(QStringLiteral("Reset"), QStringLiteral("30"));
        setFee(QStringLiteral("New Shoes"), QStringLiteral("N/A"));
        // The visit starts with only a horse and a day; completion must fill the service columns,
        // cost and notes without changing the horse.
        const qint64 visit = addRow(QStringLiteral("tblHoofCare"),
                                    {{QStringLiteral("HorseID"), 3}, {QStringLiteral("HoofDate"), "2026-12-14"}});
        const fees::HoofFees read = fees::hoofFees();
        QVERIFY(read.anyFee());
        fees::completeHoofVisit(visit, ticked, read);

        const auto stored = [&](const char* column) {
            return columnOf(QStringLiteral("tblHoofCare"), QStringLiteral("HoofCareID"), visit,
                            QString::fromLatin1(column));
        };
        QCOMPARE((QStringList{stored("Trim").toString(), stored("Reset").toString(), stored("NewShoes").toString()}),
                 yes);
        // Cost is compared for Nullness first, then as a number, so a stored 55 matches whatever
        // numeric type it comes back as.
        QCOMPARE(stored("Cost").isNull(), cost.isNull());
        if (!cost.isNull())
            QCOMPARE(stored("Cost").toDouble(), cost.toDouble());
        QCOMPARE(stored("Notes").isNull(), notes.isNull());
        // A Null value and empty text give the same toString, which is why Nullness is checked on
        // the line above.
        QCOMPARE(stored("Notes").toString(), notes.toString());
        QCOMPARE(stored("HorseID").toInt(), 3);
    }

    void hoofFeesOfAFreshCatalogueAreNone()
    {
        FarmFixture farm;
        // With every hoof service at N/A no fee exists, unlike the catalogue above where Trim and
        // Reset are priced.
        for (const QString& service : {fees::Trim, fees::Reset, fees::NewShoes})
            setFee(service, QStringLiteral("N/A"));
        QVERIFY(!fees::hoofFees().anyFee());
    }

    void summaryShowsTheLatestOfEach()
    {
        FarmFixture farm;
        const qint64 star = 7;
        const qint64 other = 8;
        // Entered out of order: the day decides, not the order of entry.
        addRow("tblWorming", {{"HorseID", star}, {"Worm_Date", "2026-06-01"}, {"Worming_Brand", "Ivermectin"}});
        addRow("tblWorming", {{"HorseID", star}, {"Worm_Date", "2026-03-01"}, {"Worming_Brand", "Fenbendazole"}});
        // A later worming for another horse must not win, since rows are read for one horse only.
        addRow("tblWorming", {{"HorseID", other}, {"Worm_Date", "2026-11-01"}, {"Worming_Brand", "Other's"}});
        addRow("tblLegWatch", {{"HorseID", star}, {"Date", "2026-01-05"}, {"Description", "Swelling"}});
        // The later leg row has notes and no description; both come from that row, so the
        // description is empty rather than the older Swelling.
        addRow("tblLegWatch", {{"HorseID", star}, {"Date", "2026-04-05"}, {"Notes", "Sound again"}});
        // Trim stored as lower-case yes still counts as trimmed; No reads as not reset.
        addRow("tblHoofCare", {{"HorseID", star}, {"HoofDate", "2026-10-10"}, {"Trim", "yes"}, {"Reset", "No"}});
        // Rabies given twice lists once; the earlier-year Strangles row and the undated Influenza
        // row are left out of this year's list.
        for (const char* type : {"Rabies", "Tetanus", "Rabies"})
            addRow("tblVaccination", {{"HorseID", star}, {"Vaccination_Type", type},
                                      {"Date_Administered", "2026-05-01"}});
        addRow("tblVaccination", {{"HorseID", star}, {"Vaccination_Type", "Strangles"},
                                  {"Date_Administered", "2025-05-01"}});
        addRow("tblVaccination", {{"HorseID", star}, {"Vaccination_Type", "Influenza"}});
        addRow("tblCoggins", {{"HorseID", star}, {"CogginsDate", "2026-02-02"}, {"Results", "Negitive"}});
        // An undated general row still supplies the condition, with an empty day text.
        addRow("tblGeneralHealth", {{"HorseID", star}, {"Condition", "Undated cough"}});

        // Dates in the summary come back as month/day/year text with no leading zeros.
        const HealthSummary summary = HealthSummary::read(star, FarmFixture::today());
        QCOMPARE(summary.wormDate, QStringLiteral("6/1/2026"));
        QCOMPARE(summary.wormBrand, QStringLiteral("Ivermectin"));
        QCOMPARE(summary.legDate, QStringLiteral("4/5/2026"));
        QCOMPARE(summary.legDescription, QString());
        QCOMPARE(summary.legNotes, QStringLiteral("Sound again"));
        QVERIFY(summary.trimmed);
        QVERIFY(!summary.reset);
        QVERIFY(!summary.newShoes);
        QCOMPARE(summary.vaccinationsThisYear, (QStringList{"Rabies", "Tetanus"}));
        QCOMPARE(summary.cogginsResults, QStringLiteral("Negitive"));
        QCOMPARE(summary.generalDate, QString());
        QCOMPARE(summary.generalCondition, QStringLiteral("Undated cough"));
    }

    void summaryOfAHorseWithoutRecordsIsEmpty()
    {
        FarmFixture farm;
        addRow("tblWorming", {{"HorseID", 2}, {"Worm_Date", "2026-06-01"}, {"Worming_Brand", "Ivermectin"}});
        addRow("tblHoofCare", {{"HorseID", 2}, {"HoofDate", "2026-10-10"}, {"Trim", "Yes"}});
        // Horse 1 has no rows; horse 2's worming and hoof rows must not leak in.
        const HealthSummary summary = HealthSummary::read(1, FarmFixture::today());
        QVERIFY(summary.wormDate.isEmpty() && summary.wormBrand.isEmpty() && summary.hoofDate.isEmpty());
        QVERIFY(!summary.trimmed);
        QVERIFY(summary.vaccinationsThisYear.isEmpty());
    }

    void ownerPicksShowTheHandedOverHorseFirst_data()
    {
        QTest::addColumn<QString>("handedName");
        QTest::addColumn<int>("handedId");
        QTest::addColumn<int>("firstPick");    // -1: the horse is not the owner's
        // Horses 10 and 12 share the name Dusty: a handed id of 12 picks index 2, so the id wins
        // over the first name match.
        QTest::newRow("by identifier among two of one name") << "Dusty" << 12 << 2;
        // With an id no listed horse has, the first name match, index 0, is chosen.
        QTest::newRow("by name when the identifier is another's") << "Dusty" << 99 << 0;
        // Names match in any case: REX finds Rex at index 1.
        QTest::newRow("name in other case") << "REX" << 11 << 1;
        QTest::newRow("a horse the owner lacks") << "Blaze" << 11 << -1;
    }
    void ownerPicksShowTheHandedOverHorseFirst()
    {
        QFETCH(QString, handedName);
        QFETCH(int, handedId);
        QFETCH(int, firstPick);
        const QList<carepicker::Horse> horses{{10, "Dusty"}, {11, "Rex"}, {12, "Dusty"}};
        // The rules object keeps state between calls, so the same one is asked each time.
        carepicker::PickRules rules(handedName, handedId);
        // An owner without horses does not use up the first pick.
        QCOMPARE(rules.ownerPicked({}).outcome, carepicker::PickRules::Outcome::NoHorses);
        const carepicker::PickRules::Pick first = rules.ownerPicked(horses);
        if (firstPick < 0) {
            QCOMPARE(first.outcome, carepicker::PickRules::Outcome::UnknownHorse);
        } else {
            QCOMPARE(first.outcome, carepicker::PickRules::Outcome::Horse);
            QCOMPARE(first.index, firstPick);
        }
        // The next pick no longer looks for the handed horse and lands on index 0.
        const carepicker::PickRules::Pick later = rules.ownerPicked(horses);
        QCOMPARE(later.outcome, carepicker::PickRules::Outcome::Horse);
        QCOMPARE(later.index, 0);
    }

    void pickersListAnOwnersHorsesByShare()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        // Rex is Ann's own horse; Dusty belongs to Bob and reaches Ann only through a half share
        // in tblMultiOwner.
        const int rex = addHorse(QStringLiteral("Rex"), QStringLiteral("Ann"));
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Bob"));
        db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES ('Ann', ?, 50)"), {dusty});
        const QList<carepicker::Horse> horses = carepicker::horsesOf(QStringLiteral("Ann"));
        // Both kinds of holding are listed, here the own horse first, and the shared horse keeps
        // its own id and name.
        QCOMPARE(horses.size(), 2);
        QCOMPARE(horses.at(0).id, rex);
        QCOMPARE(horses.at(1).id, dusty);
        QCOMPARE(horses.at(1).name, QStringLiteral("Dusty"));
    }
};

BRINDLEWICK_TEST_CLASS(HealthRecordsTest)
#include "tst_health_records.moc"
