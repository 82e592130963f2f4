#include "screen_saver/ui/SaverProgram.h"

#include "gui/QtDialogService.h"
#include "platform/ProgramNames.h"
#include "screen_saver/SaverFolder.h"
#include "screen_saver/SaverSettings.h"
#include "screen_saver/ShowRules.h"
#include "screen_saver/ui/HostWindow.h"
#include "screen_saver/ui/SettingsWindow.h"
#include "screen_saver/ui/ShowWindow.h"

#include <QCoreApplication>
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
    // Without its folder the screen saver still runs, on the delivered
    // settings; a file in the way of every start is named.
    const programfolder::Made made = saverfolder::ensure(folder_);
    if (made.outcome == programfolder::Outcome::Blocked && refuse(how, made.why))
        return Outcome::Failed;
    // A host may run a copy on each of its screens; otherwise only a running
    // copy stops this one: a folder that takes no lock file does not.
    if (how.mode != commandline::Mode::Host && !lock_.acquire()) {
        if (lock_.blocked() && refuse(how, lock_.failure()))
            return Outcome::Failed;
        if (lock_.failure().isEmpty())
            return Outcome::Ended;
    }
    if (how.mode == commandline::Mode::Settings)
        openSettings();
    else
        runShow(how);
    return Outcome::Running;
}

bool SaverProgram::refuse(const commandline::Start& how, const QString& why)
{
    // Under a host the screen may be locked: no box waits there for an
    // answer, and the pictures still show.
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
