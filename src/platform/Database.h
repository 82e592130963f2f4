#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <stdexcept>
#include <utility>

// The farm data base: one SQLite file opened once as Qt's default connection.
// Every statement takes its values as bound parameters; a failing statement
// throws DbError, which window handlers turn into their own message.
struct sqlite3;

namespace db {

class DbError : public std::runtime_error {
public:
    // What kept a statement from being done, named from SQLite's result code:
    // Failed: the statement itself was refused (no such table, a constraint).
    // Busy: another program holds the data base and did not let go in time.
    // SelfLocked: a step of this program still holds what another of its own
    //   steps writes (an open statement on the same connection): a fault of
    //   the program, never another program's doing.
    // ReadOnly: the file or its folder cannot be written.
    // Gone: the file was moved, replaced or deleted while it was open.
    // OutOfMemory: SQLite could not get the memory it needed.
    // Damaged: the file is not a data base, or its pages are broken.
    // CannotOpen: the file, or the journal SQLite keeps beside it, could not
    //   be opened.
    // DiskFull: the disk (or the data base's own size limit) has no room.
    // DiskError: the disk refused to read or write the file.
    enum class Kind { Failed, Busy, SelfLocked, ReadOnly, Gone, OutOfMemory, Damaged, CannotOpen, DiskFull, DiskError };

    // `file` is the data base file the statement ran on, where known.
    explicit DbError(const std::string& what, Kind kind = Kind::Failed, QString told = {}, QString file = {})
        : std::runtime_error(what), kind_(kind), told_(std::move(told)), file_(std::move(file)) {}
    Kind kind() const { return kind_; }
    // The data base could not be written at all, which says nothing about
    // the values a handler tried to store.
    bool isAccessProblem() const { return kind_ != Kind::Failed; }
    // What the user is told in place of the words for its kind, where the
    // step that met it knows what it kept from being done; else empty.
    const QString& told() const { return told_; }
    const QString& file() const { return file_; }
    // The disk, not the data base, is at fault: full, or failing.
    bool isDiskProblem() const { return kind_ == Kind::DiskFull || kind_ == Kind::DiskError; }

private:
    Kind kind_;
    QString told_;
    QString file_;
};

// The kind of failure an SQLite result code (primary or extended) names.
DbError::Kind kindOfResult(int code);

// Throws the error of a statement SQLite refused with the result `code`, on
// the data base `file`. Damage it names is named by it: no one tells it
// again (DamageWatch).
[[noreturn]] void throwResult(const std::string& what, int code, const QString& file);

// How long a statement waits for another program's write to end: a user
// waits on a click at most this long before the busy message.
constexpr int BusyTimeoutMs = 2000;
// The tray program checks in the background, with no one waiting on it.
constexpr int BackgroundBusyTimeoutMs = 10000;
// A waiting statement tries again this often.
constexpr int BusyStepMs = 25;
// Whether a statement that has tried `attempts` times, a step apart, waits
// for another try: until its tries span the timeout.
constexpr bool keepsWaiting(int attempts, int timeoutMs) { return qint64(attempts) * BusyStepMs < timeoutMs; }

// Called each time a statement begins to wait for another program's write;
// the windows show the wait cursor then.
void setWaitNotice(std::function<void()> notice);

// Opens the farm data base file as the default connection. The file must
// already exist: SQLite would otherwise create an empty data base silently.
// A connection already open on that file is kept, with what was set on it.
// On failure returns false and puts the reason in *error.
bool open(const QString& path, QString* error = nullptr);
void close();
bool isOpen();

// What stands where SQLite writes a file of its own beside the data base at
// `path` (its journal, its write-ahead log and that log's index) and is no
// file of this user's own (filekind::whyNotOwn), or what keeps it from being
// looked at: the text that names it and says what to do, losing nothing (a
// change SQLite has not finished may be held there); empty where each is
// such a file, or not there.
QString sideFileInTheWay(const QString& path);

// Lets the connection keep 8 MiB of pages cached: a report's fill reads a
// year of a big farm's rows and writes them to its staging table in one
// transaction, and with SQLite's 2 MiB the two push each other out. The
// cache grows only as used.
void keepPagesCached(const QSqlDatabase& connection);

// The SQLite handle under a connection, for the few long reads and copies
// that go to SQLite directly; null when the connection is not SQLite's.
sqlite3* sqliteHandle(const QSqlDatabase& connection);

// Prepares, binds the values in order, runs. Throws DbError on failure.
QSqlQuery run(const QString& sql, const QVariantList& values = {});
QSqlQuery run(const QSqlDatabase& connection, const QString& sql, const QVariantList& values = {});

// Moves the query to its next row, as QSqlQuery::next(), which ends the
// rows without a word where SQLite fails part-way through them (a damaged
// page met further in): that failure throws DbError here.
bool next(QSqlQuery& query);

// One statement prepared once and run again with each row's values, for
// rows written one at a time. Throws DbError.
class Statement {
public:
    explicit Statement(const QString& sql, const QSqlDatabase& connection = QSqlDatabase::database());
    void run(const QVariantList& values);

private:
    QSqlQuery query_;
    QString sql_;
    QSqlDatabase connection_;
};

// First column of the first row, or a null QVariant when there is no row.
QVariant scalar(const QString& sql, const QVariantList& values = {});
QVariant scalar(const QSqlDatabase& connection, const QString& sql, const QVariantList& values = {});

// Runs a script of statements, each ending with ';' at a line end.
void runScript(const QSqlDatabase& connection, const QString& script);

// Whether the farm data base takes writes: false when it can only be read.
// Writes nothing. Throws DbError when it cannot tell (another program holds
// it, say).
bool takesWrites();

bool tableExists(const QString& name, const QSqlDatabase& connection = QSqlDatabase::database());
QStringList columnNames(const QString& table);

// A connection of its own to another SQLite file, for one action: creating
// a farm data base, reading a backup, or the tray program's check. Closed
// and removed when it goes out of scope.
class SideConnection {
public:
    enum class Mode { ReadWrite, ReadOnly, Create };
    // Only Create accepts a missing file: SQLite would otherwise create an
    // empty data base silently.
    SideConnection(const QString& path, Mode mode, int busyTimeoutMs = BusyTimeoutMs);
    ~SideConnection();
    SideConnection(const SideConnection&) = delete;
    SideConnection& operator=(const SideConnection&) = delete;

