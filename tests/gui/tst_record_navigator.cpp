/*
 * Tests RecordNavigator over a list of horse names: moves clamp to the records, find leaves the
 * position as its WhenMissing asks, only leaving moves ask the write-back, and a refused or
 * throwing write-back stops the move. It also covers a new record that is pending until dropped,
 * stored or left. The helpers build match predicates, run a leaving move by its name, and record
 * each reason the write-back was asked for. Each test builds its own navigator, calls reset before
 * any move, and sets the write-back before the moves it watches.
 */
#include "TestMain.h"

#include "common/RecordNavigator.h"

#include <QtTest>
#include <stdexcept>

namespace {

using Navigator = RecordNavigator<QString>;
using Leaving = Navigator::Leaving;
using WhenMissing = Navigator::WhenMissing;
using FindResult = Navigator::FindResult;

// Three distinct names, so positions run from 0 to 2; tests that need a duplicate append a second
// "Amber" at position 3.
const QStringList Horses = {QStringLiteral("Amber"), QStringLiteral("Blaze"), QStringLiteral("Comet")};

// Builds a Match that compares each record with name; name is captured by value, so the predicate
// outlives its argument.
Navigator::Match named(const QString& name)
{
    return [name](const QString& record) { return record == name; };
}

QString currentOf(const Navigator& navigator)
{
    // Turns "no current record" into the text "(none)" so every check can compare strings;
    // current() is tested as a pointer before it is read.
    return navigator.current() ? *navigator.current() : QStringLiteral("(none)");
}

// Runs one of the leaving moves by its name; false when it was refused.
bool leave(Navigator& navigator, const QString& move)
{
    if (move == QLatin1String("next"))
        return navigator.next();
    if (move == QLatin1String("previous"))
        return navigator.previous();
    if (move == QLatin1String("find"))
        return navigator.find(named(QStringLiteral("Amber")), WhenMissing::Stay) != FindResult::Refused;
    if (move == QLatin1String("new"))
        return navigator.beginNew(QStringLiteral("Dusty"));
    if (move == QLatin1String("close"))
        return navigator.close();
    // An unknown move name fails the row instead of quietly reporting a refusal.
    QTest::qFail(qPrintable(QStringLiteral("no move ") + move), __FILE__, __LINE__);
    return false;
}

// A write-back that records why it was asked and answers as told.
struct WriteBackProbe {
    // Reasons in the order they were asked, compared whole in onlyLeavingMovesWriteBack.
    QList<Leaving> asked;
    bool answer = true;

    // The callback captures this, so the probe must outlive the navigator that holds it; each test
    // declares the probe first, so it is destroyed last.
    Navigator::WriteBack callback()
    {
        return [this](Leaving leaving) {
            asked << leaving;
            // answer is read on each call, so changing it after setup changes only later answers.
            return answer;
        };
    }
};

} // namespace

