#include "Racer.h"
#include "TestMain.h"

#include "platform/FileLock.h"
#include "platform/SingleCopyLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

const QString Program = QStringLiteral("brindlewick");

QString lockFileIn(const QString& folder)
{
    return QDir(folder).filePath(Program + QStringLiteral(".lock"));
}

QString inTheWayText(const QString& file, const QString& why)
{
    return QStringLiteral("The file %1 is in the way of every start: %2.\r\nRemove that file, then start again.")
        .arg(QDir::toNativeSeparators(file), why);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder in `dir` that another user may reach, made there.
QString reachableByAnotherUser(const QTemporaryDir& dir)
{
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("folder"));
    const bool made = QDir().mkdir(folder)
                   && QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner | QFileDevice::ExeOther)
                   && QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ExeOther);
    return made ? folder : QString();
}

ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// What may stand where a lock file goes.
enum class InTheWay { Folder, LinkToNowhere, LinkToAFile, HardLink, Pipe, Socket, AnotherUsersFile, UnopenableFile };

// Puts it at `path`; false where it could not be made.
bool put(InTheWay thing, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const QString target = QFileInfo(path).dir().filePath(QStringLiteral("elsewhere"));
    switch (thing) {
    case InTheWay::Folder: return QDir().mkdir(path);
    case InTheWay::LinkToNowhere: return QFile::link(target, path);
    case InTheWay::LinkToAFile:
    case InTheWay::HardLink: {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write("kept") != 4)
            return false;
        return thing == InTheWay::HardLink ? ::link(QFile::encodeName(target).constData(), name.constData()) == 0
                                           : QFile::link(target, path);
    }
    case InTheWay::Pipe: return ::mkfifo(name.constData(), 0600) == 0;
    case InTheWay::Socket: {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socket < 0 || size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::copy(name.cbegin(), name.cend(), address.sun_path);
        const bool bound = ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        return bound;
    }
    case InTheWay::AnotherUsersFile:
    case InTheWay::UnopenableFile: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly)
            && (thing == InTheWay::AnotherUsersFile ? ::chown(name.constData(), 65534, 65534) == 0
                                                    : file.setPermissions(QFileDevice::Permissions()));
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(InTheWay)
Q_DECLARE_METATYPE(FileLock::State)

class SingleCopyLockTest : public QObject {
    Q_OBJECT

private slots:
    // One copy holds it, and names its process; another program's lock is
    // its own; letting go removes the file, and the next copy takes it.
    void admitsOneCopy()
    {
        QTemporaryDir dir;
        auto first = std::make_unique<SingleCopyLock>(dir.path(), Program);
        SingleCopyLock second(dir.path(), Program);
        SingleCopyLock otherProgram(dir.path(), QStringLiteral("wicktray"));
        QCOMPARE(first->acquire(), FileLock::State::Held);
        QCOMPARE(second.acquire(), FileLock::State::HeldByAnother);
        QCOMPARE(second.failure(), QString());
        QCOMPARE(second.holderProcess(), QCoreApplication::applicationPid());
        QCOMPARE(otherProgram.acquire(), FileLock::State::Held);
        first.reset();
        QVERIFY(!QFileInfo::exists(lockFileIn(dir.path())));
        QCOMPARE(second.acquire(), FileLock::State::Held);
    }

    // The system lets go of a copy's lock however it ends: the file a killed
    // copy left, or one an older version left (naming another computer), is
    // taken by the next start at once.
    void aLockFileLeftBehindIsTaken_data()
    {
        QTest::addColumn<bool>("killedCopy");
        QTest::newRow("a killed copy's") << true;
        QTest::newRow("an older version's, naming another computer") << false;
    }
    void aLockFileLeftBehindIsTaken()
    {
        QFETCH(bool, killedCopy);
        QTemporaryDir dir;
        if (killedCopy) {
            Racer copy({QStringLiteral("lock"), dir.path(), Program});
            QCOMPARE(copy.outcome(), QStringLiteral("held"));
            copy.kill();
        } else {
            QFile left(lockFileIn(dir.path()));
            QVERIFY(left.open(QIODevice::WriteOnly) && left.write("4242\nbrindlewick\nstable-office\n") > 0);
        }
        QVERIFY(QFileInfo::exists(lockFileIn(dir.path())));
        SingleCopyLock starting(dir.path(), Program);
        QCOMPARE(starting.acquire(), FileLock::State::Held);
    }

