#include "reports/StagingCopy.h"

#include "platform/Database.h"
#include "platform/RawRows.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"
#include "platform/StoredMoneySql.h"
#include "reports/ReportCatalogue.h"
#include "reports/StagedForms.h"

#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <sqlite3.h>

namespace reports {

namespace {

const char* const TextFormFunction = "brindlewick_text_form";
// The text form of an amount the report totals, which notes the first that
// is no amount: brindlewick_staged_amount(value, column, record values...).
const char* const StagedAmountFunction = "brindlewick_staged_amount";
// A call of the first, which prepares only on a connection that knows it.
const char* const TextFormProbe = "SELECT brindlewick_text_form(NULL, 0)";

// An amount the copy found that is no amount: its staging column, what it
// holds and the values that name its record.
struct Refused {
    int column = 0;
    QString stored;
    QVariantList record;
};

// The copy under way on this thread: its forms, the short dates of the
// days it has written (a report's rows share their days), and the first
// amount to total that is no amount.
struct CopyState {
    const StagedForms& forms;
    QHash<int, QByteArray> days; // by year * 10000 + month * 100 + day
    std::optional<Refused> refused{};
};
thread_local CopyState* copyState = nullptr;

QVariant variantOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return qint64(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_NULL: return {};
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    }
}

// Text that cannot be an ISO date keeps its form: no need to read it.
bool keepsItsForm(sqlite3_value* value)
{
    if (sqlite3_value_type(value) != SQLITE_TEXT)
        return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return sqlite3_value_bytes(value) < 10 || text[4] != '-' || text[7] != '-';
}

void resultText(sqlite3_context* context, const char* text, qsizetype size)
{
    sqlite3_result_text(context, text, int(size), SQLITE_TRANSIENT);
}

// A whole number as QString::number writes it.
void integerForm(sqlite3_context* context, sqlite3_value* value)
{
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, sqlite3_value_int64(value)).ptr;
    resultText(context, text, end - text);
}

// A finite number with ten decimals at most, trailing zeros dropped, in the
// forms' decimal point (textForm's number form); false for another number.
bool decimalForm(sqlite3_context* context, sqlite3_value* value, char decimalPoint)
{
    const double number = sqlite3_value_double(value);
    char text[400];
    if (!std::isfinite(number) || std::abs(number) >= 1e300)
        return false;
    qsizetype size = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed, 10).ptr - text;
    char* point = static_cast<char*>(std::memchr(text, '.', size_t(size)));
    if (point) {
        while (text[size - 1] == '0')
            --size;
        if (text[size - 1] == '.')
            --size;
        const qsizetype sign = text[0] == '-' ? 1 : 0;
        if (readsAsGrouped(point - text - sign, text[sign], size - (point - text) - 1))
            text[size++] = '0';
        *point = decimalPoint;
    }
    resultText(context, text, size);
    return true;
}

// The digits of text[from, from + count); -1 when one is no digit.
int digitsAt(const char* text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A day kept as bare ISO text ("2004-03-09") in the forms' short date;
// false for text with a time of day or that is no day.
bool dayForm(sqlite3_context* context, sqlite3_value* value, CopyState& copy)
{
    if (sqlite3_value_bytes(value) != 10)
        return false;
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int dayOfMonth = digitsAt(text, 8, 2);
    if (year < 0 || month < 0 || dayOfMonth < 0)
        return false;
    const int key = year * 10000 + month * 100 + dayOfMonth;
    auto known = copy.days.constFind(key);
    if (known == copy.days.constEnd()) {
        const QDate day(year, month, dayOfMonth);
        if (!day.isValid())
            return false;
        known = copy.days.insert(key, copy.forms.shortDate(day).toUtf8());
    }
    resultText(context, known->constData(), known->size());
    return true;
}

// The forms most values take, written without a detour through QVariant:
// false for a value that takes the general way.
bool quickForm(sqlite3_context* context, sqlite3_value* value, CopyState& copy)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: sqlite3_result_null(context); return true;
    case SQLITE_INTEGER: integerForm(context, value); return true;
    case SQLITE_FLOAT:
        return copy.forms.decimalPoint().unicode() < 128
               && decimalForm(context, value, char(copy.forms.decimalPoint().unicode()));
    case SQLITE_TEXT:
        if (keepsItsForm(value)) {
            // Written into the result's own buffer, which SQLite keeps from
            // row to row (a copy of the value would take memory each row).
            resultText(context, reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
            return true;
        }
        return dayForm(context, value, copy);
    default: return false;
    }
}

