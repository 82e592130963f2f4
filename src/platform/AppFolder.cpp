#include "platform/AppFolder.h"

#include "platform/Database.h"
#include "platform/Indexes.h"
#include "platform/Sql.h"
#include "platform/WriteProblem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace appfolder {

namespace {

// Files delivered into a new farm folder live below this resource path.
const QString DeliveredFiles = QStringLiteral(":/delivered");

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Why a folder could not be made, in words: what the system refuses there.
QString whyNoFolder(const QString& folder)
{
    const QString refused = writeproblem::whyNotWritable(folder);
    return refused.isEmpty() ? QStringLiteral("%1 could not be made").arg(QDir::toNativeSeparators(folder)) : refused;
}

bool copyDeliveredFiles(const QString& folder, QString* error)
{
    QDirIterator it(DeliveredFiles, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile source(it.next());
        const QString target = QDir(folder).filePath(source.fileName().mid(DeliveredFiles.size() + 1));
        const QString targetFolder = QFileInfo(target).absolutePath();
        if (!QDir().mkpath(targetFolder))
            return fail(error, whyNoFolder(targetFolder));
        if (!source.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("%1 could not be read").arg(source.fileName()));
        if (const int refused = writeproblem::writeNewFile(target, source.readAll()))
            return fail(error, writeproblem::reasonOf(refused));
    }
    return true;
}

// Why a data base could not be made in `folder`, in words about the disk
// where the disk was at fault: what the system refuses there now, else what
// SQLite saw.
QString whyNoDatabase(const db::DbError& error, const QString& folder)
{
    if (!error.isDiskProblem())
        return QStringLiteral("the data base could not be made: %1").arg(QString::fromUtf8(error.what()));
    return writeproblem::reasonOf(error, folder);
}

constexpr QFileDevice::Permissions OwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The ownership table is made by the version 2.1 upgrade, not delivered.
const QString OwnershipTable = QStringLiteral("tblMultiOwner");
const QStringList OwnershipColumns = {QStringLiteral("OwnerID"), QStringLiteral("HorseID"), QStringLiteral("Percent")};

QStringList columnsOf(const QSqlDatabase& connection, const QString& table)
{
    QSqlQuery columns = db::run(connection, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    QStringList names;
    while (columns.next())
        names << columns.value(0).toString();
    return names;
}

// Reads the table's first row from the table itself, never from an index
// that covers it: SQLite then reads the table's root page and the first of
// its leaves, and a table broken there is met now.
void readFirstRow(const QSqlDatabase& connection, const QString& table)
{
    QSqlQuery first = db::run(connection, QStringLiteral("SELECT * FROM %1 NOT INDEXED LIMIT 1")
                                              .arg(sql::quoteIdentifier(table)));
    db::next(first);
}

// Whether the table is there with its columns in this order, its first row
// read.
bool holdsTable(const QSqlDatabase& connection, const QString& table, const QStringList& columns)
{
    if (columnsOf(connection, table) != columns)
        return false;
    readFirstRow(connection, table);
    return true;
}

// What a disk's file system keeps at its top: a disk mounted on the farm
// folder holds it from the start.
const QString LostAndFound = QStringLiteral("lost+found");
// A new farm is filled in a hidden folder of this name and moved in whole;
// one left by a start that was stopped half-way belongs to no farm.
const QString StagingPrefix = QStringLiteral(".brindlewick-new-");

QString stagingFolder(const QString& parent, const QString& name)
{
    return QDir(parent).filePath(StagingPrefix + name + QLatin1Char('-')
                                 + QUuid::createUuid().toString(QUuid::WithoutBraces));
}

bool fill(const QString& folder, QString* error, const DatabaseStep& complete)
{
    return createDatabase(databasePath(folder), error, complete) && copyDeliveredFiles(folder, error);
}

// Moves what the staging folder holds up into the folder, the data base
// last: a farm folder counts as made once its data base is there. Entries
// another copy started at the same moment moved up first are left as that
// copy made them. False, with what it moved taken back out, when one could
// not be moved.
bool moveUp(const QString& staging, const QString& folder)
{
    QStringList entries =
        QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.removeOne(DatabaseFileName);
    entries.append(DatabaseFileName);
    QStringList moved;
    for (const QString& entry : entries) {
        const QString target = QDir(folder).filePath(entry);
        if (QDir().rename(QDir(staging).filePath(entry), target))
            moved << target;
        else if (!QFileInfo::exists(target))
            break;
    }
    if (QFileInfo::exists(databasePath(folder)))
        return true;
    for (const QString& target : moved) {
        if (QFileInfo(target).isDir())
            QDir(target).removeRecursively();
        else
            QFile::remove(target);
    }
    return false;
}

// Fills a folder that is there but holds nothing (made before the first
// start, or the mount point of a disk of its own), as a missing one would
// be made: filled in a staging folder inside it, on its own disk, and moved
// up, so that a failure leaves it holding nothing again.
bool fillInPlace(const QString& folder, QString* error, const DatabaseStep& complete)
{
    const QString staging = stagingFolder(folder, QFileInfo(folder).fileName());
    if (!QDir().mkpath(staging))
        return fail(error, whyNoFolder(folder));
    QFile::setPermissions(folder, OwnerOnly);
    const bool filled = fill(staging, error, complete);
    const bool moved = filled && moveUp(staging, folder);
    QDir(staging).removeRecursively();
    if (moved || QFileInfo::exists(databasePath(folder)))
        return true;
    return filled ? fail(error, whyNoFolder(folder)) : false;
}

} // namespace

QString defaultPath()
{
    const QString fromEnvironment = qEnvironmentVariable("BRINDLEWICK_HOME");
    return fromEnvironment.isEmpty() ? standardPath() : fromEnvironment;
}

QString standardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Brindlewick"));
}

