#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <stdexcept>

// Amounts read back from the farm's records: numbers, and money text that
// this desk or another one wrote (localeformat::parseStoredCurrency). A
// value that reads as no amount stops what reads it, with a message naming
// the record, rather than counting as zero.
namespace storedmoney {

// A stored value that is no amount. Its text is for the user: it names the
// record and what it holds.
class Unreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names the record a value belongs to, e.g. the standard fee of the
// service "Riding Lesson"; asked only when the value cannot be read.
using Record = std::function<QString()>;

// The amount the value holds: a number as it is, money text as
// parseStoredCurrency reads it; nothing for Null or a blank text. Throws
// Unreadable for anything else.
std::optional<Currency> read(const QVariant& stored, const Record& record);

// The message for a value of the record that is no amount.
QString unreadableMessage(const QString& stored, const QString& record);

} // namespace storedmoney
