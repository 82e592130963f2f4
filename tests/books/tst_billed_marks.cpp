/*
 * Exercises the billing marks kept in a care record's Notes. It covers the text functions that
 * test, add, remove and list "(Billed: Invoice #N)" marks against the "(Billable)" marker, and
 * storeMarks, which writes those marks into stored records for each co-owner's invoice. The
 * data-driven slots feed notes strings straight through isBillable, withMark, withoutMark and
 * invoicesMarked. The database slots build a FarmFixture and a shared horse with its worming, then
 * call storeMarks in sequence, rereading the Notes after each call. Each assertion there depends
 * on the marks that the earlier calls left.
 */
#include "../billing/IncomeFarm.h"
#include "TestMain.h"

#include "books/BilledMarks.h"

#include <QtTest>

using namespace incomefarm;

namespace {

// The period under which both co-owners' invoices are added in the database slots.
const QString December = QStringLiteral("December/2026");

// Silver Bell, Margaret's 40 % and Tom's 60 %, and a worming of hers.
struct SharedHorse {
    int horse = 0;
    books::CareRecord worming;
    SharedHorse()
    {
        horse = farmbuilder::addHorse(QStringLiteral("Silver Bell"), QStringLiteral("Margaret"));
        // This runs before Tom's row is inserted because the update sets every share row of the
        // horse; swapped, Tom would end up at 40 too. It relies on addHorse having written
        // Margaret's share row.
        db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 40 WHERE HorseID = ?"), {horse});
        db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES ('Tom', ?, 60)"), {horse});
        // The worming costs 30 and starts with the marker, so each storeMarks call below has a
        // marker to replace or to keep.
        worming = {QStringLiteral("tblWorming"), QStringLiteral("WormingID"),
                   sql::insert(QStringLiteral("tblWorming"), {{QStringLiteral("HorseID"), horse},
                                                              {QStringLiteral("Cost"), 30},
                                                              {QStringLiteral("Notes"), QStringLiteral("(Billable)")}})};
    }
    QString notes() const
    {
        // Read from the database on every call, so each check sees what the latest storeMarks call
        // wrote.
        return db::scalar(QStringLiteral("SELECT Notes FROM tblWorming WHERE WormingID = ?"), {worming.key}).toString();
    }
};

} // namespace

