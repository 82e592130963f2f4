#include "main_window/MDIForm1.h"
#include "platform/AppFolder.h"
#include "platform/Clock.h"
#include "platform/QtDialogService.h"
#include "platform/Services.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindlewick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/brindlewick.png")));

    QtDialogService dialogs;
    DesktopShell shell;
    SystemClock clock;
    Services services{dialogs, shell, clock, appfolder::defaultPath()};

    MDIForm1 mainWindow(services);
    mainWindow.show();
    if (!mainWindow.startUp())
        return 0;
    return app.exec();
}
