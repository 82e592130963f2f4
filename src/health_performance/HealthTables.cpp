#include "health_performance/HealthTables.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

namespace health {

const QList<Table>& tables()
{
    static const QList<Table> list = {
        {Kind::Leg, QStringLiteral("tblLegWatch"), QStringLiteral("LegID"), QStringLiteral("Date"),
         QStringLiteral("Cost")},
        {Kind::Hoof, QStringLiteral("tblHoofCare"), QStringLiteral("HoofCareID"), QStringLiteral("HoofDate"),
         QStringLiteral("Cost")},
        {Kind::Vaccination, QStringLiteral("tblVaccination"), QStringLiteral("VaccinationID"),
         QStringLiteral("Date_Administered"), QStringLiteral("Cost")},
        {Kind::Worming, QStringLiteral("tblWorming"), QStringLiteral("WormingID"), QStringLiteral("Worm_Date"),
         QStringLiteral("Cost")},
        {Kind::General, QStringLiteral("tblGeneralHealth"), QStringLiteral("ConditionID"),
         QStringLiteral("HealthDate"), QStringLiteral("Costs")},
        {Kind::Coggins, QStringLiteral("tblCoggins"), QStringLiteral("CogginsID"), QStringLiteral("CogginsDate"),
         QStringLiteral("Cost")},
    };
    return list;
}

const Table& table(Kind kind)
{
    return tables().at(static_cast<int>(kind));
}

RowSelection datedRows(const QString& dateColumn, qint64 horseId, DateView view, const QDate& today)
{
    RowSelection selection{QStringLiteral("HorseID = ?"), {horseId}, dateColumn, view.ascending};
    if (view.thisYearOnly) {
        // Dates are ISO text: the year is a range of text, which the index serves.
        const QString date = sql::quoteIdentifier(dateColumn);
        selection.condition += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(date);
        selection.values << db::toDbDate(QDate(today.year(), 1, 1)) << db::toDbDate(QDate(today.year() + 1, 1, 1));
    }
    return selection;
}

RowSelection rowsOf(Kind kind, qint64 horseId, DateView view, const QDate& today, const QString& vaccinationType)
{
    RowSelection selection = datedRows(table(kind).dateColumn, horseId, view, today);
    if (kind == Kind::Vaccination) {
        selection.condition += QStringLiteral(" AND Vaccination_Type = ?");
        selection.values << vaccinationType;
    }
    return selection;
}

QVariantMap newRecord(Kind kind, const QDate& today, const QString& vaccinationType)
{
    QVariantMap row{{table(kind).dateColumn, db::toDbDate(today)}};
    if (kind == Kind::Vaccination)
        row.insert(QStringLiteral("Vaccination_Type"), vaccinationType);
    return row;
}

std::optional<Kind> kindOfTable(const QString& tableName)
{
    for (const Table& t : tables())
        if (names::same(t.name, tableName))
            return t.kind;
    return std::nullopt;
}

} // namespace health
