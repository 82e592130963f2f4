/*
 * Tests the search that gathers an owner's care records whose Notes carry the billable mark into
 * invoice lines at that owner's share, and the lookups that find the records an invoice has
 * already billed. Every test builds a FarmFixture, calls upgradeOwnership and then builds a
 * CareFarm, in that order, before it adds care rows with addRecord. It then compares the lines as
 * rows of "description=amount". Expected rows are written as on a US desk and passed through
 * desk::shown, so the same test holds on any desk.
 */
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "InvoiceLineRows.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "billing/BillableCare.h"
#include "books/BilledMarks.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QtTest>

using billing::InvoiceLine;
using farmbuilder::addHorse;

namespace {

// A care record of the horse; its key.
qint64 addRecord(const QString& table, int horseId, const QVariantMap& columns)
{
    // The caller's map is const, so it is copied here before the horse's key is added to it.
    QVariantMap row = columns;
    row.insert(QStringLiteral("HorseID"), horseId);
    // The key that sql::insert returns is the id that the tests later expect in a line's
    // CareRecord.
    return sql::insert(table, row);
}

// The table and key column are pasted into the query text, because only values can be bound; the
// id is bound.
QString notesOf(const QString& table, const QString& key, qint64 id)
{
    return db::scalar(QStringLiteral("SELECT Notes FROM %1 WHERE %2 = ?").arg(table, key), {id}).toString();
}

// Star: Ann's alone. Blaze: half Ann's, half Bob's.
struct CareFarm {
    // Each id stays 0 until the constructor has added the horse.
    int star = 0;
    int blaze = 0;
    CareFarm()
    {
        // In these tests both horses start as Ann's alone, so Star's lines bill at 100%.
        star = addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        blaze = addHorse(QStringLiteral("Blaze"), QStringLiteral("Ann"));
        // Ann's row for Blaze is cut to 50 and Bob's row is added at 50, so each of them finds
        // Blaze's care at "* 50%".
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 50 WHERE HorseID = ?"), {blaze});
        db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES ('Bob', ?, 50)"), {blaze});
    }
};

// This is the Notes mark that the tests store. The Coggins note "negative (billable)" is still
// found, so the mark may be lowercase and sit inside other text.
const QString Billable = QStringLiteral("(Billable)");

} // namespace

class BillableCareTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a care table, its key column, whether the record goes on the shared horse,
    // the columns, and the expected line. For example, 45 at 50% is $22.50. A worming of 19.99 at
    // 50% is 9.995, which is billed as $10.00.
    void eachKindOfRecordMakesItsLine_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QVariantMap>("columns");
        QTest::addColumn<QString>("line");
        QTest::newRow("vaccination on a half share")
            << "tblVaccination" << "VaccinationID" << true
            << QVariantMap{{"Date_Administered", "2004-03-05"}, {"Vaccination_Type", "Rabies"}, {"Cost", 45}}
            << "Vaccination: 3/5/2004 Rabies (45 * 50%)=$22.50";
        // "Yes" and "YES" both name a service, so the check on the hoof flags ignores case.
        QTest::newRow("hoof: trim and new shoes")
            << "tblHoofCare" << "HoofCareID" << false
            << QVariantMap{{"HoofDate", "2026-12-31"}, {"Trim", "Yes"}, {"NewShoes", "YES"}, {"Cost", 95.5}}
            << "Hoof Care: Trim: New Shoes: 12/31/2026(95.5 * 100%)=$95.50";
        QTest::newRow("hoof: every service") << "tblHoofCare" << "HoofCareID" << false
            << QVariantMap{{"HoofDate", "2000-01-01"}, {"Trim", "yes"}, {"Reset", "Yes"}, {"NewShoes", "Yes"},
                           {"Cost", 120}}
            << "Hoof Care: Trim: Reset: New Shoes: 1/1/2000(120 * 100%)=$120.00";
        // Trim "No" names no service, so only the date follows "Hoof Care:".
        QTest::newRow("hoof: no service") << "tblHoofCare" << "HoofCareID" << false
            << QVariantMap{{"HoofDate", "2026-01-01"}, {"Trim", "No"}, {"Cost", 30}}
            << "Hoof Care: 1/1/2026(30 * 100%)=$30.00";
        QTest::newRow("training") << "tblDetailedTrainingLog" << "TrainingID" << false
            << QVariantMap{{"TrainingDate", "2026-12-01"}, {"Cost", 40}} << "Training: 12/1/2026(40 * 100%)=$40.00";
        QTest::newRow("worming, half of 19.99") << "tblWorming" << "WormingID" << true
            << QVariantMap{{"Worm_Date", "2026-06-30"}, {"Cost", 19.99}} << "Worming: 6/30/2026(19.99 * 50%)=$10.00";
        QTest::newRow("leg watch") << "tblLegWatch" << "LegID" << false
            << QVariantMap{{"Date", "2026-02-28"}, {"Cost", 12}} << "Leg Watch: 2/28/2026(12 * 100%)=$12.00";
        // General health takes its cost from "Costs", not "Cost", and its line reads "Treatment".
        QTest::newRow("general health") << "tblGeneralHealth" << "ConditionID" << false
            << QVariantMap{{"HealthDate", "2026-03-01"}, {"Costs", 80}} << "Treatment: 3/1/2026(80 * 100%)=$80.00";
        QTest::newRow("Coggins") << "tblCoggins" << "CogginsID" << false
            << QVariantMap{{"CogginsDate", "2026-04-01"}, {"Cost", 25}} << "Coggins Test: 4/1/2026(25 * 100%)=$25.00";
    }
    void eachKindOfRecordMakesItsLine()
    {
        QFETCH(QString, table);
        QFETCH(QString, key);
        QFETCH(bool, shared);
        QFETCH(QVariantMap, columns);
        QFETCH(QString, line);
        FarmFixture farm;
        farm.upgradeOwnership();
        CareFarm horses;
        // The mark is added here rather than in the data rows, so every kind of record is stored
        // as billable.
        columns.insert(QStringLiteral("Notes"), Billable);
        // Only the shared rows go on Blaze, whose half is Bob's.
        const qint64 id = addRecord(table, shared ? horses.blaze : horses.star, columns);
        // The empty list means that no records are on the invoice yet.
        const billing::BilledCare billed = billing::billableCare(QStringLiteral("Ann"), {});
        QCOMPARE(lineRows(billed.lines), desk::shown(QStringList{line}));
        QVERIFY(billed.leftOut.isEmpty());
        // The line carries the table, key column and id of its record, which the invoice needs to
        // mark that record later.
        QCOMPARE(billed.lines.first().care, (std::optional<books::CareRecord>{{table, key, id}}));
        // Finding it marks nothing: the invoice marks it as it stores it.
        QCOMPARE(notesOf(table, key, id), Billable);
        // Each owner with a share finds it, at their share.
        QCOMPARE(billing::billableCare(QStringLiteral("Bob"), {}).lines.size(), shared ? 1 : 0);
    }

    // The records are added out of the order they are billed in. The lines come back as training,
    // then vaccination, then Coggins, even though the Coggins record was added first.
    void passesRunInOrderOnceAnInvoice()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        CareFarm horses;
        addRecord(QStringLiteral("tblCoggins"), horses.star,
                  {{"CogginsDate", "2026-04-01"}, {"Cost", 25}, {"Notes", "negative (billable)"}});
        addRecord(QStringLiteral("tblVaccination"), horses.star,
                  {{"Date_Administered", "2026-03-05"}, {"Vaccination_Type", "Flu"}, {"Cost", 30}, {"Notes", Billable}});
        // A note of "paid" lacks the mark, so this vaccination is not found.
        addRecord(QStringLiteral("tblVaccination"), horses.star,
                  {{"Date_Administered", "2026-03-06"}, {"Vaccination_Type", "Flu"}, {"Cost", 30}, {"Notes", "paid"}});
        addRecord(QStringLiteral("tblDetailedTrainingLog"), horses.blaze,
                  {{"TrainingDate", "2026-12-01"}, {"Cost", 40}, {"Notes", Billable}});
        // Duke is Cy's horse, so this vaccination is not on Ann's list.
        addRecord(QStringLiteral("tblVaccination"), addHorse(QStringLiteral("Duke"), QStringLiteral("Cy")),
                  {{"Date_Administered", "2026-03-05"}, {"Vaccination_Type", "Flu"}, {"Cost", 30}, {"Notes", Billable}});
        const billing::BilledCare billed = billing::billableCare(QStringLiteral("Ann"), {});
        QCOMPARE(lineRows(billed.lines), desk::shown((QStringList{"Training: 12/1/2026(40 * 50%)=$20.00",
                                                   "Vaccination: 3/5/2026 Flu (30 * 100%)=$30.00",
                                                   "Coggins Test: 4/1/2026(25 * 100%)=$25.00"})));
        // Asked again for the same invoice, the records its lines bill are
        // not found twice.
        QList<books::CareRecord> onInvoice;
        // Every line that billableCare returned here carries its care record, so the optional is
        // read without a check.
        for (const InvoiceLine& line : billed.lines)
            onInvoice << *line.care;
        // With all three records named as already on the invoice, nothing is left to find.
        QVERIFY(billing::billableCare(QStringLiteral("Ann"), onInvoice).lines.isEmpty());
        // mid(1) leaves out the training record, so it alone is found again.
        QCOMPARE(billing::billableCare(QStringLiteral("Ann"), onInvoice.mid(1)).lines.size(), 1);
    }

    // A record the owner billed on one of their invoices is not found for
    // them again; a co-owner still finds it.
    void whatTheOwnerBilledIsFoundNoMore()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        CareFarm horses;
        // This ZZZ row names the owner in lowercase, "ann".
        sql::insert(QStringLiteral("ZZZ"), {{QStringLiteral("1"), QStringLiteral("December/2026")},
                                            {QStringLiteral("2"), QStringLiteral("ann")}});
        // The record carries the billable mark and also the mark of invoice #1001.
        addRecord(QStringLiteral("tblWorming"), horses.blaze,
                  {{"Worm_Date", "2026-06-30"}, {"Cost", 20}, {"Notes", "(Billable) (Billed: Invoice #1001)"}});
        QVERIFY(billing::billableCare(QStringLiteral("Ann"), {}).lines.isEmpty());
        // Bob's share is untouched: 20 at 50% is $10.00.
        QCOMPARE(lineRows(billing::billableCare(QStringLiteral("Bob"), {}).lines), desk::shown(QStringList{"Worming: 6/30/2026(20 * 50%)=$10.00"}));
    }

    // The three kinds of record with no cost are an empty text, a null, and a text that is no
    // number.
    void recordsWithoutACostStayBillable_data()
    {
        QTest::addColumn<QVariant>("cost");
        QTest::newRow("empty") << QVariant(QString());
        QTest::newRow("Null") << QVariant();
        QTest::newRow("not a number") << QVariant(QStringLiteral("ask vet"));
    }
    void recordsWithoutACostStayBillable()
    {
        QFETCH(QVariant, cost);
        FarmFixture farm;
        farm.upgradeOwnership();
        CareFarm horses;
        // The record with no readable cost is dated 6/30. The record costing 9 on 7/30 is still
        // billed beside it.
        addRecord(QStringLiteral("tblWorming"), horses.star, {{"Worm_Date", "2026-06-30"}, {"Cost", cost}, {"Notes", Billable}});
        addRecord(QStringLiteral("tblWorming"), horses.star, {{"Worm_Date", "2026-07-30"}, {"Cost", 9}, {"Notes", Billable}});
        const billing::BilledCare billed = billing::billableCare(QStringLiteral("Ann"), {});
        QCOMPARE(lineRows(billed.lines), desk::shown(QStringList{"Worming: 7/30/2026(9 * 100%)=$9.00"}));
        // A left-out record keeps its description without an amount. With a null cost, toString
        // gives "", so the row reads "Worming: 6/30/2026( * 100%)".
        QCOMPARE(billed.leftOut, desk::shown(QStringList{"Worming: 6/30/2026(" + cost.toString() + " * 100%)"}));
        // The message for the user ends with the text of the first left-out record.
        QVERIFY(billing::leftOutMessage(billed.leftOut).endsWith(billed.leftOut.first()));
        QVERIFY(billing::leftOutMessage({}).isEmpty());
    }

    // A cost stored as money text, on this desk or the other, bills what
    // it says, as every other reader of stored money takes it.
    void aCostStoredAsMoneyTextIsBilled_data()
    {
        // Both forms must read as 45 whole units, whichever desk runs the test.
        QTest::addColumn<QString>("cost");
        QTest::newRow("US") << "$45.00";
        QTest::newRow("German") << "45,00 \u20ac";
    }
    void aCostStoredAsMoneyTextIsBilled()
    {
        QFETCH(QString, cost);
        FarmFixture farm;
        farm.upgradeOwnership();
        CareFarm horses;
        addRecord(QStringLiteral("tblWorming"), horses.star, {{"Worm_Date", "2026-06-30"}, {"Cost", cost}, {"Notes", Billable}});
        const billing::BilledCare billed = billing::billableCare(QStringLiteral("Ann"), {});
        QVERIFY(billed.leftOut.isEmpty());
        QCOMPARE(billed.lines.size(), 1);
        // Units are compared so that the check does not depend on how the amount is formatted.
        QCOMPARE(billed.lines.first().amount.units(), Currency::fromWhole(45).units());
    }

    // Every record naming the invoice, in any table and for any owner; a
    // mark of 10050 is another invoice's.
    void theRecordsAnInvoiceBilled()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        CareFarm horses;
        // This record has only the billed mark, without "(Billable)", and it still counts as
        // billed on #1005.
        const qint64 leg = addRecord(QStringLiteral("tblLegWatch"), horses.star,
                                     {{"Date", "2026-02-28"}, {"Cost", 12}, {"Notes", "(Billed: Invoice #1005)"}});
        const qint64 training = addRecord(QStringLiteral("tblDetailedTrainingLog"), horses.blaze,
                                          {{"TrainingDate", "2026-02-28"}, {"Cost", 12},
                                           {"Notes", "(Billable) (Billed: Invoice #1005)"}});
        // "#10050" begins with "1005" but is not matched, so the number must match as a whole.
        addRecord(QStringLiteral("tblLegWatch"), horses.star,
                  {{"Date", "2026-02-28"}, {"Cost", 12}, {"Notes", "(Billed: Invoice #10050)"}});
        // The records come back training first, even though the leg watch was added first.
        QCOMPARE(billing::recordsBilledOn(1005),
                 (QList<books::CareRecord>{{"tblDetailedTrainingLog", "TrainingID", training},
                                           {"tblLegWatch", "LegID", leg}}));
        // Read back for Ann's invoice: each record's line at her share.
        const QList<InvoiceLine> stored = {{QStringLiteral("Training: 2/28/2026(12 * 50%)"), {}},
                                           {QStringLiteral("Leg Watch: 2/28/2026(12 * 100%)"), {}}};
        // Each stored line is matched back to its record and billed at Ann's share: 12 at 50% is
        // $6.00.
        const QList<InvoiceLine> lines = billing::billedCareLines(QStringLiteral("Ann"), 1005, stored);
        QCOMPARE(lineRows(lines), desk::shown((QStringList{"Training: 2/28/2026(12 * 50%)=$6.00",
                                               "Leg Watch: 2/28/2026(12 * 100%)=$12.00"})));
        // The training line is tied to the training record's key.
        QCOMPARE(lines.first().care->key, training);
        // Star is Ann's alone, so Bob's invoice gets only the training line for Blaze.
        QCOMPARE(lineRows(billing::billedCareLines(QStringLiteral("Bob"), 1005, stored)), desk::shown(QStringList{"Training: 2/28/2026(12 * 50%)=$6.00"}));
        // Only the kinds of care the invoice's lines name are looked for.
        QCOMPARE(lineRows(billing::billedCareLines(QStringLiteral("Ann"), 1005, stored.mid(1))), desk::shown(QStringList{"Leg Watch: 2/28/2026(12 * 100%)=$12.00"}));
        // With no stored lines, no kind of care is looked for, so nothing comes back.
        QVERIFY(billing::billedCareLines(QStringLiteral("Ann"), 1005, {}).isEmpty());
    }
};

BRINDLEWICK_TEST_CLASS(BillableCareTest)
#include "tst_billable_care.moc"
