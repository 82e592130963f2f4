// A start of a program, as a process of its own, for the tests of what
// starts do at the same moment: it makes a program's folder or takes a
// program's lock, says on its output each step it reaches and how it ended,
// and can stop dead or be held at a step.
//
//   start-racer farm|saver <folder> [--stop-at N] [--hold-at STEP] [--plain-rename] [--wait-ms N]
//   start-racer lock <folder> <program> [--wait-ms N] [--on-go]
//
// A fill ends with "ready", "failed <why>", "blocked <why>" or "busy"; a
// lock with "held", "refused" (another copy holds it), "starting" (another
// start still held its guard) or "blocked <text>", and then holds what it
// took until its input ends; "--on-go" says "at go" and waits for a line
// before it takes it, so that several start at one moment. "--stop-at N" kills the start at its Nth step
// (from 0); "--hold-at STEP" says "at STEP" there and waits for a line.

#include "platform/AppFolder.h"
#include "platform/SingleCopyLock.h"
#include "screen_saver/SaverFolder.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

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
    case Step::Waiting: return QStringLiteral("waiting");
    case Step::GuardTaken: return QStringLiteral("guard taken");
    case Step::Staged: return QStringLiteral("staged");
    case Step::Marked: return QStringLiteral("marked");
    case Step::Moved: return QStringLiteral("moved ") + entry;
    case Step::Unmarked: return QStringLiteral("unmarked");
    case Step::Done: return QStringLiteral("done");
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
    const programfolder::Made made =
        what == QLatin1String("farm") ? appfolder::ensure(folder, {}, options) : saverfolder::ensure(folder, options);
    switch (made.outcome) {
    case programfolder::Outcome::Ready: say(QStringLiteral("ready")); return 0;
    case programfolder::Outcome::Failed: say(QStringLiteral("failed ") + made.why); return 1;
    case programfolder::Outcome::Blocked: say(QStringLiteral("blocked ") + made.why); return 1;
    case programfolder::Outcome::Busy: say(QStringLiteral("busy")); return 1;
    }
    return 1;
}

int lock(const QString& folder, const QString& program, const QCommandLineParser& arguments)
{
    const auto wait = arguments.isSet(QStringLiteral("wait-ms"))
                        ? std::chrono::milliseconds(arguments.value(QStringLiteral("wait-ms")).toInt())
                        : SingleCopyLock::GuardWait;
    SingleCopyLock lock(folder, program, wait);
    if (arguments.isSet(QStringLiteral("on-go"))) {
        say(QStringLiteral("at go"));
        waitForALine();
    }
    if (lock.acquire([] { say(QStringLiteral("step waiting")); }))
        say(QStringLiteral("held"));
    else if (lock.blocked())
        say(QStringLiteral("blocked ") + lock.failure());
    else if (lock.anotherCopyStarting())
        say(QStringLiteral("starting"));
    else if (lock.failure().isEmpty())
        say(QStringLiteral("refused"));
    else
        say(QStringLiteral("failed ") + lock.failure());
    waitForALine();
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser arguments;
    arguments.addPositionalArgument(QStringLiteral("what"), QStringLiteral("farm, saver or lock"));
    arguments.addOptions({{QStringLiteral("stop-at"), QStringLiteral("Step to be killed at."), QStringLiteral("n")},
                          {QStringLiteral("hold-at"), QStringLiteral("Step to wait at."), QStringLiteral("step")},
                          {QStringLiteral("plain-rename"), QStringLiteral("Move as a share without safe renames.")},
                          {QStringLiteral("wait-ms"), QStringLiteral("Wait for another start."), QStringLiteral("ms")},
                          {QStringLiteral("on-go"), QStringLiteral("Take the lock once told to.")}});
    arguments.process(app);
    const QStringList given = arguments.positionalArguments();
    if (given.size() >= 2 && given.first() != QLatin1String("lock"))
        return fill(given.at(0), given.at(1), arguments);
    if (given.size() == 3)
        return lock(given.at(1), given.at(2), arguments);
    arguments.showHelp(2);
}
