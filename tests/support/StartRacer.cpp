// A start of a program, as a process of its own, for the tests of what
// starts do at the same moment: it makes a program's folder or takes a
// program's lock, says on its output each step it reaches and how it ended,
// and can stop dead or be held at a step.
//
//   start-racer farm|saver <folder> [--claim] [--stop-at N] [--hold-at STEP] [--plain-rename] [--wait-ms N]
//   start-racer lock <folder> <program> [--on-go] [--listen] [--spawn] [--channels DIR]
//   start-racer ask <folder> <program> [--channels DIR]
//
// A fill ends with "ready", "failed <why>", "unreadable <why>", "unwritable
// <why>", "blocked <why>", "busy" or, with --claim (the program's lock held
// as the program holds it), "in use" or "in use by <user>"; a lock with
// "held", "refused" (another copy holds it), "refused by <user>" (another
// user's copy), "blocked <text>" or "failed <why>". A claim or a lock then
// holds what it took until its input ends; "--listen" has the lock's holder
// answer a second start as the program does (or say "not listening <why>"
// first); "--spawn" has it start a
// program that outlives it, as the main program starts the tray program, and
// say "spawned <process>"; "--on-go" says "at go" and waits for a line before
// it takes it, so that several start at one moment. "ask" asks the running
// copy to come forward, as a second start does, and says "came forward",
// "not listening", "no answer" or "cannot be reached <why>". "--channels"
// names the folder of channels in place of the user's own.
// "--stop-at N" kills the start at its Nth step (from 0); "--hold-at STEP"
// says "at STEP" there and waits for a line.

#include "platform/AppFolder.h"
#include "platform/ChannelFolder.h"
#include "platform/ProgramNames.h"
#include "platform/RunningCopy.h"
#include "platform/SingleCopyLock.h"
#include "screen_saver/SaverFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// Far longer than a test that kills it takes.
constexpr int SpawnedLivesS = 300;
// Far longer than a copy that listens takes to answer.
constexpr int AnswerWaitMs = 60000;

