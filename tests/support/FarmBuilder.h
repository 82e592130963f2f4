#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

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

int count(const QString& sql, const QVariantList& values = {});
QVariant horseColumn(int horseId, const QString& column);

// Makes the data base refuse every statement of the kind (INSERT, UPDATE,
// DELETE) on the table, as a constraint would, until allowWrites() is
// called: a write that fails after others of the same action.
void refuseWrites(const QString& statement, const QString& table);
void allowWrites(const QString& table);

} // namespace farmbuilder
