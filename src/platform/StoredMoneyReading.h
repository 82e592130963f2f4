#pragma once

#include "platform/Currency.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

// For what lists records beside one whose amount cannot be read: the
// amount, or the message naming that record, so the others are still
// shown and the record can be mended where it is kept.
namespace storedmoney {

struct Reading {
    std::optional<Currency> amount; // nothing for Null or a blank text too
    QString unreadable;             // the message naming the record; empty when read

    bool readable() const { return unreadable.isEmpty(); }
};

// What the read (storedmoney::read and what sums with it) gives, or the
// message of the Unreadable it throws.
template <typename Read>
Reading reading(const Read& read)
{
    try {
        return {read(), {}};
    } catch (const Unreadable& e) {
        return {std::nullopt, QString::fromUtf8(e.what())};
    }
}

// The sums added, or the first that a record keeps from being made, which
// keeps their total from being made too. Nothing counts as 0.
inline Reading added(std::initializer_list<Reading> sums)
{
    Currency total;
    for (const Reading& sum : sums) {
        if (!sum.readable())
            return sum;
        total += sum.amount.value_or(Currency());
    }
    return {total, {}};
}

// What shows in place of a sum one record keeps from being made.
inline QString noSumText(const QString& unreadable)
{
    return QStringLiteral("Cannot be made. %1").arg(unreadable);
}

// A sum as a total shows it: its money text, or that it cannot be made,
// naming the record that keeps it from being made.
inline QString sumText(const Reading& sum)
{
    return sum.readable() ? localeformat::currencyText(sum.amount.value_or(Currency())) : noSumText(sum.unreadable);
}

// What tells of stored values that are no amount, each kept as stored
// until the user types an amount in its place: their messages, one a line,
// and that they stay as they are.
inline QString keptAsStored(const QStringList& unreadable)
{
    const QString kept = unreadable.size() == 1
                             ? QStringLiteral("It stays as it is stored until an amount is typed in its place.")
                             : QStringLiteral("Each stays as it is stored until an amount is typed in its place.");
    return unreadable.join(QLatin1Char('\r')) + QLatin1Char('\r') + kept;
}

} // namespace storedmoney
