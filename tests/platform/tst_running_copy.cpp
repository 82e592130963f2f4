#include "Racer.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "platform/RunningCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Far longer than an answer takes: past it, the copy does not answer.
constexpr int PatienceMs = Racer::PatienceMs;

constexpr uid_t Nobody = 65534;

mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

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

    // The channel is in a folder where only its user may make files:
    // $XDG_RUNTIME_DIR where it is one, else a folder of the user's cache
    // made so.
    void theChannelIsWhereOnlyItsUserMakesFiles_data()
    {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("used");
        QTest::newRow("the user's own") << "own" << true;
        QTest::newRow("unset") << "unset" << false;
        QTest::newRow("one others may enter") << "open" << false;
        QTest::newRow("a link to the user's own") << "link" << false;
        if (::geteuid() == 0)  // only the administrator gives a folder to another user
            QTest::newRow("another user's") << "another's" << false;
    }
    void theChannelIsWhereOnlyItsUserMakesFiles()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, used);
        QTemporaryDir dir;
        const QString own = dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(own) && ::chmod(QFile::encodeName(own).constData(), 0700) == 0);
        QString given = own;
        if (runtime == QLatin1String("open"))
            QCOMPARE(::chmod(QFile::encodeName(own).constData(), 0755), 0);
        else if (runtime == QLatin1String("another's"))
            QCOMPARE(::chown(QFile::encodeName(own).constData(), Nobody, Nobody), 0);
        else if (runtime == QLatin1String("link"))
            QVERIFY(QFile::link(own, given = dir.filePath(QStringLiteral("runtime link"))));
        ScopedEnvironment environment("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
        if (runtime == QLatin1String("unset"))
            environment.unset("XDG_RUNTIME_DIR");
        else
            environment.set("XDG_RUNTIME_DIR", QFile::encodeName(given));
        const QString channel = RunningCopy(QStringLiteral("brindlewick"), dir.path()).channelName();
        const QString cache = dir.filePath(QStringLiteral("cache/brindlewick-channels"));
        QCOMPARE(QFileInfo(channel).path(), used ? given : cache);
        if (!used)
            QCOMPARE(modeOf(cache), mode_t(0700));
    }

    // Another user's file where the channel of every user once was (an
    // administrator's copy killed on the same farm) keeps no copy from
    // listening and answering. Played by two starts as another user, where
    // this one is the administrator who leaves the file.
    void anotherUsersFileWhereTheChannelWasKeepsNoCopyFromAnswering()
    {
        if (!Racer::canSwitchUser())
            QSKIP("only the administrator can leave a file of another user's");
        QTemporaryDir dir;
        const QString farm = dir.filePath(QStringLiteral("farm"));
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(farm) && QDir().mkdir(runtime));
        for (const QString& folder : {farm, runtime})
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), Nobody, Nobody), 0);
        QCOMPARE(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        const QString oldPlace = QDir(QDir::tempPath())
                                     .filePath(QFileInfo(RunningCopy(QStringLiteral("brindlewick"), farm).channelName())
                                                   .fileName());
        const ScopedEnvironment environment("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        QFile left(oldPlace);
        QVERIFY(left.open(QIODevice::WriteOnly));
        Racer running({QStringLiteral("lock"), farm, QStringLiteral("brindlewick"), QStringLiteral("--listen")},
                      Racer::As::AnotherUser);
        const QString listened = running.outcome();
        Racer second({QStringLiteral("ask"), farm, QStringLiteral("brindlewick")}, Racer::As::AnotherUser);
        const QString answered = second.outcome();
        QVERIFY(left.remove());
        QCOMPARE(listened, QStringLiteral("held"));
        QCOMPARE(answered, QStringLiteral("came forward"));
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
