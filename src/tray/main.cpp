/*
 * Starts the reminder tray program. It parses the arguments, builds the dialog, shell and clock
 * services and hands them to TrayProgram. The event loop runs only while the icon is up.
 */
#include "platform/AppFolder.h"
#include "platform/Clock.h"
#include "gui/QtDialogService.h"
#include "platform/ProgramArguments.h"
#include "platform/Shell.h"
#include "tray/ui/TrayProgram.h"

#include "gui/Application.h"
#include "gui/ErrorBoundary.h"

#include <QApplication>
#include <QSystemTrayIcon>

int main(int argc, char* argv[])
{
    Application::setProgramName(QStringLiteral("wicktray"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the day's reminders of the Brindlewick farm from the notification area."));
    // When the arguments call for ending, their code is returned before the application object is
    // made.
    if (const auto code = programarguments::endingCode(parser, argc, argv))
        return *code;
    Application app(argc, argv);
    programarguments::answerHelpAll(parser);
    // The reminder box is the only window; closing it must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // Started at login, its failures are printed as well as shown.
    QtDialogService dialogs(QtDialogService::Failures::AlsoPrinted);
    DesktopShell shell;
    SystemClock clock;
    // Set before the tray starts, so failures caught by the error boundary have dialogs to show
    // in.
    errorboundary::setFallbackDialogs(&dialogs);
    TrayProgram tray(shell, dialogs, clock, appfolder::defaultPath());
    QObject::connect(&tray, &TrayProgram::closeRequested, &app, &QApplication::quit);

    // Without a tray the program still runs one check and returns without an event loop: 0 when it
    // ended and 1 when it failed.
    switch (tray.start(QSystemTrayIcon::isSystemTrayAvailable())) {
    case TrayProgram::Outcome::Running: break;
    case TrayProgram::Outcome::Ended: return 0;
    case TrayProgram::Outcome::Failed: return 1;
    }
    return app.exec();
}
