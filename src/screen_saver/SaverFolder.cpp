/*
 * Makes the screen saver's folder through programfolder with one plan: the settings file as its
 * keystone, and a fill step that writes the delivered picture and the settings naming it into a
 * staging folder. ensure and claim pass the folder, that plan and the options on; defaultPath
 * prefers the environment variable to the system's data folder.
 */
#include "screen_saver/SaverFolder.h"

#include "screen_saver/SaverSettings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <exception>

namespace saverfolder {

namespace {

// Sets the message only when asked for it and always returns false, so a caller can return it
// directly.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// The settings name the picture where it will be once moved up.
bool fill(const QString& staging, const QString& folder, QString* error)
{
    const QString picture = deliveredPicturePath(staging);
    // A failed copy stops the fill before any settings are written.
    if (!QFile::copy(DeliveredPictureResource, picture))
        return fail(error, QStringLiteral("%1 could not be written").arg(QDir::toNativeSeparators(picture)));
    try {
        // write throws when the settings cannot be saved; its message becomes the error.
        saversettings::write(staging, saversettings::delivered(folder));
    } catch (const std::exception& e) {
        return fail(error, QString::fromUtf8(e.what()));
    }
    return true;
}

// The settings file is the keystone: the picture it names goes in first.
programfolder::Plan plan()
{
    return {saversettings::FileName, &fill};
}

} // namespace

QString defaultPath()
{
    // An empty value counts as unset.
    const QString fromEnvironment = qEnvironmentVariable("BRINDLEWICK_SCREENSAVER_HOME");
    if (!fromEnvironment.isEmpty())
        return programfolder::pathOf(fromEnvironment);
    return programfolder::pathOf(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                     .filePath(QStringLiteral("BrindlewickScreenSaver")));
}

QString deliveredPicturePath(const QString& folder)
{
    return QDir(folder).filePath(DeliveredPictureName);
}

programfolder::Made ensure(const QString& folder, const programfolder::Options& options)
{
    return programfolder::ensure(folder, plan(), options);
}

programfolder::Made claim(const QString& folder, SingleCopyLock& lock, const programfolder::Options& options)
{
    return programfolder::claim(folder, lock, plan(), options);
}

} // namespace saverfolder
