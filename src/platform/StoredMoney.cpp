/*
 * Turns values SQLite returns as integer, real or text into Currency. Numbers pass number(),
 * bounded by LargestAmount before and after conversion; text goes to the locale's stored-currency
 * parser. read and its kin throw Unreadable naming the record, while amountIn and shownText fall
 * back quietly. sum adds an exact SQL total of the numbers to the text rows, fetched only when a
 * flag says some exist.
 */
#include "platform/StoredMoney.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"

#include <cmath>

namespace storedmoney {

namespace {

QString capitalized(QString record)
{
    if (!record.isEmpty())
        record[0] = record[0].toUpper();
    return record;
}

} // namespace

QString unreadableMessage(const QString& stored, const QString& record)
{
    return QStringLiteral("%1 is stored as \"%2\", which is no amount of money.").arg(capitalized(record), stored);
}

std::optional<Currency> number(const QVariant& stored)
{
    // Checked before the conversion: a double beyond 64 bits has no Currency.
    constexpr std::int64_t largestWhole = localeformat::LargestAmount.units() / Currency::Scale;
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        if (stored.toLongLong() > largestWhole || stored.toLongLong() < -largestWhole)
            return std::nullopt;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        // Reals get one whole unit of slack above the bound, so one just over it by a fraction
        // still reaches the exact check below; infinities and NaN are refused.
        if (!std::isfinite(stored.toDouble()) || std::abs(stored.toDouble()) > double(largestWhole + 1))
            return std::nullopt;
        break;
    // Strings, bytes, bools and every other type are no number here; amountIn and readOrRefuse
    // parse text themselves.
    default: return std::nullopt;
    }
    const std::optional<Currency> amount = Currency::fromDbValue(stored);
    // The exact bound is checked on the converted amount, catching what the coarser whole-number
    // checks let through.
    if (!amount || *amount > localeformat::LargestAmount || *amount < -localeformat::LargestAmount)
        return std::nullopt;
    return amount;
}

std::optional<Currency> amountIn(const QVariant& stored)
{
    if (stored.isNull())
        return std::nullopt;
    if (stored.typeId() != QMetaType::QString && stored.typeId() != QMetaType::QByteArray)
        return number(stored);
    return localeformat::parseStoredCurrency(stored.toString());
}

QString shownText(const QVariant& stored)
{
    if (stored.isNull())
        return {};
    if (const std::optional<Currency> amount = amountIn(stored))
        return localeformat::currencyText(*amount);
    const QString text = stored.toString();
    // Unreadable text is shown as stored so the user sees it; blank text shows as nothing, like
    // Null.
    return text.trimmed().isEmpty() ? QString() : text;
}

namespace {

using Message = QString (*)(const QString& stored, const QString& record);

std::optional<Currency> readOrRefuse(const QVariant& stored, const Record& record, Message message)
{
    if (stored.isNull())
        return std::nullopt;
    // Null and blank text give nullopt, but a present value that cannot be read throws; record()
    // is called only then, to name the record in the message.
    if (stored.typeId() != QMetaType::QString && stored.typeId() != QMetaType::QByteArray) {
        if (const std::optional<Currency> amount = number(stored))
            return amount;
        throw Unreadable(message(stored.toString(), record()).toStdString());
    }
    const QString text = stored.toString();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (const std::optional<Currency> amount = localeformat::parseStoredCurrency(text))
        return amount;
    throw Unreadable(message(text, record()).toStdString());
}

} // namespace

std::optional<Currency> read(const QVariant& stored, const Record& record)
{
    return readOrRefuse(stored, record, &unreadableMessage);
}

QString unreadableQuantityMessage(const QString& stored, const QString& record)
{
    return QStringLiteral("%1 is stored as \"%2\", which is no number.").arg(capitalized(record), stored);
}

std::optional<Currency> readQuantity(const QVariant& stored, const Record& record)
{
    return readOrRefuse(stored, record, &unreadableQuantityMessage);
}

QString unreadablePercentMessage(const QString& stored, const QString& record)
{
    return QStringLiteral("%1 is stored as \"%2\", which is no percent.").arg(capitalized(record), stored);
}

Currency readPercent(const QVariant& stored, const Record& record)
{
    // Only strings go to the decimal parser, not bytes as in read; anything neither parser reads
    // throws, so there is no empty result.
    const std::optional<Currency> percent =
        stored.typeId() == QMetaType::QString ? Currency::fromDecimalText(stored.toString()) : number(stored);
    if (!percent)
        throw Unreadable(unreadablePercentMessage(stored.toString(), record()).toStdString());
    return *percent;
}

Currency withTexts(Currency numbers, const QString& textsSql, const QVariantList& values, const RowRecord& record)
{
    QSqlQuery texts = db::run(textsSql, values);
    while (texts.next())
        // Blank text the data base did not take for blank is no amount, as Null is.
        numbers += read(texts.value(0), [&] { return record(texts); }).value_or(Currency());
    return numbers;
}

QString datedRecord(const QString& table, const QString& column, const QVariant& key, const QVariant& day)
{
    const QString record = QStringLiteral("the %1 of the %2 record %3").arg(column, table, key.toString());
    if (day.isNull() || day.toString().isEmpty())
        return record;
    const QDate date = db::fromDbDate(day);
    return QStringLiteral("%1 (%2)").arg(record, date.isValid() ? localeformat::shortDate(date) : day.toString());
}

QString datedRecord(const QString& table, const QString& column, const QSqlQuery& row)
{
    // Key from column 1 and day from column 2, so the texts query must select them after the
    // amount in column 0.
    return datedRecord(table, column, row.value(1), row.value(2));
}

Currency sum(const Sum& money, const QVariantList& values)
{
    QSqlQuery sums = db::run(money.sumSql, values);
    if (!sums.next())
        return {};
    // Column 0 holds the exact units total and column 1 the any-text flag; a flag of 0 skips the
    // second query.
    const Currency numbers = Currency::fromUnits(sums.value(0).toLongLong());
    if (sums.value(1).toLongLong() == 0)
        return numbers;
    return withTexts(numbers, money.textsSql, values, money.record);
}

} // namespace storedmoney
