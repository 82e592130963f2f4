#include "screen_saver/CommandLine.h"
#include "screen_saver/SaverFolder.h"
#include "screen_saver/ui/SaverProgram.h"
#include "gui/Application.h"
#include "gui/ErrorBoundary.h"
#include "gui/QtDialogService.h"
#include "platform/ProgramArguments.h"

// The picture screen saver: "/p" ends at once, "/s" shows the pictures,
// anything else opens its settings.
int main(int argc, char* argv[])
{
    Application::setProgramName(QStringLiteral("Brindlewick Screen Saver"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows the farm's pictures full screen, each with its description, until a key is pressed or the mouse "
        "moves. Without a switch it opens its settings."));
    // "-root" as the XScreenSaver host writes it, not as -r -o -o -t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({QStringLiteral("root"),
                      QStringLiteral("Run under a screen saver host, in the window named by XSCREENSAVER_WINDOW.")});
    parser.addPositionalArgument(QStringLiteral("switch"),
                                 QStringLiteral("/s shows the pictures now, /p ends at once, /c opens the settings."),
                                 QStringLiteral("[/s | /p | /c]"));
    QStringList arguments;
    if (const auto code =
            programarguments::endingCode(parser, argc, argv, programarguments::Positional::Taken, &arguments))
        return *code;
    const commandline::Start how = commandline::startOf(arguments.mid(1), qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    // "/p" shows nothing: it ends before the window system starts, so that it
    // needs no display.
    if (how.mode == commandline::Mode::End && !programarguments::helpAllAsked(parser))
        return 0;
    Application app(argc, argv);
    programarguments::answerHelpAll(parser);

    const QString folder = saverfolder::defaultPath();
    QtDialogService dialogs(folder);
    errorboundary::setFallbackDialogs(&dialogs);
    SaverProgram program(dialogs, folder);
    QObject::connect(&program, &SaverProgram::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    switch (program.start(how)) {
    case SaverProgram::Outcome::Running: break;
    case SaverProgram::Outcome::Ended: return 0;
    case SaverProgram::Outcome::Failed: return 1;
    }
    return app.exec();
}