void say(const QString& line)
{
    std::fputs(qPrintable(QString(line).replace(QLatin1String("\r\n"), QLatin1String(" ")) + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void waitForALine()
{
    std::string line;
    std::getline(std::cin, line);
}

// A step as this program says it and as "--hold-at" names it: "staged",
// "moved Arival.rtf".
QString nameOf(programfolder::Step step, const QString& entry)
{
    using programfolder::Step;
    switch (step) {
    case Step::FolderMade: return QStringLiteral("folder made");
    case Step::Locked: return QStringLiteral("locked");
    case Step::Waiting: return QStringLiteral("waiting");
    case Step::GuardTaken: return QStringLiteral("guard taken");
    case Step::Staged: return QStringLiteral("staged");
    case Step::Marked: return QStringLiteral("marked");
    case Step::Moved: return QStringLiteral("moved ") + entry;
    case Step::Unmarked: return QStringLiteral("unmarked");
    }
    return {};
}

programfolder::Options fillOptions(const QCommandLineParser& arguments)
{
    programfolder::Options options;
    const int stopAt = arguments.isSet(QStringLiteral("stop-at")) ? arguments.value(QStringLiteral("stop-at")).toInt() : -1;
    const QString holdAt = arguments.value(QStringLiteral("hold-at"));
    options.atStep = [stopAt, holdAt, steps = 0](programfolder::Step reached, const QString& entry) mutable {
        const QString step = nameOf(reached, entry);
        if (steps++ == stopAt)
            ::kill(::getpid(), SIGKILL);
        say(QStringLiteral("step ") + step);
        if (step == holdAt) {
            say(QStringLiteral("at ") + step);
            waitForALine();
        }
    };
    if (arguments.isSet(QStringLiteral("plain-rename")))
        options.move = [](const QString& from, const QString& to) {
            return movein::withoutReplacing(from, to, movein::Ways::PlainRenameOnly);
        };
    if (arguments.isSet(QStringLiteral("wait-ms")))
        options.wait = std::chrono::milliseconds(arguments.value(QStringLiteral("wait-ms")).toInt());
    return options;
}

int fill(const QString& what, const QString& folder, const QCommandLineParser& arguments)
{
    const programfolder::Options options = fillOptions(arguments);
    const bool farm = what == QLatin1String("farm");
    SingleCopyLock lock(folder, farm ? programnames::Main : programnames::Saver);
    programfolder::Made made;
    if (arguments.isSet(QStringLiteral("claim")))
        made = farm ? appfolder::claim(folder, lock, {}, options) : saverfolder::claim(folder, lock, options);
    else
        made = farm ? appfolder::ensure(folder, {}, options) : saverfolder::ensure(folder, options);
    using programfolder::Outcome;
    switch (made.outcome) {
    case Outcome::Ready: say(QStringLiteral("ready")); break;
    case Outcome::Failed: say(QStringLiteral("failed ") + made.why); break;
    case Outcome::Unreadable: say(QStringLiteral("unreadable ") + made.why); break;
    case Outcome::Unwritable: say(QStringLiteral("unwritable ") + made.why); break;
    case Outcome::Blocked: say(QStringLiteral("blocked ") + made.why); break;
    case Outcome::Busy: say(QStringLiteral("busy")); break;
    case Outcome::InUse: say(QStringLiteral("in use")); break;
    case Outcome::InUseByAnotherUser: say(QStringLiteral("in use by ") + lock.heldBy()); break;
    }
    if (lock.held())
        waitForALine();
    return made.ready() ? 0 : 1;
}

QString channelFolder(const QCommandLineParser& arguments)
{
    return arguments.isSet(QStringLiteral("channels")) ? arguments.value(QStringLiteral("channels"))
                                                       : channelfolder::ofThisUser();
}

int lock(const QString& folder, const QString& program, const QCommandLineParser& arguments)
{
    SingleCopyLock lock(folder, program);
    if (arguments.isSet(QStringLiteral("on-go"))) {
        say(QStringLiteral("at go"));
        waitForALine();
    }
    RunningCopy channel(program, folder, channelFolder(arguments));
    switch (lock.acquire()) {
    case SingleCopyLock::State::Held:
        if (arguments.isSet(QStringLiteral("listen")) && !channel.listen())
            say(QStringLiteral("not listening ") + channel.failure());
        say(QStringLiteral("held"));
        if (arguments.isSet(QStringLiteral("spawn"))) {
            qint64 spawned = 0;
            QProcess::startDetached(QStringLiteral("sleep"), {QString::number(SpawnedLivesS)}, {}, &spawned);
            say(QStringLiteral("spawned %1").arg(spawned));
        }
        break;
    case SingleCopyLock::State::HeldByAnother: say(QStringLiteral("refused")); break;
    case SingleCopyLock::State::HeldByAnotherUser: say(QStringLiteral("refused by ") + lock.heldBy()); break;
    case SingleCopyLock::State::InTheWay: say(QStringLiteral("blocked ") + lock.failure()); break;
    case SingleCopyLock::State::NotMade: say(QStringLiteral("failed ") + lock.failure()); break;
    }
    waitForALine();
    return 0;
}

int ask(const QString& folder, const QString& program, const QCommandLineParser& arguments)
{
    QString why;
    switch (RunningCopy(program, folder, channelFolder(arguments)).ask(QDeadlineTimer(AnswerWaitMs), &why)) {
    case RunningCopy::Answer::CameForward: say(QStringLiteral("came forward")); break;
    case RunningCopy::Answer::NotListening: say(QStringLiteral("not listening")); break;
    case RunningCopy::Answer::NoAnswer: say(QStringLiteral("no answer")); break;
    case RunningCopy::Answer::CannotBeReached: say(QStringLiteral("cannot be reached ") + why); break;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser arguments;
    arguments.addPositionalArgument(QStringLiteral("what"), QStringLiteral("farm, saver, lock or ask"));
    arguments.addOptions({{QStringLiteral("stop-at"), QStringLiteral("Step to be killed at."), QStringLiteral("n")},
                          {QStringLiteral("hold-at"), QStringLiteral("Step to wait at."), QStringLiteral("step")},
                          {QStringLiteral("plain-rename"), QStringLiteral("Move as a share without safe renames.")},
                          {QStringLiteral("wait-ms"), QStringLiteral("Wait for another start."), QStringLiteral("ms")},
                          {QStringLiteral("on-go"), QStringLiteral("Take the lock once told to.")},
                          {QStringLiteral("claim"), QStringLiteral("Hold the program's lock as its fill runs.")},
                          {QStringLiteral("listen"), QStringLiteral("Answer a second start once holding.")},
                          {QStringLiteral("spawn"), QStringLiteral("Start a program that outlives this one.")},
                          {QStringLiteral("channels"), QStringLiteral("The folder of channels."),
                           QStringLiteral("dir")}});
    arguments.process(app);
    const QStringList given = arguments.positionalArguments();
    if (given.size() >= 2 && given.first() != QLatin1String("lock") && given.first() != QLatin1String("ask"))
        return fill(given.at(0), given.at(1), arguments);
    if (given.size() == 3 && given.first() == QLatin1String("ask"))
        return ask(given.at(1), given.at(2), arguments);
    if (given.size() == 3)
        return lock(given.at(1), given.at(2), arguments);
    arguments.showHelp(2);
}
