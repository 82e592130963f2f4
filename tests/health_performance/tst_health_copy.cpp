/*
 * Tests copying one health record to other horses, both through the healthcopy functions directly
 * and through the batch dialog opened from the health window. The direct test inserts a record for
 * Star, copies it and compares every column but key and horse between the original and each copy.
 * Other tests check the horse list texts, the dialog label, the message shown when no record is
 * selected, and that cancel writes nothing. CopyFarm adds Ace, held by Bob and shared with Cy, so
 * one horse can appear on two lines of the list.
 */
#include "HealthFarm.h"
#include "TestMain.h"

#include "gui/WindowRegistry.h"
#include "health_performance/HealthCopy.h"
#include "main_window/ui/MainWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QSqlRecord>
#include <QtTest>

using farmbuilder::count;
using namespace healthfarm;

namespace {

// Every column of a row but its key and horse, as stored.
QVariantMap columnsOf(const health::Table& table, qint64 key)
{
    // Selects by the table's own key column, quoted as an identifier; when no row has that key the
    // map comes back empty.
    QSqlQuery query = db::run(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                  .arg(sql::quoteIdentifier(table.name), sql::quoteIdentifier(table.key)),
                              {key});
    QVariantMap columns;
    if (!query.next())
        return columns;
    const QSqlRecord record = query.record();
    // Key and horse are left out, so a copy on another horse with a new key compares equal to its
    // original.
    for (int i = 0; i < record.count(); ++i)
        if (record.fieldName(i) != table.key && record.fieldName(i) != QLatin1String("HorseID"))
            columns.insert(record.fieldName(i), record.value(i));
    return columns;
}

QList<qint64> keysOfHorse(const health::Table& table, qint64 horseId)
{
    // Ordered by key, so the first entry is the lowest; tests expecting one copy read
    // keys.first().
    QSqlQuery query = db::run(QStringLiteral("SELECT %1 FROM %2 WHERE HorseID = ? ORDER BY %1")
                                  .arg(sql::quoteIdentifier(table.key), sql::quoteIdentifier(table.name)),
                              {horseId});
    QList<qint64> keys;
    while (query.next())
        keys << query.value(0).toLongLong();
    return keys;
}

// The health farm and Ace, a horse Bob and Cy share.
struct CopyFarm : HealthFarm {
    CopyFarm()
    {
        // Ace's main holder is Bob; the extra tblMultiOwner row with half the share gives Cy a
        // line for Ace too.
        ace = addHorse(QStringLiteral("Ace"), QStringLiteral("Bob"));
        sql::insert(QStringLiteral("tblMultiOwner"), {{QStringLiteral("OwnerID"), QStringLiteral("Cy")},
                                                      {QStringLiteral("HorseID"), ace},
                                                      {QStringLiteral("Percent"), 50}});
    }
    qint64 idOf(const QString& name) const
    {
        // Any name other than Dusty, Star or Blaze, Ace included, gives ace.
        return name == QLatin1String("Dusty") ? dusty : name == QLatin1String("Star") ? star
             : name == QLatin1String("Blaze") ? blaze : ace;
    }
    int ace = 0;
};

} // namespace

