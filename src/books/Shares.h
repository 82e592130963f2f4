#pragma once

#include "platform/Currency.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Who shares a horse's records and at what percent. An owner with a share
// in a horse (a row of tblMultiOwner) bears that percent of the horse's
// boarding fee and of each billable record of its care, and is billed for
// it once; a horse of one owner is that owner's whole.
//
// A query that brings records to their owners joins the shares as a table:
//     ... FROM tblVaccination AS r
//         JOIN (books::ownerHorseShares()) AS s ON s.HorseID = r.HorseID
//     WHERE s.OwnerID = ?
// so that a report fill or an invoice states the rule in one place. The
// owner's name compares without regard to case; each owner holds at most
// one share of a horse.
namespace books {

// The SQL of the owner-horse-percent pairs: one row per share, with the
// columns ShareID (the share's row), OwnerID, HorseID and Percent.
QString ownerHorseShares();

// The condition, with its values, that keeps the shares (the table named
// `alias`) to those the owner holds: the name letter case aside in any
// alphabet ("Renée" is "RENÉE"), as names::same compares names, where the
// data base folds ASCII letters only. Throws db::DbError.
struct HeldBy {
    QString condition;
    QVariantList values;
};
HeldBy heldBy(const QString& alias, const QString& owner);

// One share of a horse as stored; the percent kept to four decimals.
struct Share {
    qint64 id = 0;
    QString owner;
    Currency percent;
    friend bool operator==(const Share&, const Share&) = default;
};

// The sum of the percents to the nearest whole number, a half to the even
// neighbour: three shares of 33.333 make 100, 100.5 makes 100, 98.5 makes
// 98. Shares whose sum makes 100 are the whole of the horse.
long long roundedPercentTotal(const QList<Currency>& percents);

// Each share's part of the amount, in the order of the shares. Shares that
// make the whole split the amount, to the cent, so that their parts add up
// to it: each takes its exact part's whole cents, and the cents left over
// go one each to the largest remainders; between equal remainders the
// owner's name decides (letter case aside), then the share's row, so the
// same shares always split an amount the same way. Shares that do not make
// the whole each take the amount times the percent, rounded to the cent.
QList<Currency> splitAmong(Currency amount, const QList<Share>& shares);

// The share's part of the amount split among the shares of its horse as
// splitAmong() does; a share not among them (gone meanwhile) bears the
// amount times its percent.
Currency partOf(Currency amount, const QList<Share>& shares, const Share& share);

// The share a query's row reads from ownerHorseShares(): its columns
// ShareID, OwnerID and Percent, in that order from the column `first` on.
// Throws storedmoney::Unreadable for a percent that is none.
Share shareInRow(const QSqlQuery& row, int first);

// The horse's shares, in the order they were added. Throws db::DbError.
QList<Share> sharesOf(qint64 horseId);

// The parts of amounts that shares bear, each split among all the shares
// of its horse as splitAmong() does; a share gone meanwhile bears the
// amount times its percent. A horse's shares are read once, however many
// of its records are split.
class HorseShares {
public:
    // Throws db::DbError.
    Currency partOf(Currency amount, qint64 horseId, const Share& share);
    // The horse's shares (sharesOf). Throws db::DbError.
    const QList<Share>& of(qint64 horseId);

private:
    QHash<qint64, QList<Share>> read_;
};

// The owners holding a share in the horse, as their names are stored.
// Throws db::DbError.
QStringList ownersOf(qint64 horseId);

} // namespace books
