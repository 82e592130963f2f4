#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <unistd.h>

// A start run as a process of its own (the start-racer program), read line
// by line: the steps it reaches and how it ended. Its input held open holds
// what it took; letGo() lets a start held at a step go on.
class Racer {
public:
    // As another user (nobody), where this one may switch to them.
    enum class As { ThisUser, AnotherUser };

    // It runs with `environment`, in `workingFolder` (the test's own where
    // empty).
    explicit Racer(const QStringList& arguments, As as = As::ThisUser,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                   const QString& workingFolder = {})
    {
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(workingFolder);
        if (as == As::AnotherUser)
            process_.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"),
                                                                  QStringLiteral("--regid=65534"),
                                                                  QStringLiteral("--clear-groups"),
                                                                  QStringLiteral(START_RACER)} + arguments);
        else
            process_.start(QStringLiteral(START_RACER), arguments);
        process_.setReadChannel(QProcess::StandardOutput);
    }
    ~Racer() { end(); }
    Racer(const Racer&) = delete;
    Racer& operator=(const Racer&) = delete;

    static bool canSwitchUser() { return ::geteuid() == 0; }

    // How long it may take to say its next line or to end: far longer than
    // any start takes, even on a loaded machine; past it, the start hangs.
    static constexpr int PatienceMs = 120000;
    // Said in place of a line when none came within the patience: every
    // comparison with what it should have said fails naming it.
    static QString hung() { return QStringLiteral("(the start said nothing within %1 s)").arg(PatienceMs / 1000); }

    // The next line it says; empty once it has ended without one.
    QString nextLine()
    {
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning)
                return QString::fromUtf8(process_.readAll()).trimmed();
            if (!process_.waitForReadyRead(PatienceMs)) {
                if (process_.state() == QProcess::NotRunning)
                    continue;
                process_.kill();
                return hung();
            }
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    // The next line that is no step it passed: "at ...", "waiting" as a
    // step it waits at, or how it ended.
    QString nextSaid()
    {
        forever {
            const QString line = nextLine();
            if (!line.startsWith(QLatin1String("step ")) || line == QLatin1String("step waiting"))
                return line;
        }
    }
    // How it ended: its last line.
    QString outcome()
    {
        forever {
            const QString line = nextLine();
            if (!line.startsWith(QLatin1String("step ")) && !line.startsWith(QLatin1String("at ")))
                return line;
        }
    }
    // Said at once, so that it goes on while this process waits on
    // something else.
    void letGo()
    {
        process_.write("go\n");
        process_.waitForBytesWritten(PatienceMs);
    }
    qint64 processId() const { return process_.processId(); }
    // Stops it where it is, as a copy that hangs, and waits till every
    // thread of it has stopped; it goes on when told to.
    void pause()
    {
        ::kill(pid_t(process_.processId()), SIGSTOP);
        QDeadlineTimer patience(PatienceMs);
        while (!stopped() && !patience.hasExpired())
            QThread::msleep(1);
        if (!stopped())
            QTest::qFail(qPrintable(hung()), __FILE__, __LINE__);
    }
    void resume() { ::kill(pid_t(process_.processId()), SIGCONT); }
    // Kills it at once, as a crash or a power cut would end it.
    void kill()
    {
        process_.kill();
        process_.waitForFinished(PatienceMs);
    }
    // Ends its input, and with it what it holds; waits for its end.
    void end()
    {
        if (process_.state() != QProcess::NotRunning)
            resume();
        process_.closeWriteChannel();
        if (!process_.waitForFinished(PatienceMs))
            process_.kill();
        process_.waitForFinished(PatienceMs);
    }
    // Whether it was killed (at its --stop-at step); false, with the test
    // failed, where it did not end.
    bool killed()
    {
        if (!process_.waitForFinished(PatienceMs)) {
            process_.kill();
            process_.waitForFinished(PatienceMs);
            QTest::qFail(qPrintable(hung()), __FILE__, __LINE__);
            return false;
        }
        return process_.exitStatus() == QProcess::CrashExit;
    }

private:
    // Whether every thread of it is stopped, as the system tells.
    bool stopped() const
    {
        const QDir threads(QStringLiteral("/proc/%1/task").arg(process_.processId()));
        const QStringList ids = threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& id : ids) {
            QFile stat(threads.filePath(id + QStringLiteral("/stat")));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            // "pid (name) state ...", where the name may hold ") " itself.
            const QByteArray line = stat.readAll();
            const qsizetype state = line.lastIndexOf(") ") + 2;
            if (state < 2 || state >= line.size() || (line.at(state) != 'T' && line.at(state) != 't'))
                return false;
        }
        return !ids.isEmpty();
    }

    QProcess process_;
};