class HealthCopyTest : public QObject {
    Q_OBJECT

private slots:
    void copiesTheRecordToEachChosenHorseOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("key");
        QTest::addColumn<QVariant>("notes");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("copiedTo");
        const int worming = int(health::Kind::Worming), vaccination = int(health::Kind::Vaccination);
        // Each row lists the horses picked, duplicates included, and the horses that should end up
        // with exactly one copy; the record always starts on Star.
        QTest::newRow("three horses, billable") << worming << qint64(0) << QVariant(QStringLiteral("(Billable)"))
                                                << QStringList{"Dusty", "Blaze", "Ace"}
                                                << QStringList{"Dusty", "Blaze", "Ace"};
        QTest::newRow("Null notes stay Null") << vaccination << qint64(0) << QVariant() << QStringList{"Dusty"}
                                              << QStringList{"Dusty"};
        // Ace chosen through both owners' lines still gets one copy, so copyRecord returns 1.
        QTest::newRow("a two-owner horse chosen on both lines")
            << worming << qint64(0) << QVariant(QStringLiteral("Dewormed")) << QStringList{"Ace", "Ace"}
            << QStringList{"Ace"};
        // Star already holds the record, so picking it copies nothing: the result is 1, for Dusty
        // alone.
        QTest::newRow("the record's own horse") << worming << qint64(0) << QVariant() << QStringList{"Star", "Dusty"}
                                                << QStringList{"Dusty"};
        QTest::newRow("no horse chosen") << worming << qint64(0) << QVariant() << QStringList{} << QStringList{};
        // With an explicit key of 40000 the original's key is set in the insert; the copy must
        // still get a key of its own and every other column unchanged.
        QTest::newRow("a key above 16 bits") << vaccination << qint64(40000) << QVariant() << QStringList{"Blaze"}
                                             << QStringList{"Blaze"};
    }
    void copiesTheRecordToEachChosenHorseOnce()
    {
        QFETCH(int, kind);
        QFETCH(qint64, key);
        QFETCH(QVariant, notes);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, copiedTo);
        CopyFarm f;
        const health::Table& table = health::table(health::Kind(kind));
        // The original has a day, a cost with cents and the row's notes; vaccinations also get a
        // dosage, an extra column each copy must keep.
        QVariantMap original{{QStringLiteral("HorseID"), f.star},
                             {table.dateColumn, QStringLiteral("2026-05-05")},
                             {table.costColumn, 12.35},
                             {QStringLiteral("Notes"), notes}};
        // A zero key leaves the key out of the insert.
        if (key)
            original.insert(table.key, key);
        if (table.kind == health::Kind::Vaccination)
            original.insert(QStringLiteral("Dosage"), QStringLiteral("2 cc"));
        const qint64 record = sql::insert(table.name, original);
        QList<qint64> horses;
        for (const QString& name : chosen)
            horses << f.idOf(name);

        // The return value counts distinct horses that received a copy, not the horses picked.
        QCOMPARE(healthcopy::copyRecord(table.kind, record, horses), copiedTo.size());

        // The original's columns, with key and horse removed, are what every copy must match
        // exactly.
        const QVariantMap expected = columnsOf(table, record);
        QCOMPARE(expected.value(QStringLiteral("Notes")).isNull(), notes.isNull());
        // Dusty, Blaze and Ace are each checked, so a horse that was not picked must have no row
        // at all.
        for (const QString& name : {QStringLiteral("Dusty"), QStringLiteral("Blaze"), QStringLiteral("Ace")}) {
            const QList<qint64> keys = keysOfHorse(table, f.idOf(name));
            QCOMPARE(keys.size(), copiedTo.contains(name) ? 1 : 0);
            if (keys.isEmpty())
                continue;
            QVERIFY(keys.first() != record);
            const QVariantMap copy = columnsOf(table, keys.first());
            QCOMPARE(copy, expected);
            QCOMPARE(copy.value(QStringLiteral("Notes")).isNull(), notes.isNull());
        }
        // Star still holds only the original, so copying neither adds a row to the source horse
        // nor moves the record.
        QCOMPARE(keysOfHorse(table, f.star), QList<qint64>{record});
    }

    void theListLinesTheOwnersUp()
    {
        CopyFarm f;
        addOwner(QStringLiteral("Maximilian"));
        sql::insert(QStringLiteral("tblMultiOwner"), {{QStringLiteral("OwnerID"), QStringLiteral("Maximilian")},
                                                      {QStringLiteral("HorseID"), f.dusty},
                                                      {QStringLiteral("Percent"), 10}});
        // shareLines gives one entry per owner share and listTexts keeps that order, so entry i of
        // both describes the same share.
        const QList<healthcopy::ShareLine> lines = healthcopy::shareLines();
        const QStringList texts = healthcopy::listTexts(lines);
        // By horse name, one line per share; the longest owner has ten
        // letters: seven blanks before a three-letter owner, eight before Cy.
        QCOMPARE(texts, (QStringList{QStringLiteral("Ace        -- Bob"), QStringLiteral("Ace         -- Cy"),
                                     QStringLiteral("Blaze        -- Bob"), QStringLiteral("Dusty        -- Ann"),
                                     QStringLiteral("Dusty -- Maximilian"), QStringLiteral("Star        -- Ann")}));
        // Entry 1, Ace for Cy, and entry 4, Dusty for Maximilian, are share lines yet carry the
        // horse's own id.
        QCOMPARE(lines.at(1).horseId, f.ace);
        QCOMPARE(lines.at(4).horseId, f.dusty);
    }

    void theLabelNamesTheRecordAndItsDay_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("day");
        QTest::addColumn<QString>("label");
        // The label is the record name, a colon and the day as month/day/year with no leading
        // zeros.
        QTest::newRow("hoof care") << int(health::Kind::Hoof) << QVariant(QStringLiteral("2024-05-05"))
                                   << "Hoof Care Record: 5/5/2024";
        QTest::newRow("leg watch") << int(health::Kind::Leg) << QVariant(QStringLiteral("2026-11-30"))
                                   << "Leg Watch Record: 11/30/2026";
        // With no day the text stops after the colon and its space.
        QTest::newRow("coggins without a day") << int(health::Kind::Coggins) << QVariant() << "Coggins Record: ";
    }
    void theLabelNamesTheRecordAndItsDay()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, day);
        QFETCH(QString, label);
        HealthFarm f;
        const health::Table& table = health::table(health::Kind(kind));
        const qint64 record =
            sql::insert(table.name, {{QStringLiteral("HorseID"), f.star}, {table.dateColumn, day}});
        // A missing day becomes an invalid QDate through value_or, which the label shows as
        // nothing.
        const std::optional<QDate> shown = healthcopy::recordDay(table.kind, record);
        QCOMPARE(healthcopy::recordLabel(table.kind, shown.value_or(QDate())), label);
    }

    void aWormingDayIsCopiedFromTheHealthWindow()
    {
        CopyFarm f;
        // Two worming rows for Star; the later day is inserted last and carries a brand, so its
        // copies can be told apart by day and brand.
        sql::insert(QStringLiteral("tblWorming"), {{QStringLiteral("HorseID"), f.star},
                                                   {QStringLiteral("Worm_Date"), QStringLiteral("2026-03-01")}});
        const qint64 latest =
            sql::insert(QStringLiteral("tblWorming"), {{QStringLiteral("HorseID"), f.star},
                                                       {QStringLiteral("Worm_Date"), QStringLiteral("2026-04-01")},
                                                       {QStringLiteral("Worming_Brand"), QStringLiteral("Quest")}});
        Form* health = f.open();
        f.showTab(4);
        RecordGrid* grid = f.grid("dbgridWorming");
        // The grid lists the latest day first, so row 0 is the later record.
        QCOMPARE(grid->records().key(0).toLongLong(), latest);
        grid->setCurrentIndex(grid->records().index(0, 3));
        // The worming tab is index 4 but its apply button is cmdApply(3); the leg-watch tab pairs
        // index 1 with cmdApply(0).
        f.click(QStringLiteral("cmdApply(3)"));

        Form* dialog = f.farm.find(QStringLiteral("frmBatch"));
        QVERIFY(dialog);
        // The health window stays disabled while the batch dialog is open and is enabled again
        // once it closes.
        QVERIFY(!health->isEnabled());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Apply Record To Other Horse"));
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblRecordInfo"))->text(),
                 QStringLiteral("Worming Record: 4/1/2026"));
        auto* list = control<QListWidget>(dialog, QStringLiteral("lstHorses"));
        for (int row : {0, 1, 2, 3})   // Ace on both lines, Blaze, Dusty
            list->item(row)->setSelected(true);
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdApply")), Qt::LeftButton);

        QVERIFY(!f.farm.find(QStringLiteral("frmBatch")));
        QVERIFY(health->isEnabled());
        for (int horse : {f.ace, f.blaze, f.dusty})
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblWorming WHERE HorseID = ? AND Worm_Date = "
                                          "'2026-04-01' AND Worming_Brand = 'Quest'"), {horse}), 1);
        // Five rows in all: Star's two plus one copy each for Ace, Blaze and Dusty, with Ace
        // copied once though picked twice.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblWorming")), 5);
    }

    void withoutARecordNothingOpens()
    {
        HealthFarm f;
        Form* health = f.open();
        f.showTab(1);
        // The leg-watch tab is empty, so apply shows a message instead of opening the dialog.
        f.click(QStringLiteral("cmdApply(0)"));
        // Messages go through the fixture's scripted dialogs, so the test reads the last one shown
        // instead of a real box.
        const ScriptedDialogs::Shown* shown = f.farm.dialogs.lastMessage();
        QVERIFY(shown);
        QCOMPARE(shown->text, QStringLiteral("Fist select a record to apply to other horses."));
        QCOMPARE(shown->title, QStringLiteral("Select Record First"));
        QVERIFY(!f.farm.find(QStringLiteral("frmBatch")));
        QVERIFY(health->isEnabled());
    }

    void cancelCopiesNothing()
    {
        HealthFarm f;
        addLeg(f.star, "2026-02-02", "Swelling");
        Form* health = f.open();
        f.showTab(1);
        f.click(QStringLiteral("cmdApply(0)"));
        Form* dialog = f.farm.find(QStringLiteral("frmBatch"));
        QVERIFY(dialog);
        auto* list = control<QListWidget>(dialog, QStringLiteral("lstHorses"));
        list->item(0)->setSelected(true);
        // Cancel after selecting a horse closes the dialog and writes nothing: the table keeps
        // only the leg row added above.
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdCancel")), Qt::LeftButton);
        QVERIFY(!f.farm.find(QStringLiteral("frmBatch")));
        QVERIFY(health->isEnabled());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblLegWatch")), 1);
    }
};

BRINDLEWICK_TEST_CLASS(HealthCopyTest)
#include "tst_health_copy.moc"
