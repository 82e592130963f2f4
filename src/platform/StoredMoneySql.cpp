/*
 * Lets SQLite statements read stored money as the program does: amountOf sorts a value by its
 * SQLite type, sending numbers through number() and text through parseStoredCurrency, and
 * amountUnits hands the result back as Currency units, or Null where the value holds no amount.
 */
#include "platform/StoredMoneySql.h"

#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

#include <sqlite3.h>

namespace storedmoney {

namespace {

SqlAmount amountOrNone(const std::optional<Currency>& amount)
{
    return amount ? SqlAmount{SqlAmount::Kind::Amount, *amount} : SqlAmount{SqlAmount::Kind::NoAmount, {}};
}

SqlAmount textAmount(sqlite3_value* value)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
    // Blank text counts as Nothing, not NoAmount, so the SQL function yields units rather than
    // Null for it.
    if (text.trimmed().isEmpty())
        return {};
    return amountOrNone(localeformat::parseStoredCurrency(text));
}

void amountUnits(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const SqlAmount amount = amountOf(arguments[0]);
    // Only NoAmount becomes Null; Nothing falls through to the units of a default-constructed
    // Currency.
    if (amount.kind == SqlAmount::Kind::NoAmount)
        sqlite3_result_null(context);
    else
        sqlite3_result_int64(context, amount.amount.units());
}

} // namespace

SqlAmount amountOf(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return amountOrNone(number(qint64(sqlite3_value_int64(value))));
    case SQLITE_FLOAT: return amountOrNone(number(sqlite3_value_double(value)));
    default: return textAmount(value);
    }
}

void addSqlFunctions(sqlite3* connection)
{
    // The desk's money forms take part in the reading, so it is no
    // deterministic function; it changes nothing.
    sqlite3_create_function_v2(connection, AmountUnits.toUtf8().constData(), 1, SQLITE_UTF8 | SQLITE_INNOCUOUS,
                               nullptr, &amountUnits, nullptr, nullptr, nullptr);
}

} // namespace storedmoney
