#include "gui/Application.h"

#include "gui/DisplayWatch.h"
#include "gui/ErrorBoundary.h"
#include "gui/IconCachingStyle.h"
#include "platform/Database.h"
#include "platform/FileModes.h"

#include <QSettings>
#include <QThread>
#include <QTimer>

#include <exception>

namespace {

// The build's project version, for --version and the about box.
void setBuildVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDLEWICK_VERSION));
}

// Qt keeps what its file dialogs saw in settings files of its own, written
// under a lock that it waits on for ever (one a killed copy of another user
// left, a pipe): they are kept where no file can be made, and so never. The
// programs keep the folder a dialog was last accepted in themselves
// (FileDialogFolder).
void keepNoQtSettings()
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

// The window system starts in QApplication's constructor, watched for a
// display it cannot have.
int& watchingForADisplay(int& argc)
{
    displaywatch::begin();
    return argc;
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(watchingForADisplay(argc), argv)
{
    displaywatch::end();
    filemodes::withholdWritesFromOthers();
    keepNoQtSettings();
    setBuildVersion();
    db::setWaitNotice(showWaitCursor);
    setStyle(new IconCachingStyle);
}

void Application::setProgramName(const QString& name)
{
    setApplicationName(name);
    setBuildVersion();
}

void Application::showWaitCursor()
{
    // A connection of another thread (an upgrade run beside the program's
    // own) waits without the cursor.
    if (!onWindowsThread())
        return;
    // The wait ends before the program is back in its event loop: the
    // cursor is restored there, once the action that waited is done.
    setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] { restoreOverrideCursor(); });
}

bool Application::onWindowsThread()
{
    const QCoreApplication* application = instance();
    return application && QThread::currentThread() == application->thread();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Events of other threads (the report preview's worker) run here too:
    // the boundary, its boxes and what it has told belong to the windows'
    // thread, which tells what they met.
    const bool windowsThread = onWindowsThread();
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (windowsThread)
            errorboundary::tellDamageBetweenActions();
        return handled;
    } catch (const std::exception& e) {
        reportUnhandled(QString::fromUtf8(e.what()), windowsThread);
    } catch (...) {
        reportUnhandled(QStringLiteral("An unknown error."), windowsThread);
    }
    return false;
}

void Application::reportUnhandled(const QString& reason, bool windowsThread)
{
    if (windowsThread) {
        errorboundary::reportUnhandled(reason.toUtf8().constData());
        return;
    }
    QMetaObject::invokeMethod(
        this, [reason] { errorboundary::reportUnhandled(reason.toUtf8().constData()); }, Qt::QueuedConnection);
}
