/*
 * Inline helpers for the horse tests: they write owners, horses with their creator's first share,
 * and locations, and read back counts or single horse fields.
 */
#pragma once

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"

#include <QString>
#include <QVariantList>

// Rows for the horse tests: owners, horses with their first share, locations.
namespace horsefarm {

inline void addOwner(const QString& name)
{
    db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (?)"), {name});
}

// A horse created by the owner, with the owner's whole share.
inline int addHorse(const QString& name, const QString& creator)
{
    // Sex, breed, location and a fee of 250 are fixed; only the name and the owner vary.
    db::run(QStringLiteral("INSERT INTO tblHorseInfo (HorseName, OwnerName, Sex, Breed, LocationID, BoardingFee) "
                           "VALUES (?, ?, 'Mare', 'Arabian', 'Home Barn', 250)"),
            {name, creator});
    // The new horse's ID is read as the largest HorseID, so this must follow the insert directly.
    const int id = db::scalar(QStringLiteral("SELECT MAX(HorseID) FROM tblHorseInfo")).toInt();
    ownerhorse::addFirstShare(creator, id);
    return id;
}

inline void addLocation(const QString& name, bool isDefault = false)
{
    // isDefault is stored in Priority through db::toYesNo.
    db::run(QStringLiteral("INSERT INTO tblLocation (LocationName, Priority) VALUES (?, ?)"),
            {name, db::toYesNo(isDefault)});
}

inline int count(const QString& sql, const QVariantList& values = {})
{
    return db::scalar(sql, values).toInt();
}

inline QVariant horseColumn(int horseId, const QString& column)
{
    // The column name is pasted between double quotes because an identifier cannot be bound; only
    // the horse ID is bound.
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM tblHorseInfo WHERE HorseID = ?").arg(column), {horseId});
}

} // namespace horsefarm