    bool isOpen() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    QSqlDatabase connection() const;

private:
    QString name_;
    QString error_;
};

// Groups writes: rolls back unless commit() was called. The outermost one
// begins IMMEDIATE, taking the write lock at once, so that what is read
// inside it to decide a write cannot change before the write; one begun
// inside another is a savepoint of it, so a step that groups its own writes
// still belongs to the action that called it.
class Transaction {
public:
    Transaction();
    explicit Transaction(QSqlDatabase connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    void end(const QString& statement);

    QSqlDatabase connection_;
    QString savepoint_;
    qint64 changesAtBegin_ = 0;
    qint64 undoneAtBegin_ = 0;
    bool done_ = false;
};

// Rows inserted, changed or deleted on the connection since it opened, less
// those a rolled back transaction undid: when it moved across an action, the
// action stored something.
qint64 storedChanges(const QSqlDatabase& connection = QSqlDatabase::database());

// Yes/No columns keep -1 for true and 0 for false, so true sorts first.
inline int toYesNo(bool value) { return value ? -1 : 0; }
inline bool fromYesNo(const QVariant& value) { return !value.isNull() && value.toLongLong() != 0; }

// Dates are ISO text; an invalid date is Null.
QVariant toDbDate(const QDate& date);
QDate fromDbDate(const QVariant& value);

} // namespace db
