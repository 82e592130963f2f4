#pragma once

#include "platform/DialogService.h"

#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>

// Filling a report's staging table: the rows of the report query are copied
// by column position, each value in its text form, so the template prints
// what the user reads on screen.
namespace reports {

struct ReportQuery {
    QString sql;
    QVariantList values;
    // Positions of the query's Yes/No columns, written "True" or "False"
    // (the data base keeps them as -1 and 0, like any number).
    QSet<int> yesNoColumns;
};

// The text form of one value: text unchanged; numbers plain with the
// locale's decimal separator; dates (ISO text) in the locale's short date,
// with the time when there is one; Yes/No as "True"/"False"; Null stays Null.
QVariant textForm(const QVariant& value, bool yesNo = false);

// The statement that appends a row to the first `columns` columns of the
// staging table, its values bound in column order.
QString stagingInsert(const QString& tableName, int columns);

inline const QString FillErrorText = QStringLiteral(
    "An Error has occured. The report will have incorect data.\r\n"
    "Try again to get the correct data to display. Contact Brindlewick if this continues.");

struct FillOutcome {
    int rows = 0;         // the rows the query gave
    bool failed = false;  // the fill's message was shown
};

// Empties the staging table first when asked, then appends the query's rows.
// Returns the number of rows the query gave. A staging table that cannot be
// opened or emptied, or a first row that does not fit it, shows the fill's
// message once and ends the fill; later rows that fail are passed over. A
// busy or read-only data base throws its db::DbError instead.
int FillReportTable(const ReportQuery& query, const QString& tableName, bool deleteFirst,
                    dialogs::DialogService& dialogs);
// The same fill, telling also whether it failed, so that a caller filling
// inside a transaction can roll it back.
FillOutcome fillReportTableWithOutcome(const ReportQuery& query, const QString& tableName, bool deleteFirst,
                                       dialogs::DialogService& dialogs);

} // namespace reports
