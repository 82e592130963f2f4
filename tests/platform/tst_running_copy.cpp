#include "Racer.h"
#include "TestMain.h"

#include "platform/RunningCopy.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {

// Far longer than an answer takes: past it, the copy does not answer.
constexpr int PatienceMs = Racer::PatienceMs;

} // namespace

class RunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartAsksTheRunningCopyToComeForward()
    {
        QTemporaryDir farm;
        RunningCopy running(QStringLiteral("brindlewick"), farm.path());
        QVERIFY(running.listen());
        QSignalSpy asked(&running, &RunningCopy::comeForwardAsked);
        std::atomic<RunningCopy::Answer> answer = RunningCopy::Answer::NotListening;
        // The second copy is another process; a thread of its own stands in.
        std::thread second([&] {
            answer = RunningCopy(QStringLiteral("brindlewick"), farm.path()).ask(QDeadlineTimer(PatienceMs));
        });
        QTRY_VERIFY(asked.count() == 1);
        second.join();
        QCOMPARE(answer.load(), RunningCopy::Answer::CameForward);
    }

    // A copy busy with its own start (no events handled: it makes and opens
    // the farm) still answers, and comes forward once it can.
    void aCopyBusyWithItsStartAnswers()
    {
        QTemporaryDir farm;
        RunningCopy running(QStringLiteral("brindlewick"), farm.path());
        QVERIFY(running.listen());
        int asked = 0;
        connect(&running, &RunningCopy::comeForwardAsked, this, [&asked] { ++asked; });
        std::atomic<RunningCopy::Answer> answer = RunningCopy::Answer::NotListening;
        std::thread second([&] {
            answer = RunningCopy(QStringLiteral("brindlewick"), farm.path()).ask(QDeadlineTimer(PatienceMs));
        });
        second.join();  // this thread handles nothing meanwhile
        QCOMPARE(answer.load(), RunningCopy::Answer::CameForward);
        QCOMPARE(asked, 0);
        QTRY_COMPARE(asked, 1);
    }

    void withNoRunningCopyNobodyTakesTheMessage()
    {
        QTemporaryDir farm;
        QCOMPARE(RunningCopy(QStringLiteral("brindlewick"), farm.path()).ask(QDeadlineTimer(PatienceMs)),
                 RunningCopy::Answer::NotListening);
    }

    // A copy that hangs (stopped) still has its channel, and gives no
    // answer: the asker says so once its wait is over.
    void aCopyThatHangsGivesNoAnswer()
    {
        QTemporaryDir farm;
        Racer copy({QStringLiteral("lock"), farm.path(), QStringLiteral("brindlewick"), QStringLiteral("--listen")});
        QCOMPARE(copy.outcome(), QStringLiteral("held"));
        copy.pause();
        QCOMPARE(RunningCopy(QStringLiteral("brindlewick"), farm.path()).ask(QDeadlineTimer(200)),
                 RunningCopy::Answer::NoAnswer);
        copy.resume();
        QCOMPARE(RunningCopy(QStringLiteral("brindlewick"), farm.path()).ask(QDeadlineTimer(PatienceMs)),
                 RunningCopy::Answer::CameForward);
    }

    void eachProgramAndFarmHasItsOwnChannel()
    {
        QTemporaryDir farm;
        QTemporaryDir other;
        const RunningCopy main(QStringLiteral("brindlewick"), farm.path());
        QCOMPARE(RunningCopy(QStringLiteral("brindlewick"), farm.path() + QStringLiteral("/.")).channelName(),
                 main.channelName());
        // Whatever path leads to the folder.
        const QString link = other.filePath(QStringLiteral("farm link"));
        QVERIFY(QFile::link(farm.path(), link));
        QCOMPARE(RunningCopy(QStringLiteral("brindlewick"), link).channelName(), main.channelName());
        QVERIFY(RunningCopy(QStringLiteral("brindlewick"), other.path()).channelName() != main.channelName());
        QVERIFY(RunningCopy(QStringLiteral("wicktray"), farm.path()).channelName() != main.channelName());
    }
};

BRINDLEWICK_TEST_CLASS(RunningCopyTest)
#include "tst_running_copy.moc"
