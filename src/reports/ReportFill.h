#pragma once

#include "platform/Database.h"
#include "platform/StagingWrites.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

// Filling a report's staging table: the rows of the report query are copied
// by column position, each value in its text form, so the template prints
// what the user reads on screen.
namespace reports {

class StagedForms;

// Chosen lines a query reads from a temporary table rather than as one
// parameter each: however many are chosen, the statement stays the same.
struct Selection {
    QString table;            // the temporary table: "selectedShares"
    QStringList columns;      // each column's name and type: "HorseID INTEGER"
    QList<QVariantList> rows; // one list of values a row, in column order
};

// What a report query's rows come from, so that an amount the report
// totals that is no amount names its record as the windows name it. The
// query selects `values` more columns after those it stages, which
// `name` is given with the field of the amount.
struct QueryRecord {
    int values = 0;
    std::function<QString(const QString& field, const QVariantList& values)> name{};
};

// A record of the table named by its key and day, as the windows name a
// dated record ("the Cost of the tblCoggins record 3 (12/5/2026)"): the
// query selects the key, then the day. `amount` is the amount's column
// there, when its field is named otherwise.
QueryRecord datedRecord(const QString& table, const QString& amount = {});

struct ReportQuery {
    QString sql;
    QVariantList values;
    // Positions of the query's Yes/No columns, written "True" or "False"
    // (the data base keeps them as -1 and 0, like any number).
    QSet<int> yesNoColumns;
    // The chosen lines the query joins, written just before it runs.
    std::optional<Selection> selection{};
    // What names a row's record; none: the report names a row it cannot
    // total by what it prints.
    QueryRecord record{};
};

// " AND <what> IN (SELECT <columns> FROM temp.<table>)": the clause that
// keeps a query to the selection's rows.
QString selectedBy(const QString& what, const Selection& selection);

// Writes the selection's rows to its temporary table on the connection, in
// place of those it held. Throws db::DbError.
void writeSelection(const Selection& selection, const QSqlDatabase& connection = QSqlDatabase::database());

// Throws db::DbError when the data base refuses the query (a table or
// column it does not know); runs nothing and stores nothing.
void checkQuery(const ReportQuery& query);

// Writes the query's selection, then runs the query. Throws db::DbError.
QSqlQuery runReportQuery(const ReportQuery& query);

// The text form of one value: text unchanged; numbers plain with the
// locale's decimal separator; dates (ISO text) in the locale's short date,
// with the time when there is one; Yes/No as "True"/"False"; Null stays Null.
QVariant textForm(const QVariant& value, bool yesNo = false);
// The same in the forms given, for a fill writing many values.
QVariant textForm(const QVariant& value, bool yesNo, const StagedForms& forms);

// Every report's rows are staged in tables of the farm data base, so a farm
// that can only be read makes no report.
inline const QString ReadOnlyFarmText =
    QStringLiteral("The farm data base can only be read, so the report cannot be made.");

// Runs a step of making a report and gives what it gives. A data base that
// can only be read throws its db::DbError again, telling ReadOnlyFarmText;
// any other failure goes on as it was thrown.
template <class Step>
auto forReport(Step&& step) -> decltype(step())
{
    try {
        return std::forward<Step>(step)();
    } catch (const db::DbError& e) {
        if (e.kind() != db::DbError::Kind::ReadOnly)
            throw;
        throw db::DbError(e.what(), e.kind(), ReadOnlyFarmText);
    }
}

// Runs a report's fill, which stages its rows, and gives what it gives, as
// forReport() does. The fill is all or nothing: one that throws leaves the
// staging tables as they were. What it writes is the report's, not the
// farm's records: no action counts it as stored.
template <class Fill>
auto stageReport(Fill&& fill) -> decltype(fill())
{
    return forReport([&fill] {
        const db::StagingWrites staging;
        db::Transaction transaction;
        if constexpr (std::is_void_v<decltype(fill())>) {
            std::forward<Fill>(fill)();
            transaction.commit();
        } else {
            auto staged = std::forward<Fill>(fill)();
            transaction.commit();
            return staged;
        }
    });
}

// A fill refused for a reason of its own (a staging table that cannot be
// opened, a row that does not go in): no report is made. Thrown, so that
// the report's transaction is taken back before its message is shown, and
// the farm is not held for writes while the message waits for the user.
class FillFailed : public std::runtime_error {
public:
    explicit FillFailed(const QString& text, const QString& title = {})
        : std::runtime_error(text.toStdString()), text_(text), title_(title) {}
    const QString& text() const { return text_; }
    // The message's title; empty: the program's.
    const QString& title() const { return title_; }

private:
    QString text_;
    QString title_;
};

inline const QString FillErrorText = QStringLiteral(
    "An Error has occured.\r\n"
    "Try again to get the correct data to display. Contact Brindlewick if this continues.");

// Empties the staging table first when asked, then appends the query's
// rows in one statement, all or none: throws db::DbError when one does not
// go in, storedmoney::Unreadable when an amount to total is no amount (the
// caller's transaction takes back what was written). Returns the number of
// rows appended.
int appendRows(const ReportQuery& query, const QString& tableName, bool deleteFirst);

// Empties the staging table first when asked, then appends the query's rows.
// Returns the number of rows the query gave. The fill is all or nothing: a
// staging table that cannot be opened or emptied, or any row that does not
// go in, throws FillFailed with the fill's message, the table left as it
// was. A busy or read-only data base throws its db::DbError instead, and an
// amount to total that is no amount its storedmoney::Unreadable.
int FillReportTable(const ReportQuery& query, const QString& tableName, bool deleteFirst);

} // namespace reports
