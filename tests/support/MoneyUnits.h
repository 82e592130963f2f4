#pragma once

#include "platform/Currency.h"

#include <QList>
#include <QStringList>

// Amounts in stored units, for comparing lists of them at once: a part that
// is no whole number of cents shows.
inline QList<qint64> unitsOf(const QList<Currency>& amounts)
{
    QList<qint64> units;
    for (const Currency& amount : amounts)
        units << amount.units();
    return units;
}

// Plain decimal texts ("33.34") in stored units.
inline QList<qint64> unitsOf(const QStringList& amounts)
{
    QList<Currency> parsed;
    for (const QString& amount : amounts)
        parsed << Currency::fromDecimalText(amount).value();
    return unitsOf(parsed);
}
