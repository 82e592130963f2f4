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

// How a grid shows a horse's rows: newest first unless ascending, all years
// unless limited to the current one.
struct DateView {
    bool thisYearOnly = false;
    bool ascending = false;
    bool operator==(const DateView&) const = default;
};

// The rows of one horse a grid reads: a condition with bound values and the
// order, ready for RecordGridModel::setFilter / setOrder.
struct RowSelection {
    QString condition;
    QVariantList values;
    QString orderColumn;
    bool ascending = false;
};

// A horse's rows of any table dated by that column, as the view asks.
RowSelection datedRows(const QString& dateColumn, qint64 horseId, DateView view, const QDate& today);

// The horse's rows of the table as the view asks; vaccinations of one type
// only when a type is given.
RowSelection rowsOf(Kind kind, qint64 horseId, DateView view, const QDate& today,
                    const QString& vaccinationType = {});

// The first values of a row added for the horse today: its day and, for a
// vaccination, its type. The horse itself comes with the grid's stamp.
QVariantMap newRecord(Kind kind, const QDate& today, const QString& vaccinationType = {});

// The kind whose table has that name, in any letter case.
std::optional<Kind> kindOfTable(const QString& tableName);

} // namespace health
