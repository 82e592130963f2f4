/*
 * Tests the horse records layer without a window. HorseRecordSet lists one entry per ownership
 * share in a chosen order and steps through it. The horserecord functions check a HorseForm, turn
 * its texts and flags into column values, and store new horses or edited entries. Most tests build
 * a FarmFixture and call upgradeOwnership so shares can be kept. They then add rows through the
 * FarmBuilder helpers and open or requery the record set. Form tests start from completeForm and
 * change one box at a time, so any refusal comes from that change.
 */
#include "DeskLocale.h"
#include "FarmFixture.h"
#include "FarmBuilder.h"
#include "TestMain.h"

#include "owners_horses/HorseRecord.h"
#include "owners_horses/HorseRecordSet.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"

#include <QtTest>

using namespace farmbuilder;
using horserecord::Field;

namespace {

// A form that passes every check.
horserecord::HorseForm completeForm()
{
    // Keys of texts and flags are column names, while the owner is kept apart in its own field;
    // the check tests clear it separately for that reason.
    horserecord::HorseForm form;
    // BirthDate and Markings start empty and the form still passes; the date and fee tests fill
    // them in where they need them.
    form.texts = {{QStringLiteral("HorseName"), QStringLiteral("Blaze")},
                  {QStringLiteral("Breed"), QStringLiteral("Arabian")},
                  {QStringLiteral("Sex"), QStringLiteral("Mare")},
                  {QStringLiteral("LocationID"), QStringLiteral("Home Barn")},
                  {QStringLiteral("BoardingFee"), QStringLiteral("350")},
                  {QStringLiteral("BirthDate"), QString()},
                  {QStringLiteral("Markings"), QString()}};
    // When converted, a true flag is stored as -1 and a false one as 0, as
    // feesAndDatesAreStoredAsValues checks.
    form.flags = {{QStringLiteral("Jumping"), true}, {QStringLiteral("Insured"), false}};
    form.owner = QStringLiteral("Smith");
    return form;
}

QString lineOf(const HorseEntry& entry)
{
    // Horse and owner are joined with a slash, the form the expected lists are written in; a horse
    // whose name is Null gives "/Cy".
    return entry.horseName() + QLatin1Char('/') + entry.ownerName();
}

// The entries met walking from the first to the last, or back from the
// last to the first, one step at a time.
QStringList entryLines(HorseRecordSet& records, bool backwards = false)
{
    QStringList lines;
    // moveTo past the end lands on the last entry, and 1 << 30 is beyond any count used here; the
    // position loop in stepsWalkTheOrderBothWays relies on the same landing.
    records.moveFirst();
    if (backwards)
        records.moveTo(1 << 30);
    // With no entries current() is null from the start, so the list stays empty.
    while (const HorseEntry* entry = records.current()) {
        lines << lineOf(*entry);
        // Steps stop at the ends without moving, so a step that leaves the same share row current
        // means the end was met; a one-entry set therefore yields exactly one line.
        const qint64 shown = entry->share->row;
        backwards ? records.previous() : records.next();
        if (records.current()->share->row == shown)
            break;
    }
    return lines;
}

} // namespace

class HorseRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void everyShareIsAnEntryInTheChosenOrder()
    {
        FarmFixture farm;
        // Only horses with a share are listed, and without upgradeOwnership there is no ownership
        // table to hold shares.
        farm.upgradeOwnership();
        const int dusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Zoe"));
        // Only Zoe's share exists at this point, so the update sets it alone to 60, leaving 40 for
        // Ann's share.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 60"));
        ownerhorse::addShare(QStringLiteral("Ann"), dusty, 40);
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Bob"));
        // The orphan must appear in no list below, because entries come from shares and not from
        // horses.
        addHorseRow({QStringLiteral("Orphan"), QStringLiteral("Ann")});   // no share

        HorseRecordSet records;
        records.open(HorseRecordSet::Order::HorseName);
        // Blaze sorts before Dusty, and Dusty's two shares follow each other with Zoe's first
        // because it was stored first.
        QCOMPARE(entryLines(records), (QStringList{"Blaze/Bob", "Dusty/Zoe", "Dusty/Ann"}));
        // Position 2 is the third entry, Dusty/Ann, so the horse id is Dusty's and the share's
        // percent text is "40".
        records.moveTo(2);
        QCOMPARE(records.current()->horseId(), dusty);
        QCOMPARE(horserecord::percentText(records.current()->share->percent), QStringLiteral("40"));

        // By the creating owner: Bob's horse before Zoe's.
        records.open(HorseRecordSet::Order::OwnerName);
        // Opening in a new order puts the set back on the first entry.
        QCOMPARE(records.position(), 0);
        // Bob sorts before Zoe. Ann's share of Dusty stays with Dusty under Zoe, the horse's
        // creating owner, and is not placed under Ann.
        QCOMPARE(entryLines(records), (QStringList{"Blaze/Bob", "Dusty/Zoe", "Dusty/Ann"}));
    }

    // Each step reads the neighbour of the entry shown: horses of one name
    // follow in the order they were added, each with its shares, and a
    // horse without a name comes first.
    void stepsWalkTheOrderBothWays_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("by horse name") << int(HorseRecordSet::Order::HorseName)
                                       << QStringList{"/Cy", "Blaze/Bob", "dusty/Zoe", "dusty/Ann", "Dusty/Bob",
                                                      "Dusty/Cy", "Echo/Ann"};
        // By creating owner the order is Ann, Bob, Cy, Zoe. Bob's two horses keep their adding
        // order, Dusty before Blaze, and Cy's share of Dusty stays under Bob.
        QTest::newRow("by creating owner") << int(HorseRecordSet::Order::OwnerName)
                                           << QStringList{"Echo/Ann", "Dusty/Bob", "Dusty/Cy", "Blaze/Bob", "/Cy",
                                                          "dusty/Zoe", "dusty/Ann"};
    }
    void stepsWalkTheOrderBothWays()
    {
        QFETCH(int, order);
        QFETCH(QStringList, entries);
        FarmFixture farm;
        farm.upgradeOwnership();
        // Lower-case dusty is added first, so its tie with Dusty is decided by adding order and
        // not by case.
        const int dusty = addHorse(QStringLiteral("dusty"), QStringLiteral("Zoe"));
        ownerhorse::addShare(QStringLiteral("Ann"), dusty, 40);
        addHorse(QStringLiteral("Echo"), QStringLiteral("Ann"));
        const int secondDusty = addHorse(QStringLiteral("Dusty"), QStringLiteral("Bob"));
        ownerhorse::addShare(QStringLiteral("Cy"), secondDusty, 50);
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Bob"));
        const int nameless = addHorse(QStringLiteral("Nameless"), QStringLiteral("Cy"));
        // addHorse takes a name, so the name is cleared afterwards to get a horse whose name is
        // Null.
        db::run(QStringLiteral("UPDATE tblHorseInfo SET HorseName = NULL WHERE HorseID = ?"), {nameless});
        addHorseRow({QStringLiteral("Orphan"), QStringLiteral("Ann")});   // no share

        HorseRecordSet records;
        records.open(HorseRecordSet::Order(order));
        QCOMPARE(entryLines(records), entries);
        // The backward walk must meet the same entries from last to first.
        QStringList reversed(entries.rbegin(), entries.rend());
        QCOMPARE(entryLines(records, true), reversed);
        // Each position is reached only by steps back from the last entry; position() must then
        // match, and moveTo to that position must show the same entry.
        for (int position = 0; position < entries.size(); ++position) {
            records.moveTo(1 << 30);
            // This takes size - 1 - position steps back; with 7 entries and position 2 that is 4
            // steps.
            for (int step = int(entries.size()) - 1; step > position; --step)
                records.previous();
            QCOMPARE(records.position(), position);
            records.moveTo(position);
            QCOMPARE(lineOf(*records.current()), entries.at(position));
        }
    }

    // The neighbour is read when the step is made: a share added meanwhile
    // is met in its place, and one horse alone is both ends.
    void stepsMeetWhatWasAddedMeanwhile()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int blaze = addHorse(QStringLiteral("Blaze"), QStringLiteral("Ann"));
        HorseRecordSet records;
        records.open(HorseRecordSet::Order::HorseName);
        // One entry is both first and last, so each walk stops after one line.
        QCOMPARE(entryLines(records), QStringList{"Blaze/Ann"});
        QCOMPARE(entryLines(records, true), QStringList{"Blaze/Ann"});

        records.moveFirst();
        // No requery follows, so the share and the horse are added behind the open set.
        ownerhorse::addShare(QStringLiteral("Bob"), blaze, 50);
        addHorse(QStringLiteral("Amber"), QStringLiteral("Cy"));
        // Bob's share of Blaze is read on the step, right after Ann's.
        records.next();
        QCOMPARE(lineOf(*records.current()), QStringLiteral("Blaze/Bob"));
        records.previous();
        // The second step back finds Amber, added meanwhile and sorting before Blaze; position()
        // counts from Amber, so it is 0.
        records.previous();
        QCOMPARE(lineOf(*records.current()), QStringLiteral("Amber/Cy"));
        QCOMPARE(records.position(), 0);
    }

    void movesStopAtTheEnds()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addHorse(QStringLiteral("A"), QStringLiteral("Ann"));
        addHorse(QStringLiteral("B"), QStringLiteral("Ann"));
        HorseRecordSet records;
        records.open(HorseRecordSet::Order::HorseName);
        // Stepping back from the first entry stays on it.
        records.previous();
        QCOMPARE(records.position(), 0);
        // Two steps forward from 0 reach 1, the last of two entries, and stop there.
        records.next();
        records.next();
        QCOMPARE(records.position(), 1);
        // A position past the end leaves the set on the last entry.
        records.moveTo(5);
        QCOMPARE(records.position(), 1);

        // Every share is deleted while both horses remain, so no entry is left.
        db::run(QStringLiteral("DELETE FROM tblMultiOwner"));
        records.requery();
        // An empty set reports position -1 and no current entry, and the steps and moves below
        // leave it that way.
        QCOMPARE(records.position(), -1);
        QVERIFY(!records.current());
        records.next();
        records.moveTo(1);
        QVERIFY(!records.current());
    }

    void findHorseIgnoresCaseAndShowsTheLastWhenMissing()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        HorseRecordSet records;
        records.open(HorseRecordSet::Order::HorseName);
        QVERIFY(!records.findHorse(QStringLiteral("Blaze")));     // no entries: nothing to move to
        QVERIFY(!records.current());

        // The requery reads the horses added after open.
        addHorse(QStringLiteral("Blaze"), QStringLiteral("Ann"));
        addHorse(QStringLiteral("Comet"), QStringLiteral("Bob"));
        records.requery();
        // Case is ignored, so BLAZE finds Blaze at position 0.
        QVERIFY(records.findHorse(QStringLiteral("BLAZE")));
        QCOMPARE(records.position(), 0);
        // The trailing blank is not trimmed, so nothing matches; the miss leaves the last entry,
        // Comet at 1, current.
        QVERIFY(!records.findHorse(QStringLiteral("Blaze ")));
        QCOMPARE(records.position(), 1);
        // findShare ignores case in both the horse and the owner.
        QVERIFY(records.findShare(QStringLiteral("comet"), QStringLiteral("BOB")));
        // Comet has no share for Ann, so the find fails and again leaves the last entry current.
        QVERIFY(!records.findShare(QStringLiteral("Comet"), QStringLiteral("Ann")));
        QCOMPARE(records.position(), 1);
    }

    void checksRefuseTheFirstEmptyBox_data()
    {
        QTest::addColumn<QStringList>("emptied");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        // Each row empties up to two boxes; the refusal names the earlier one in the order name,
        // owner, breed, sex, location, fee.
        QTest::newRow("name") << QStringList{"HorseName"} << int(Field::HorseName) << "You must have a horse name!";
        QTest::newRow("name before breed") << QStringList{"Breed", "HorseName"} << int(Field::HorseName)
                                           << "You must have a horse name!";
        // "owner" is not a text key; for it the test clears form.owner instead.
        QTest::newRow("owner") << QStringList{"owner", "Sex"} << int(Field::Owner)
                               << "You must have an Owner Selected!";
        QTest::newRow("breed") << QStringList{"Breed", "BoardingFee"} << int(Field::Breed)
                               << "You must have a breed selected. If you do not see a breed you would like in "
                                  "the list, click on the Breed Button in the toolbar to add a breed.";
        QTest::newRow("sex") << QStringList{"Sex", "LocationID"} << int(Field::Sex)
                             << "You must have a Sex Selected!";
        QTest::newRow("location") << QStringList{"LocationID", "BoardingFee"} << int(Field::Location)
                                  << "A location must be selected. You may add a new location by clicking on the "
                                     "Horse Location Button Below.";
        QTest::newRow("fee") << QStringList{"BoardingFee"} << int(Field::BoardingFee)
                             << desk::refusedAmount("Boarding Feed must be numeric. You may enter a zero.");
    }
    void checksRefuseTheFirstEmptyBox()
    {
        QFETCH(QStringList, emptied);
        QFETCH(int, field);
        QFETCH(QString, message);
        horserecord::HorseForm form = completeForm();
        // Emptying sets a box to an empty text and keeps its key.
        for (const QString& column : emptied) {
            if (column == QLatin1String("owner"))
                form.owner.clear();
            else
                form.texts[column].clear();
        }
        // Only the first refusal comes back, as one field and one message.
        const std::optional<horserecord::Refusal> refusal = horserecord::check(form);
        QVERIFY(refusal);
        QCOMPARE(int(refusal->field), field);
        QCOMPARE(refusal->message, message);
    }

    // A fee the box still shows as it was shown is stored as it was, to
    // the last of its decimals; typed over, as typed.
    void aFeeLeftAsShownIsStoredAsItWas()
    {
        horserecord::HorseForm form = completeForm();
        // shown holds the value the fee box was filled from.
        form.shown = {{QStringLiteral("BoardingFee"), 300.125}};
        // The box text is the currency text the value was shown as, so columnValues returns
        // 300.125 and does not read the rounded text back.
        form.texts[QStringLiteral("BoardingFee")] = localeformat::currencyText(Currency::fromUnits(3001250));
        // The date argument is the today used for reading birth dates; no birth date is set here.
        QCOMPARE(horserecord::columnValues(form, QDate(2026, 12, 14)).values.value(QStringLiteral("BoardingFee")),
                 QVariant(300.125));
        // Once the text differs from what was shown, the typed 300 is stored.
        form.texts[QStringLiteral("BoardingFee")] = QStringLiteral("300");
        QCOMPARE(horserecord::columnValues(form, QDate(2026, 12, 14)).values.value(QStringLiteral("BoardingFee")),
                 QVariant(300));
    }

    void blanksPassTheChecks()
    {
        horserecord::HorseForm form = completeForm();
        // A single blank counts as a name, not as an empty box.
        form.texts[QStringLiteral("HorseName")] = QStringLiteral(" ");
        // check does not look the breed up in any list.
        form.texts[QStringLiteral("Breed")] = QStringLiteral("Not In The List");
        QVERIFY(!horserecord::check(form));
    }

    // A text box left empty stores Null; blanks typed in one are stored as
    // typed.
    void blanksInTextBoxesAreStoredAsTyped_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("name of one blank") << "HorseName" << " " << QVariant(QStringLiteral(" "));
        QTest::newRow("markings of blanks") << "Markings" << "   " << QVariant(QStringLiteral("   "));
        QTest::newRow("a blank around a name") << "HorseName" << " Star " << QVariant(QStringLiteral(" Star "));
        // Only a box that is wholly empty gives Null.
        QTest::newRow("markings left empty") << "Markings" << "" << QVariant();
    }
    void blanksInTextBoxesAreStoredAsTyped()
    {
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QVariant, stored);
        horserecord::HorseForm form = completeForm();
        form.texts[column] = typed;
        const horserecord::ColumnValues converted = horserecord::columnValues(form, FarmFixture::today());
        QVERIFY(!converted.refusal);
        // Null-ness is compared on its own as well, so an empty string cannot pass for Null.
        QCOMPARE(converted.values.value(column).isNull(), stored.isNull());
        QCOMPARE(converted.values.value(column), stored);
    }

    void feesAndDatesAreStoredAsValues_data()
    {
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        // Whole amounts are stored as integers and the others as doubles. Currency signs and group
        // separators are read, and each shown text has two decimals.
        QTest::newRow("whole") << "350" << QVariant(qlonglong(350)) << "$350.00";
        QTest::newRow("currency text") << "$350.00" << QVariant(qlonglong(350)) << "$350.00";
        QTest::newRow("cents") << "350.5" << QVariant(350.5) << "$350.50";
        QTest::newRow("grouped") << "$1,200.00" << QVariant(qlonglong(1200)) << "$1,200.00";
        QTest::newRow("zero") << "0" << QVariant(qlonglong(0)) << "$0.00";
    }
    void feesAndDatesAreStoredAsValues()
    {
        QFETCH(QString, fee);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        horserecord::HorseForm form = completeForm();
        form.texts[QStringLiteral("BoardingFee")] = fee;
        // Birth dates are read month first, so 3/9/2004 is March 9.
        form.texts[QStringLiteral("BirthDate")] = QStringLiteral("3/9/2004");
        const horserecord::ColumnValues converted = horserecord::columnValues(form, FarmFixture::today());
        QVERIFY(!converted.refusal);
        QCOMPARE(converted.values.value(QStringLiteral("BoardingFee")), stored);
        QCOMPARE(horserecord::displayText(QStringLiteral("BoardingFee"), stored), shown);
        QCOMPARE(converted.values.value(QStringLiteral("BirthDate")).toString(), QStringLiteral("2004-03-09"));
        QVERIFY(converted.values.value(QStringLiteral("Markings")).isNull());
        QCOMPARE(converted.values.value(QStringLiteral("Jumping")).toInt(), -1);
        QCOMPARE(converted.values.value(QStringLiteral("Insured")).toInt(), 0);
    }

    // A birth date's two-digit year is the one near today, in 2026 the
    // 80 years back and the 19 ahead.
    void aBirthDateIsReadNearToday_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("04") << "3/9/04" << "2004-03-09";
        QTest::newRow("95") << "3/9/95" << "1995-03-09";
        // Read as 2046, the year would be 20 years after 2026, one more than the window allows, so
        // it becomes 1946.
        QTest::newRow("46") << "1/1/46" << "1946-01-01";
        // A four-digit year is taken as typed, even outside the window.
        QTest::newRow("four digits") << "3/9/1925" << "1925-03-09";
    }
    void aBirthDateIsReadNearToday()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        horserecord::HorseForm form = completeForm();
        form.texts[QStringLiteral("BirthDate")] = typed;
        const horserecord::ColumnValues converted = horserecord::columnValues(form, FarmFixture::today());
        QVERIFY(!converted.refusal);
        QCOMPARE(converted.values.value(QStringLiteral("BirthDate")).toString(), stored);
    }

    void valuesTheColumnsCannotHoldAreRefused_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("fee") << "BoardingFee" << "abc" << int(Field::BoardingFee)
                             << desk::refusedAmount("Boarding Feed must be numeric. You may enter a zero.");
        // A fee of one blank is refused, unlike a name of one blank.
        QTest::newRow("blank fee") << "BoardingFee" << " " << int(Field::BoardingFee)
                                   << desk::refusedAmount("Boarding Feed must be numeric. You may enter a zero.");
        // The amount is one cent above the largest amount kept.
        QTest::newRow("fee too large") << "BoardingFee" << "1,000,000,000.00" << int(Field::BoardingFee)
                                       << "\"1,000,000,000.00\" is too large: the largest amount kept is "
                                          "$999,999,999.99.";
        QTest::newRow("birth date") << "BirthDate" << "spring" << int(Field::BirthDate)
                                    << "The Birth Date must be a date, for example 3/9/2004.";
    }
    void valuesTheColumnsCannotHoldAreRefused()
    {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(int, field);
        QFETCH(QString, message);
        horserecord::HorseForm form = completeForm();
        form.texts[column] = text;
        // check looks only for empty boxes, so these texts pass it; only the conversion refuses
        // them.
        QVERIFY(!horserecord::check(form));
        const horserecord::ColumnValues converted = horserecord::columnValues(form, FarmFixture::today());
        QVERIFY(converted.refusal);
        QCOMPARE(int(converted.refusal->field), field);
        QCOMPARE(converted.refusal->message, message);
    }

    void aNewHorseIsStoredWithItsWholeShare()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        // The earlier horse lets the new id be compared against it.
        const int older = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        const horserecord::ColumnValues converted = horserecord::columnValues(completeForm(), FarmFixture::today());
        // The owner passed becomes the horse's OwnerName and the owner of its one share, at 100
        // percent.
        const int id = horserecord::storeNewHorse(converted.values, QStringLiteral("Smith"));
        QVERIFY(id > older);
        QCOMPARE(horseColumn(id, QStringLiteral("HorseName")).toString(), QStringLiteral("Blaze"));
        QCOMPARE(horseColumn(id, QStringLiteral("OwnerName")).toString(), QStringLiteral("Smith"));
        QCOMPARE(horseColumn(id, QStringLiteral("BoardingFee")).toInt(), 350);
        // Columns the form does not fill, such as Picture, stay Null.
        QVERIFY(horseColumn(id, QStringLiteral("Picture")).isNull());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblMultiOwner WHERE OwnerID = 'Smith' AND HorseID = ? "
                                      "AND Percent = 100"), {id}), 1);
    }

    void aNewHorseWhoseShareFailsIsNotStored()
    {
        FarmFixture farm;   // no ownership table: the share cannot be stored
        const horserecord::ColumnValues converted = horserecord::columnValues(completeForm(), FarmFixture::today());
        // storeNewHorse throws when the share insert fails, and the count below shows the horse
        // row was not kept either.
        QVERIFY_THROWS_EXCEPTION(db::DbError, horserecord::storeNewHorse(converted.values, QStringLiteral("Smith")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tblHorseInfo")), 0);
    }

    void anEntryStoresOnlyWhatChanged()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const int id = addHorse(QStringLiteral("Dusty"), QStringLiteral("Ann"));
        // The fee has three decimals, so the shown text $350.56 differs from the stored value.
        db::run(QStringLiteral("UPDATE tblHorseInfo SET BoardingFee = 350.555 WHERE HorseID = ?"), {id});
        HorseRecordSet records;
        records.open(HorseRecordSet::Order::HorseName);

        // The boxes as shown: nothing differs, so nothing is written.
        horserecord::HorseForm form;
        // The form holds only these boxes, with texts matching how the entry shows.
        form.texts = {{QStringLiteral("HorseName"), QStringLiteral("Dusty")},
                      {QStringLiteral("Markings"), QString()},
                      {QStringLiteral("BoardingFee"), QStringLiteral("$350.56")}};
        form.flags = {{QStringLiteral("Jumping"), false}};
        // storeEntry returns false when no column differs from the entry.
        QVERIFY(!horserecord::storeEntry(*records.current(), horserecord::columnValues(form, FarmFixture::today()).values,
                                         QStringLiteral("Ann")));
        QVERIFY(horseColumn(id, QStringLiteral("Markings")).isNull());
        // The shown $350.56 did not overwrite 350.555.
        QCOMPARE(horseColumn(id, QStringLiteral("BoardingFee")).toDouble(), 350.555);

        form.texts[QStringLiteral("Markings")] = QStringLiteral("Star");
        form.flags[QStringLiteral("Jumping")] = true;
        // Markings and Jumping changed, so the entry is written and true is returned; the owner
        // given replaces the share's owner.
        QVERIFY(horserecord::storeEntry(*records.current(), horserecord::columnValues(form, FarmFixture::today()).values,
                                        QStringLiteral("Bob")));
        QCOMPARE(horseColumn(id, QStringLiteral("Markings")).toString(), QStringLiteral("Star"));
        QCOMPARE(horseColumn(id, QStringLiteral("Jumping")).toInt(), -1);
        // The fee text still matches what was shown, so the stored fee is left as it was.
        QCOMPARE(horseColumn(id, QStringLiteral("BoardingFee")).toDouble(), 350.555);
        QCOMPARE(db::scalar(QStringLiteral("SELECT OwnerID FROM tblMultiOwner")).toString(), QStringLiteral("Bob"));
    }

    void listsComeInTheOrderTheyCompleteFrom()
    {
        FarmFixture farm;
        addLocation(QStringLiteral("Back Pasture"));
        // Barn is added with the second argument true, and it is listed first.
        addLocation(QStringLiteral("Barn"), true);
        addLocation(QStringLiteral("Arena"));
        // Back Pasture comes before Arena even though it sorts after it alphabetically.
        QCOMPARE(horserecord::locationNames(), (QStringList{"Barn", "Back Pasture", "Arena"}));
        // Breeds and colours come with the fixture; none are added here.
        QCOMPARE(horserecord::breedNames().first(), QStringLiteral("American Paint Horse"));
        QCOMPARE(horserecord::colorNames().mid(0, 3), (QStringList{"Bay", "Bay Roan", "Black"}));
    }
};

BRINDLEWICK_TEST_CLASS(HorseRecordsTest)
#include "tst_horse_records.moc"
