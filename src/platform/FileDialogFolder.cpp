/*
 * Keeps the folder of the last accepted file dialog as one UTF-8 line in a file under the
 * program's folder. folder() reads it back through filekind::openKept, startingIn() fills only an
 * empty choice folder from it, and keep() rewrites it when the folder changes.
 */
#include "platform/FileDialogFolder.h"

#include "platform/FileKind.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Far more than a folder's path takes.
constexpr qint64 LongestFile = 64 * 1024;

} // namespace

FileDialogFolder::FileDialogFolder(const QString& programFolder) : path_(QDir(programFolder).filePath(FileName))
{
}

QString FileDialogFolder::folder() const
{
    QFile file;
    if (filekind::openKept(path_, file) != filekind::Found::File)
        return {};
    QByteArray kept = file.read(LongestFile);
    if (kept.endsWith('\n'))
        kept.chop(1);
    return QString::fromUtf8(kept);
}

dialogs::FileChoice FileDialogFolder::startingIn(dialogs::FileChoice choice) const
{
    if (choice.folder.isEmpty())
        choice.folder = folder();
    return choice;
}

void FileDialogFolder::keep(const QString& chosenFile) const
{
    const QString chosenFolder = QFileInfo(chosenFile).absolutePath();
    // An unreadable or missing kept file reads as empty, so any chosen folder then differs and is
    // written anew.
    if (chosenFolder != folder())
        savefile::write(path_, chosenFolder.toUtf8() + '\n', savefile::Access::OwnerOnly);
}