QString databasePath(const QString& folder)
{
    return QDir(folder).filePath(DatabaseFileName);
}

bool createDatabase(const QString& path, QString* error, const DatabaseStep& complete)
{
    bool ok = true;
    {
        const db::SideConnection created(path, db::SideConnection::Mode::Create);
        if (!created.isOpen()) {
            ok = fail(error, QStringLiteral("the data base could not be opened: %1").arg(created.error()));
        } else {
            try {
                db::Transaction transaction(created.connection());
                db::runScript(created.connection(), readResource(QStringLiteral(":/schema.sql")));
                db::runScript(created.connection(), readResource(QStringLiteral(":/delivered_rows.sql")));
                indexes::create(created.connection());
                if (complete)
                    complete(created.connection());
                transaction.commit();
            } catch (const db::DbError& e) {
                ok = fail(error, whyNoDatabase(e, QFileInfo(path).absolutePath()));
            }
        }
    }
    if (!ok)
        QFile::remove(path);
    return ok;
}

const QMap<QString, QStringList>& deliveredTables()
{
    static const QMap<QString, QStringList> tables = [] {
        QMap<QString, QStringList> read;
        const db::SideConnection scratch(QStringLiteral(":memory:"), db::SideConnection::Mode::Create);
        db::runScript(scratch.connection(), readResource(QStringLiteral(":/schema.sql")));
        QSqlQuery names = db::run(scratch.connection(),
                                  QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                 "AND name NOT LIKE 'sqlite_%'"));
        while (names.next()) {
            const QString table = names.value(0).toString();
            QSqlQuery columns = db::run(scratch.connection(), QStringLiteral("SELECT name FROM pragma_table_info(?)"),
                                        {table});
            while (columns.next())
                read[table] << columns.value(0).toString();
        }
        return read;
    }();
    return tables;
}

bool holdsFarm(const QSqlDatabase& connection)
{
    const QMap<QString, QStringList>& delivered = deliveredTables();
    for (auto table = delivered.cbegin(); table != delivered.cend(); ++table)
        if (!holdsTable(connection, table.key(), table.value()))
            return false;
    if (db::tableExists(OwnershipTable, connection) && !holdsTable(connection, OwnershipTable, OwnershipColumns))
        return false;
    // Start-up reads the program switches from the first row.
    QSqlQuery switches = db::run(connection, QStringLiteral("SELECT 1 FROM tblSystemInfo LIMIT 1"));
    return switches.next();
}

bool holdsNothing(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable())
        return false;
    // Stops at the first entry a farm could have left: a farm's folder may
    // hold many.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString entry = QFileInfo(entries.next()).fileName();
        if (entry != LostAndFound && !entry.startsWith(StagingPrefix))
            return false;
    }
    return true;
}

bool ensure(const QString& folder, QString* error, const DatabaseStep& complete)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return fail(error, QStringLiteral("it is a file, not a folder"));
    if (info.exists())
        return !holdsNothing(folder) || fillInPlace(folder, error, complete);

    // Filled beside its place and moved in whole, so that a failure never
    // leaves a folder that would not be filled again.
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent))
        return fail(error, whyNoFolder(parent));
    const QString staging = stagingFolder(parent, info.fileName());
    if (!QDir().mkpath(staging))
        return fail(error, whyNoFolder(staging));
    QFile::setPermissions(staging, OwnerOnly);

    const bool filled = fill(staging, error, complete);
    if (filled && QDir().rename(staging, folder))
        return true;
    QDir(staging).removeRecursively();
    // Another copy started at the same moment moved its own in first, or
    // took the last room on the disk for it.
    if (QFileInfo(folder).isDir())
        return true;
    return filled ? fail(error, whyNoFolder(folder)) : false;
}

} // namespace appfolder
