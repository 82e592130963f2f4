#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <unistd.h>

// A start run as a process of its own (the start-racer program), read line
// by line: the steps it reaches and how it ended. Its input held open holds
// what it took; letGo() lets a start held at a step go on.
class Racer {
public:
    // As another user (nobody), where this one may switch to them.
    enum class As { ThisUser, AnotherUser };

    explicit Racer(const QStringList& arguments, As as = As::ThisUser)
    {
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

    // The next line it says; empty once it has ended without one.
    QString nextLine()
    {
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(-1)) {
                if (process_.canReadLine() || process_.bytesAvailable() == 0)
                    break;
                return QString::fromUtf8(process_.readAll()).trimmed();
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
    void letGo() { process_.write("go\n"); }
    // Ends its input, and with it what it holds; waits for its end.
    void end()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(-1);
    }
    bool killed()
    {
        process_.waitForFinished(-1);
        return process_.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess process_;
};
