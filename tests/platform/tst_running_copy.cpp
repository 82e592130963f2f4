#include "TestMain.h"

#include "platform/RunningCopy.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

class RunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartAsksTheRunningCopyToComeForward()
    {
        QTemporaryDir farm;
        RunningCopy running(QStringLiteral("brindlewick"), farm.path());
        QVERIFY(running.listen());
        QSignalSpy asked(&running, &RunningCopy::comeForwardAsked);
        std::atomic<bool> delivered = false;
        // The second copy is another process; a thread of its own stands in.
        std::thread second([&] {
            delivered = RunningCopy(QStringLiteral("brindlewick"), farm.path()).askToComeForward();
        });
        QTRY_VERIFY(asked.count() == 1);
        second.join();
        QVERIFY(delivered);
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
        std::atomic<bool> delivered = false;
        std::thread second([&] {
            delivered = RunningCopy(QStringLiteral("brindlewick"), farm.path()).askToComeForward();
        });
        second.join();  // this thread handles nothing meanwhile
        QVERIFY(delivered);
        QCOMPARE(asked, 0);
        QTRY_COMPARE(asked, 1);
    }

    void withNoRunningCopyNobodyTakesTheMessage()
    {
        QTemporaryDir farm;
        QVERIFY(!RunningCopy(QStringLiteral("brindlewick"), farm.path()).askToComeForward(std::chrono::milliseconds(0)));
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
