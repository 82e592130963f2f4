#include "ScreenSaver/CommandLine.h"
#include "ScreenSaver/SaverFolder.h"
#include "ScreenSaver/ui/SaverProgram.h"
#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "gui/QtDialogService.h"

// The picture screen saver: "/p" ends at once, "/s" shows the pictures,
// anything else opens its settings.
int main(int argc, char* argv[])
{
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("Brindlewick Screen Saver"));
    QtDialogService dialogs;
    errorboundary::setFallbackDialogs(&dialogs);

    SaverProgram program(dialogs, saverfolder::defaultPath());
    QObject::connect(&program, &SaverProgram::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    const commandline::Start how =
        commandline::startOf(Application::arguments().mid(1), qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    if (program.start(how) == SaverProgram::Outcome::Ended)
        return 0;
    return app.exec();
}
