#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QStringList>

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
// owner's name compares as the data base compares it (without regard to
// case); each owner holds at most one share of a horse.
namespace books {

// The SQL of the owner-horse-percent pairs: one row per share, with the
// columns OwnerID, HorseID and Percent.
QString ownerHorseShares();

// The owner's part of an amount: the amount times the percent, to the cent.
Currency shareOf(Currency amount, double percent);

// The owners holding a share in the horse, as their names are stored.
// Throws db::DbError.
QStringList ownersOf(qint64 horseId);

} // namespace books
