#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The rules every window keeps for owners, horses and ownership shares.
// Owners are keyed by name; a horse by its HorseID; a horse belongs to its
// owners through one tblMultiOwner row per share.
namespace ownerhorse {

inline const QStringList HorseSexes = {QStringLiteral("Colt"), QStringLiteral("Filly"),
                                       QStringLiteral("Gelding"), QStringLiteral("Mare"),
                                       QStringLiteral("Stallion")};
constexpr int OwnerNameLimit = 150;
constexpr double WholeShare = 100.0;

bool isHorseSex(const QString& text);

// Whether a saved owner already has this name, compared without regard to case.
bool ownerNameTaken(const QString& name);

// The ownership table, which older data bases lack.
void createOwnershipTable(const QSqlDatabase& connection = QSqlDatabase::database());

// The horses an owner holds a share of, one name per share.
QStringList horseNamesOf(const QString& ownerName);
// What it runs, the owner's name bound.
QString horseNamesOfSql();
// The HorseID of the owner's first share in a horse of that name.
std::optional<int> findHorseId(const QString& ownerName, const QString& horseName);

void addShare(const QString& ownerName, int horseId, double percent,
              const QSqlDatabase& connection = QSqlDatabase::database());
// A new horse's first share is its creator's whole horse.
inline void addFirstShare(const QString& ownerName, int horseId,
                          const QSqlDatabase& connection = QSqlDatabase::database())
{
    addShare(ownerName, horseId, WholeShare, connection);
}

// Deletes the horses the owner created, the owner, and the owner's shares,
// also in other owners' horses. Every other row naming the owner stays.
// All or nothing: throws db::DbError and changes nothing on failure.
void deleteOwner(const QString& ownerName);

// Deletes every share of the horse and the horse. Its care, feeding,
// breeding and pedigree rows stay. All or nothing.
void deleteHorse(int horseId);

} // namespace ownerhorse
