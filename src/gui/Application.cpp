#include "gui/Application.h"

#include "gui/DisplayWatch.h"
#include "gui/ErrorBoundary.h"
#include "gui/IconCachingStyle.h"
#include "platform/Database.h"

#include <QThread>
#include <QTimer>

#include <exception>

namespace {

// The build's project version, for --version and the about box.
void setBuildVersion()
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BRINDLEWICK_VERSION));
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
    // The cursor belongs to the windows' thread; a connection of another
    // thread (an upgrade run beside the program's own) waits without it.
    if (QThread::currentThread() != instance()->thread())
        return;
    // The wait ends before the program is back in its event loop: the
    // cursor is restored there, once the action that waited is done.
    setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, [] { restoreOverrideCursor(); });
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        errorboundary::tellDamageBetweenActions();
        return handled;
    } catch (const std::exception& e) {
        errorboundary::reportUnhandled(e.what());
    } catch (...) {
        errorboundary::reportUnhandled("An unknown error.");
    }
    return false;
}