    // Starts at the same moment, each a process of its own: one of them
    // holds the lock, never two.
    void startsAtOnceNeverRunTwice()
    {
        for (int round = 0; round < 10; ++round) {
            QTemporaryDir dir;
            std::vector<std::unique_ptr<Racer>> starts;
            for (int start = 0; start < 4; ++start) {
                starts.push_back(std::make_unique<Racer>(
                    QStringList{QStringLiteral("lock"), dir.path(), Program, QStringLiteral("--on-go")}));
                QCOMPARE(starts.back()->nextSaid(), QStringLiteral("at go"));
            }
            for (const auto& start : starts)
                start->letGo();
            int running = 0;
            for (const auto& start : starts) {
                const QString outcome = start->outcome();
                QVERIFY2(outcome == QLatin1String("held") || outcome == QLatin1String("refused"), qPrintable(outcome));
                running += outcome == QLatin1String("held");
            }
            QCOMPARE(running, 1);
        }
    }

    // What stands in the lock file's place and cannot be locked is named at
    // once, with what to do, and left as it is: nothing is opened through a
    // link, nor waited on (a pipe).
    void whatStandsInItsPlaceIsNamedAtOnce_data()
    {
        QTest::addColumn<InTheWay>("thing");
        QTest::addColumn<QString>("why");
        QTest::newRow("a folder") << InTheWay::Folder << "it is a folder, not a file";
        QTest::newRow("a link to nowhere") << InTheWay::LinkToNowhere << "it is a link, not a file";
        QTest::newRow("a link to a file") << InTheWay::LinkToAFile << "it is a link, not a file";
        // Written through, it would overwrite the user's file.
        QTest::newRow("a second name of the user's file") << InTheWay::HardLink << "it is a hard link to another file";
        QTest::newRow("a pipe") << InTheWay::Pipe << "it is a pipe, not a file";
        QTest::newRow("a socket") << InTheWay::Socket << "it is a socket, not a file";
        // Its lock is tested: no program holds it.
        if (::geteuid() == 0)  // only the administrator gives a file to another user
            QTest::newRow("another user's file")
                << InTheWay::AnotherUsersFile << "it belongs to the user nobody, and no program holds it";
    }
    void whatStandsInItsPlaceIsNamedAtOnce()
    {
        QFETCH(InTheWay, thing);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = lockFileIn(dir.path());
        QVERIFY(put(thing, path));
        const ino_t before = inodeOf(path);
        SingleCopyLock starting(dir.path(), Program);
        // A start that waited on a pipe would wait for ever: the test ends
        // instead, failed.
        ::alarm(unsigned(Racer::PatienceMs / 1000));
        const FileLock::State state = starting.acquire();
        // What it names as its holder is read without waiting too.
        const qint64 holder = starting.holderProcess();
        ::alarm(0);
        QCOMPARE(state, FileLock::State::InTheWay);
        QCOMPARE(starting.failure(), inTheWayText(path, why));
        QCOMPARE(holder, 0);
        QCOMPARE(inodeOf(path), before);
        if (thing == InTheWay::LinkToAFile || thing == InTheWay::HardLink) {
            QFile target(dir.filePath(QStringLiteral("elsewhere")));
            QVERIFY(target.open(QIODevice::ReadOnly));
            QCOMPARE(target.readAll(), QByteArray("kept"));
        }
    }

