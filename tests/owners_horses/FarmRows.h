/*
 * Inline helpers for the owner and horse tests: they write owner rows, and horse rows with fixed
 * details plus the creator's first share, through db::run, and they read back a count.
 */
#pragma once

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"

#include <QString>
#include <QVariant>

// Rows the owner and horse tests start from.
namespace farmrows {

inline void addOwner(const QString& name)
{
    db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (?)"), {name});
}

// By default there is no picture and the fee is 350; PicDesc is always the name followed by " in
// May".
struct Horse {
    QString name;
    QString creator;
    QVariant picture = {};
    QVariant fee = 350;
};

// A horse with its creator's whole share.
inline int addHorse(const Horse& horse)
{
    db::run(QStringLiteral("INSERT INTO tblHorseInfo (HorseName, OwnerName, Sex, Breed, Color, LocationID, "
                           "BoardingFee, Age, Picture, PicDesc) VALUES (?, ?, 'Mare', 'Morgan', 'Bay', "
                           "'Home Barn', ?, '7', ?, ?)"),
            {horse.name, horse.creator, horse.fee, horse.picture, horse.name + QStringLiteral(" in May")});
    // The new horse's ID is read as the largest HorseID, so this must follow the insert directly.
    const int id = db::scalar(QStringLiteral("SELECT MAX(HorseID) FROM tblHorseInfo")).toInt();
    ownerhorse::addFirstShare(horse.creator, id);
    return id;
}

inline int addHorse(const QString& name, const QString& creator)
{
    return addHorse(Horse{name, creator});
}

// Runs a scalar query such as SELECT COUNT(*) with bound values and returns the result as an int.
inline int count(const QString& sql, const QVariantList& values = {})
{
    return db::scalar(sql, values).toInt();
}

} // namespace farmrows
