/*
 * Helpers for filling a report's staging tables and turning data base values into their staged
 * text. A Selection is written to a temporary table that the report query joins.
 * createSelectionTable makes the table if it is missing, writeSelection replaces its rows, and
 * selectedBy builds the IN clause that reads it. textForm turns each value into the text a
 * template prints. FillReportTable runs appendRows inside a transaction and replaces any data base
 * failure that is not an access problem with FillFailed.
 */
#include "reports/ReportFill.h"

#include "platform/Database.h"
#include "platform/Sql.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"
#include "reports/StagedForms.h"
#include "reports/StagingCopy.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace reports {

namespace {

// Dates are kept as ISO text; a time of day other than midnight follows the date.
QVariant dateTextOrNothing(const QString& text, const StagedForms& forms)
{
    // Most text is no date: the regular expression reads only what could be.
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-'))
        return {};
    // Built once; it accepts a date alone or one followed by a space or "T" and an HH:mm or
    // HH:mm:ss time.
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4}-\d{2}-\d{2})(?:[ T](\d{2}:\d{2}(?::\d{2})?))?$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return {};
    // "2026-02-30" passes the pattern but is no date, so it stays as plain text.
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    if (!date.isValid())
        return {};
    QString result = forms.shortDate(date);
    // With no time, captured(2) is empty and gives an invalid QTime, so only the date is shown.
    // "2026-12-13 00:00:00" shows the date alone, while "2026-12-13 14:30" adds the time.
    const QTime time = QTime::fromString(match.captured(2), match.captured(2).size() == 5 ? QStringLiteral("HH:mm")
                                                                                         : QStringLiteral("HH:mm:ss"));
    if (time.isValid() && time != QTime(0, 0))
        result += QLatin1Char(' ') + localeformat::timeText(time);
    return result;
}

// Opens the staging table and empties it when asked; throws on failure.
void openStagingTable(const QString& tableName, bool deleteFirst)
{
    // Existence is checked first, so a missing table is never emptied.
    if (!db::tableExists(tableName))
        throw db::DbError("no staging table " + tableName.toStdString());
    if (deleteFirst)
        sql::emptyStagingTable(tableName);
}

QString columnName(const QString& definition)
{
    // "HorseID INTEGER" gives "HorseID".
    return definition.section(QLatin1Char(' '), 0, 0);
}

QString temporary(const Selection& selection)
{
    // The "temp." prefix makes DELETE and INSERT reach the temporary table, not a main table of
    // the same name.
    return QStringLiteral("temp.") + sql::quoteIdentifier(selection.table);
}

void createSelectionTable(const Selection& selection, const QSqlDatabase& connection)
{
    db::run(connection, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)")
                            .arg(sql::quoteIdentifier(selection.table), selection.columns.join(QStringLiteral(", "))));
}

} // namespace

void writeSelection(const Selection& selection, const QSqlDatabase& connection)
{
    createSelectionTable(selection, connection);
    // Rows of an earlier selection are removed, so the query sees only this one.
    db::run(connection, QStringLiteral("DELETE FROM %1").arg(temporary(selection)));
    // One placeholder per column: two columns give "?, ?".
    const QString marks = QStringList(selection.columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    // Prepared once and run for each row.
    db::Statement insert(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(temporary(selection), marks), connection);
    for (const QVariantList& row : selection.rows)
        insert.run(row);
}

QueryRecord datedRecord(const QString& table, const QString& amount)
{
    // The query's two extra values are the record's key and then its day; a non-empty amount names
    // the column in place of the field.
    return {2, [table, amount](const QString& field, const QVariantList& values) {
                return storedmoney::datedRecord(table, amount.isEmpty() ? field : amount, values.value(0),
                                                values.value(1));
            }};
}

QString selectedBy(const QString& what, const Selection& selection)
{
    QStringList names;
    for (const QString& column : selection.columns)
        names << columnName(column);
    // For what "HorseID" and columns "HorseID INTEGER" in table "sel", this gives " AND HorseID IN
    // (SELECT HorseID FROM temp."sel")", with the table name quoted by quoteIdentifier.
    return QStringLiteral(" AND %1 IN (SELECT %2 FROM %3)")
        .arg(what, names.join(QStringLiteral(", ")), temporary(selection));
}

void checkQuery(const ReportQuery& query)
{
    // The temporary table must exist for prepare to resolve the query; no rows are written.
    if (query.selection)
        createSelectionTable(*query.selection, QSqlDatabase::database());
    QSqlQuery statement(QSqlDatabase::database());
    // Only prepared, never run.
    if (!statement.prepare(query.sql))
        throw db::DbError("the data base refuses the report query: " + statement.lastError().text().toStdString());
}

QSqlQuery runReportQuery(const ReportQuery& query)
{
    // The selection goes to the default connection, the one db::run uses, just before the query.
    if (query.selection)
        writeSelection(*query.selection);
    return db::run(query.sql, query.values);
}

QVariant textForm(const QVariant& value, bool yesNo)
{
    return textForm(value, yesNo, StagedForms());
}

QVariant textForm(const QVariant& value, bool yesNo, const StagedForms& forms)
{
    // Null is checked before Yes/No, so a Null Yes/No stays Null instead of becoming "False".
    if (value.isNull())
        return {};
    if (yesNo)
        return db::fromYesNo(value) ? QStringLiteral("True") : QStringLiteral("False");
    // Numbers are handled before the date test, so only text can be read as a date.
    if (isStagedNumber(value))
        return forms.numberText(value);
    const QString text = value.toString();
    const QVariant date = dateTextOrNothing(text, forms);
    return date.isNull() ? QVariant(text) : date;
}

int FillReportTable(const ReportQuery& query, const QString& tableName, bool deleteFirst)
{
    try {
        // A savepoint when the caller has a transaction of its own.
        db::Transaction transaction;
        // When appendRows throws, commit is never reached.
        const int rows = appendRows(query, tableName, deleteFirst);
        transaction.commit();
        return rows;
    } catch (const db::DbError& e) {
        // A busy or read-only data base is its caller's to name.
        if (e.isAccessProblem())
            throw;
        throw FillFailed(FillErrorText);
    }
}

int appendRows(const ReportQuery& query, const QString& tableName, bool deleteFirst)
{
    // The table is emptied before the selection is written and the rows are copied, so only this
    // query's rows remain.
    openStagingTable(tableName, deleteFirst);
    if (query.selection)
        writeSelection(*query.selection);
    // The staging table's own column names let the copy match the query's columns by position.
    return copyInOneStatement(query, tableName, db::columnNames(tableName));
}

} // namespace reports
