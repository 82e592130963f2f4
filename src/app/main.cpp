#include "common/General.h"
#include "main_window/MDIForm1.h"
#include "platform/AppFolder.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/QtDialogService.h"
#include "platform/Services.h"
#include "platform/Shell.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brindlewick"));

    QtDialogService dialogs;
    DesktopShell shell;
    SystemClock clock;
    Services services{dialogs, shell, clock, appfolder::defaultPath()};

    MDIForm1 mainWindow(services);
    mainWindow.show();

    QString error;
    if (!appfolder::ensure(services.appFolder, &error)) {
        dialogs.message(error, dialogs::Buttons::Ok, dialogs::Icon::Critical);
    } else {
        General::ConnStr = appfolder::databasePath(services.appFolder);
        if (db::open(General::ConnStr, &error))
            mainWindow.windows().show(QStringLiteral("frmStart"));
        else
            dialogs.message(error, dialogs::Buttons::Ok, dialogs::Icon::Critical);
    }
    return app.exec();
}
