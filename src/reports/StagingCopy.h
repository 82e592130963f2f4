#pragma once

#include "reports/ReportFill.h"
#include "reports/StagedColumns.h"

#include <vector>

// The staging copy done by SQLite itself: one INSERT ... SELECT over the
// report query, each value turned into its text form by a function the
// connection learns for it.
namespace reports {

// Appends the query's rows to the first columns of the staging table, in
// the query's order; returns how many. Throws db::DbError when the query is
// refused, stages more columns than the table has, or a row does not go in;
// storedmoney::Unreadable, naming the record by the query's record, when an
// amount a report of the table totals is no amount. What was written is
// then the caller's transaction's to take back.
int copyInOneStatement(const ReportQuery& query, const QString& tableName, const QStringList& stagingColumns);

// Reads the fields (columns of the named staging table, at least one) of
// its rows in stored order straight from SQLite, each distinct value of a
// column made once. Throws db::DbError when the table cannot be read.
void readStagedRows(StagingTable& table, const QStringList& fields);

} // namespace reports
