#include "platform/AppFolder.h"

#include "platform/Database.h"
#include "platform/FileKind.h"
#include "platform/Indexes.h"
#include "platform/Sql.h"
#include "platform/WriteProblem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

bool copyDeliveredFiles(const QString& folder, QString* error)
{
    QDirIterator it(DeliveredFiles, QDir::Files);
    while (it.hasNext()) {
        QFile source(it.next());
        const QString target = QDir(folder).filePath(it.fileName());
        if (!source.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("%1 could not be read").arg(source.fileName()));
        if (const int refused = writeproblem::writeNewFile(target, source.readAll()))
            return fail(error, writeproblem::reasonOf(refused));
    }
    return true;
}

// Why a data base could not be made in `folder`, in words about the disk
// where the disk or the file's opening was at fault (a disk out of room
// for a new file refuses it as one that cannot be opened): what the system
// refuses there now, else what SQLite saw.
QString whyNoDatabase(const db::DbError& error, const QString& folder)
{
    if (!error.isAccessProblem())
        return QStringLiteral("the data base could not be made: %1").arg(QString::fromUtf8(error.what()));
    return writeproblem::reasonOf(error, folder);
}

// Why a new data base file could not be opened: what the system refuses in
// its folder now, else what SQLite saw.
QString whyNotOpened(const db::SideConnection& created, const QString& folder)
{
    const QString refused = writeproblem::whyNotWritable(folder);
    return refused.isEmpty() ? QStringLiteral("the data base could not be opened: %1").arg(created.error()) : refused;
}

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

// Whether the table is there with its columns first in this order, its
// first row read. A column the program adds to a farm it has used (the day
// kept beside an invoice line) stands after them.
bool holdsTable(const QSqlDatabase& connection, const QString& table, const QStringList& columns)
{
    const QStringList present = columnsOf(connection, table);
    if (present.size() < columns.size() || present.first(columns.size()) != columns)
        return false;
    readFirstRow(connection, table);
    return true;
}

bool fill(const QString& staging, const DatabaseStep& complete, QString* error)
{
    return createDatabase(databasePath(staging), error, complete) && copyDeliveredFiles(staging, error);
}

// A farm's folder is made by the keystone of its data base, the last in.
programfolder::Plan farmPlan(const DatabaseStep& complete)
{
    return {DatabaseFileName, [complete](const QString& staging, const QString&, QString* why) {
                return fill(staging, complete, why);
            }};
}

} // namespace

QString defaultPath()
{
    const QString fromEnvironment = qEnvironmentVariable("BRINDLEWICK_HOME");
    return programfolder::pathOf(fromEnvironment.isEmpty() ? standardPath() : fromEnvironment);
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
            ok = fail(error, whyNotOpened(created, QFileInfo(path).absolutePath()));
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

programfolder::Made ensure(const QString& folder, const DatabaseStep& complete, const programfolder::Options& options)
{
    return programfolder::ensure(folder, farmPlan(complete), options);
}

programfolder::Made claim(const QString& folder, SingleCopyLock& lock, const DatabaseStep& complete,
                          const programfolder::Options& options, const std::function<void()>& locked)
{
    return programfolder::claim(folder, lock, farmPlan(complete), options, locked);
}

QString databaseNotOpenedText(const QString& path)
{
    QString why = filekind::whyNotReadable(path);
    if (why.isEmpty())
        why = writeproblem::reasonOf(db::DbError("could not be opened", db::DbError::Kind::CannotOpen),
                                     QFileInfo(path).absolutePath());
    return QStringLiteral("The farm data base %1 could not be opened: %2.").arg(QDir::toNativeSeparators(path), why);
}

bool holdsNoFarm(const QString& folder)
{
    if (!QFileInfo(folder).isDir() || QFileInfo(databasePath(folder)).isSymLink()
        || QFileInfo::exists(databasePath(folder)))
        return false;
    for (QDirIterator delivered(DeliveredFiles, QDir::Files); delivered.hasNext();) {
        delivered.next();
        const QFileInfo there(QDir(folder).filePath(delivered.fileName()));
        if (there.exists() || there.isSymLink())
            return false;
    }
    return true;
}

QString noFarmText(const QString& folder)
{
    return QStringLiteral("The farm folder %1 holds files, but no farm data base (%2).\r\n"
                          "Set BRINDLEWICK_HOME to the folder of your farm, or to a new or empty folder "
                          "for a new farm, then start Brindlewick again.")
        .arg(QDir::toNativeSeparators(folder), DatabaseFileName);
}

} // namespace appfolder
