#include "platform/Database.h"
#include "platform/DamageWatch.h"
#include "platform/FileKind.h"
#include "platform/StagingWrites.h"
#include "platform/StoredMoneySql.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace db {

DbError::Kind kindOfResult(int code)
{
    // Extended codes that name a cause of their own first.
    switch (code) {
    case SQLITE_READONLY_DBMOVED: return DbError::Kind::Gone;
    case SQLITE_IOERR_NOMEM: return DbError::Kind::OutOfMemory;
    default: break;
    }
    switch (code & 0xFF) {
    case SQLITE_BUSY: return DbError::Kind::Busy;
    case SQLITE_LOCKED: return DbError::Kind::SelfLocked;
    case SQLITE_READONLY: return DbError::Kind::ReadOnly;
    case SQLITE_NOMEM: return DbError::Kind::OutOfMemory;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return DbError::Kind::Damaged;
    case SQLITE_CANTOPEN: return DbError::Kind::CannotOpen;
    case SQLITE_FULL: return DbError::Kind::DiskFull;
    case SQLITE_IOERR: return DbError::Kind::DiskError;
    default: return DbError::Kind::Failed;
    }
}

void throwResult(const std::string& what, int code, const QString& file)
{
    const DbError::Kind kind = kindOfResult(code);
    // The error names the damage SQLite met on the way to it.
    if (kind == DbError::Kind::Damaged)
        damageNamed();
    throw DbError(what, kind, {}, file);
}

namespace {

// Why SQLite is not asked to open `path`, which is no file: it would make
// an empty data base where nothing is, and could wait on a pipe.
QString notAFile(const QString& path)
{
    const QString why = filekind::whyNotAFile(path);
    return why.isEmpty() ? QStringLiteral("The data base file \"%1\" is missing.").arg(path)
                         : QStringLiteral("The data base file \"%1\" cannot be opened: %2.").arg(path, why);
}

QString describe(const QSqlError& error, const QString& sql)
{
    return QStringLiteral("%1 [%2]").arg(error.text(), sql.simplified());
}

[[noreturn]] void fail(const QSqlError& error, const QString& sql, const QString& file)
{
    // SQLite's extended result code, as the driver reports it.
    throwResult(describe(error, sql).toStdString(), error.nativeErrorCode().toInt(), file);
}

[[noreturn]] void fail(const QSqlDatabase& connection, const QSqlError& error, const QString& sql)
{
    fail(error, sql, connection.databaseName());
}

sqlite3* handleOf(const QSqlDriver* driver)
{
    const QVariant handle = driver ? driver->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

QString connectOptions(bool readOnly, int busyTimeoutMs)
{
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    return options;
}

std::function<void()>& waitNotice()
{
    static std::function<void()> notice;
    return notice;
}

// SQLite calls this while another connection holds the lock; the timeout
// rides in the context pointer, so nothing has to outlive the connection.
int waitForOtherProgram(void* timeout, int attempts)
{
    if (attempts == 0 && waitNotice())
        waitNotice()();
    if (!keepsWaiting(attempts, int(reinterpret_cast<qintptr>(timeout))))
        return 0;
    sqlite3_sleep(BusyStepMs);
    return 1;
}

// The busy handler; extended result codes, which tell a file moved away or
// a lack of memory from the primary codes' read-only and disk faults; and
// the stored money reader, which the books' rules in SQL read amounts by.
void prepareConnection(const QSqlDatabase& connection, int busyTimeoutMs)
{
    sqlite3* sqlite = sqliteHandle(connection);
    if (!sqlite)
        return;
    sqlite3_busy_handler(sqlite, &waitForOtherProgram, reinterpret_cast<void*>(qintptr(busyTimeoutMs)));
    sqlite3_extended_result_codes(sqlite, 1);
    storedmoney::addSqlFunctions(sqlite);
}

// How deep a connection's transactions are nested, and how many changed
// rows their rollbacks undid. Connections belong to one thread each.
struct Ledger {
    int depth = 0;
    qint64 undone = 0;
};

thread_local QHash<QString, Ledger> ledgers;

Ledger& ledgerOf(const QSqlDatabase& connection)
{
    return ledgers[connection.connectionName()];
}

void forgetLedger(const QString& connectionName)
{
    ledgers.remove(connectionName);
}

qint64 totalChanges(const QSqlDatabase& connection)
{
    QSqlQuery query(connection);
    return query.exec(QStringLiteral("SELECT total_changes()")) && query.next() ? query.value(0).toLongLong() : 0;
}

// How SQLite opens each file it uses (the data base, its journal, the
// folder it syncs): never waiting on what is no file. A pipe is refused; a
// device keeps its reads and writes from waiting too; a file under a lease
// is waited for, as SQLite itself would.
int openNoPipe(const char* path, int flags, int mode)
{
    const int file = filekind::openWithoutWaiting(path, flags, mode_t(mode));
    if (file < 0)
        return file;
    struct stat found {};
    if (::fstat(file, &found) != 0 || S_ISFIFO(found.st_mode)) {
        ::close(file);
        errno = ENXIO;
        return -1;
    }
    return file;
}

// SQLite's settings for the whole program, made before its first
// connection opens: once one has, SQLite keeps its own and refuses these.
void configureSqlite()
{
    static std::once_flag once;
    // No tally of the memory SQLite takes: nothing here asks for it, and
    // keeping it takes a lock around every allocation, which a report's copy
    // of its rows makes several of for each value.
    std::call_once(once, [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        watchForDamage();
        // Last: finding the default file layer initialises SQLite, which
        // then refuses settings.
        if (sqlite3_vfs* files = sqlite3_vfs_find(nullptr))
            files->xSetSystemCall(files, "open", reinterpret_cast<sqlite3_syscall_ptr>(&openNoPipe));
    });
}

} // namespace

sqlite3* sqliteHandle(const QSqlDatabase& connection)
{
    return handleOf(connection.driver());
}

QString sideFileInTheWay(const QString& path)
{
    // SQLite keeps them beside the file a link leads to.
    const QString file = filekind::endOfLinks(path);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString side = file + QLatin1String(suffix);
        if (const QString inTheWay = filekind::inTheWayOf(side, filekind::Holds::Change); !inTheWay.isEmpty())
            return inTheWay;
    }
    return {};
}

