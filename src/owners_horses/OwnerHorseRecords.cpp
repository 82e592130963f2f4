/*
 * Implements the owner, horse and share rules with plain SQL on tblHorseOwners, tblHorseInfo and
 * tblMultiOwner. A share links an owner's name in OwnerID to a HorseID, and lookups by owner
 * follow the shares in rowid order, so results come in the order the shares were stored. The two
 * deletes each run their statements inside one transaction and commit only after all of them have
 * run.
 */
#include "owners_horses/OwnerHorseRecords.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

namespace ownerhorse {

bool isHorseSex(const QString& text)
{
    return HorseSexes.contains(text);
}

bool ownerNameTaken(const QString& name)
{
    return names::find(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), name).has_value();
}

void createOwnershipTable(const QSqlDatabase& connection)
{
    // OwnerID uses SQLite's NOCASE collation, so comparisons against it ignore the case of ASCII
    // letters; HorseID and Percent are stored as REAL.
    db::run(connection, QStringLiteral("CREATE TABLE \"tblMultiOwner\" ("
                                       "\"OwnerID\" TEXT COLLATE NOCASE, "
                                       "\"HorseID\" REAL, "
                                       "\"Percent\" REAL)"));
}

QString horseNamesOfSql()
{
    return QStringLiteral("SELECT tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                          "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                          "ORDER BY tblMultiOwner.rowid");
}

QStringList horseNamesOf(const QString& ownerName)
{
    QSqlQuery query = db::run(horseNamesOfSql(), {ownerName});
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

std::optional<int> findHorseId(const QString& ownerName, const QString& horseName)
{
    const QVariant id = db::scalar(QStringLiteral(
        "SELECT tblHorseInfo.HorseID FROM tblHorseInfo, tblMultiOwner "
        "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
        "AND tblHorseInfo.HorseName = ? ORDER BY tblMultiOwner.rowid LIMIT 1"), {ownerName, horseName});
    // No share matching both names gives a null scalar and so nothing; when the owner holds
    // several horses of that name, the one from the earliest share row wins.
    if (id.isNull())
        return std::nullopt;
    return id.toInt();
}

void addShare(const QString& ownerName, int horseId, double percent, const QSqlDatabase& connection)
{
    sql::insert(connection, QStringLiteral("tblMultiOwner"),
                {{QStringLiteral("OwnerID"), ownerName},
                 {QStringLiteral("HorseID"), horseId},
                 {QStringLiteral("Percent"), percent}});
}

void deleteOwner(const QString& ownerName)
{
    db::Transaction transaction;
    db::run(QStringLiteral("DELETE FROM tblHorseInfo WHERE OwnerName = ?"), {ownerName});
    db::run(QStringLiteral("DELETE FROM tblHorseOwners WHERE OwnersName = ?"), {ownerName});
    db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE OwnerID = ?"), {ownerName});
    transaction.commit();
}

void deleteHorse(int horseId)
{
    db::Transaction transaction;
    // This removes the shares of every owner of the horse, not only one owner's.
    db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE HorseID = ?"), {horseId});
    db::run(QStringLiteral("DELETE FROM tblHorseInfo WHERE HorseID = ?"), {horseId});
    transaction.commit();
}

} // namespace ownerhorse
