#include "screen_saver/SaverFolder.h"

#include "platform/AppFolder.h"
#include "screen_saver/SaverSettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <exception>

namespace saverfolder {

namespace {

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool fillIn(const QString& folder, QString* error)
{
    const QString picture = deliveredPicturePath(folder);
    if (!QFile::copy(DeliveredPictureResource, picture))
        return fail(error, QStringLiteral("Could not write %1.").arg(QDir::toNativeSeparators(picture)));
    // Resources are read-only; the copy is the user's to replace.
    QFile::setPermissions(picture, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    try {
        saversettings::write(folder, saversettings::delivered(folder));
    } catch (const std::exception& e) {
        return fail(error, QString::fromUtf8(e.what()));
    }
    return true;
}

} // namespace

QString defaultPath()
{
    const QString fromEnvironment = qEnvironmentVariable("BRINDLEWICK_SCREENSAVER_HOME");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("BrindlewickScreenSaver"));
}

QString deliveredPicturePath(const QString& folder)
{
    return QDir(folder).filePath(DeliveredPictureName);
}

bool ensure(const QString& folder, QString* error)
{
    // One made before the first start, holding nothing, is filled as a new one.
    const bool existed = QDir(folder).exists();
    if (existed && !appfolder::holdsNothing(folder))
        return true;
    if (!existed && !QDir().mkpath(folder))
        return fail(error, QStringLiteral("Could not create the folder %1.").arg(QDir::toNativeSeparators(folder)));
    if (fillIn(folder, error))
        return true;
    if (existed) {
        QFile::remove(deliveredPicturePath(folder));
        QFile::remove(saversettings::filePath(folder));
    } else {
        QDir(folder).removeRecursively();
    }
    return false;
}

} // namespace saverfolder
