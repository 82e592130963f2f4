#include "platform/AppFolder.h"
#include "platform/SingleCopyLock.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

// The tray program: an icon in the notification area, one copy per farm.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wicktray"));
    QApplication::setQuitOnLastWindowClosed(false);

    const QString folder = appfolder::defaultPath();
    SingleCopyLock lock(folder, QStringLiteral("wicktray"));
    if (!lock.acquire() || !QSystemTrayIcon::isSystemTrayAvailable())
        return 0;

    QSystemTrayIcon icon(app.style()->standardIcon(QStyle::SP_ComputerIcon));
    icon.setToolTip(QStringLiteral("Brindlewick"));
    QMenu menu;
    menu.addAction(QStringLiteral("Close Brindlewick"), &app, &QApplication::quit);
    icon.setContextMenu(&menu);
    icon.show();
    return app.exec();
}
