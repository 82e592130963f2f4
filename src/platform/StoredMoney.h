#pragma once

#include "platform/Currency.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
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
// Unreadable for anything else, a number beyond the largest amount
// (localeformat::LargestAmount) included.
std::optional<Currency> read(const QVariant& stored, const Record& record);

// The amount the value holds, read as read() reads it; nothing for Null,
// a blank text and anything that is no amount, for what shows a value or
// names it rather than counting it.
std::optional<Currency> amountIn(const QVariant& stored);

// What a box shows of a stored amount: the amount in the desk's form
// (localeformat::currencyText: "$1,234.00" for a stored "1234", "$1,234.00"
// for a stored "1.234,00 €" on a US desk); an empty text for Null or blank
// text; the text as it is stored where it holds no amount ("1,234",
// "2K"), so that showing it never changes it. Whether it holds one is
// amountIn's.
QString shownText(const QVariant& stored);

// A quantity as stored (of supplies, of hay): a number, or text read as
// money text is (so "1.500" is none); nothing for Null or a blank text.
// Throws Unreadable, naming the record, for anything else.
std::optional<Currency> readQuantity(const QVariant& stored, const Record& record);

// A number of the data base as money; nothing for what is no number or is
// beyond the largest amount.
std::optional<Currency> number(const QVariant& stored);

// A percent as stored (a share of a horse): a number, or plain decimal
// text. Throws Unreadable for anything else, Null included.
Currency readPercent(const QVariant& stored, const Record& record);

// The message for a value of the record that is no amount.
QString unreadableMessage(const QString& stored, const QString& record);
// The message for a quantity of the record that is no number.
QString unreadableQuantityMessage(const QString& stored, const QString& record);
// The message for a percent of the record that is no percent.
QString unreadablePercentMessage(const QString& stored, const QString& record);

// Names the record of a query's row.
using RowRecord = std::function<QString(const QSqlQuery&)>;

// A money column summed by the data base, its numbers there
// (sql::currencyUnitsSum) and its text here: `sumSql` gives the numbers'
// sum in Currency units and whether a row holds text
// (sql::anyMoneyText); `textsSql`, with the same values bound, gives the
// rows that hold text, the text first. So the texts are read only when
// there are some. Throws Unreadable for the first text that is no amount,
// named by `record`; db::DbError.
struct Sum {
    QString sumSql;
    QString textsSql;
    RowRecord record;
};
Currency sum(const Sum& money, const QVariantList& values);
// The amounts the rows hold (each in its first column) added to the
// numbers' sum.
Currency withTexts(Currency numbers, const QString& textsSql, const QVariantList& values, const RowRecord& record);

// Names the column of a dated record from its key and its day as stored:
// "the Expense of the tblExpenseMisc record 3 (12/5/2026)".
QString datedRecord(const QString& table, const QString& column, const QVariant& key, const QVariant& day);
// The same from a row of its amount, key and day.
QString datedRecord(const QString& table, const QString& column, const QSqlQuery& row);

} // namespace storedmoney
