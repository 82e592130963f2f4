#pragma once

#include "platform/Currency.h"

#include <QString>

struct sqlite3;
struct sqlite3_value;

// The stored-money rule (storedmoney::read) inside the data base's own
// statements, so that a rule about amounts stays in SQL beside the indexes
// it reads through.
namespace storedmoney {

// AmountUnits(value): the amount the stored value holds, in Currency
// units, as storedmoney::read reads it; 0 for nothing (Null, blank text),
// as the sums count it; Null for a value that is no amount, which the
// reader of the row then names.
inline const QString AmountUnits = QStringLiteral("brindlewick_amount_units");

// Teaches the connection the functions above. Every connection the program
// opens learns them as it opens (db::open, db::SideConnection).
void addSqlFunctions(sqlite3* connection);

// What a value of a statement holds as stored money: numbers are read at
// once, text by the stored money text reader.
struct SqlAmount {
    enum class Kind { Nothing, Amount, NoAmount };
    Kind kind = Kind::Nothing;
    Currency amount;
};
SqlAmount amountOf(sqlite3_value* value);

} // namespace storedmoney
