#include "FileBytes.h"
#include "Racer.h"
#include "ScopedEnvironment.h"
#include "TestMain.h"

#include "platform/RunningCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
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

// This process's environment with `settings`: "NAME=value" sets a variable,
// "-NAME" unsets it. In a value, <dir> stands for `dir`, and <long home> for
// a folder in it whose path is 120 characters long. The folders a start
// may be given are made: <dir>/runtime (the user's own, closed to others)
// and <long home>.
QProcessEnvironment environmentWith(const QStringList& settings, const QString& dir)
{
    const QString longHome = dir + QLatin1Char('/') + QString(120 - dir.size() - 1, QLatin1Char('h'));
    const QString runtime = dir + QStringLiteral("/runtime");
    QDir().mkpath(longHome);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : settings) {
        if (setting.startsWith(QLatin1Char('-'))) {
            environment.remove(setting.mid(1));
            continue;
        }
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        QString value = setting.mid(equals + 1);
        environment.insert(setting.left(equals),
                           value.replace(QLatin1String("<long home>"), longHome).replace(QLatin1String("<dir>"), dir));
    }
    return environment;
}

} // namespace

class RunningCopyTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartAsksTheRunningCopyToComeForward()
    {
        QTemporaryDir farm;
        QTemporaryDir channels;
        RunningCopy running(QStringLiteral("brindlewick"), farm.path(), channels.path());
        QVERIFY(running.listen());
        QSignalSpy asked(&running, &RunningCopy::comeForwardAsked);
        std::atomic<RunningCopy::Answer> answer = RunningCopy::Answer::NotListening;
        // The second copy is another process; a thread of its own stands in.
        std::thread second([&] {
            answer = RunningCopy(QStringLiteral("brindlewick"), farm.path(), channels.path())
                         .ask(QDeadlineTimer(PatienceMs));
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
        QTemporaryDir channels;
        RunningCopy running(QStringLiteral("brindlewick"), farm.path(), channels.path());
        QVERIFY(running.listen());
        int asked = 0;
        connect(&running, &RunningCopy::comeForwardAsked, this, [&asked] { ++asked; });
        std::atomic<RunningCopy::Answer> answer = RunningCopy::Answer::NotListening;
        std::thread second([&] {
            answer = RunningCopy(QStringLiteral("brindlewick"), farm.path(), channels.path())
                         .ask(QDeadlineTimer(PatienceMs));
        });
        second.join();  // this thread handles nothing meanwhile
        QCOMPARE(answer.load(), RunningCopy::Answer::CameForward);
        QCOMPARE(asked, 0);
        QTRY_COMPARE(asked, 1);
    }

    void withNoRunningCopyNobodyTakesTheMessage()
    {
        QTemporaryDir farm;
        QTemporaryDir channels;
        const RunningCopy second(QStringLiteral("brindlewick"), farm.path(), channels.path());
        QCOMPARE(second.ask(QDeadlineTimer(PatienceMs)), RunningCopy::Answer::NotListening);
    }

    // A copy that hangs (stopped) still has its channel, and gives no
    // answer: the asker says so once its wait is over.
    void aCopyThatHangsGivesNoAnswer()
    {
        QTemporaryDir farm;
        QTemporaryDir channels;
        Racer copy({QStringLiteral("lock"), farm.path(), QStringLiteral("brindlewick"), QStringLiteral("--listen"),
                    QStringLiteral("--channels"), channels.path()});
        QCOMPARE(copy.outcome(), QStringLiteral("held"));
        copy.pause();
        const RunningCopy second(QStringLiteral("brindlewick"), farm.path(), channels.path());
        QCOMPARE(second.ask(QDeadlineTimer(200)), RunningCopy::Answer::NoAnswer);
        copy.resume();
        QCOMPARE(second.ask(QDeadlineTimer(PatienceMs)), RunningCopy::Answer::CameForward);
    }

    // The channel's place is the user's and the farm's, whatever the start's
    // environment: the same folder from every shell.
    void theChannelIsInTheUsersFolderWhateverTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("settings");  // as environmentWith takes them
        QTest::newRow("none of them") << QStringList{"-XDG_RUNTIME_DIR", "-XDG_CACHE_HOME", "-TMPDIR"};
        QTest::newRow("a runtime folder of the user's own") << QStringList{"XDG_RUNTIME_DIR=<dir>/runtime"};
        QTest::newRow("a relative runtime folder") << QStringList{"XDG_RUNTIME_DIR=runtime"};
        QTest::newRow("a relative cache folder") << QStringList{"XDG_CACHE_HOME=cache"};
        QTest::newRow("a home of 120 characters") << QStringList{"HOME=<long home>", "-XDG_CACHE_HOME"};
        QTest::newRow("another temporary folder") << QStringList{"TMPDIR=<dir>"};
    }
    void theChannelIsInTheUsersFolderWhateverTheEnvironment()
    {
        QFETCH(QStringList, settings);
        QTemporaryDir dir;
        QTemporaryDir farm;
        ScopedEnvironment environment;
        const QProcessEnvironment wanted = environmentWith(settings, dir.path());
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME", "TMPDIR"}) {
            if (wanted.contains(QString::fromLatin1(name)))
                environment.set(name, QFile::encodeName(wanted.value(QString::fromLatin1(name))));
            else
                environment.unset(name);
        }
        const QString channel = RunningCopy(QStringLiteral("brindlewick"), farm.path()).channelName();
        QCOMPARE(QFileInfo(channel).path(), QStringLiteral("/tmp/brindlewick-%1").arg(::geteuid()));
    }

    // Two starts of one user on one farm meet whatever each one's
    // environment, each started from a folder of its own: the second is
    // answered by the first.
    void aStartInAnotherEnvironmentFindsTheRunningCopy_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("the first with a runtime folder, the second without")
            << QStringList{"XDG_RUNTIME_DIR=<dir>/runtime"} << QStringList{"-XDG_RUNTIME_DIR"};
        QTest::newRow("a relative cache folder")
            << QStringList{"-XDG_RUNTIME_DIR", "XDG_CACHE_HOME=cache"}
            << QStringList{"-XDG_RUNTIME_DIR", "XDG_CACHE_HOME=cache"};
        QTest::newRow("a home of 120 characters")
            << QStringList{"-XDG_RUNTIME_DIR", "-XDG_CACHE_HOME", "HOME=<long home>"}
            << QStringList{"-XDG_RUNTIME_DIR", "-XDG_CACHE_HOME", "HOME=<long home>"};
        QTest::newRow("the second with another temporary folder") << QStringList{} << QStringList{"TMPDIR=<dir>"};
    }
    void aStartInAnotherEnvironmentFindsTheRunningCopy()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QTemporaryDir dir;
        for (const char* folder : {"farm", "first", "second"})
            QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
        const QString farm = dir.filePath(QStringLiteral("farm"));
        Racer running({QStringLiteral("lock"), farm, QStringLiteral("brindlewick"), QStringLiteral("--listen")},
                      Racer::As::ThisUser, environmentWith(first, dir.path()), dir.filePath(QStringLiteral("first")));
        QCOMPARE(running.outcome(), QStringLiteral("held"));
        Racer asking({QStringLiteral("ask"), farm, QStringLiteral("brindlewick")}, Racer::As::ThisUser,
                     environmentWith(second, dir.path()), dir.filePath(QStringLiteral("second")));
        QCOMPARE(asking.outcome(), QStringLiteral("came forward"));
    }

    // What stands where the folder of channels goes, other than a folder of
    // the user's own that only they may open, is named, never followed and
    // never written into; a second start is told at once why the copy
    // cannot be reached.
    void whatStandsWhereTheChannelsGoIsNamed_data()
    {
        QTest::addColumn<QString>("there");
        QTest::addColumn<QString>("why");  // empty where the copy listens
        QTest::newRow("nothing") << "nothing" << "";
        QTest::newRow("a folder of the user's own") << "own" << "";
        QTest::newRow("a folder open to others") << "0777" << "it is open to other users (mode 0777)";
        QTest::newRow("a folder the user's group may open") << "0750" << "it is open to other users (mode 0750)";
        QTest::newRow("a file") << "file" << "it is a file, not a folder";
        QTest::newRow("a link to a folder of the user's own") << "link" << "it is a link, not a folder";
        QTest::newRow("a link to nothing") << "dead link" << "it is a link, not a folder";
        if (::geteuid() == 0)  // only the administrator gives a folder to another user
            QTest::newRow("another user's folder") << "another's" << "it belongs to the user nobody";
    }
    void whatStandsWhereTheChannelsGoIsNamed()
    {
        QFETCH(QString, there);
        QFETCH(QString, why);
        QTemporaryDir dir;
        QTemporaryDir farm;
        const QString channels = dir.filePath(QStringLiteral("channels"));
        const QString target = dir.filePath(QStringLiteral("target"));
        if (there == QLatin1String("file")) {
            writeBytes(channels, "kept\n");
        } else if (there == QLatin1String("link")) {
            QVERIFY(QDir().mkdir(target) && ::chmod(QFile::encodeName(target).constData(), 0700) == 0);
            QVERIFY(QFile::link(target, channels));
        } else if (there == QLatin1String("dead link")) {
            QVERIFY(QFile::link(target, channels));
        } else if (there != QLatin1String("nothing")) {
            const mode_t mode = there.startsWith(QLatin1Char('0')) ? mode_t(there.toUInt(nullptr, 8)) : 0700;
            QVERIFY(QDir().mkdir(channels));
            QCOMPARE(::chmod(QFile::encodeName(channels).constData(), mode), 0);
            if (there == QLatin1String("another's"))
                QCOMPARE(::chown(QFile::encodeName(channels).constData(), Nobody, Nobody), 0);
        }
        const QStringList before = entriesBelow(dir.path());
        const mode_t modeBefore = modeOf(channels);

        RunningCopy running(QStringLiteral("brindlewick"), farm.path(), channels);
        const bool listening = running.listen();
        QString answered;
        const RunningCopy::Answer answer =
            RunningCopy(QStringLiteral("brindlewick"), farm.path(), channels).ask(QDeadlineTimer(PatienceMs), &answered);

        if (why.isEmpty()) {
            QVERIFY2(listening, qPrintable(running.failure()));
            QCOMPARE(answer, RunningCopy::Answer::CameForward);
            QCOMPARE(modeOf(channels), mode_t(0700));
            return;
        }
        const QString named = QStringLiteral("the folder of its channel %1 cannot be used: %2").arg(channels, why);
        QVERIFY(!listening);
        QCOMPARE(running.failure(), named);
        QCOMPARE(answer, RunningCopy::Answer::CannotBeReached);
        QCOMPARE(answered, named);
        QCOMPARE(entriesBelow(dir.path()), before);
        QCOMPARE(modeOf(channels), modeBefore);
        if (there == QLatin1String("file"))
            QCOMPARE(bytesOf(channels), QByteArray("kept\n"));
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
