/*
 * Starts the farm program: it reads the command line, builds the application and the shared
 * services around one farm folder, registers every window with the main window, and then runs the
 * event loop unless start-up yields an exit status.
 */
#include "app/WindowCatalogue.h"
#include "common/Services.h"
#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "gui/QtDialogService.h"
#include "main_window/ui/MainStartUp.h"
#include "main_window/ui/MainWindow.h"
#include "platform/AppFolder.h"
#include "platform/Clock.h"
#include "platform/ProgramArguments.h"
#include "platform/Shell.h"

#include <QIcon>
#include <optional>

int main(int argc, char* argv[])
{
    Application::setProgramName(QStringLiteral("Brindlewick"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs a horse boarding and breeding farm. The farm's files live in $BRINDLEWICK_HOME when it is set, "
        "else in ~/.local/share/Brindlewick."));
    // Runs on the raw argc and argv before any Application exists; a returned code ends the
    // program at once.
    if (const auto code = programarguments::endingCode(parser, argc, argv))
        return *code;
    Application app(argc, argv);
    programarguments::answerHelpAll(parser);
    Application::setWindowIcon(QIcon(QStringLiteral(":/pictures/brindlewick.png")));

    const QString farmFolder = appfolder::defaultPath();
    QtDialogService dialogs(farmFolder);
    DesktopShell shell;
    SystemClock clock;
    AppState state;
    Services services{dialogs, shell, clock, state, farmFolder};
    errorboundary::setFallbackDialogs(&dialogs);

    MainWindow mainWindow(services);
    registerWindows(mainWindow.windows());
    // When start-up gives a status the program returns it without entering the event loop.
    if (const std::optional<int> status = MainStartUp::endingStatus(mainWindow.startUp()))
        return *status;
    return app.exec();
}