// The value's text form (textForm) as the function's result.
void resultTextForm(sqlite3_context* context, sqlite3_value* stored, bool yesNo)
{
    if (!yesNo && copyState && quickForm(context, stored, *copyState))
        return;
    const QVariant value = variantOf(stored);
    const QVariant form = copyState ? textForm(value, yesNo, copyState->forms) : textForm(value, yesNo);
    if (form.isNull()) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray text = form.toString().toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// brindlewick_text_form(value, yesNo): the value's text form.
void textFormOf(sqlite3_context* context, int, sqlite3_value** arguments)
{
    resultTextForm(context, arguments[0], sqlite3_value_int(arguments[1]) != 0);
}

// brindlewick_staged_amount(value, column, record values...): the amount's
// text form; the first that is no amount is noted with its record.
void stagedAmountOf(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    if (copyState && !copyState->refused
        && storedmoney::amountOf(arguments[0]).kind == storedmoney::SqlAmount::Kind::NoAmount) {
        Refused refused{sqlite3_value_int(arguments[1]), variantOf(arguments[0]).toString(), {}};
        for (int i = 2; i < count; ++i)
            refused.record << variantOf(arguments[i]);
        copyState->refused = std::move(refused);
    }
    resultTextForm(context, arguments[0], false);
}

sqlite3* openConnection()
{
    sqlite3* sqlite = db::sqliteHandle(QSqlDatabase::database());
    if (!sqlite)
        throw db::DbError("the farm data base is not open");
    return sqlite;
}

// Adds a column's value as the Qt driver reads it.
void addValue(StagedColumnBuilder& column, const db::RawRows& rows, int index)
{
    switch (rows.kind(index)) {
    case db::RawRows::Kind::Null: return column.addNull();
    case db::RawRows::Kind::Integer: return column.addInteger(rows.integer(index));
    case db::RawRows::Kind::Real: return column.addReal(rows.real(index));
    case db::RawRows::Kind::Blob: return column.addBytes(rows.utf8(index).toByteArray());
    case db::RawRows::Kind::Text: {
        const QByteArrayView text = rows.utf8(index);
        return column.addText(std::string_view(text.data(), size_t(text.size())));
    }
    }
}

// Teaches the connection the copy's functions once: teaching them again
// would expire the connection's prepared statements.
void learnTextForm(sqlite3* sqlite)
{
    sqlite3_stmt* probe = nullptr;
    const bool known = sqlite3_prepare_v2(sqlite, TextFormProbe, -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    if (known)
        return;
    sqlite3_create_function_v2(sqlite, TextFormFunction, 2, SQLITE_UTF8, nullptr, &textFormOf, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(sqlite, StagedAmountFunction, -1, SQLITE_UTF8, nullptr, &stagedAmountOf, nullptr,
                               nullptr, nullptr);
}

// The query's columns as the copy takes them: the first `staged` go to the
// staging table, the rest name a row's record; `summed` are the staged
// columns of amounts the report totals.
struct CopiedColumns {
    int staged = 0;
    int all = 0;
    QSet<int> summed;
};

QString formOf(const ReportQuery& query, const CopiedColumns& columns, int column)
{
    if (!columns.summed.contains(column))
        return QStringLiteral("%1(c%2, %3)")
            .arg(QLatin1String(TextFormFunction))
            .arg(column)
            .arg(query.yesNoColumns.contains(column) ? 1 : 0);
    QString call = QStringLiteral("%1(c%2, %2").arg(QLatin1String(StagedAmountFunction)).arg(column);
    for (int record = columns.staged; record < columns.all; ++record)
        call += QStringLiteral(", c%1").arg(record);
    return call + QLatin1Char(')');
}

// "WITH q(c0, c1, ...) AS (query) INSERT INTO table (its first columns)
// SELECT text forms FROM q": the query's own order is kept, as the outer
// select neither sorts nor joins.
QString copyStatement(const ReportQuery& query, const QString& tableName, const QStringList& stagingColumns,
                      const CopiedColumns& columns)
{
    QStringList names, forms, targets;
    for (int i = 0; i < columns.all; ++i)
        names << QStringLiteral("c%1").arg(i);
    for (int i = 0; i < columns.staged; ++i) {
        forms << formOf(query, columns, i);
        targets << sql::quoteIdentifier(stagingColumns.at(i));
    }
    const QString comma = QStringLiteral(", ");
    return QStringLiteral("WITH q(%1) AS (%2) INSERT INTO %3 (%4) SELECT %5 FROM q")
        .arg(names.join(comma), query.sql, sql::quoteIdentifier(tableName), targets.join(comma), forms.join(comma));
}

CopiedColumns copiedColumns(const ReportQuery& query, const QString& tableName, const QStringList& stagingColumns)
{
    CopiedColumns columns;
    columns.all = db::RawRows(query.sql).columnCount();
    columns.staged = columns.all - query.record.values;
    if (columns.staged > stagingColumns.size())
        throw db::DbError("the report query has more columns than " + tableName.toStdString());
    // Without a way to name its record, a row is named by what the report
    // prints of it, when it is read.
    if (!query.record.name)
        return columns;
    const QSet<QString> summed = ReportCatalogue::program().summedFields(tableName);
    for (int i = 0; i < columns.staged; ++i)
        if (summed.contains(stagingColumns.at(i)))
            columns.summed.insert(i);
    return columns;
}

} // namespace

int copyInOneStatement(const ReportQuery& query, const QString& tableName, const QStringList& stagingColumns)
{
    sqlite3* sqlite = openConnection();
    learnTextForm(sqlite);
    const CopiedColumns columns = copiedColumns(query, tableName, stagingColumns);
    const StagedForms forms;
    CopyState state{forms, {}};
    copyState = &state;
    struct Forget {
        ~Forget() { copyState = nullptr; }
    } forget;
    QSqlQuery copy = db::run(copyStatement(query, tableName, stagingColumns, columns), query.values);
    if (state.refused) {
        // The caller's transaction takes back what the copy wrote.
        const QString field = stagingColumns.at(state.refused->column);
        const QString record = query.record.name(field, state.refused->record);
        throw storedmoney::Unreadable(
            unreadableMessage(ReportCatalogue::program().kindOf(tableName, field), state.refused->stored, record)
                .toStdString());
    }
    return copy.numRowsAffected();
}

void readStagedRows(StagingTable& table, const QStringList& fields)
{
    const QString name = sql::quoteIdentifier(table.name);
    QStringList selected;
    for (const QString& field : fields)
        selected << sql::quoteIdentifier(field);
    // Counted first, a long table's columns are made at their size.
    const qint64 rows = db::scalar(QStringLiteral("SELECT count(*) FROM %1").arg(name)).toLongLong();
    db::RawRows staged(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(selected.join(QStringLiteral(", ")), name));
    table.fields = fields;
    const int count = staged.columnCount();
    std::vector<StagedColumnBuilder> columns(static_cast<size_t>(count));
    for (StagedColumnBuilder& column : columns)
        column.reserve(size_t(rows));
    while (staged.next())
        for (int i = 0; i < count; ++i)
            addValue(columns[size_t(i)], staged, i);
    table.columns.clear();
    for (StagedColumnBuilder& column : columns)
        table.columns.push_back(column.take());
}

} // namespace reports
