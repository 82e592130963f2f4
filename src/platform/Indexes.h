#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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
    QStringList columns() const { return QStringList{column} + then; }
    QString name() const { return QStringLiteral("idx_%1_%2").arg(table, columns().join(QLatin1Char('_'))); }
};

// Every index, in the order they are made.
const QList<Index>& all();

// Makes the indexes whose table exists and that are missing, on a
// connection already inside a write transaction. Throws db::DbError.
void create(const QSqlDatabase& connection);

// Makes the missing indexes of an older data base in one transaction; true
// when some were made. A data base that can only be read is left without
// them: it reads as before, only slower. Throws db::DbError otherwise.
bool ensure(const QSqlDatabase& connection = QSqlDatabase::database());

} // namespace indexes
