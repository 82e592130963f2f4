#include "tray/ui/TrayProgram.h"

#include "common/Reminders.h"
#include "common/StartUp.h"
#include "gui/ErrorBoundary.h"
#include "platform/AppFolder.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/ProgramNames.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>

namespace {

const QString IconResource = QStringLiteral(":/pictures/wicktray.png");

QIcon programIcon()
{
    return QFile::exists(IconResource) ? QIcon(IconResource)
                                       : QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
}

} // namespace

TrayProgram::TrayProgram(Shell& shell, dialogs::DialogService& dialogs, Clock& clock, QString farmFolder,
                         QObject* parent)
    : QObject(parent), shell_(shell), dialogs_(dialogs), clock_(clock), farmFolder_(std::move(farmFolder)),
      lock_(farmFolder_, programnames::Tray)
{
}

TrayProgram::~TrayProgram() = default;

QString TrayProgram::noFarmText(const QString& state) const
{
    return QStringLiteral("The farm folder \"%1\" %2.\r\nStart Brindlewick once to set up the farm.")
        .arg(farmFolder_, state);
}

TrayProgram::Outcome TrayProgram::start(bool trayAvailable)
{
    // The main program makes the farm; until it has, there is no data base
    // to read, and a lock file here would only stand in its way.
    if (!QFileInfo(farmFolder_).isDir()) {
        // Said once: the login entry for a farm that is gone goes with it.
        QString text = noFarmText(QStringLiteral("is missing"));
        if (StartUp::RemoveFromRunKeyFor(farmFolder_))
            text += QStringLiteral("\r\nThe reminders will no longer start when you log in.");
        reportFailure(text);
        return Outcome::Failed;
    }
    // A disk not mounted yet leaves its folder empty: the entry stays.
    if (programfolder::holdsNothing(farmFolder_)) {
        reportFailure(noFarmText(QStringLiteral("holds no farm yet")));
        return Outcome::Failed;
    }
    switch (lock_.acquire()) {
    case SingleCopyLock::State::Held: break;
    // Only a running copy of this user's ends this one without a word.
    case SingleCopyLock::State::HeldByAnother: return Outcome::Ended;
    case SingleCopyLock::State::HeldByAnotherUser:
        dialogs_.failure(QStringLiteral("Brindlewick's reminders already run on this farm as %1.\r\n"
                                        "One copy at a time shows them: start them again once that copy has ended.")
                             .arg(lock_.heldBy()),
                         {});
        return Outcome::Failed;
    case SingleCopyLock::State::InTheWay: dialogs_.failure(lock_.failure(), {}); return Outcome::Failed;
    case SingleCopyLock::State::NotMade:
        dialogs_.failure(programfolder::failureText({programfolder::Outcome::Unwritable, lock_.failure()},
                                                    QStringLiteral("The farm folder %1").arg(QDir::toNativeSeparators(farmFolder_))),
                         {});
        return Outcome::Failed;
    }
    if (trayAvailable)
        createIcon();
    checkReminders();
    if (trayAvailable)
        return Outcome::Running;
    return checkFailed_ ? Outcome::Failed : Outcome::Ended;
}

namespace {

// Why the check failed, in words about the farm; SQLite's own go to the
// details.
QString whyNotChecked(const db::DbError& error)
{
    if (error.kind() == db::DbError::Kind::Failed)
        return QStringLiteral("The farm data base refused the check.");
    return errorboundary::stateOf(error) + QLatin1Char('.');
}

} // namespace

void TrayProgram::checkReminders()
{
    checkFailed_ = false;
    const QString path = appfolder::databasePath(farmFolder_);
    // Looked for at each check: what is put beside the data base while the
    // program runs is named too.
    if (const QString inTheWay = db::sideFileInTheWay(path); !inTheWay.isEmpty())
        return reportFailure(inTheWay);
    try {
        // Opened anew for each check, so a data base restored meanwhile is the one read.
        const db::SideConnection farm(path, db::SideConnection::Mode::ReadWrite, db::BackgroundBusyTimeoutMs);
        if (!farm.isOpen() && appfolder::holdsNoFarm(farmFolder_))
            return reportFailure(appfolder::noFarmText(farmFolder_), farm.error());
        if (!farm.isOpen() && !QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return reportFailure(farm.error());
        if (!farm.isOpen())
            return reportFailure(appfolder::databaseNotOpenedText(path), farm.error());
        reminders::showTodays(dialogs_, clock_.today(), farm.connection());
    } catch (const db::DbError& e) {
        reportFailure(whyNotChecked(e), errorboundary::reasonOf(e));
    } catch (const std::exception& e) {
        reportFailure(QStringLiteral("Something went wrong in Brindlewick while reading them."),
                      QString::fromUtf8(e.what()));
    }
}

void TrayProgram::displayMainProgram()
{
    // A copy already running lets the new one end by itself.
    const QString program = Shell::siblingProgram(programnames::Main);
    if (!shell_.start(program))
        dialogs_.message(QStringLiteral("Brindlewick could not be started:\r\n%1").arg(program),
                         dialogs::Buttons::Ok, dialogs::Icon::Critical);
}

void TrayProgram::createMenu()
{
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("mnuSysTray"));
    menu_->setTitle(QStringLiteral("SystemTray"));
    const auto add = [this](const char* name, const QString& caption, void (TrayProgram::*handler)()) {
        QAction* action = menu_->addAction(caption, this, [this, caption, handler] {
            errorboundary::run(dialogs_, caption, [this, handler] { (this->*handler)(); });
        });
        action->setObjectName(QString::fromLatin1(name));
    };
    add("mnuExit", QStringLiteral("Close Brindlewick"), &TrayProgram::close);
    add("mnuDisplay", QStringLiteral("Display Brindlewick"), &TrayProgram::displayMainProgram);
    add("mnuCheck", QStringLiteral("Check for Reminders"), &TrayProgram::checkReminders);
}

void TrayProgram::createIcon()
{
    createMenu();
    icon_ = new QSystemTrayIcon(programIcon(), this);
    icon_->setToolTip(QStringLiteral("Brindlewick"));
    icon_->setContextMenu(menu_.get());
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayProgram::onActivated);
    icon_->show();
}

void TrayProgram::onActivated(QSystemTrayIcon::ActivationReason reason)
{
    // The right button opens the menu by itself; a left click stands for
    // "Display Brindlewick".
    if (reason == QSystemTrayIcon::Trigger)
        errorboundary::run(dialogs_, QStringLiteral("Display Brindlewick"), [this] { displayMainProgram(); });
}

void TrayProgram::close()
{
    if (icon_)
        icon_->hide();
    emit closeRequested();
}

void TrayProgram::reportFailure(const QString& reason, const QString& details)
{
    checkFailed_ = true;
    dialogs_.failure(QStringLiteral("Brindlewick could not check for reminders.\r\n") + reason, details);
}
