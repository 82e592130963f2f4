#include "main_window/DatabaseBackup.h"

#include "common/General.h"
#include "platform/AppFolder.h"
#include "platform/DamageWatch.h"
#include "platform/Database.h"
#include "platform/FileKind.h"
#include "platform/SaveFile.h"
#include "platform/WriteProblem.h"
#include "common/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <cerrno>
#include <unistd.h>

namespace {

const QString BackupPrompt = QStringLiteral(
    "Select the name and the locaion you would like to save a backup of the Brindlewick Database.");
const QString BackupDone = QStringLiteral(
    "To Restore the Backup, select the \"Restore Database\" option in the \"Help\" menu.");
const QString RestorePrompt = QStringLiteral(
    "Select the name and the locaion of your backup for the Brindlewick Database.\r\n"
    "Warning: This may result in the lose of data since your last backup.");
const QString DatabaseFileTitle = QStringLiteral("Database File");

// A consistent copy of the connection's data base, even while it is in use,
// into the scratch file made for it: new, empty and its user's alone before
// a byte of the farm goes in.
void vacuumInto(const QSqlDatabase& connection, const savefile::Scratch& scratch)
{
    db::run(connection, QStringLiteral("VACUUM INTO ?"), {scratch.path()});
}

bool sameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Opens the farm data base again as the program's connection and reads it
// once: a file it cannot read is found now, not by the next window.
DatabaseBackup::Why DatabaseBackup::reopen(const QString& farm)
{
    QString error;
    if (db::open(farm, &error))
        return whyNotRead(farm);
    const QString why = filekind::whyNotReadable(farm);
    return {why.isEmpty() ? QStringLiteral("the file could not be opened") : why, error};
}

// Reads the farm data base once: a file SQLite cannot read is found now.
DatabaseBackup::Why DatabaseBackup::whyNotRead(const QString& farm)
{
    try {
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    } catch (const db::DbError& e) {
        return whyNotCopied(e, farm);
    }
    return {};
}

DatabaseBackup::Why DatabaseBackup::whyNotCopied(const db::DbError& error, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString details = QString::fromUtf8(error.what());
    // The file is written new beside the one it replaces: a folder its user
    // may not write to is named, though the old file itself may be writable.
    const int refused = ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0 ? 0 : errno;
    if (error.isAccessProblem() && (refused == EACCES || refused == EPERM || refused == EROFS))
        return {QStringLiteral("the folder %1 cannot be written: %2")
                    .arg(QDir::toNativeSeparators(folder), writeproblem::reasonOf(refused)),
                details};
    return {writeproblem::reasonOf(error, folder), details};
}

// No file could be made beside `path`: its folder is named, as a copy
// that failed there names it.
DatabaseBackup::Why DatabaseBackup::whyNotMade(const savefile::Scratch& scratch, const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir())
        return {QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder)), {}};
    return {QStringLiteral("the folder %1 cannot be written: %2")
                .arg(QDir::toNativeSeparators(folder), scratch.failure()),
            {}};
}

const QString DatabaseBackup::Filter = QStringLiteral("SQLite DB (*.db)");

void DatabaseBackup::backup()
{
    services_.dialogs.message(BackupPrompt);
    const QString target = chooseFile(true);
    if (target.isEmpty())
        return;
    // A backup onto a link goes where the link leads, as a copy onto it
    // would; one that leads to no file is refused before anything is written.
    const QString file = filekind::endOfLinks(target);
    Why refused{filekind::whyNotAFile(target), {}};
    if (!refused.failed() && sameFile(file, services_.state.ConnStr))
        refused.words = QStringLiteral("that is the farm's own data base file");
    if (refused.failed()) {
        services_.dialogs.failure(QStringLiteral("The backup could not be written to %1: %2.")
                                      .arg(QDir::toNativeSeparators(target), refused.words),
                                  {}, QStringLiteral("Backup Database"));
        return;
    }
    const bool wasThere = QFileInfo(file).isFile();
    const Why failed = writeBackup(file);
    if (failed.failed()) {
        QString where = QDir::toNativeSeparators(target);
        if (file != QFileInfo(target).absoluteFilePath())
            where += QStringLiteral(", a link to ") + QDir::toNativeSeparators(file);
        QString text = QStringLiteral("The backup could not be written to %1: %2.").arg(where, failed.words);
        if (wasThere)
            text += QStringLiteral("\r\nThe file already there was left as it was.");
        services_.dialogs.failure(text, failed.details, QStringLiteral("Backup Database"));
        return;
    }
    services_.dialogs.message(BackupDone, dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("IMPORTANT"));
}

