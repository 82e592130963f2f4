#pragma once

#include "health_performance/HealthTables.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// Giving one care record to other horses: a worming day or a farrier visit
// for a whole barn is entered once and copied to each chosen horse.
namespace healthcopy {

// One ownership share: a horse with two owners has two.
struct ShareLine {
    qint64 horseId = 0;
    QString horseName;
    QString ownerName;
};

// Every share of every horse, by horse name. Throws db::DbError.
QList<ShareLine> shareLines();

// The list's text of each share: the horse, blanks that end the owner names
// in one column when the horse names are as long, " -- " and the owner.
QStringList listTexts(const QList<ShareLine>& lines);

// What the copy dialog says the record is: its kind and its day.
QString recordLabel(health::Kind kind, const QDate& day);

// The record's day; none when the record or its day is missing.
// Throws db::DbError.
std::optional<QDate> recordDay(health::Kind kind, qint64 recordId);

// Copies the record to each horse but its own, once per horse however often
// it is named, column by column: a new key, the horse, every other value as
// stored (Null stays Null, the billing marker goes with the notes). All or
// none are written. Returns how many copies were made. Throws db::DbError.
int copyRecord(health::Kind kind, qint64 recordId, const QList<qint64>& horseIds);

} // namespace healthcopy
