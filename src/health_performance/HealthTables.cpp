/*
 * Describes the six health tables and finds a table's facts by kind or by name. The static list is
 * kept in the order of Kind, because table() indexes it by the enum's value. newRecord and
 * kindOfTable both build on that list.
 */
#include "health_performance/HealthTables.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"

namespace health {

const QList<Table>& tables()
{
    // Entries must stay in Kind's order. General differs from the rest: its key is ConditionID and
    // its cost column is Costs.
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
    // Kind::Worming has the value 3, for example, which selects the fourth entry, tblWorming.
    return tables().at(static_cast<int>(kind));
}

QVariantMap newRecord(Kind kind, const QDate& today, const QString& vaccinationType)
{
    // Only the day is set for every kind, stored through db::toDbDate.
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

bool serviceDone(const QVariant& value)
{
    return value.toString().compare(QStringLiteral("YES"), Qt::CaseInsensitive) == 0;
}

} // namespace health