DatabaseBackup::Restore DatabaseBackup::restore()
{
    services_.dialogs.message(RestorePrompt);
    const QString source = chooseFile(false);
    if (source.isEmpty())
        return Restore::Cancelled;
    if (!isFarmDatabase(source)) {
        QString text = QStringLiteral("Invalid Database File");
        // A link that leads nowhere, or a folder, is named for what it is.
        const QString notAFile = filekind::whyNotAFile(source);
        if (!notAFile.isEmpty())
            text += QStringLiteral("\r\n%1 cannot be read: %2.").arg(QDir::toNativeSeparators(source), notAFile);
        services_.dialogs.message(text, dialogs::Buttons::Ok, dialogs::Icon::Critical, DatabaseFileTitle);
        return Restore::Refused;
    }
    const Steps steps = replaceFarmDatabase(source);
    if (steps.failed()) {
        services_.dialogs.failure(failureText(steps, services_.state.ConnStr), steps.details(), DatabaseFileTitle);
        return steps.reopen.failed() ? Restore::NotReopened : Restore::Failed;
    }
    services_.dialogs.message(QStringLiteral("Backup Restored!\r\nRestart Brindlewick"), dialogs::Buttons::Ok,
                              dialogs::Icon::None, QStringLiteral("Complete"));
    return Restore::Restored;
}

// Its schema and first rows only: the copy that follows reads every row,
// and a page broken further in fails it before the farm is touched.
bool DatabaseBackup::isFarmDatabase(const QString& path)
{
    // Damage met here is the chosen file's, not the farm's.
    const db::ForeignFileReads foreign;
    const db::SideConnection other(path, db::SideConnection::Mode::ReadOnly);
    try {
        return other.isOpen() && appfolder::holdsFarm(other.connection());
    } catch (const db::DbError&) {
        return false;  // not a data base at all, or a damaged one
    }
}

QString DatabaseBackup::chooseFile(bool forSaving)
{
    const QFileInfo last(lastChosen_);
    const dialogs::FileChoice choice{
        forSaving ? QStringLiteral("Backup Database") : QStringLiteral("Restore Database"), Filter,
        lastChosen_.isEmpty() ? QDir::homePath() : last.absolutePath(),
        lastChosen_.isEmpty() ? QString() : last.fileName()};
    QString chosen = forSaving ? services_.dialogs.saveFile(choice) : services_.dialogs.openFile(choice);
    if (chosen.isEmpty())
        return {};  // a cancel keeps the name chosen last and copies nothing
    if (forSaving && QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".db");
    lastChosen_ = chosen;
    return chosen;
}

// Written beside the file it replaces, in that file's own folder, and moved
// over it once whole: a failure leaves the old file as it was.
DatabaseBackup::Why DatabaseBackup::writeBackup(const QString& file)
{
    savefile::Scratch scratch(file);
    if (!scratch.failure().isEmpty())
        return whyNotMade(scratch, file);
    try {
        vacuumInto(QSqlDatabase::database(), scratch);
    } catch (const db::DbError& e) {
        return whyNotCopied(e, file);
    }
    return {scratch.putInPlace(savefile::Access::OwnerOnly), {}};
}

QString DatabaseBackup::Steps::details() const
{
    QStringList said;
    for (const Why* step : {&copy, &replace, &reopen})
        if (!step->details.isEmpty())
            said << step->details;
    return said.join(QLatin1Char('\n'));
}

QString DatabaseBackup::failureText(const Steps& steps, const QString& farm)
{
    const QString file = QDir::toNativeSeparators(farm);
    if (!steps.copy.failed() && !steps.replace.failed())
        return QStringLiteral("The backup was put in place of the farm data base %1, but it could not be opened "
                              "again: %2.\r\nRestart Brindlewick").arg(file, steps.reopen.words);
    const QString failedStep = steps.copy.failed()
        ? QStringLiteral("The backup could not be copied: %1.").arg(steps.copy.words)
        : QStringLiteral("The backup could not be put in place of the farm data base %1: %2.")
              .arg(file, steps.replace.words);
    const QString farmNow =
        steps.reopen.failed()
            ? QStringLiteral("The farm data base %1 could not be opened again: %2.\r\nRestart Brindlewick")
                  .arg(file, steps.reopen.words)
            : QStringLiteral("The farm data base was not changed.");
    return QStringLiteral("Unable To Restore Backup, File Maybe Damaged Or Invalid\r\n%1\r\n%2")
        .arg(failedStep, farmNow);
}

DatabaseBackup::Steps DatabaseBackup::replaceFarmDatabase(const QString& source)
{
    Steps steps;
    // A farm data base kept elsewhere through a link is replaced where it
    // is kept; the link stays.
    const QString farm = filekind::endOfLinks(services_.state.ConnStr);
    savefile::Scratch scratch(farm);
    if (!scratch.failure().isEmpty()) {
        steps.copy = whyNotMade(scratch, farm);
        return steps;
    }
    try {
        const db::ForeignFileReads foreign;
        const db::SideConnection backup(source, db::SideConnection::Mode::ReadOnly);
        if (!backup.isOpen()) {
            steps.copy = {QStringLiteral("the backup could not be opened"), backup.error()};
            return steps;
        }
        vacuumInto(backup.connection(), scratch);
    } catch (const db::DbError& e) {
        // The copy failed before the farm was touched.
        steps.copy = whyNotCopied(e, farm);
        return steps;
    }

    db::close();
    steps.replace.words = scratch.putInPlace(savefile::Access::OwnerOnly);
    // Journal files left beside the old file must not be applied to the new one.
    if (!steps.replace.failed())
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            QFile::remove(farm + QLatin1String(suffix));
    steps.reopen = reopen(services_.state.ConnStr);
    return steps;
}