class BilledMarksTest : public QObject {
    Q_OBJECT

private slots:
    // Matching ignores letter case and finds the marker amid other text; a billed mark on its own
    // is not billable.
    void theWordMarksWhatIsToBeBilled_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("billable");
        QTest::newRow("the marker") << "(Billable)" << true;
        QTest::newRow("typed in lower case") << "sore (billable)" << true;
        QTest::newRow("billed") << "(Billed: Invoice #1001)" << false;
        QTest::newRow("plain notes") << "Cold hose daily" << false;
        QTest::newRow("empty") << "" << false;
    }
    void theWordMarksWhatIsToBeBilled()
    {
        QFETCH(QString, notes);
        QFETCH(bool, billable);
        QCOMPARE(books::isBillable(notes), billable);
    }

    // With last true, the marker is replaced in place by the invoice's mark and the surrounding
    // text is kept. With last false, the mark is appended after a space and the marker stays for
    // co-owners still to bill. Notes without a marker get the mark appended, and empty notes get
    // the mark alone.
    void anInvoiceLeavesItsMark_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("last");
        QTest::addColumn<QString>("marked");
        QTest::newRow("the only owner") << "(Billable)" << true << "(Billed: Invoice #1001)";
        QTest::newRow("text around the word") << "Shod front (Billable) see vet" << true
                                              << "Shod front (Billed: Invoice #1001) see vet";
        QTest::newRow("lower case") << "(billable)" << true << "(Billed: Invoice #1001)";
        QTest::newRow("a co-owner still to bill") << "(Billable)" << false << "(Billable) (Billed: Invoice #1001)";
        QTest::newRow("the last of two") << "(Billable) (Billed: Invoice #1000)" << true
                                         << "(Billed: Invoice #1001) (Billed: Invoice #1000)";
        QTest::newRow("the word typed away meanwhile") << "paid cash" << true << "paid cash (Billed: Invoice #1001)";
        QTest::newRow("empty notes") << "" << false << "(Billed: Invoice #1001)";
    }
    void anInvoiceLeavesItsMark()
    {
        QFETCH(QString, notes);
        QFETCH(bool, last);
        QFETCH(QString, marked);
        const QString after = books::withMark(notes, 1001, last);
        QCOMPARE(after, marked);
        QVERIFY(books::marksInvoice(after, 1001));
        // The notes stay billable exactly when a co-owner is still to bill and the notes had a
        // marker to keep; empty notes with last false come back with the mark only.
        QCOMPARE(books::isBillable(after), !last && !notes.isEmpty());
    }

    // The invoice number must match whole, so 1005 never matches inside #10050 or the reverse. A
    // matching mark, bracketed or bare, turns back into the marker where it stood. Where a marker
    // is already in the notes, the mark and its separating space are dropped instead.
    void takingTheMarkMakesTheRecordBillableAgain_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<qint64>("invoice");
        QTest::addColumn<QString>("after");
        QTest::newRow("its own mark") << "(Billed: Invoice #1005)" << qint64(1005) << "(Billable)";
        QTest::newRow("10050 is another invoice") << "(Billed: Invoice #10050)" << qint64(1005)
                                                  << "(Billed: Invoice #10050)";
        QTest::newRow("1005 is another invoice") << "(Billed: Invoice #1005)" << qint64(10050)
                                                 << "(Billed: Invoice #1005)";
        QTest::newRow("the rest of the notes stays") << "sore (Billed: Invoice #1005) again Billed: Invoice #1005"
                                                      << qint64(1005) << "sore (Billable) again Billable";
        QTest::newRow("an added mark goes") << "(Billable) (Billed: Invoice #1005)" << qint64(1005) << "(Billable)";
        QTest::newRow("the last owner's mark") << "(Billed: Invoice #1006) (Billed: Invoice #1005)" << qint64(1006)
                                               << "(Billable) (Billed: Invoice #1005)";
        QTest::newRow("the first owner's, after the last") << "(Billed: Invoice #1006) (Billed: Invoice #1005)"
                                                           << qint64(1005)
                                                           << "(Billed: Invoice #1006) (Billable)";
        QTest::newRow("an added mark at the start")
            << "(Billed: Invoice #1007) (Billable) (Billed: Invoice #1005)" << qint64(1007)
            << "(Billable) (Billed: Invoice #1005)";
    }
    void takingTheMarkMakesTheRecordBillableAgain()
    {
        QFETCH(QString, notes);
        QFETCH(qint64, invoice);
        QFETCH(QString, after);
        QCOMPARE(books::withoutMark(notes, invoice), after);
    }

    void marksNameTheirInvoices()
    {
        // Numbers come back in the order they appear, and 10050 is read whole rather than as 1005.
        QCOMPARE(books::invoicesMarked(QStringLiteral("(Billed: Invoice #1006) x (Billed: Invoice #10050)")),
                 (QList<qint64>{1006, 10050}));
        QVERIFY(books::invoicesMarked(QStringLiteral("(Billable)")).isEmpty());
        QVERIFY(!books::marksInvoice(QStringLiteral("(Billed: Invoice #10050)"), 1005));
    }

    // Each co-owner's invoice bills the record once; it is billable until
    // the last has, and again for the owner whose invoice lets it go.
    void coOwnersBillARecordOnceEach()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const SharedHorse bell;
        addInvoice(December, QStringLiteral("Margaret"), 1);
        // Tom's invoice is added under a lower-case name while the billedBy checks use other
        // cases, so owners match regardless of letter case.
        addInvoice(December, QStringLiteral("tom"), 1);
        books::BilledOwners owners;

        // Margaret bills first while Tom is still to bill, so the mark is appended and the marker
        // stays.
        books::storeMarks(1001, QStringLiteral("Margaret"), {bell.worming}, {});
        QCOMPARE(bell.notes(), QStringLiteral("(Billable) (Billed: Invoice #1001)"));
        QVERIFY(owners.billedBy(bell.notes(), QStringLiteral("MARGARET")));
        QVERIFY(!owners.billedBy(bell.notes(), QStringLiteral("Tom")));
        // Stored again, the invoice leaves no second mark.
        books::storeMarks(1001, QStringLiteral("Margaret"), {bell.worming}, {});
        QCOMPARE(bell.notes(), QStringLiteral("(Billable) (Billed: Invoice #1001)"));

        // Tom is the last co-owner to bill, so his mark replaces the marker and the record stops
        // being billable.
        books::storeMarks(1002, QStringLiteral("Tom"), {bell.worming}, {});
        QCOMPARE(bell.notes(), QStringLiteral("(Billed: Invoice #1002) (Billed: Invoice #1001)"));
        QVERIFY(!books::isBillable(bell.notes()));
        QVERIFY(owners.billedBy(bell.notes(), QStringLiteral("Tom")));

        // Taking Margaret's mark away turns it into the marker where it stood. The record is
        // billable again for her, while Tom's mark stays.
        books::storeMarks(1001, QStringLiteral("Margaret"), {}, {bell.worming});
        QCOMPARE(bell.notes(), QStringLiteral("(Billed: Invoice #1002) (Billable)"));
        QVERIFY(!owners.billedBy(bell.notes(), QStringLiteral("Margaret")));
        QVERIFY(owners.billedBy(bell.notes(), QStringLiteral("Tom")));
    }

    void aHorseOfOneOwnerIsBilledAtOnce()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const SharedHorse bell;
        // With Tom's share gone, Margaret is the only owner, so her invoice counts as the last and
        // replaces the marker at once, though her percent is still 40.
        db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE OwnerID = 'Tom'"));
        addInvoice(December, QStringLiteral("Margaret"), 1);
        books::storeMarks(1001, QStringLiteral("Margaret"), {bell.worming}, {});
        QCOMPARE(bell.notes(), QStringLiteral("(Billed: Invoice #1001)"));
        books::storeMarks(1001, QStringLiteral("Margaret"), {}, {bell.worming});
        QCOMPARE(bell.notes(), QStringLiteral("(Billable)"));
        // A record deleted meanwhile has nothing to mark.
        db::run(QStringLiteral("DELETE FROM tblWorming"));
        // storeMarks on a record that is no longer stored writes nothing and creates no row.
        books::storeMarks(1001, QStringLiteral("Margaret"), {bell.worming}, {});
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblWorming")), 0);
    }
};

BRINDLEWICK_TEST_CLASS(BilledMarksTest)
#include "tst_billed_marks.moc"
