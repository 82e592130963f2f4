#include "main_window/ui/MainStartUp.h"

#include "billing/Invoice.h"
#include "common/General.h"
#include "common/Reminders.h"
#include "common/Services.h"
#include "common/StartUp.h"
#include "common/SystemInfo.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/IndexProgress.h"
#include "main_window/ui/MainWindow.h"
#include "main_window/Upgrade.h"
#include "main_window/WindowPlacement.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/Indexes.h"
#include "platform/RunningCopy.h"
#include "platform/SaveFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSysInfo>
#include <QThread>
#include <stdexcept>
#include <utility>

namespace {

class StartUpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A farm the start cannot use, said in its own words.
class NoFarm : public std::runtime_error {
public:
    explicit NoFarm(QString text) : std::runtime_error("no farm"), text_(std::move(text)) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

using systeminfo::Switch;

// How often a second start looks again for the copy that holds the farm.
constexpr std::chrono::milliseconds LookAgain{20};

} // namespace

const char* const MainStartUp::FailureText =
    "An error has occured on start up.\r\n"
    "Brindlewick requires atleast SQLite 3 and the Qt 6 SQLite driver to be installed.\r\n"
    "Please install these for Brindlewick to properly run.\r\n"
    "ALSO: The file \"BrindlewickProgram97.db\" maybe missing.\r\n"
    "Verify this file exists!";

const char* const MainStartUp::ReadOnlyText =
    "The farm data base %1 can only be read: nothing you enter can be saved.";

const char* const MainStartUp::ReadOnlyUpgradeText =
    "The farm data base %1 can only be read, and it must be brought up to version 2.1 "
    "before Brindlewick can use it.\r\n"
    "Make the file writable, then start Brindlewick again.";

const char* const MainStartUp::FolderBeingMadeText =
    "Another copy of Brindlewick is making the farm folder %1.\r\n"
    "Wait a few seconds, then start Brindlewick again.";

const char* const MainStartUp::DiskFullText =
    "The disk is full: nothing was saved, and Brindlewick could not start on the farm data base %1.\r\n"
    "Make room on that disk, then start Brindlewick again.";

const char* const MainStartUp::DiskErrorText =
    "The disk that holds the farm data base %1 could not be read or written: nothing was saved, "
    "and Brindlewick could not start.\r\n"
    "Check that disk, then start Brindlewick again.";

const char* const MainStartUp::RemindersNotShownText =
    "%1.\r\n"
    "Today's reminders could not be shown: they stay due, and Brindlewick shows them at its next start.";

const char* const MainStartUp::CopyNotAnsweringText =
    "Brindlewick already runs on the farm folder %1, as process %2 on this computer (%3), "
    "and did not come to the front.\r\n"
    "Switch to it, or wait until it has done what it is busy with. Should it not answer at all, end it "
    "(kill %2), then start Brindlewick again.";

const char* const MainStartUp::CopyUnnamedText =
    "Brindlewick already runs on the farm folder %1 and did not come to the front.\r\n"
    "Switch to it, or wait until it has done what it is busy with. Should it not answer at all, end it, "
    "then start Brindlewick again.";

const char* const MainStartUp::CopyUnreachableText =
    "Brindlewick already runs on the farm folder %1%2 and cannot be reached: %3.\r\n"
    "Switch to its window. So that the copies started from now on can be reached, that folder must be "
    "a folder of yours that only you may open: remove what stands there (an administrator can remove "
    "another user's), and Brindlewick makes it anew.";

const char* const MainStartUp::CopyNotListeningText =
    "Brindlewick already runs on the farm folder %1%2 and cannot be reached: %3.\r\n"
    "Switch to its window.";

const char* const MainStartUp::AnotherUsersCopyText =
    "Brindlewick already runs on this farm as %1.\r\n"
    "One copy at a time may use the farm folder %2: start Brindlewick again once that copy has ended.";

const char* const MainStartUp::NotOpenedText =
    "%1\r\n"
    "Put the farm data base back in its place as a file you can read and write, or copy a backup of it there, "
    "then start Brindlewick again.";

const char* const MainStartUp::DamagedText =
    "The farm data base %1 is not a Brindlewick data base or is damaged.\r\n"
    "Copy a backup of it in its place, then start Brindlewick again.";

MainStartUp::Outcome MainStartUp::run()
{
    try {
        const Outcome outcome = steps();
        // A read that met a damaged page may have ended its rows early
        // without a word: the farm is named damaged all the same.
        if (const std::optional<db::DbError> damage = errorboundary::untoldDamage())
            throw *damage;
        return outcome;
    } catch (const db::DbError& e) {
        // What this says of the farm tells any damage met on the way too.
        errorboundary::untoldDamage();
        showFailure(e);
    } catch (const NoFarm& e) {
        main_.services().dialogs.message(e.text(), dialogs::Buttons::Ok, dialogs::Icon::Critical);
    } catch (const std::exception&) {
        showFailure();
    }
    return opened_ ? Outcome::Failed : Outcome::NotOpened;
}

std::optional<int> MainStartUp::endingStatus(Outcome outcome)
{
    switch (outcome) {
    case Outcome::SecondCopy: return 0;
    case Outcome::NotOpened: return 1;
    case Outcome::Started:
    case Outcome::FirstRun:
    case Outcome::Failed: break;
    }
    return std::nullopt;
}

MainStartUp::Outcome MainStartUp::steps()
{
    Services& services = main_.services();
    // Before the data base is touched, and before this copy shows a window:
    // two copies upgrading at once would each migrate the old invoices.
    if (const std::optional<Outcome> refused = claimFarm())
        return *refused;
    if (const QString inTheWay = fileInTheWay(); !inTheWay.isEmpty())
        return refuse(inTheWay);
    // Files a copy killed part-way through a write left beside their
    // places: only the copy that holds the farm writes there.
    savefile::clearScratches(services.appFolder);
    StartUp::trayEntry().clearScratches();
    main_.restorePlacement(windowplacement::read(services.appFolder));
    main_.show();
    services.state.ConnStr = appfolder::databasePath(services.appFolder);
    if (openFarm())
        services.dialogs.message(upgrade::CompleteText, dialogs::Buttons::Ok, dialogs::Icon::None,
                                 upgrade::CompleteTitle);
    // After the upgrade, which may have made tables the indexes belong to.
    IndexProgress progress(&main_);
    indexes::ensure(QSqlDatabase::database(), progress.reporter());
    const bool writable = db::takesWrites();
    if (!writable)
        services.dialogs.message(withDatabasePath(ReadOnlyText), dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
    // Invoices opened and never saved before the program last ended are no
    // invoices: nothing of them but their numbers was stored.
    if (writable)
        billing::removeUnsavedInvoices();
    services.state.AddWindowOpen = false;

    const std::optional<systeminfo::Switches> switches = systeminfo::readSwitches();
    if (!switches)
        throw StartUpError("tblSystemInfo has no first row");
    opened_ = true;

    main_.setSwitchTicks({switches->isOn(Switch::StartWithLogin), switches->isOn(Switch::Tray)});
    if (switches->isOn(Switch::Tray))
        startTray();

    if (switches->isOn(Switch::FirstRun)) {
        main_.windows().show(WindowKey::FirstRun);
        // Whatever its switch says, the tray program runs from the first
        // run on: started here unless its switch started it already.
        if (!switches->isOn(Switch::Tray))
            startTray();
        addLoginEntry();
        return Outcome::FirstRun;
    }
    main_.windows().show(WindowKey::StartPage);
    // A tray switch that is neither on nor off shows no reminders at all.
    // Showing one clears it, so a data base that can only be read keeps
    // them for a start that can.
    if (switches->isOff(Switch::Tray) && writable)
        reminders::showTodays(services.dialogs, services.clock.today());
    return Outcome::Started;
}

std::optional<MainStartUp::Outcome> MainStartUp::claimFarm()
{
    Services& services = main_.services();
    // A new farm is made whole, upgraded too, or not at all, by the copy
    // that then runs on it.
    const auto upgradeNewFarm = [this](const QSqlDatabase& made) {
        seededAsMade_ = upgrade::run(made).catalogueSeeded;
    };
    programfolder::Options options;
    options.wait = services.startWait.value_or(programfolder::FillWait);
    const QDeadlineTimer deadline(services.startWait.value_or(RunningCopy::AnswerWait));
    forever {
        const programfolder::Made made = main_.claimFarm(upgradeNewFarm, options);
        if (made.ready())
            return std::nullopt;
        if (made.outcome != programfolder::Outcome::InUse)
            return refuse(folderFailureText(made));
        // The user asked for the program: the copy that runs comes forward.
        // One that has just taken the farm may not listen yet, and one
        // that has just ended leaves the farm to this start.
        QString why;
        switch (main_.askRunningCopy(deadline, &why)) {
        case RunningCopy::Answer::CameForward: return Outcome::SecondCopy;
        case RunningCopy::Answer::NoAnswer: return refuse(unansweredCopyText());
        case RunningCopy::Answer::CannotBeReached: return refuse(unreachableCopyText(CopyUnreachableText, why));
        case RunningCopy::Answer::NotListening: break;
        }
        if (deadline.hasExpired())
            return refuse(unreachableCopyText(CopyNotListeningText, why));
        QThread::msleep(LookAgain.count());
    }
}

QString MainStartUp::fileInTheWay() const
{
    const QString folder = main_.services().appFolder;
    return db::sideFileInTheWay(appfolder::databasePath(folder));
}

MainStartUp::Outcome MainStartUp::refuse(const QString& text)
{
    main_.services().dialogs.message(text, dialogs::Buttons::Ok, dialogs::Icon::Critical);
    return Outcome::NotOpened;
}

QString MainStartUp::folderFailureText(const programfolder::Made& made) const
{
    const QString folder = QDir::toNativeSeparators(main_.services().appFolder);
    if (made.outcome == programfolder::Outcome::Busy)
        return QString::fromUtf8(FolderBeingMadeText).arg(folder);
    if (made.outcome == programfolder::Outcome::InUseByAnotherUser)
        return QString::fromUtf8(AnotherUsersCopyText).arg(main_.runningCopyHeldBy(), folder);
    return programfolder::failureText(made, QStringLiteral("The farm folder %1").arg(folder));
}

QString MainStartUp::unansweredCopyText() const
{
    const QString folder = QDir::toNativeSeparators(main_.services().appFolder);
    const qint64 process = main_.runningCopyProcess();
    if (process == 0)
        return QString::fromUtf8(CopyUnnamedText).arg(folder);
    return QString::fromUtf8(CopyNotAnsweringText).arg(folder, QString::number(process), QSysInfo::machineHostName());
}

QString MainStartUp::unreachableCopyText(const char* text, const QString& why) const
{
    const qint64 process = main_.runningCopyProcess();
    return QString::fromUtf8(text).arg(QDir::toNativeSeparators(main_.services().appFolder),
                                       process == 0 ? QString() : QStringLiteral(" (process %1)").arg(process), why);
}

bool MainStartUp::openFarm()
{
    openDatabase();
    return upgrade::run().catalogueSeeded || seededAsMade_;
}

void MainStartUp::openDatabase()
{
    const QString path = main_.services().state.ConnStr;
    QString error;
    if (!db::open(path, &error)) {
        if (appfolder::holdsNoFarm(main_.services().appFolder))
            throw NoFarm(appfolder::noFarmText(main_.services().appFolder));
        // Only a file that is not there at all gets the engine's message;
        // what is there and cannot be opened is named with the reason.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            throw db::DbError(error.toStdString(), db::DbError::Kind::CannotOpen, {}, path);
        throw StartUpError(error.toStdString());
    }
    if (!appfolder::holdsFarm(QSqlDatabase::database()))
        throw db::DbError("the file is damaged or does not hold the tables of a farm", db::DbError::Kind::Damaged);
}

// The farm runs without it: what failed is said, and the start goes on.
void MainStartUp::addLoginEntry()
{
    try {
        StartUp::AddToRunKey();
    } catch (const StartUp::RunKeyError& e) {
        main_.services().dialogs.message(e.text(), dialogs::Buttons::Ok, dialogs::Icon::Exclamation,
                                         StartUp::RunKeyTitle);
    }
}

void MainStartUp::startTray()
{
    if (!main_.services().shell.start(StartUp::trayProgramPath()))
        throw StartUpError("the tray program could not be started");
}

void MainStartUp::showFailure()
{
    main_.services().dialogs.message(QString::fromUtf8(FailureText), dialogs::Buttons::Ok,
                                     dialogs::Icon::Critical, QStringLiteral("SYSTEM OUT OF DATE"));
}

void MainStartUp::showFailure(const db::DbError& error)
{
    // A damaged farm is named so at any step.
    if (opened_ && error.kind() != db::DbError::Kind::Damaged) {
        showLaterFailure(error);
        return;
    }
    dialogs::DialogService& dialogs = main_.services().dialogs;
    const QString details = QString::fromUtf8(error.what());
    // A step that knows what kept the farm from opening (the upgrade) says
    // so in its own words.
    if (!error.told().isEmpty() && !error.isAccessProblem()) {
        dialogs.failure(error.told(), details);
        return;
    }
    switch (error.kind()) {
    case db::DbError::Kind::Busy:
        dialogs.failure(errorboundary::BusyText, details);
        return;
    case db::DbError::Kind::ReadOnly:
        // Only the upgrade writes before the start-up knows the data base
        // can only be read.
        dialogs.failure(withDatabasePath(ReadOnlyUpgradeText), details);
        return;
    case db::DbError::Kind::DiskFull:
        dialogs.failure(withDatabasePath(DiskFullText), details);
        return;
    case db::DbError::Kind::DiskError:
        dialogs.failure(withDatabasePath(DiskErrorText), details);
        return;
    case db::DbError::Kind::Damaged:
        dialogs.failure(withDatabasePath(DamagedText), details);
        return;
    case db::DbError::Kind::CannotOpen:
        dialogs.failure(QString::fromUtf8(NotOpenedText)
                            .arg(appfolder::databaseNotOpenedText(main_.services().state.ConnStr)),
                        details);
        return;
    default:
        showFailure();
        return;
    }
}

void MainStartUp::showLaterFailure(const db::DbError& error)
{
    if (error.kind() == db::DbError::Kind::Failed) {
        showFailure();
        return;
    }
    main_.services().dialogs.failure(QString::fromUtf8(RemindersNotShownText).arg(errorboundary::stateOf(error)),
                                     QString::fromUtf8(error.what()));
}

QString MainStartUp::withDatabasePath(const char* text) const
{
    return QString::fromUtf8(text).arg(QDir::toNativeSeparators(main_.services().state.ConnStr));
}
