#include "screen_saver/ui/SaverProgram.h"

#include "gui/QtDialogService.h"
#include "platform/FileKind.h"
#include "platform/ProgramNames.h"
#include "platform/SaveFile.h"
#include "screen_saver/SaverFolder.h"
#include "screen_saver/SaverSettings.h"
#include "screen_saver/ShowRules.h"
#include "screen_saver/ui/HostWindow.h"
#include "screen_saver/ui/SettingsWindow.h"
#include "screen_saver/ui/ShowWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QWindow>
#include <cstdio>

namespace {

// The pictures of a pass; the delivered one when the list is empty.
QList<saversettings::Picture> showPictures(const QString& folder)
{
    QList<saversettings::Picture> pictures = saversettings::read(folder).pictures;
    if (pictures.isEmpty())
        pictures.append({saverfolder::DeliveredPictureResource, saverfolder::DeliveredDescription});
    return pictures;
}

} // namespace

SaverProgram::SaverProgram(dialogs::DialogService& dialogs, QString folder, PictureShow::Random random,
                           QObject* parent)
    : QObject(parent), dialogs_(dialogs), folder_(std::move(folder)), random_(std::move(random)),
      lock_(folder_, programnames::Saver)
{
}

SaverProgram::~SaverProgram() = default;

SaverProgram::Outcome SaverProgram::start(const commandline::Start& how)
{
    if (how.mode == commandline::Mode::End)
        return Outcome::Ended;
    // A host may run a copy on each of its screens: only a copy the user
    // started holds the lock, and one runs at a time.
    const bool hosted = how.mode == commandline::Mode::Host;
    const programfolder::Made made =
        hosted ? saverfolder::ensure(folder_, folderOptions_) : saverfolder::claim(folder_, lock_, folderOptions_);
    if (made.outcome == programfolder::Outcome::InUse)
        return Outcome::Ended;
    if (!made.ready() && refuse(how, failureText(made)))
        return Outcome::Failed;
    // Read by the settings and the show alike.
    if (const QString inTheWay = filekind::inTheWayOfReading(saversettings::filePath(folder_), filekind::Holds::Choices);
        !inTheWay.isEmpty() && refuse(how, inTheWay))
        return Outcome::Failed;
    // Files a copy killed part-way through a write left: only the copy that
    // holds the lock writes in the folder, and a hosted one holds none.
    if (!hosted)
        savefile::clearScratches(folder_);
    if (how.mode == commandline::Mode::Settings)
        openSettings();
    else
        runShow(how);
    return Outcome::Running;
}

QString SaverProgram::failureText(const programfolder::Made& made) const
{
    const QString folder = QDir::toNativeSeparators(folder_);
    if (made.outcome == programfolder::Outcome::Busy)
        return QStringLiteral("Another copy of the screen saver is making its folder %1.\r\n"
                              "Wait a few seconds, then start it again.").arg(folder);
    if (made.outcome == programfolder::Outcome::InUseByAnotherUser)
        return QStringLiteral("The screen saver already runs on its folder %1 as %2.\r\n"
                              "One copy at a time may use it: start the screen saver again once that copy has ended.")
            .arg(folder, lock_.heldBy());
    return programfolder::failureText(made, QStringLiteral("The screen saver's folder %1").arg(folder));
}

bool SaverProgram::refuse(const commandline::Start& how, const QString& why)
{
    // Under a host the screen may be locked: no box waits there for an
    // answer, and the pictures still show, on the delivered settings where
    // the folder has none.
    if (how.mode == commandline::Mode::Host) {
        std::fputs(qPrintable(dialogs::unseenText(QCoreApplication::applicationName(), why)), stderr);
        return false;
    }
    dialogs_.message(why, dialogs::Buttons::Ok, dialogs::Icon::Critical);
    return true;
}

void SaverProgram::openSettings()
{
    settings_ = std::make_unique<SettingsWindow>(dialogs_, folder_);
    connect(settings_.get(), &QDialog::finished, this, &SaverProgram::ended);
    settings_->show();
}

void SaverProgram::runShow(const commandline::Start& how)
{
    const saversettings::Settings settings = saversettings::read(folder_);
    auto show = std::make_unique<PictureShow>(showrules::secondsPerPicture(settings.seconds),
                                              [folder = folder_] { return showPictures(folder); }, random_);
    const bool hosted = how.mode == commandline::Mode::Host;
    show_ = std::make_unique<ShowWindow>(std::move(show), showrules::backgroundColour(settings.background),
                                         showrules::colourOf(settings.captionColour.value_or(0)),
                                         hosted ? ShowWindow::Ending::ByHost : ShowWindow::Ending::ByUser);
    connect(show_.get(), &ShowWindow::ended, this, &SaverProgram::ended);
    if (!hosted || !drawInto(how.hostWindow)) {
        show_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        show_->setGeometry(show_->screen()->geometry());
        show_->showFullScreen();
        show_->raise();
        show_->activateWindow();
    }
    show_->start();
}

bool SaverProgram::drawInto(quint64 hostWindow)
{
    const QSize size = hostWindowSize(hostWindow);
    QWindow* host = size.isEmpty() ? nullptr : QWindow::fromWinId(WId(hostWindow));
    if (!host)
        return false;
    host->QObject::setParent(this);
    show_->setAttribute(Qt::WA_NativeWindow);
    show_->winId();
    show_->windowHandle()->setParent(host);
    show_->setGeometry(QRect(QPoint(0, 0), size));
    show_->show();
    return true;
}
