#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// Statements built from column names. Names come from the program's own
// lists, never from what the user typed; every value is a bound parameter.
// Failures throw db::DbError.
namespace sql {

// The name between double quotes, any double quote in it doubled.
QString quoteIdentifier(const QString& name);

// A money column (or expression) in ten-thousandths of the currency
// (Currency units), as a whole number to compare or add exactly.
QString currencyUnits(const QString& expression);

// The exact sum of a money column's numbers over the rows, in
// ten-thousandths of the currency (Currency units): each amount is made
// whole before it is added, so no binary rounding builds up however many
// rows there are. No rows give 0. Text in the column (a hand-mended or
// older row) is no number: it is left out here, and anyMoneyText() tells
// whether a row holds some, to be read as stored money text.
QString currencyUnitsSum(const QString& column);
// The condition that the row's money column holds text that is not blank
// (a blank one is no amount, as Null is), or bytes.
QString holdsMoneyText(const QString& column);
// 1 when the money column of one of the rows holds text, else 0.
QString anyMoneyText(const QString& column);

// The row a statement acts on: the column and its value ("rowid" for tables
// without a key of their own).
struct Where {
    QString column;
    QVariant value;
};

// Every column of the first row that matches, by name; empty when none does.
QVariantMap selectRow(const QString& table, const Where& where);
// The statement selectRow() runs, the value bound to it.
QString selectRowSql(const QString& table, const QString& column);

// Inserts a row with the given columns (none: every column's default) and
// returns its key: the new automatic number, or the rowid.
qint64 insert(const QString& table, const QVariantMap& values);
qint64 insert(const QSqlDatabase& connection, const QString& table, const QVariantMap& values);

// Writes the given columns of the rows that match; returns how many rows
// changed. Nothing to write is no statement at all.
int update(const QString& table, const QVariantMap& values, const Where& where);
// The statement update() runs: the columns' values bound in their order,
// then the row's.
QString updateSql(const QString& table, const QStringList& columns, const QString& whereColumn);

// Deletes the rows that match; returns how many.
int remove(const QString& table, const Where& where);

// What SQLite's NOCASE collation compares of a text stored in UTF-8: the
// text with its ASCII capitals made small letters. Two such keys, compared
// byte by byte (a key before the longer ones it begins), are in the order
// SQLite gives the texts.
QByteArray nocaseKey(QByteArrayView utf8);

// Empties a report's staging table. Its rows are copies of the farm's
// records, and the fill that follows in the same transaction writes the
// pages they free again at once: those pages are not first overwritten with
// zeros, as SQLite's secure delete does for the farm's own records.
void emptyStagingTable(const QString& table);

} // namespace sql
