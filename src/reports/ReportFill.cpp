#include "reports/ReportFill.h"

#include "platform/Database.h"
#include "platform/Sql.h"
#include "platform/LocaleFormat.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace reports {

namespace {

QString numberText(const QVariant& value)
{
    const QLocale locale = localeformat::locale();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        QString text = QString::number(value.toDouble(), 'f', 10);
        while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
            text.chop(1);
        return text.replace(QLatin1Char('.'), locale.decimalPoint());
    }
    return QString::number(value.toLongLong());
}

// Dates are kept as ISO text; a time of day other than midnight follows the date.
QVariant dateTextOrNothing(const QString& text)
{
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4}-\d{2}-\d{2})(?:[ T](\d{2}:\d{2}(?::\d{2})?))?$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return {};
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    if (!date.isValid())
        return {};
    QString result = localeformat::shortDate(date);
    const QTime time = QTime::fromString(match.captured(2), match.captured(2).size() == 5 ? QStringLiteral("HH:mm")
                                                                                         : QStringLiteral("HH:mm:ss"));
    if (time.isValid() && time != QTime(0, 0))
        result += QLatin1Char(' ') + localeformat::timeText(time);
    return result;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Opens the staging table and empties it when asked; throws on failure.
int stagingColumnCount(const QString& tableName, bool deleteFirst)
{
    if (!db::tableExists(tableName))
        throw db::DbError("no staging table " + tableName.toStdString());
    if (deleteFirst)
        db::run(QStringLiteral("DELETE FROM %1").arg(sql::quoteIdentifier(tableName)));
    return db::columnNames(tableName).size();
}

} // namespace

QString stagingInsert(const QString& tableName, int columns)
{
    QStringList marks;
    for (int i = 0; i < columns; ++i)
        marks << QStringLiteral("?");
    const QStringList names = db::columnNames(tableName).mid(0, columns);
    QStringList quoted;
    for (const QString& name : names)
        quoted << sql::quoteIdentifier(name);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(sql::quoteIdentifier(tableName), quoted.join(QStringLiteral(", ")),
                                                                    marks.join(QStringLiteral(", ")));
}

QVariant textForm(const QVariant& value, bool yesNo)
{
    if (value.isNull())
        return {};
    if (yesNo)
        return db::fromYesNo(value) ? QStringLiteral("True") : QStringLiteral("False");
    if (isNumber(value))
        return numberText(value);
    const QString text = value.toString();
    const QVariant date = dateTextOrNothing(text);
    return date.isNull() ? QVariant(text) : date;
}

int FillReportTable(const ReportQuery& query, const QString& tableName, bool deleteFirst,
                    dialogs::DialogService& dialogs)
{
    return fillReportTableWithOutcome(query, tableName, deleteFirst, dialogs).rows;
}

FillOutcome fillReportTableWithOutcome(const ReportQuery& query, const QString& tableName, bool deleteFirst,
                                       dialogs::DialogService& dialogs)
{
    int rows = 0;
    bool firstSaved = false;
    try {
        const int stagingColumns = stagingColumnCount(tableName, deleteFirst);
        QSqlQuery source = db::run(query.sql, query.values);
        const int columns = source.record().count();
        if (columns > stagingColumns)
            throw db::DbError("the report query has more columns than " + tableName.toStdString());
        const QString insert = stagingInsert(tableName, columns);
        while (source.next()) {
            ++rows;
            QVariantList values;
            for (int i = 0; i < columns; ++i)
                values << textForm(source.value(i), query.yesNoColumns.contains(i));
            try {
                db::run(insert, values);
                firstSaved = true;
            } catch (const db::DbError&) {
                // Once rows are in, a row that does not go in is passed over.
                if (!firstSaved)
                    throw;
            }
        }
    } catch (const db::DbError& e) {
        // A busy or read-only data base is its caller's to name.
        if (e.isAccessProblem())
            throw;
        dialogs.message(FillErrorText);
        return {rows, true};
    }
    return {rows, false};
}

} // namespace reports