void keepPagesCached(const QSqlDatabase& connection)
{
    QSqlQuery(connection).exec(QStringLiteral("PRAGMA cache_size = -8192"));
}

void setWaitNotice(std::function<void()> notice)
{
    waitNotice() = std::move(notice);
}

bool open(const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!QFileInfo(path).isFile())
        return fail(notAFile(path));
    if (isOpen() && QFileInfo(QSqlDatabase::database().databaseName()) == QFileInfo(path))
        return true;
    close();
    configureSqlite();
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    connection.setDatabaseName(path);
    connection.setConnectOptions(connectOptions(false, BusyTimeoutMs));
    if (!connection.open())
        return fail(connection.lastError().text());
    prepareConnection(connection, BusyTimeoutMs);
    QSqlQuery pragma(connection);
    pragma.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    keepPagesCached(connection);
    return true;
}

void close()
{
    const QString name = QString::fromLatin1(QSqlDatabase::defaultConnection);
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase connection = QSqlDatabase::database(name, false);
        connection.close();
    }
    QSqlDatabase::removeDatabase(name);
    forgetLedger(name);
}

bool isOpen()
{
    return QSqlDatabase::contains(QString::fromLatin1(QSqlDatabase::defaultConnection))
        && QSqlDatabase::database().isOpen();
}