    // The same where the start runs as a user who owns the file but may not
    // open it: the administrator may open every file, so the start runs as
    // another user where the test can start one.
    void aFileItsOwnUserMayNotOpenIsNamed()
    {
        QTemporaryDir dir;
        const QString path = lockFileIn(dir.path());
        QVERIFY(put(InTheWay::UnopenableFile, path));
        const bool asAnother = Racer::canSwitchUser();
        if (asAnother)
            QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0
                    && ::chown(QFile::encodeName(dir.path()).constData(), 65534, 65534) == 0
                    && ::chmod(QFile::encodeName(dir.path()).constData(), 0711) == 0);
        Racer starting({QStringLiteral("lock"), dir.path(), Program},
                       asAnother ? Racer::As::AnotherUser : Racer::As::ThisUser);
        QCOMPARE(starting.outcome(),
                 QStringLiteral("blocked ")
                     + inTheWayText(path, QStringLiteral("it cannot be opened: permission denied"))
                           .replace(QLatin1String("\r\n"), QLatin1String(" ")));
    }

    // Another user's copy that runs holds its lock as this user's would:
    // the start says who, and which process, and makes and changes nothing
    // in the folder, that user's. Each program's lock alike.
    void anotherUsersCopyIsSaidToHoldIt_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("the main program") << Program;
        QTest::newRow("the tray program") << QStringLiteral("wicktray");
        QTest::newRow("the screen saver") << QStringLiteral("brindlewick-screensaver");
    }
    void anotherUsersCopyIsSaidToHoldIt()
    {
        QFETCH(QString, program);
        if (!Racer::canSwitchUser())
            QSKIP("only the administrator starts a program as another user");
        QTemporaryDir dir;
        const QString folder = reachableByAnotherUser(dir);
        QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
        Racer copy({QStringLiteral("lock"), folder, program}, Racer::As::AnotherUser);
        QCOMPARE(copy.outcome(), QStringLiteral("held"));
        const QString lockFile = QDir(folder).filePath(program + QStringLiteral(".lock"));
        const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QByteArray note = bytesOf(lockFile);

        SingleCopyLock starting(folder, program);
        QCOMPARE(starting.acquire(), FileLock::State::HeldByAnotherUser);

        QCOMPARE(starting.heldBy(), QStringLiteral("nobody (process %1)").arg(copy.processId()));
        QCOMPARE(starting.failure(), QString());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
        QCOMPARE(bytesOf(lockFile), note);
    }

    // Where the start may not open another user's lock file, it cannot tell
    // whether that user's copy holds it: it says so, and advises removing it
    // only where none runs.
    void aLockWhoseHolderCannotBeToldSaysSo()
    {
        if (!Racer::canSwitchUser())
            QSKIP("only the administrator starts a program as another user");
        QTemporaryDir dir;
        const QString folder = reachableByAnotherUser(dir);
        FileLock running(lockFileIn(folder));
        QCOMPARE(running.take(), FileLock::State::Held);
        Racer starting({QStringLiteral("lock"), folder, Program}, Racer::As::AnotherUser);
        QCOMPARE(starting.outcome(),
                 QStringLiteral("blocked The file %1 is in the way of every start: it belongs to the user root, and "
                                "whether a program holds it cannot be told (permission denied). Brindlewick may be "
                                "running as that user and holding it: only where it is not, remove that file, then "
                                "start again.")
                     .arg(QDir::toNativeSeparators(lockFileIn(folder))));
    }

    // A file another start changes between the looks: one let go and
    // removed is made anew and taken; one that became a link (to a lock file
    // another start holds) or a pipe is named; one its holder removed as it
    // let go, and another start made anew and holds, is not taken for free.
    void aFileThatChangesBetweenTheLooks_data()
    {
        QTest::addColumn<QString>("becomes");
        QTest::addColumn<FileLock::State>("state");
        QTest::newRow("let go") << "gone" << FileLock::State::Held;
        QTest::newRow("a link") << "link" << FileLock::State::InTheWay;
        QTest::newRow("a pipe") << "pipe" << FileLock::State::InTheWay;
        QTest::newRow("let go, and taken by another start") << "taken" << FileLock::State::HeldByAnother;
    }
    void aFileThatChangesBetweenTheLooks()
    {
        QFETCH(QString, becomes);
        QFETCH(FileLock::State, state);
        QTemporaryDir dir;
        const QString path = lockFileIn(dir.path());
        std::optional<FileLock> holder(std::in_place, path);
        QCOMPARE(holder->take(), FileLock::State::Held);
        FileLock other(path);
        FileLock elsewhere(dir.filePath(QStringLiteral("elsewhere.lock")));
        QCOMPARE(elsewhere.take(), FileLock::State::Held);
        FileLock starting(path);
        const FileLock::Moment moment =
            becomes == QLatin1String("taken") ? FileLock::Moment::BeforeLock : FileLock::Moment::BeforeOpen;
        starting.setBetween([&](FileLock::Moment reached) {
            if (reached != moment || !holder)
                return;
            holder.reset();
            if (becomes == QLatin1String("link"))
                QFile::link(elsewhere.path(), path);
            else if (becomes == QLatin1String("pipe"))
                ::mkfifo(QFile::encodeName(path).constData(), 0600);
            else if (becomes == QLatin1String("taken"))
                other.take();
        });
        ::alarm(unsigned(Racer::PatienceMs / 1000));
        const FileLock::State taken = starting.take();
        ::alarm(0);
        QCOMPARE(taken, state);
    }

    // A holder lets go of its own file only: one another start made anew
    // in its place after it was removed stays, and stays held.
    void aHolderRemovesOnlyItsOwnFile()
    {
        QTemporaryDir dir;
        const QString path = lockFileIn(dir.path());
        FileLock first(path);
        QCOMPARE(first.take(), FileLock::State::Held);
        QVERIFY(QFile::remove(path));
        FileLock second(path);
        QCOMPARE(second.take(), FileLock::State::Held);
        first.release();
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(FileLock(path).take(), FileLock::State::HeldByAnother);
    }

    // A program the holder started (the main program starts the tray
    // program) and that outlives it keeps no lock of the holder's: a start
    // after the holder was killed takes the lock at once, on a file the
    // holder made or one it found left.
    void aProgramItsHolderStartedKeepsNoLock_data()
    {
        QTest::addColumn<bool>("leftBefore");
        QTest::newRow("a file the holder made") << false;
        QTest::newRow("a file the holder found left") << true;
    }
    void aProgramItsHolderStartedKeepsNoLock()
    {
        QFETCH(bool, leftBefore);
        QTemporaryDir dir;
        if (leftBefore) {
            Racer killed({QStringLiteral("lock"), dir.path(), Program});
            QCOMPARE(killed.outcome(), QStringLiteral("held"));
            killed.kill();
        }
        Racer holder({QStringLiteral("lock"), dir.path(), Program, QStringLiteral("--spawn")});
        QCOMPARE(holder.outcome(), QStringLiteral("held"));
        const QString spawned = holder.nextLine();
        QVERIFY2(spawned.startsWith(QLatin1String("spawned ")), qPrintable(spawned));
        const pid_t program = pid_t(spawned.mid(8).toLongLong());
        holder.kill();
        SingleCopyLock starting(dir.path(), Program);
        const FileLock::State state = starting.acquire();
        ::kill(program, SIGKILL);
        QCOMPARE(state, FileLock::State::Held);
    }

    // A start waits while a program that runs holds the lock, and takes it
    // once let go; one that waited in vain says it is still held.
    void aHeldLockIsWaitedFor()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral(".brindlewick-fill.lock"));
        std::optional<FileLock> holder(std::in_place, path);
        QCOMPARE(holder->take(), FileLock::State::Held);
        FileLock starting(path);
        QCOMPARE(starting.take(std::chrono::milliseconds(0)), FileLock::State::HeldByAnother);
        int told = 0;
        const FileLock::State state = starting.take(std::chrono::minutes(10), [&] {
            ++told;
            holder.reset();
        });
        QCOMPARE(state, FileLock::State::Held);
        QCOMPARE(told, 1);
    }

    void aLockInAFolderThatIsNotThereSaysSo()
    {
        QTemporaryDir dir;
        SingleCopyLock nowhere(QDir(dir.path()).filePath(QStringLiteral("gone")), Program);
        QCOMPARE(nowhere.acquire(), FileLock::State::NotMade);
        QCOMPARE(nowhere.failure(), QStringLiteral("the folder does not exist"));
    }
};

BRINDLEWICK_TEST_CLASS(SingleCopyLockTest)
#include "tst_single_copy_lock.moc"
