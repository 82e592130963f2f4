// The programs' command lines, each run as a process in a home of its own
// (and started there): what they print, how they end, and that a program
// asked only for its usage or version, or refused, touches no farm, and
// needs no display for it.
#include "BrokenPage.h"
#include "FarmBuilder.h"
#include "FileBytes.h"
#include "TestMain.h"

#include "main_window/ui/MainStartUp.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/ProgramArguments.h"
#include "platform/ProgramNames.h"
#include "platform/RunningCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString MainProgram = QStringLiteral(MAIN_PROGRAM);
const QString TrayProgram = QStringLiteral(TRAY_PROGRAM);
const QString SaverProgram = QStringLiteral(SAVER_PROGRAM);
const QString BenchProgram = QStringLiteral(BENCH_PROGRAM);
const QString GeneratorProgram = QStringLiteral(GENERATOR_PROGRAM);
const QString SaverBenchProgram = QStringLiteral(SAVER_BENCH_PROGRAM);
const QString Version = QStringLiteral(PROJECT_VERSION_TEXT);

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Whether the program may reach a display: the one the tests run on, or
// none at all (no X11 or Wayland display, no platform named).
enum class Screen { Inherited, None };

// Who runs the program: this user, or another (nobody), where this one is
// root and may switch to them.
enum class As { ThisUser, AnotherUser };
constexpr uid_t Nobody = 65534;

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir temp_;

    QString home() const { return temp_.filePath(QStringLiteral("home")); }

    // The program in a fresh home: no farm folder set, the configuration
    // inside the home (where an autostart entry would show), Qt's caches
    // and run-time files outside it.
    Run run(const QString& program, const QStringList& arguments, Screen screen = Screen::Inherited,
            const QString& farmFolder = {}, As as = As::ThisUser, const QString& saverFolder = {})
    {
        QProcess process;
        QProcessEnvironment settings = environment(screen, farmFolder);
        if (!saverFolder.isEmpty())
            settings.insert(QStringLiteral("BRINDLEWICK_SCREENSAVER_HOME"), saverFolder);
        process.setProcessEnvironment(settings);
        process.setWorkingDirectory(home());
        if (as == As::AnotherUser)
            process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(Nobody),
                                                                 QStringLiteral("--regid=%1").arg(Nobody),
                                                                 QStringLiteral("--clear-groups"), program}
                                                         + arguments);
        else
            process.start(program, arguments);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            testmain::endTest(QStringLiteral("%1 %2 did not end: it started instead of answering")
                                  .arg(QFileInfo(program).fileName(), arguments.join(QLatin1Char(' '))));
        }
        if (process.exitStatus() != QProcess::NormalExit)
            testmain::endTest(QStringLiteral("%1 crashed").arg(QFileInfo(program).fileName()));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QProcessEnvironment environment(Screen screen, const QString& farmFolder) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"BRINDLEWICK_HOME", "BRINDLEWICK_SCREENSAVER_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                 "XSCREENSAVER_WINDOW"})
            environment.remove(QString::fromLatin1(name));
        if (!farmFolder.isEmpty())
            environment.insert(QStringLiteral("BRINDLEWICK_HOME"), farmFolder);
        if (screen == Screen::None)
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), temp_.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), temp_.filePath(QStringLiteral("runtime")));
        return environment;
    }

