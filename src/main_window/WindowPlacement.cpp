/*
 * Reads and writes the main window's saved placement as a small file in the farm folder. read gets
 * an ordinary file only through filekind::openKept and returns empty bytes for anything else;
 * write hands the bytes to savefile::write with owner-only access.
 */
#include "main_window/WindowPlacement.h"

#include "platform/FileKind.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>

namespace windowplacement {

namespace {

// Far more than a window's placement takes.
constexpr qint64 LargestPlacement = 64 * 1024;

} // namespace

QString filePath(const QString& farmFolder)
{
    return QDir(farmFolder).filePath(FileName);
}

QByteArray read(const QString& farmFolder)
{
    QFile file;
    if (filekind::openKept(filePath(farmFolder), file) != filekind::Found::File)
        return {};
    // At most 64 KiB is read, so a larger file yields only its first part.
    return file.read(LargestPlacement);
}

void write(const QString& farmFolder, const QByteArray& placement)
{
    savefile::write(filePath(farmFolder), placement, savefile::Access::OwnerOnly);
}

} // namespace windowplacement
