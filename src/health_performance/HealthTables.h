#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The six tables of a horse's health history, one row per care event, each
// with the horse, a day, a cost and notes.
namespace health {

enum class Kind { Leg, Hoof, Vaccination, Worming, General, Coggins };

struct Table {
    Kind kind;
    QString name;
    QString key;
    QString dateColumn;
    QString costColumn;
};

const Table& table(Kind kind);
const QList<Table>& tables();

// The first values of a row added for the horse today: its day and, for a
// vaccination, its type. The horse itself comes with the grid's stamp.
QVariantMap newRecord(Kind kind, const QDate& today, const QString& vaccinationType = {});

// The kind whose table has that name, in any letter case.
std::optional<Kind> kindOfTable(const QString& tableName);

// Whether a hoof service column (Trim, Reset, NewShoes) says the service
// was done: "Yes" in any letter case.
bool serviceDone(const QVariant& value);

} // namespace health
