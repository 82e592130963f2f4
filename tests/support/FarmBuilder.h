#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <utility>

// The rows tests build their farms from: owners, horses with their first
// share, locations; and the counts and columns they read back. A new key is
// always the one its insert returned.
namespace farmbuilder {

void addOwner(const QString& name, const QVariantMap& columns = {});

struct Horse {
    QString name;
    QString creator;
    QVariant picture = {};
    QVariant fee = 350;
    QString sex = QStringLiteral("Mare");
    QVariantMap columns = {};   // any other column, or one of the above again
};

// The horse's row alone, as a farm from before shared ownership holds it.
int addHorseRow(const Horse& horse);
// A horse with its creator's whole share.
int addHorse(const Horse& horse);
int addHorse(const QString& name, const QString& creator);

void addLocation(const QString& name, bool isDefault = false);

// Events numbered 1 to `count`, their texts some two hundred letters long,
// enough to fill many pages of the data base; the one numbered `remindOn`
// names, if any, with a reminder that day.
void addEvents(int count, std::pair<int, QDate> remindOn = {});
// What the text of the event numbered `number` among those begins with,
// found in no other: "Event-00300|".
QByteArray eventText(int number);

int count(const QString& sql, const QVariantList& values = {});
QVariant horseColumn(int horseId, const QString& column);

// Makes the data base refuse every statement of the kind (INSERT, UPDATE,
// DELETE) on the table, as a constraint would, until allowWrites() is
// called: a write that fails after others of the same action.
void refuseWrites(const QString& statement, const QString& table);
void allowWrites(const QString& table);

} // namespace farmbuilder
