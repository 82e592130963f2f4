#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// How a column's stored value reads in a box and back, by the column's form.
// The field binder moves values with these; record logic that compares what
// a window holds with what is stored uses the same rules.
namespace fieldform {

enum class Form {
    Text,    // as stored; Null shows as nothing
    YesNo,   // -1 / 0, in a check box
    Money,   // a number, shown as the locale's currency text
    Date,    // ISO text, shown as the locale's short date
};

// What a box shows for the stored value: Null as nothing, money and dates in
// the locale's forms, a value that is not of its form as it is. A Yes/No
// value shows as its stored number.
QString displayText(Form form, const QVariant& stored);

// The value stored for the text a box holds: text as typed, money as a
// number, a date as ISO text, no money or date as Null. Nothing when the
// text does not read in its form.
std::optional<QVariant> storedValue(Form form, const QString& text);

// Whether two stored values show alike: a Null text and an empty one do,
// money that rounds to the same cents does; Yes/No values by their truth.
bool sameValue(Form form, const QVariant& left, const QVariant& right);

} // namespace fieldform
