#include "health_performance/HealthSummary.h"

#include "health_performance/HealthTables.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

#include <QSqlRecord>

namespace {

using health::Kind;

// The horse's latest row of the table; an empty record when it has none.
// Rows without a day count as latest only when no row has one.
QSqlRecord latest(Kind kind, qint64 horseId)
{
    QSqlQuery query = db::run(HealthSummary::latestSql(kind), {horseId});
    return query.next() ? query.record() : QSqlRecord();
}

// Null for a horse without such a record.
QVariant valueOf(const QSqlRecord& row, const char* column)
{
    const QString name = QString::fromLatin1(column);
    return row.contains(name) ? row.value(name) : QVariant();
}

QString textOf(const QSqlRecord& row, const char* column)
{
    return valueOf(row, column).toString();
}

QString dateOf(const QSqlRecord& row, const char* column)
{
    const QVariant stored = valueOf(row, column);
    const QDate date = db::fromDbDate(stored);
    return date.isValid() ? localeformat::shortDate(date) : stored.toString();
}

// The horse's types are stepped through one at a time on the index (a horse
// given one vaccine for years has tens of thousands of rows of one type),
// and each is kept when a row of it lies in the year.
QStringList vaccinationsOfYear(qint64 horseId, int year)
{
    QSqlQuery query = db::run(
        HealthSummary::vaccinationsOfYearSql(),
        {horseId, horseId, horseId, db::toDbDate(QDate(year, 1, 1)), db::toDbDate(QDate(year + 1, 1, 1))});
    QStringList types;
    while (query.next())
        types << query.value(0).toString();
    return types;
}

} // namespace

QString HealthSummary::latestSql(Kind kind)
{
    const health::Table& t = health::table(kind);
    return QStringLiteral("SELECT * FROM %1 WHERE HorseID = ? ORDER BY %2 DESC, %3 DESC LIMIT 1")
        .arg(sql::quoteIdentifier(t.name), sql::quoteIdentifier(t.dateColumn), sql::quoteIdentifier(t.key));
}

QString HealthSummary::vaccinationsOfYearSql()
{
    return QStringLiteral(
        "WITH RECURSIVE types(name) AS ("
        "  SELECT min(Vaccination_Type) FROM tblVaccination WHERE HorseID = ?"
        "  UNION ALL"
        "  SELECT (SELECT min(Vaccination_Type) FROM tblVaccination WHERE HorseID = ? AND Vaccination_Type > name)"
        "  FROM types WHERE name IS NOT NULL) "
        "SELECT name FROM types WHERE length(name) > 0 AND EXISTS (SELECT 1 FROM tblVaccination "
        "  WHERE HorseID = ? AND Vaccination_Type = name AND Date_Administered >= ? AND Date_Administered < ?) "
        "ORDER BY name");
}

HealthSummary HealthSummary::read(qint64 horseId, const QDate& today)
{
    HealthSummary summary;
    const QSqlRecord leg = latest(Kind::Leg, horseId);
    summary.legDate = dateOf(leg, "Date");
    summary.legDescription = textOf(leg, "Description");
    summary.legNotes = textOf(leg, "Notes");

    const QSqlRecord worming = latest(Kind::Worming, horseId);
    summary.wormDate = dateOf(worming, "Worm_Date");
    summary.wormBrand = textOf(worming, "Worming_Brand");

    const QSqlRecord hoof = latest(Kind::Hoof, horseId);
    summary.hoofDate = dateOf(hoof, "HoofDate");
    summary.hoofNotes = textOf(hoof, "Notes");
    summary.trimmed = health::serviceDone(valueOf(hoof, "Trim"));
    summary.reset = health::serviceDone(valueOf(hoof, "Reset"));
    summary.newShoes = health::serviceDone(valueOf(hoof, "NewShoes"));

    summary.vaccinationsThisYear = vaccinationsOfYear(horseId, today.year());

    const QSqlRecord coggins = latest(Kind::Coggins, horseId);
    summary.cogginsDate = dateOf(coggins, "CogginsDate");
    summary.cogginsResults = textOf(coggins, "Results");

    const QSqlRecord general = latest(Kind::General, horseId);
    summary.generalDate = dateOf(general, "HealthDate");
    summary.generalCondition = textOf(general, "Condition");
    summary.generalNotes = textOf(general, "Notes");
    return summary;
}