class RecordNavigatorTest : public QObject {
    Q_OBJECT

private slots:
    void movesStayWithinTheRecords_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("position");
        // Columns are the start position, the move and the expected position. "to 7" on three
        // records clamps to 2 and "to -4" clamps to 0. With no records the start is -1 and every
        // move leaves it at -1.
        QTest::newRow("next") << Horses << 0 << "next" << 1;
        QTest::newRow("next on the last stays") << Horses << 2 << "next" << 2;
        QTest::newRow("previous") << Horses << 2 << "previous" << 1;
        QTest::newRow("previous on the first stays") << Horses << 0 << "previous" << 0;
        QTest::newRow("last") << Horses << 0 << "last" << 2;
        QTest::newRow("first") << Horses << 2 << "first" << 0;
        QTest::newRow("move to past the end") << Horses << 0 << "to 7" << 2;
        QTest::newRow("move to before the start") << Horses << 1 << "to -4" << 0;
        QTest::newRow("no records: next") << QStringList{} << -1 << "next" << -1;
        QTest::newRow("no records: previous") << QStringList{} << -1 << "previous" << -1;
        QTest::newRow("no records: last") << QStringList{} << -1 << "last" << -1;
        QTest::newRow("no records: move to") << QStringList{} << -1 << "to 1" << -1;
    }
    void movesStayWithinTheRecords()
    {
        QFETCH(QStringList, records);
        QFETCH(int, start);
        QFETCH(QString, move);
        QFETCH(int, position);
        Navigator navigator;
        navigator.reset(records);
        navigator.moveTo(start);
        // Checks the start was reached, so each row really starts where it says.
        QCOMPARE(navigator.position(), start);
        if (move == QLatin1String("first"))
            navigator.moveFirst();
        else if (move == QLatin1String("last"))
            navigator.moveLast();
        else if (move.startsWith(QLatin1String("to ")))
            navigator.moveTo(move.mid(3).toInt());
        else
            QVERIFY(leave(navigator, move));
        QCOMPARE(navigator.position(), position);
        // onRecord is expected exactly when the position is not negative.
        QCOMPARE(navigator.onRecord(), position >= 0);
        QCOMPARE(currentOf(navigator), position >= 0 ? records.at(position) : QStringLiteral("(none)"));
    }

    void findLeavesThePositionAsAsked_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("whenMissing");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("position");
        // Records are Amber, Blaze, Comet, Amber, starting at 1. A hit on Amber lands on 0, the
        // first of two, not on 3. A miss stays at 1, goes to the last record at 3, or past it to
        // 4, the record count.
        QTest::newRow("found") << "Comet" << int(WhenMissing::Stay) << int(FindResult::Found) << 2;
        QTest::newRow("first of two") << "Amber" << int(WhenMissing::PastLast) << int(FindResult::Found) << 0;
        QTest::newRow("missing: stays") << "Dusty" << int(WhenMissing::Stay) << int(FindResult::NotFound) << 1;
        QTest::newRow("missing: on the last") << "Dusty" << int(WhenMissing::OnLast) << int(FindResult::NotFound) << 3;
        QTest::newRow("missing: past the last") << "Dusty" << int(WhenMissing::PastLast)
                                                << int(FindResult::NotFound) << 4;
    }
    void findLeavesThePositionAsAsked()
    {
        QFETCH(QString, wanted);
        QFETCH(int, whenMissing);
        QFETCH(int, result);
        QFETCH(int, position);
        Navigator navigator;
        navigator.reset(Horses + QStringList{QStringLiteral("Amber")});
        navigator.moveTo(1);
        // The enums travel through int columns and are cast back here.
        QCOMPARE(int(navigator.find(named(wanted), WhenMissing(whenMissing))), result);
        QCOMPARE(navigator.position(), position);
    }

    void pastTheLastIsOnNoRecord()
    {
        Navigator navigator;
        navigator.reset(Horses);
        QCOMPARE(navigator.find(named(QStringLiteral("Dusty")), WhenMissing::PastLast), FindResult::NotFound);
        // Past the last record the navigator is on no record and has no current one.
        QVERIFY(!navigator.onRecord());
        QVERIFY(!navigator.current());
        // next from past the last lands on the last record, Comet, rather than being refused.
        QVERIFY(navigator.next());
        QCOMPARE(currentOf(navigator), QStringLiteral("Comet"));
        navigator.find(named(QStringLiteral("Dusty")), WhenMissing::PastLast);
        // previous from past the last lands on Comet too, not on the record before it.
        QVERIFY(navigator.previous());
        QCOMPARE(currentOf(navigator), QStringLiteral("Comet"));
    }

    void onlyLeavingMovesWriteBack()
    {
        WriteBackProbe probe;
        Navigator navigator;
        navigator.setWriteBack(probe.callback());
        navigator.reset(Horses);
        // Plain positioning moves and seek must not ask the write-back.
        navigator.moveLast();
        navigator.moveFirst();
        navigator.moveTo(1);
        QVERIFY(navigator.seek(named(QStringLiteral("Comet"))));
        QVERIFY(probe.asked.isEmpty());

        // Each leaving move asks exactly once, in order; dropNew asks nothing, so the list holds
        // five reasons.
        QVERIFY(navigator.previous());
        QVERIFY(navigator.next());
        QCOMPARE(navigator.find(named(QStringLiteral("Amber")), WhenMissing::Stay), FindResult::Found);
        QVERIFY(navigator.beginNew(QStringLiteral("Dusty")));
        navigator.dropNew();
        QVERIFY(navigator.close());
        QCOMPARE(probe.asked,
                 (QList<Leaving>{Leaving::Previous, Leaving::Next, Leaving::Find, Leaving::New, Leaving::Close}));
    }

    void aRefusedWriteBackStopsTheMove_data()
    {
        QTest::addColumn<QString>("move");
        QTest::addColumn<bool>("pending");
        // Without a pending record the refused move is the only ask. With one, beginNew's own ask
        // was answered true first, so two asks are expected.
        QTest::newRow("next") << "next" << false;
        QTest::newRow("previous") << "previous" << false;
        QTest::newRow("find") << "find" << false;
        QTest::newRow("new") << "new" << false;
        QTest::newRow("close") << "close" << false;
        QTest::newRow("next keeps a new record") << "next" << true;
        QTest::newRow("close keeps a new record") << "close" << true;
    }
    void aRefusedWriteBackStopsTheMove()
    {
        QFETCH(QString, move);
        QFETCH(bool, pending);
        WriteBackProbe probe;
        Navigator navigator;
        navigator.setWriteBack(probe.callback());
        navigator.reset(Horses);
        navigator.moveTo(1);
        if (pending)
            QVERIFY(navigator.beginNew(QStringLiteral("Half typed")));
        // Refusing only after beginNew lets that first ask succeed.
        probe.answer = false;
        QVERIFY(!leave(navigator, move));
        QCOMPARE(probe.asked.size(), pending ? 2 : 1);
        // A refused move keeps position 1 and any pending record with its text.
        QCOMPARE(navigator.position(), 1);
        QCOMPARE(navigator.isNewPending(), pending);
        QCOMPARE(currentOf(navigator), pending ? QStringLiteral("Half typed") : QStringLiteral("Blaze"));
    }

    void aFailingWriteBackMovesNothing()
    {
        Navigator navigator;
        navigator.reset(Horses);
        navigator.setWriteBack([](Leaving) -> bool { throw std::runtime_error("the disk is full"); });
        // The exception passes out of next and find unchanged, and neither moves from 0.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, navigator.next());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 navigator.find(named(QStringLiteral("Comet")), WhenMissing::Stay));
        QCOMPARE(navigator.position(), 0);
    }

    void theMoveStartsWhereTheWriteBackLeftIt()
    {
        // Storing the shown record reads the records again, and a horse
        // added meanwhile now stands before it.
        Navigator navigator;
        navigator.reset(Horses);
        navigator.moveTo(1);
        // The write-back rebuilds the list so that Blaze moves from 1 to 2; next then goes from 2
        // to 3, Comet, not from the old 1 to Blaze at 2.
        navigator.setWriteBack([&navigator](Leaving) {
            navigator.reset({QStringLiteral("Abby"), QStringLiteral("Amber"), QStringLiteral("Blaze"),
                             QStringLiteral("Comet")});
            navigator.moveTo(2);
            return true;
        });
        QVERIFY(navigator.next());
        QCOMPARE(currentOf(navigator), QStringLiteral("Comet"));
    }

    void aNewRecordIsPendingUntilDroppedOrStored()
    {
        Navigator navigator;
        navigator.reset(Horses);
        navigator.moveTo(1);
        QVERIFY(navigator.beginNew(QStringLiteral("Dusty")));
        QVERIFY(navigator.isNewPending());
        QCOMPARE(currentOf(navigator), QStringLiteral("Dusty"));
        // The pending record is not counted: still three records.
        QCOMPARE(navigator.count(), 3);
        *navigator.current() = QStringLiteral("Dusty Rose");   // the window edits the new record

        // Dropping discards the edited text and returns to Blaze, where beginNew was called.
        navigator.dropNew();
        QCOMPARE(currentOf(navigator), QStringLiteral("Blaze"));

        // With no argument the new record starts as a default QString.
        QVERIFY(navigator.beginNew());
        QCOMPARE(currentOf(navigator), QString());
        // Storing appends the record, ends the pending state and leaves the position on it, index
        // 3.
        navigator.addStored(QStringLiteral("Dora"));
        QVERIFY(!navigator.isNewPending());
        QCOMPARE(navigator.records(), Horses + QStringList{QStringLiteral("Dora")});
        QCOMPARE(navigator.position(), 3);

        // Leaving drops a new record that was not stored, as reading the records again does.
        QVERIFY(navigator.beginNew(QStringLiteral("Eve")));
        // previous from Dora at 3 reaches Comet at 2 and drops the pending Eve.
        QVERIFY(navigator.previous());
        QVERIFY(!navigator.isNewPending());
        QCOMPARE(currentOf(navigator), QStringLiteral("Comet"));
        QVERIFY(navigator.beginNew(QStringLiteral("Eve")));
        // reset also ends the pending state and returns to position 0.
        navigator.reset(Horses);
        QVERIFY(!navigator.isNewPending());
        QCOMPARE(currentOf(navigator), QStringLiteral("Amber"));
    }
};

BRINDLEWICK_TEST_CLASS(RecordNavigatorTest)
#include "tst_record_navigator.moc"