private slots:
    void init()
    {
        QVERIFY(temp_.isValid());
        QDir(home()).removeRecursively();
        for (const char* folder : {"home", "cache", "runtime"})
            QVERIFY(QDir(temp_.path()).mkpath(QString::fromLatin1(folder)));
        QFile::setPermissions(temp_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A usage begins "Usage: " and mentions an option; a version is its
    // whole line.
    void helpAndVersionAnswerWithoutAFarm_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("mentioned");
        const QString usage = QStringLiteral("Usage: ");
        const auto version = [](const char* name) {
            return QStringLiteral("%1 %2\n").arg(QLatin1String(name), Version);
        };
        QTest::newRow("brindlewick --help") << MainProgram << QStringList{"--help"} << usage << "--version";
        QTest::newRow("brindlewick -h") << MainProgram << QStringList{"-h"} << usage << "--version";
        // Qt's own options are listed by the long help only.
        QTest::newRow("brindlewick --help-all") << MainProgram << QStringList{"--help-all"} << usage << "-platform";
        QTest::newRow("brindlewick --version")
            << MainProgram << QStringList{"--version"} << version("Brindlewick") << "";
        // Qt's own options are Qt's, not unknown ones.
        QTest::newRow("brindlewick -platform offscreen --version")
            << MainProgram << QStringList{"-platform", "offscreen", "--version"} << version("Brindlewick") << "";
        QTest::newRow("wicktray --help") << TrayProgram << QStringList{"--help"} << usage << "--version";
        QTest::newRow("wicktray --version") << TrayProgram << QStringList{"--version"} << version("wicktray") << "";
        QTest::newRow("screen saver --help") << SaverProgram << QStringList{"--help"} << usage << "/s | /p | /c";
        QTest::newRow("farm-bench --help") << BenchProgram << QStringList{"--help"} << usage << "<farm folder>";
        // Once taken for a farm folder to make.
        QTest::newRow("farm-bench --help 1") << BenchProgram << QStringList{"--help", "1"} << usage << "[runs";
        QTest::newRow("farm-generator --help") << GeneratorProgram << QStringList{"--help"} << usage << "other";
        QTest::newRow("saver-bench --help") << SaverBenchProgram << QStringList{"--help"} << usage << "[runs";
        QTest::newRow("screen saver --version")
            << SaverProgram << QStringList{"--version"} << version("Brindlewick Screen Saver") << "";
        // Its host's switch is its own.
        QTest::newRow("screen saver -root --version")
            << SaverProgram << QStringList{"-root", "--version"} << version("Brindlewick Screen Saver") << "";
    }
    void helpAndVersionAnswerWithoutAFarm()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, printed);
        QFETCH(QString, mentioned);
        const Run ran = run(program, arguments);
        QCOMPARE(ran.exitCode, 0);
        if (mentioned.isEmpty())
            QCOMPARE(ran.out, printed);
        else
            QVERIFY2(ran.out.startsWith(printed) && ran.out.contains(mentioned), qPrintable(ran.out));
        QCOMPARE(entriesBelow(home()), QStringList());
    }

    void anUnknownOptionPrintsTheUsage_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("brindlewick") << MainProgram << QStringList{"--frobnicate"}
                                     << QStringLiteral("Unknown option 'frobnicate'.");
        QTest::newRow("brindlewick, an argument")
            << MainProgram << QStringList{"farm.db"} << QStringLiteral("Unexpected argument 'farm.db'.");
        QTest::newRow("brindlewick, help too")
            << MainProgram << QStringList{"--help", "--frobnicate"} << QStringLiteral("Unknown option 'frobnicate'.");
        QTest::newRow("wicktray") << TrayProgram << QStringList{"-x"} << QStringLiteral("Unknown option 'x'.");
        QTest::newRow("screen saver") << SaverProgram << QStringList{"/s", "-window"}
                                      << QStringLiteral("Unknown option 'window'.");
        QTest::newRow("farm-bench") << BenchProgram << QStringList{"-x"} << QStringLiteral("Unknown option '-x'.");
        QTest::newRow("saver-bench") << SaverBenchProgram << QStringList{"--frobnicate"}
                                     << QStringLiteral("Unknown option '--frobnicate'.");
        QTest::newRow("farm-generator, a negative scale")
            << GeneratorProgram << QStringList{"farm", "-1"} << QStringLiteral("Unknown option '-1'.");
        QTest::newRow("farm-generator, an option after its arguments")
            << GeneratorProgram << QStringList{"farm", "1", "--spread"} << QStringLiteral("Unknown option '--spread'.");
    }
    void anUnknownOptionPrintsTheUsage()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run ran = run(program, arguments);
        QCOMPARE(ran.exitCode, 2);
        QCOMPARE(ran.out, QString());
        QVERIFY2(ran.err.contains(error) && ran.err.contains(QLatin1String("Usage: ")), qPrintable(ran.err));
        QCOMPARE(entriesBelow(home()), QStringList());
    }

    // The benchmark's programs refuse what they cannot use before they make
    // or open anything: what the home held before (a folder, a farm's data
    // base file) is all it holds after.
    void theBenchProgramsRefuseWhatTheyCannotUse_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("prepared");
        QTest::addColumn<QString>("error");
        QTest::newRow("bench, no such folder") << BenchProgram << QStringList{"farm"} << QString()
                                               << QStringLiteral("Not a farm folder (it holds no data base): farm");
        QTest::newRow("bench, a folder without a data base")
            << BenchProgram << QStringList{"farm"} << QStringLiteral("folder")
            << QStringLiteral("Not a farm folder (it holds no data base): farm");
        QTest::newRow("bench, no runs") << BenchProgram << QStringList{"farm", "0"} << QStringLiteral("farm")
                                        << QStringLiteral("Not a number of runs: 0");
        QTest::newRow("bench, runs not a number")
            << BenchProgram << QStringList{"farm", "many"} << QStringLiteral("farm")
            << QStringLiteral("Not a number of runs: many");
        QTest::newRow("bench, too many") << BenchProgram << QStringList{"farm", "1", "2"} << QStringLiteral("farm")
                                         << QStringLiteral("Expected 1 to 2 arguments.");
        QTest::newRow("saver bench, runs not a number")
            << SaverBenchProgram << QStringList{"many"} << QString() << QStringLiteral("Not a number of runs: many");
        QTest::newRow("generator, no scale")
            << GeneratorProgram << QStringList{"farm"} << QString() << QStringLiteral("Expected 2 to 3 arguments.");
        QTest::newRow("generator, scale not a number")
            << GeneratorProgram << QStringList{"farm", "big"} << QString() << QStringLiteral("Not a scale: big");
        QTest::newRow("generator, an unknown spread") << GeneratorProgram << QStringList{"farm", "1", "wide"}
                                                      << QString() << QStringLiteral("Not a spread: wide");
    }
    void theBenchProgramsRefuseWhatTheyCannotUse()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, prepared);
        QFETCH(QString, error);
        const QString farm = QDir(home()).filePath(QStringLiteral("farm"));
        if (!prepared.isEmpty())
            QVERIFY(QDir().mkpath(farm));
        if (prepared == QLatin1String("farm")) {
            QFile database(appfolder::databasePath(farm));
            QVERIFY(database.open(QIODevice::WriteOnly));
        }
        const QStringList before = entriesBelow(home());
        const Run ran = run(program, arguments);
        QCOMPARE(ran.exitCode, 2);
        QCOMPARE(ran.out, QString());
        QVERIFY2(ran.err.startsWith(error + QLatin1Char('\n')) && ran.err.contains(QLatin1String("Usage: ")),
                 qPrintable(ran.err));
        QCOMPARE(entriesBelow(home()), before);
    }

    // Without any display, before the window system is started: a usage or
    // version on the standard output and 0, a refusal with the usage on the
    // error output and 2. Qt's own options are left for Qt. What needs the
    // window system says on the error output that it needs a display, and 1.
    void theProgramsAnswerWithoutADisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed");  // what the output begins with, or the error contains
        const struct {
            const char* name;
            QString path;
            const char* title;
        } programs[] = {{"brindlewick", MainProgram, "Brindlewick"},
                        {"wicktray", TrayProgram, "wicktray"},
                        {"screen saver", SaverProgram, "Brindlewick Screen Saver"}};
        for (const auto& program : programs) {
            const QString version = QStringLiteral("%1 %2\n").arg(QLatin1String(program.title), Version);
            const auto row = [&program](const char* what) -> QTestData& {
                return QTest::addRow("%s %s", program.name, what);
            };
            row("--help") << program.path << QStringList{"--help"} << 0 << QStringLiteral("Usage: ");
            // The long help lists Qt's options, which Qt's application knows.
            row("--help-all") << program.path << QStringList{"--help-all"} << 0 << QStringLiteral("Usage: ");
            row("--version") << program.path << QStringList{"--version"} << 0 << version;
            row("an unknown option") << program.path << QStringList{"--frobnicate"} << 2
                                     << QStringLiteral("Unknown option 'frobnicate'.");
            row("-platform offscreen --version")
                << program.path << QStringList{"-platform", "offscreen", "--version"} << 0 << version;
            row("--style=fusion -reverse --help")
                << program.path << QStringList{"--style=fusion", "-reverse", "--help"} << 0 << QStringLiteral("Usage: ");
            row("-display, then an unknown option")
                << program.path << QStringList{"-display", ":9", "-x"} << 2 << QStringLiteral("Unknown option 'x'.");
            // What has to show says it cannot, and ends.
            const QString needsADisplay = QStringLiteral("%1 needs a display").arg(QLatin1String(program.title));
            row("without arguments") << program.path << QStringList() << 1 << needsADisplay;
            row("on a display that is not there")
                << program.path << QStringList{"-display", ":6123"} << 1 << needsADisplay;
        }
        for (const char* what : {"/s", "/c", "/S 5"})
            QTest::addRow("screen saver %s", what) << SaverProgram << QString::fromLatin1(what).split(u' ') << 1
                                                   << QStringLiteral("Brindlewick Screen Saver needs a display");
        QTest::newRow("screen saver -root /s --version")
            << SaverProgram << QStringList{"-root", "/s", "--version"} << 0
            << QStringLiteral("Brindlewick Screen Saver %1\n").arg(Version);
        // The host's preview switch shows nothing and ends.
        QTest::newRow("screen saver /p") << SaverProgram << QStringList{"/p"} << 0 << QString();
        QTest::newRow("screen saver /P 1234") << SaverProgram << QStringList{"/P", "1234"} << 0 << QString();
        QTest::newRow("screen saver --help-all /p") << SaverProgram << QStringList{"--help-all", "/p"} << 0
                                                    << QStringLiteral("Usage: ");
        QTest::newRow("screen saver /p -window") << SaverProgram << QStringList{"/p", "-window"} << 2
                                                 << QStringLiteral("Unknown option 'window'.");
    }
    void theProgramsAnswerWithoutADisplay()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        const Run ran = run(program, arguments, Screen::None);
        QCOMPARE(ran.exitCode, exitCode);
        if (exitCode == 0) {
            QVERIFY2(ran.out.startsWith(printed), qPrintable(ran.out + ran.err));
            if (!printed.startsWith(QLatin1String("Usage: ")))
                QCOMPARE(ran.out, printed);
        } else {
            QCOMPARE(ran.out, QString());
            QVERIFY2(ran.err.contains(printed), qPrintable(ran.err));
            QCOMPARE(ran.err.contains(QLatin1String("Usage: ")), exitCode == programarguments::UsageExitCode);
        }
        QCOMPARE(entriesBelow(home()), QStringList());
    }

    // The programs read their arguments before Qt takes its own out, so
    // they know each option Qt lists as its own and leave it to Qt, in
    // either of the forms Qt takes it.
    void everyOptionQtListsIsLeftForQt()
    {
        const Run all = run(MainProgram, {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                          QStringLiteral("--help-all")},
                            Screen::None);
        QCOMPARE(all.exitCode, 0);
        static const QRegularExpression optionLine(QStringLiteral("^  (?:-\\w, )?--([\\w-]+)( <)?"),
                                                   QRegularExpression::MultilineOption);
        QStringList qtOptions;
        for (const QRegularExpressionMatch& line : optionLine.globalMatch(all.out)) {
            const QString name = line.captured(1);
            if (name != QLatin1String("help") && name != QLatin1String("help-all") && name != QLatin1String("version"))
                qtOptions << name + line.captured(2);
        }
        QVERIFY2(qtOptions.contains(QLatin1String("platform <")) && qtOptions.contains(QLatin1String("reverse")),
                 qPrintable(all.out));
        const QString version = QStringLiteral("Brindlewick %1\n").arg(Version);
        for (const QString& option : std::as_const(qtOptions)) {
            const bool takesValue = option.endsWith(QLatin1String(" <"));
            const QString name = takesValue ? option.chopped(2) : option;
            for (const QString& dashes : {QStringLiteral("-"), QStringLiteral("--")}) {
                QStringList arguments{dashes + name};
                if (takesValue)
                    arguments << QStringLiteral("x");
                const Run ran = run(MainProgram, arguments << QStringLiteral("--version"), Screen::None);
                QVERIFY2(ran.exitCode == 0 && ran.out == version, qPrintable(arguments.join(u' ') + ran.err));
            }
        }
    }

    // The tray program offscreen, where no tray is: it checks the reminders
    // and ends, 0 when the check went well; a failed one is printed, in
    // words, and ends it with 1. A page broken further in is met by the
    // check's own read.
    void theTrayProgramEndsWithItsCheck_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("a farm it reads") << "";
        QTest::newRow("a damaged farm") << "whole file";
        QTest::newRow("a page broken further in") << "one page";
    }
    void theTrayProgramEndsWithItsCheck()
    {
        QFETCH(QString, damage);
        const QString farm = QDir(home()).filePath(QStringLiteral("farm"));
        QVERIFY(appfolder::ensure(farm).ready());
        const QString database = appfolder::databasePath(farm);
        if (damage == QLatin1String("whole file")) {
            QFile file(database);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(4096, 'x'));
        } else if (damage == QLatin1String("one page")) {
            QVERIFY(db::open(database));
            const QDate today = QDate::currentDate();
            db::run(QStringLiteral("INSERT INTO tblEvent (EventText, EventDate, RemindDate) VALUES ('Farrier', ?, ?)"),
                    {db::toDbDate(today), db::toDbDate(today)});
            farmbuilder::addEvents(600, {300, today});
            db::close();
            QVERIFY(brokenpage::breakTablePageHolding(database, farmbuilder::eventText(300)));
        }
        const Run ran = run(TrayProgram, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                            Screen::Inherited, farm);
        QCOMPARE(ran.exitCode, damage.isEmpty() ? 0 : 1);
        const QString said = QStringLiteral("Brindlewick could not check for reminders.\nThe farm data base %1 is damaged.\n")
                                 .arg(QDir::toNativeSeparators(database));
        // Said once, where no one sees its box.
        QVERIFY2(damage.isEmpty() ? !ran.err.contains(QLatin1String("could not")) : ran.err.count(said) == 1,
                 qPrintable(ran.err));
    }

    // A data base its user may not read (mode 000) is named so by either
    // program, run as a user the system holds to the file's mode: this one,
    // or nobody where this one is root, with the farm made theirs.
    void aDataBaseThatMayNotBeReadIsNamed_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("said");  // %1: the data base
        const QString notOpened = QStringLiteral("The farm data base %1 could not be opened: permission denied.");
        QTest::newRow("brindlewick")
            << MainProgram << QString::fromUtf8(MainStartUp::NotOpenedText).arg(notOpened).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QTest::newRow("wicktray") << TrayProgram
                                  << QStringLiteral("Brindlewick could not check for reminders.\n") + notOpened;
    }
    void aDataBaseThatMayNotBeReadIsNamed()
    {
        QFETCH(QString, program);
        QFETCH(QString, said);
        // Where the other user can reach it, unlike this test's home.
        QTemporaryDir reachable;
        QVERIFY(reachable.isValid());
        QVERIFY(QFile::setPermissions(reachable.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                                            | QFileDevice::ExeOther));
        const QString farm = QDir(reachable.path()).filePath(QStringLiteral("farm"));
        QVERIFY(appfolder::ensure(farm).ready());
        const QString database = appfolder::databasePath(farm);
        const QByteArray before = bytesOf(database);
        QVERIFY(QFile::setPermissions(database, {}));
        const As as = ::geteuid() == 0 ? As::AnotherUser : As::ThisUser;
        if (as == As::AnotherUser)
            for (const QString& entry : QDir(farm).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotDot))
                QCOMPARE(::lchown(QFile::encodeName(QDir(farm).filePath(entry)).constData(), Nobody, Nobody), 0);

        const Run ran = run(program, {QStringLiteral("-platform"), QStringLiteral("offscreen")}, Screen::Inherited,
                            farm, as);

        QCOMPARE(ran.exitCode, 1);
        QVERIFY2(ran.err.count(said.arg(QDir::toNativeSeparators(database)) + QLatin1Char('\n')) == 1,
                 qPrintable(ran.err));
        QVERIFY(QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(bytesOf(database), before);
    }

    // What stands where a start reads or writes a file of its own by its
    // name is named, on the error output where no one sees a box, and the
    // start ends with 1: a pipe, or another user's file, for each program
    // that uses that file. Another user's file is played as another user
    // (nobody) given the folder, where this one is the administrator who
    // leaves the file: a journal of theirs may hold a change SQLite has not
    // finished, and is kept; settings they may not read are named as such.
    void aFileInTheWayOfAStartEndsItWithOne_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("file");  // in the farm folder, or the screen saver's
        QTest::addColumn<QString>("thing");
        QTest::addColumn<QString>("said");  // %1: the file
        const QString journal = QStringLiteral("BrindlewickProgram97.db-journal");
        const QString settings = QStringLiteral("BrindlewickScreenSaver.txt");
        const QString inTheWay = QStringLiteral("The file %1 is in the way of every start: ");
        const QString remove = QStringLiteral(".\nRemove that file, then start again.");
        const QString pipe = inTheWay + QStringLiteral("it is a pipe, not a file") + remove;
        const QString anotherUsersJournal =
            inTheWay + QStringLiteral("it belongs to the user root, and may hold a change to the data base beside it "
                                      "that was not finished.\nStart Brindlewick once as that user, so that SQLite "
                                      "finishes or undoes that change, then start again.");
        const QString notChecked = QStringLiteral("Brindlewick could not check for reminders.\n");
        const struct {
            const char* name;
            QString program;
            QString file;
            QString pipe;          // what is said of a pipe there
            QString anotherUsers;  // and of another user's file
        } uses[] = {{"brindlewick, the journal", MainProgram, journal, pipe, anotherUsersJournal},
                    {"wicktray, the journal", TrayProgram, journal, notChecked + pipe,
                     notChecked + anotherUsersJournal},
                    {"screen saver, its settings", SaverProgram, settings, pipe,
                     inTheWay + QStringLiteral("it belongs to the user root.\nMove that file elsewhere, then start "
                                               "again.")}};
        for (const auto& use : uses) {
            QTest::addRow("%s, a pipe", use.name) << use.program << use.file << "pipe" << use.pipe;
            if (::geteuid() == 0)
                QTest::addRow("%s, another user's file", use.name)
                    << use.program << use.file << "another user's" << use.anotherUsers;
        }
    }
    void aFileInTheWayOfAStartEndsItWithOne()
    {
        QFETCH(QString, program);
        QFETCH(QString, file);
        QFETCH(QString, thing);
        QFETCH(QString, said);
        // Where the other user can reach it, unlike this test's home.
        QTemporaryDir reachable;
        QVERIFY(reachable.isValid());
        QVERIFY(QFile::setPermissions(reachable.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner | QFileDevice::ExeOther));
        const QString farm = QDir(reachable.path()).filePath(QStringLiteral("farm"));
        const QString saver = QDir(reachable.path()).filePath(QStringLiteral("saver"));
        QVERIFY(appfolder::ensure(farm).ready() && QDir().mkpath(saver));
        const QString path = QDir(program == SaverProgram ? saver : farm).filePath(file);
        const As as = thing == QLatin1String("pipe") ? As::ThisUser : As::AnotherUser;
        if (as == As::AnotherUser) {
            for (const QString& folder : {farm, saver})
                for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotDot))
                    QCOMPARE(::lchown(QFile::encodeName(QDir(folder).filePath(entry)).constData(), Nobody, Nobody), 0);
            writeBytes(path, "kept");
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        const QStringList arguments = program == SaverProgram ? QStringList{QStringLiteral("/c")} : QStringList();

        const Run ran = run(program, QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} + arguments,
                            Screen::Inherited, farm, as, saver);

        QCOMPARE(ran.exitCode, 1);
        QVERIFY2(ran.err.count(said.arg(QDir::toNativeSeparators(path)) + QLatin1Char('\n')) == 1, qPrintable(ran.err));
        QCOMPARE(QFileInfo(path).isFile(), as == As::AnotherUser);
    }

    // Where the window system cannot start, Qt's own words are printed, and
    // the program's beside them where no display could be reached.
    void aWindowSystemThatCannotStartSaysWhyInQtsWords_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("qtSaid");
        QTest::addColumn<bool>("needsADisplay");
        QTest::newRow("no display") << QStringList() << "could not connect to display" << true;
        QTest::newRow("a display that is not there")
            << QStringList{"-display", ":6123"} << "could not connect to display :6123" << true;
        QTest::newRow("a platform Qt does not have")
            << QStringList{"-platform", "nosuch"} << "Could not find the Qt platform plugin \"nosuch\"" << false;
    }
    void aWindowSystemThatCannotStartSaysWhyInQtsWords()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, qtSaid);
        QFETCH(bool, needsADisplay);
        const Run ran = run(MainProgram, arguments, Screen::None);
        QCOMPARE(ran.exitCode, 1);
        QVERIFY2(ran.err.contains(qtSaid) && ran.err.contains(QLatin1String("no Qt platform plugin could be initialized")),
                 qPrintable(ran.err));
        QCOMPARE(ran.err.contains(QLatin1String("Brindlewick needs a display")), needsADisplay);
        QCOMPARE(entriesBelow(home()), QStringList());
    }

    // Offscreen no one sees a box: a start that fails says why on the error
    // output instead, and ends with 1.
    void aStartThatFailsSaysWhyAndEndsWithOne_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("said");  // <database> and <lock> stand for the farm's files
        QTest::newRow("a damaged farm")
            << "damaged" << QString::fromUtf8(MainStartUp::DamagedText).arg(QStringLiteral("<database>"));
        QTest::newRow("a pipe where the lock file goes")
            << "pipe"
            << QStringLiteral("The file <lock> is in the way of every start: it is a pipe, not a file.\r\n"
                              "Remove that file, then start again.");
    }
    void aStartThatFailsSaysWhyAndEndsWithOne()
    {
        QFETCH(QString, fault);
        QFETCH(QString, said);
        const QString farm = QDir(home()).filePath(QStringLiteral("farm"));
        QVERIFY(appfolder::ensure(farm).ready());
        const QString database = appfolder::databasePath(farm);
        const QString lock = QDir(farm).filePath(QStringLiteral("brindlewick.lock"));
        if (fault == QLatin1String("damaged"))
            writeBytes(database, QByteArray(4096, 'x'));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);

        const Run ran = run(MainProgram, {QStringLiteral("-platform"), QStringLiteral("offscreen")},
                            Screen::Inherited, farm);

        QCOMPARE(ran.exitCode, 1);
        said.replace(QLatin1String("<database>"), QDir::toNativeSeparators(database))
            .replace(QLatin1String("<folder>"), QDir::toNativeSeparators(farm))
            .replace(QLatin1String("<lock>"), QDir::toNativeSeparators(lock))
            .replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QVERIFY2(ran.err.contains(said + QLatin1Char('\n')), qPrintable(ran.err));
    }

    // A farm on a disk mounted to be read only is named so. Played in a
    // mount namespace of the program's own, where the farm folder is mounted
    // again, read only; skipped where the system makes none.
    void aFarmOnADiskThatCanOnlyBeReadIsNamedSo()
    {
        const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
        if (unshare.isEmpty())
            QSKIP("no unshare to make a mount namespace with");
        const QString farm = QDir(home()).filePath(QStringLiteral("farm"));
        QVERIFY(appfolder::ensure(farm).ready());
        constexpr int NoMount = 77;
        const QString mountReadOnly = QStringLiteral(
            "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit %1; exec \"$0\" -platform offscreen")
                                          .arg(NoMount);
        const Run ran = run(unshare, {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                                      QStringLiteral("sh"), QStringLiteral("-c"), mountReadOnly, MainProgram, farm},
                            Screen::Inherited, farm);
        if (ran.exitCode == NoMount || ran.err.contains(QLatin1String("unshare: ")))
            QSKIP(qPrintable(QStringLiteral("no read-only mount could be made: ") + ran.err));
        QCOMPARE(ran.exitCode, 1);
        const QString said = QStringLiteral("The farm folder %1 cannot be written: the disk can only be read.\n")
                                 .arg(QDir::toNativeSeparators(farm));
        QVERIFY2(ran.err.contains(said), qPrintable(ran.err));
    }

    // Whatever the umask the program is started with, what it makes is not
    // writable by other users, and the farm's files and the login entry are
    // its user's alone: the login entry says what runs at login, and the
    // lock which copy runs.
    void whatTheProgramMakesOthersCannotWrite()
    {
        // The program with a tray program beside it that ends at once: the
        // one it starts outlives no test.
        const QString programs = temp_.filePath(QStringLiteral("programs"));
        const QString copy = QDir(programs).filePath(QStringLiteral("brindlewick"));
        QDir(programs).removeRecursively();
        QVERIFY(QDir().mkpath(programs) && QFile::copy(MainProgram, copy));
        writeBytes(QDir(programs).filePath(QStringLiteral("wicktray")), "#!/bin/sh\nexit 0\n");
        QVERIFY(QFile::setPermissions(QDir(programs).filePath(QStringLiteral("wicktray")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString farm = QDir(home()).filePath(QStringLiteral("farm"));
        QProcessEnvironment settings = environment(Screen::Inherited, farm);
        const QString config = QDir(home()).filePath(QStringLiteral("config"));
        settings.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        QProcess program;
        // Killed, the program leaves its channel in the user's folder of
        // channels: it goes as the test ends, whatever fails.
        const auto killed = qScopeGuard([&program, &farm] {
            program.kill();
            program.waitForFinished();
            QFile::remove(RunningCopy(programnames::Main, farm).channelName());
        });
        program.setProcessEnvironment(settings);
        program.setWorkingDirectory(home());
        program.setChildProcessModifier([] { ::umask(0); });
        program.start(copy, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        // A first start writes the login entry last.
        const QString entry = config + QStringLiteral("/autostart/wicktray.desktop");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(entry), 120000);
        const QStringList ownersOnly{farm, QDir(farm).filePath(QStringLiteral("brindlewick.lock")),
                                     appfolder::databasePath(farm), entry};
        const QStringList made = ownersOnly + QStringList{config, config + QStringLiteral("/autostart")};
        QStringList open;
        for (const QString& path : made) {
            struct stat file {};
            const mode_t others = ownersOnly.contains(path) ? mode_t(077) : mode_t(S_IWGRP | S_IWOTH);
            if (::stat(QFile::encodeName(path).constData(), &file) != 0 || (file.st_mode & others) != 0)
                open << path;
        }
        QCOMPARE(open, QStringList());
    }

    // "/p" is the screen saver's own switch, never an unknown argument: it
    // ends at once, without its folder.
    void theScreenSaverStillEndsOnItsPreviewSwitch()
    {
        const Run ran = run(SaverProgram, {QStringLiteral("/p"), QStringLiteral("1234")});
        QCOMPARE(ran.exitCode, 0);
        QCOMPARE(ran.err, QString());
        QCOMPARE(entriesBelow(home()), QStringList());
    }
};

BRINDLEWICK_TEST_CLASS(CommandLineTest)
#include "tst_command_line.moc"
