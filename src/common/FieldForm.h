#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// How a column's stored value reads in a box or grid cell and back, by the
// column's form: the one rule set for typed text. The field binder and the
// grid kit move values with these; record logic that compares what a window
// holds with what is stored uses the same rules.
namespace fieldform {

enum class Form {
    Text,    // as stored; Null shows as nothing
    YesNo,   // -1 / 0, in a check box
    Money,   // a number, shown as the locale's currency text
    MoneyText, // money kept as text: the locale's currency text, as shown
    Date,    // ISO text, shown as the locale's short date
    Number,  // a whole number where it is one, else a real
};

// What text that is empty or only blanks stores: Null (grid cells and most
// boxes), or the text as typed (the record windows' bound boxes); or Null
// only for a box left empty, blanks being text like any other (the horse
// window's boxes).
enum class EmptyText { Null, Kept, OnlyEmptyIsNull };

// Money typed into any money box or cell, as it is stored: read as the desk
// writes money and rounded to the cent the way Currency rounds ("5.005" is
// 5.00, "0.135" is 0.14), so that what is stored is what the box, the grids
// and every total show. Nothing for text that is no amount, a blank one too.
std::optional<Currency> typedMoney(const QString& text);

// What a box shows for the stored value: Null as nothing, money, dates and
// decimal numbers in the locale's forms, a value that is not of its form as
// it is. A Yes/No value shows as its stored number.
QString displayText(Form form, const QVariant& stored);

// The value stored for the text a box holds: text as typed (blank as
// `empty` says); money (as a number, or as the desk's currency text for
// money kept as text), a date or a number (in the desk's form, grouped
// strictly: localeformat::parseNumber) read without the blanks around them,
// as a number, ISO text or a number; none of them typed as Null.
// Nothing when the text does not read in its form. A date's two-digit year
// is read near `today`, the desk's today (localeformat::parseShortDate);
// the other forms do not read it.
std::optional<QVariant> storedValue(Form form, const QString& text, const QDate& today,
                                    EmptyText empty = EmptyText::Null);

// The message for a typed text that storedValue() refused.
QString refusal(Form form, const QString& typed);

// The message of a box that takes only money: "The deposit paid must be an
// amount of money." for "The deposit paid".
QString amountMessage(const QString& what);

// The message for typed money a box, cell or dialog refused: the first of
// the texts that is an amount beyond the largest the program keeps, named
// with that largest amount; else the box's own message as it stands and,
// on a line of its own, the form the desk expects
// (localeformat::expectedAmountHint).
QString moneyRefusal(const QStringList& typed, const QString& boxMessage);

// The message for a box that must hold a date and holds none: "The Date
// Paid must be a date, for example 3/9/2004.", in the desk's short date.
QString dateMessage(const QString& caption);

// Whether two stored values show alike: a Null text and an empty one do,
// money that rounds to the same cents does; Yes/No values by their truth.
bool sameValue(Form form, const QVariant& left, const QVariant& right);

} // namespace fieldform
