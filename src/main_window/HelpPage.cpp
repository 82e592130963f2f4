/*
 * Copies the help page built into the program's resources into a folder on disk and opens that
 * copy with the desktop; open() runs write() first and tells the user when the copy could not be
 * made.
 */
#include "main_window/HelpPage.h"

#include "common/DesktopOpen.h"
#include "common/Services.h"
#include "platform/SaveFile.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace helppage {

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString write(const QString& folder)
{
    // An empty folder, a folder that cannot be created, or a resource that will not open all give
    // the empty text; an empty result from savefile::write counts as written.
    QFile page(QStringLiteral(":/help/") + FileName);
    if (folder.isEmpty() || !QDir().mkpath(folder) || !page.open(QIODevice::ReadOnly))
        return {};
    const QString path = QDir(folder).filePath(FileName);
    return savefile::write(path, page.readAll()).isEmpty() ? path : QString();
}

bool open(Services& services, const QString& folder)
{
    const QString path = write(folder);
    if (path.isEmpty()) {
        services.dialogs.message(QStringLiteral("The help page could not be written to %1.").arg(folder),
                                 dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
        return false;
    }
    return desktop::open(services, path);
}

} // namespace helppage