QSqlQuery run(const QSqlDatabase& connection, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(connection, query.lastError(), sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(connection, query.lastError(), sql);
    return query;
}

QSqlQuery run(const QString& sql, const QVariantList& values)
{
    return run(QSqlDatabase::database(), sql, values);
}

bool next(QSqlQuery& query)
{
    if (query.next())
        return true;
    const QSqlError error = query.lastError();
    if (!error.isValid())
        return false;
    sqlite3* sqlite = handleOf(query.driver());
    fail(error, query.lastQuery(), sqlite ? QString::fromUtf8(sqlite3_db_filename(sqlite, "main")) : QString());
}

Statement::Statement(const QString& sql, const QSqlDatabase& connection)
    : query_(connection), sql_(sql), connection_(connection)
{
    query_.setForwardOnly(true);
    if (!query_.prepare(sql))
        fail(connection_, query_.lastError(), sql);
}

void Statement::run(const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        query_.bindValue(i, values[i]);
    if (!query_.exec())
        fail(connection_, query_.lastError(), sql_);
}

QVariant scalar(const QSqlDatabase& connection, const QString& sql, const QVariantList& values)
{
    QSqlQuery query = run(connection, sql, values);
    return query.next() ? query.value(0) : QVariant();
}

QVariant scalar(const QString& sql, const QVariantList& values)
{
    return scalar(QSqlDatabase::database(), sql, values);
}

void runScript(const QSqlDatabase& connection, const QString& script)
{
    QString statement;
    for (const QString& line : script.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")) || trimmed.isEmpty())
            continue;
        statement += line + QLatin1Char('\n');
        if (trimmed.endsWith(QLatin1Char(';'))) {
            QSqlQuery query(connection);
            if (!query.exec(statement))
                fail(connection, query.lastError(), statement);
            statement.clear();
        }
    }
    if (!statement.trimmed().isEmpty())
        throw DbError("unterminated statement at the end of the script");
}

bool takesWrites()
{
    // A delete that matches no row still asks for write access, and the
    // transaction is rolled back anyway.
    try {
        Transaction probe;
        run(QStringLiteral("DELETE FROM tblSystemInfo WHERE 0"));
    } catch (const DbError& e) {
        if (e.kind() != DbError::Kind::ReadOnly)
            throw;
        return false;
    }
    return true;
}

bool tableExists(const QString& name, const QSqlDatabase& connection)
{
    return !scalar(connection, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?"),
                   {name}).isNull();
}

QStringList columnNames(const QString& table)
{
    const QSqlRecord record = QSqlDatabase::database().record(table);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

SideConnection::SideConnection(const QString& path, Mode mode, int busyTimeoutMs)
    : name_(QStringLiteral("side-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    configureSqlite();
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    connection.setConnectOptions(connectOptions(mode == Mode::ReadOnly, busyTimeoutMs));
    connection.setDatabaseName(path);
    if (mode != Mode::Create && !QFileInfo(path).isFile())
        error_ = notAFile(path);
    else if (!connection.open())
        error_ = connection.lastError().text();
    else
        prepareConnection(connection, busyTimeoutMs);
}

SideConnection::~SideConnection()
{
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
    forgetLedger(name_);
}

QSqlDatabase SideConnection::connection() const
{
    return QSqlDatabase::database(name_, false);
}

Transaction::Transaction() : Transaction(QSqlDatabase::database()) {}

Transaction::Transaction(QSqlDatabase connection) : connection_(std::move(connection))
{
    Ledger& ledger = ledgerOf(connection_);
    changesAtBegin_ = totalChanges(connection_);
    undoneAtBegin_ = ledger.undone;
    if (ledger.depth > 0)
        savepoint_ = QStringLiteral("nested_%1").arg(ledger.depth);
    const QString begin = savepoint_.isEmpty() ? QStringLiteral("BEGIN IMMEDIATE")
                                               : QStringLiteral("SAVEPOINT ") + savepoint_;
    QSqlQuery query(connection_);
    if (!query.exec(begin))
        fail(connection_, query.lastError(), begin);
    ++ledger.depth;
}

Transaction::~Transaction()
{
    if (done_)
        return;
    Ledger& ledger = ledgerOf(connection_);
    // What an inner savepoint already undid is inside this span too.
    const qint64 undone = totalChanges(connection_) - changesAtBegin_ - (ledger.undone - undoneAtBegin_);
    QSqlQuery query(connection_);
    if (savepoint_.isEmpty()) {
        query.exec(QStringLiteral("ROLLBACK"));
    } else {
        query.exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
        query.exec(QStringLiteral("RELEASE ") + savepoint_);
    }
    ledger.undone += undone;
    --ledger.depth;
}

void Transaction::commit()
{
    end(savepoint_.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint_);
}

void Transaction::end(const QString& statement)
{
    QSqlQuery query(connection_);
    if (!query.exec(statement))
        fail(connection_, query.lastError(), statement);
    done_ = true;
    --ledgerOf(connection_).depth;
}

qint64 storedChanges(const QSqlDatabase& connection)
{
    if (!connection.isOpen())
        return 0;
    return totalChanges(connection) - ledgerOf(connection).undone;
}

StagingWrites::StagingWrites(QSqlDatabase connection)
    : connection_(std::move(connection)), before_(storedChanges(connection_))
{
}

StagingWrites::~StagingWrites()
{
    // Left out as undone rows are: a transaction rolled back around them
    // then does not count them a second time.
    if (connection_.isOpen())
        ledgerOf(connection_).undone += storedChanges(connection_) - before_;
}

QVariant toDbDate(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant();
}

QDate fromDbDate(const QVariant& value)
{
    if (value.isNull())
        return {};
    const QString text = value.toString();
    return QDate::fromString(text.left(10), Qt::ISODate);
}

} // namespace db
