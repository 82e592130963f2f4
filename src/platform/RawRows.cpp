/*
 * Reads a statement's rows through the SQLite handle behind a Qt connection. The constructor
 * prepares the SQL and binds each value by position, next() steps to a row, and the column readers
 * look at that row directly. The statement is finalized when the object goes, through the
 * unique_ptr's deleter. Every failing SQLite call here goes to fail(), which passes SQLite's
 * message, the flattened SQL, the extended error code and the main database's file to throwResult.
 */
#include "platform/RawRows.h"

#include "platform/Database.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace db {

namespace {

// Booleans and the integer types bind as 64-bit integers and doubles as reals; anything else binds
// as its string in UTF-8, which SQLite copies (SQLITE_TRANSIENT) because `text` is gone on return.
int bind(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool: return sqlite3_bind_int64(statement, index, value.toLongLong());
    case QMetaType::Double: return sqlite3_bind_double(statement, index, value.toDouble());
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace

void RawRows::Finalize::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

RawRows::RawRows(const QString& sql, const QVariantList& values, const QSqlDatabase& connection)
    : sqlite_(sqliteHandle(connection)), sql_(sql)
{
    if (!sqlite_)
        throw DbError(QStringLiteral("The data base is not open [%1]").arg(sql).toStdString());
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(sqlite_, text.constData(), int(text.size()), &prepared, nullptr);
    // The statement is owned before the result is checked, so it is finalized even when fail()
    // throws.
    statement_.reset(prepared);
    if (result != SQLITE_OK)
        fail();
    // Placeholders are numbered from 1, so value i binds at i + 1.
    for (int i = 0; i < values.size(); ++i)
        if (bind(prepared, i + 1, values.at(i)) != SQLITE_OK)
            fail();
}

bool RawRows::next()
{
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW)
        return true;
    // Any code other than a row or the end, SQLITE_BUSY among them, is a failure.
    if (result != SQLITE_DONE)
        fail();
    return false;
}

int RawRows::columnCount() const
{
    return sqlite3_column_count(statement_.get());
}

RawRows::Kind RawRows::kind(int column) const
{
    switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_NULL: return Kind::Null;
    case SQLITE_INTEGER: return Kind::Integer;
    case SQLITE_FLOAT: return Kind::Real;
    case SQLITE_BLOB: return Kind::Blob;
    // SQLITE_TEXT, and any code not listed above, reads as Text.
    default: return Kind::Text;
    }
}

bool RawRows::isNull(int column) const
{
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

bool RawRows::isInteger(int column) const
{
    return sqlite3_column_type(statement_.get(), column) == SQLITE_INTEGER;
}

bool RawRows::isReal(int column) const
{
    return sqlite3_column_type(statement_.get(), column) == SQLITE_FLOAT;
}

qint64 RawRows::integer(int column) const
{
    return sqlite3_column_int64(statement_.get(), column);
}

double RawRows::real(int column) const
{
    return sqlite3_column_double(statement_.get(), column);
}

QByteArrayView RawRows::utf8(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // A NULL column gives a null pointer and so an empty view; the byte count is asked after the
    // text, so it counts the UTF-8 form just made.
    return QByteArrayView(text, text ? sqlite3_column_bytes(statement_.get(), column) : 0);
}

QString RawRows::text(int column) const
{
    return QString::fromUtf8(utf8(column));
}

QDate RawRows::date(int column) const
{
    if (isNull(column))
        return {};
    const QByteArrayView stored = utf8(column);
    // digit() checks the size first, so a short value fails the test instead of being read past
    // its end.
    const auto digit = [&stored](qsizetype i) { return stored.size() > i && stored[i] >= '0' && stored[i] <= '9'; };
    const auto number = [&stored](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i)
            value = value * 10 + (stored[i] - '0');
        return value;
    };
    // The size check comes before stored[4] and stored[7] are read. "0042-03-07" gives QDate(42,
    // 3, 7) with no string made; any other form goes to fromDbDate.
    if (digit(0) && digit(1) && digit(2) && digit(3) && stored.size() >= 10 && stored[4] == '-' && digit(5)
        && digit(6) && stored[7] == '-' && digit(8) && digit(9))
        return QDate(number(0, 4), number(5, 2), number(8, 2));
    return fromDbDate(text(column));
}

void RawRows::fail() const
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(sqlite_));
    // simplified() turns the SQL's line breaks and runs of spaces into single spaces.
    throwResult(QStringLiteral("%1 [%2]").arg(message, sql_.simplified()).toStdString(),
                sqlite3_extended_errcode(sqlite_), QString::fromUtf8(sqlite3_db_filename(sqlite_, "main")));
}

} // namespace db
