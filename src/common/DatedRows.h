#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

// One horse's (owner's, location's) dated rows as a records grid shows them:
// newest first unless ascending, every year unless only the current one.
namespace datedrows {

struct View {
    bool thisYearOnly = false;
    bool ascending = false;
    bool operator==(const View&) const = default;
};

// A condition with bound values and the order, ready for
// RecordGridModel::setFilter / setOrder.
struct Selection {
    QString condition;
    QVariantList values;
    QString orderColumn;
    bool ascending = false;
};

// The rows whose `keyColumn` is `key`, dated by `dateColumn`, as the view asks.
Selection select(const QString& keyColumn, qint64 key, const QString& dateColumn, View view, const QDate& today);

} // namespace datedrows
