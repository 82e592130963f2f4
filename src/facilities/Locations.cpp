/*
 * Reads and writes rows of the location table and keeps the facility window's list of location
 * keys. Every write passes checkColumns() first, so a value for an unknown column throws before
 * any SQL runs. defaultLocationId() and openSql() share one ordering, Priority then LocationID, so
 * the record set's first entry is the default location.
 */
#include "facilities/Locations.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

#include <QSqlRecord>
#include <stdexcept>

namespace locations {

namespace {

const QString Table = QStringLiteral("tblLocation");
const QString Key = QStringLiteral("LocationID");

void checkColumns(const Values& values)
{
    // QVariantMap iterates in key order, so when several names are unknown, the error names the
    // alphabetically first one.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!columns().contains(it.key()))
            throw std::invalid_argument("no column of tblLocation: " + it.key().toStdString());
}

} // namespace

std::optional<int> defaultLocationId()
{
    // LIMIT 1 keeps only the first row; ties on Priority fall to the lower LocationID.
    const QVariant id = db::scalar(
        QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC LIMIT 1"));
    // A null result gives nothing rather than a key of 0.
    if (id.isNull())
        return std::nullopt;
    return id.toInt();
}

const QStringList& columns()
{
    static const QStringList names = {
        QStringLiteral("LocationID"), QStringLiteral("OwnerName"), QStringLiteral("LocationName"),
        QStringLiteral("LocationAddress1"), QStringLiteral("LocationAddress2"), QStringLiteral("LocationCity"),
        QStringLiteral("LocationState"), QStringLiteral("LocationZip"), QStringLiteral("LocationPhone"),
        QStringLiteral("LocationEmail"), QStringLiteral("LocationWeb"), QStringLiteral("IndoorArena"),
        QStringLiteral("RoundPen"), QStringLiteral("RidingTrails"), QStringLiteral("OutsideArena"),
        QStringLiteral("HorseWalker"), QStringLiteral("RaceTrack"), QStringLiteral("IndoorStall#"),
        QStringLiteral("IndoorSize"), QStringLiteral("IndoorPerMonth"), QStringLiteral("IndoorPerDay"),
        QStringLiteral("Runs#"), QStringLiteral("RunSize"), QStringLiteral("RunsPerDay"),
        QStringLiteral("RunsPerMonth"), QStringLiteral("PastureSize"), QStringLiteral("PastureCapacity"),
        QStringLiteral("PasturePerMonth"), QStringLiteral("PasturePerDay"), QStringLiteral("Priority")};
    return names;
}

QString readRowSql()
{
    return sql::selectRowSql(Table, Key);
}

Values readRow(qint64 id)
{
    return sql::selectRow(Table, {Key, id});
}

void writeRow(qint64 id, const Values& values)
{
    checkColumns(values);
    sql::update(Table, values, {Key, id});
}

qint64 insertRow(const Values& values)
{
    checkColumns(values);
    return sql::insert(Table, values);
}

bool nameTaken(const QString& name)
{
    // names::find sets the matching rules; this only asks whether it found a row.
    return names::find(Table, NameColumn, name).has_value();
}

QString LocationRecordSet::openSql()
{
    return QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC");
}

void LocationRecordSet::open()
{
    QSqlQuery query = db::run(openSql());
    QList<LocationEntry> rows;
    // The list holds only the keys, in the query's order.
    while (query.next())
        rows.append(LocationEntry{query.value(0).toLongLong()});
    reset(rows);
}

qint64 LocationRecordSet::currentId() const
{
    // A pending new location has no row yet, so it reports 0, the same as no location.
    return onRecord() && !isNewPending() ? records().at(position()).id : 0;
}

void LocationRecordSet::deleteCurrent()
{
    if (!onRecord())
        return;
    // The position is taken before the reread, because open() rebuilds the list: deleting the
    // entry at position 3 then shows the one that was at position 2.
    const int shown = position();
    sql::remove(Table, {Key, records().at(shown).id});
    open();
    moveTo(shown - 1);
}

} // namespace locations
