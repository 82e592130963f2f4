#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The indexes of the columns windows and reports look rows up by: a horse's
// care, breeding and ownership rows, an owner or horse by name, events by
// day, an invoice's lines. Without them every such look-up reads the whole
// table, which a farm of some years makes slow.
namespace indexes {

struct Index {
    QString table;
    QString column;
    // Further columns, for look-ups that also pick or order by them.
    QStringList then = {};
    // For an index of only the rows a condition keeps: the condition, and
    // the word its name ends with.
    QString where = {};
    QString kept = {};
    QStringList columns() const { return QStringList{column} + then; }
    QString name() const
    {
        const QString named = QStringLiteral("idx_%1_%2").arg(table, columns().join(QLatin1Char('_')));
        return kept.isEmpty() ? named : named + QLatin1Char('_') + kept;
    }
};

// Every index, in the order they are made.
const QList<Index>& all();

// Told, before each index is made and once all are, how many of the
// missing ones are made so far and how many there are: a farm of some
// years takes long enough that whoever waits must see it move.
using Progress = std::function<void(int made, int count)>;

// Makes the indexes whose table exists and that are missing, on a
// connection already inside a write transaction. Throws db::DbError.
void create(const QSqlDatabase& connection, const Progress& progress = {});

// Makes the missing indexes of an older data base, and drops those of an
// older version that a wider one now serves, in one transaction; true
// when some were made or dropped. A data base that has them all is only read, and
// `progress` is not told anything. A data base that can only be read is
// left without them: it reads as before, only slower. Throws db::DbError
// otherwise.
bool ensure(const QSqlDatabase& connection = QSqlDatabase::database(), const Progress& progress = {});

} // namespace indexes
