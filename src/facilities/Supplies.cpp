/*
 * Reads, checks and writes a location's supply lines in tblTackInventory, and works out line and
 * grand totals in fixed point. readLines keeps each row's quantity and value as stored beside the
 * amounts read from them. writeLines replaces the location's rows in one transaction, writing
 * those stored values back where a line has them. read keeps the stored value of any field that
 * still shows what the taken line showed, so unchanged values are rewritten exactly.
 */
#include "facilities/Supplies.h"

#include "common/FieldForm.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"
#include "platform/StoredMoneyReading.h"

namespace supplies {

namespace {

// Fixed-point product, rounded to the ten-thousandth, halves to even: the
// 128-bit intermediate keeps large quantities of large values exact.
Currency product(Currency a, Currency b)
{
    // With a scale of 10000, 5 units times 15000 units is 75000, giving quotient 7 and remainder
    // 5000. Twice the remainder equals the scale and 7 is odd, so the result is 8 units; had the
    // quotient been even it would have stayed.
    const __int128 exact = static_cast<__int128>(a.units()) * b.units();
    __int128 quotient = exact / Currency::Scale;
    const __int128 remainder = exact % Currency::Scale;
    // The remainder has the product's sign, so its magnitude is compared, and the rounding step
    // goes away from zero.
    const __int128 twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > Currency::Scale || (twice == Currency::Scale && quotient % 2 != 0))
        quotient += exact < 0 ? -1 : 1;
    return Currency::fromUnits(static_cast<std::int64_t>(quotient));
}

// Blank text counts as no amount without being parsed; any other text is left to the locale's
// parser.
std::optional<Currency> amountOf(const QString& text)
{
    return text.trimmed().isEmpty() ? std::nullopt : localeformat::parseCurrency(text);
}

// A stored value that holds something, though maybe no amount.
bool holdsValue(const std::optional<SupplyLine::Stored>& stored, QVariant SupplyLine::Stored::*value)
{
    return stored && !((*stored).*value).toString().trimmed().isEmpty();
}

} // namespace

QString SupplyLine::quantityText() const
{
    // A stored quantity that is no number shows as its raw text, so the user can see and correct
    // what the row holds.
    if (!quantity && holdsValue(stored, &Stored::quantity))
        return stored->quantity.toString();
    return quantity ? localeformat::numberText(quantity->toDouble()) : QStringLiteral("0");
}

QString SupplyLine::unitValueText() const
{
    if (!unitValue && holdsValue(stored, &Stored::unitValue))
        return stored->unitValue.toString();
    return localeformat::currencyText(unitValue.value_or(Currency()));
}

std::optional<Currency> SupplyLine::total() const
{
    if (!readable())
        return std::nullopt;
    // A missing field counts as zero, not as unreadable, so a half-filled line still has a total.
    if (!quantity || !unitValue)
        return Currency();
    return product(*quantity, *unitValue).roundedToCents();
}

std::optional<Currency> grandTotal(const QList<SupplyLine>& lines)
{
    Currency sum;
    // Totals are added after rounding to the cent, so the grand total matches the column as
    // listed.
    for (const SupplyLine& line : lines) {
        const std::optional<Currency> total = line.total();
        if (!total)
            return std::nullopt;
        sum += *total;
    }
    return sum;
}

const SupplyLine* firstUnreadable(const QList<SupplyLine>& lines)
{
    for (const SupplyLine& line : lines)
        if (!line.readable())
            return &line;
    return nullptr;
}

Refusal check(const TypedLine& typed)
{
    // The first failing test is the one reported. Only an empty item text counts as no item; it is
    // not trimmed.
    if (typed.item.isEmpty())
        return Refusal::NoItem;
    if (!typed.quantity.trimmed().isEmpty() && !amountOf(typed.quantity))
        return Refusal::QuantityNotANumber;
    if (!typed.unitValue.trimmed().isEmpty() && !amountOf(typed.unitValue))
        return Refusal::ValueNotANumber;
    return Refusal::None;
}

namespace {

// What a line as typed stores.
SupplyLine::Stored typedValues(const SupplyLine& line)
{
    return {line.quantity ? line.quantity->toDbValue() : QVariant(),
            line.unitValue ? QVariant(localeformat::currencyText(*line.unitValue)) : QVariant()};
}

} // namespace

SupplyLine read(const TypedLine& typed, const std::optional<SupplyLine>& taken)
{
    SupplyLine line{typed.item, amountOf(typed.quantity), fieldform::typedMoney(typed.unitValue)};
    if (!taken || !taken->stored || !taken->readable())
        return line;
    const bool sameQuantity = typed.quantity == taken->quantityText();
    const bool sameValue = typed.unitValue == taken->unitValueText();
    if (!sameQuantity && !sameValue)
        return line;
    // Example: only the unit value is retyped. The quantity text still equals what the taken line
    // showed, so the quantity keeps the taken amount and its value as stored, while the unit value
    // is stored from the new amount.
    SupplyLine::Stored values = typedValues(line);
    if (sameQuantity) {
        line.quantity = taken->quantity;
        values.quantity = taken->stored->quantity;
    }
    if (sameValue) {
        line.unitValue = taken->unitValue;
        values.unitValue = taken->stored->unitValue;
    }
    // With stored set, writeLines writes these values instead of recomputing them from the
    // amounts.
    line.stored = values;
    return line;
}

TypedLine typed(const SupplyLine& line)
{
    return {line.item, line.quantityText(), line.unitValueText()};
}

QString SupplyList::linesSql()
{
    // rowid keeps lines of one item in insertion order, which after a rewrite is the list's order.
    return QStringLiteral("SELECT ItemDesc, TackQuantity, Value FROM tblTackInventory "
                          "WHERE LocationID = ? ORDER BY ItemDesc ASC, rowid ASC");
}

QString lineRecord(const char* what, const QString& item, const QString& location)
{
    const QString record =
        QStringLiteral("the %1 of \"%2\" in the supplies and equipment list").arg(QLatin1String(what), item);
    return location.isEmpty() ? record : QStringLiteral("%1 of %2").arg(record, location);
}

QList<SupplyLine> SupplyList::readLines(qint64 locationId) const
{
    QSqlQuery query = db::run(linesSql(), {locationId});
    QList<SupplyLine> lines;
    while (query.next()) {
        SupplyLine line{query.value(0).toString(), {}, {}, SupplyLine::Stored{query.value(1), query.value(2)}};
        const auto record = [&line](const char* what) { return lineRecord(what, line.item); };
        // A value that is no amount is listed as stored, to be corrected or
        // deleted: counted as nothing, it would be rewritten as nothing.
        const storedmoney::Reading quantity = storedmoney::reading(
            [&] { return storedmoney::readQuantity(query.value(1), [&] { return record("quantity"); }); });
        const storedmoney::Reading value =
            storedmoney::reading([&] { return storedmoney::read(query.value(2), [&] { return record("unit value"); }); });
        // Only one field is named: the quantity's message when the quantity cannot be read, else
        // the unit value's, which is empty when that reads too.
        line.quantity = quantity.amount;
        line.unitValue = value.amount;
        line.unreadable = quantity.readable() ? value.unreadable : quantity.unreadable;
        lines.append(line);
    }
    return lines;
}

void SupplyList::writeLines(qint64 locationId, const QList<SupplyLine>& lines) const
{
    db::Transaction transaction;
    db::run(QStringLiteral("DELETE FROM tblTackInventory WHERE LocationID = ?"), {locationId});
    for (const SupplyLine& line : lines) {
        // A line that was read or edited writes its stored pair back unchanged; a freshly typed
        // line is written from its amounts.
        const SupplyLine::Stored values = line.stored ? *line.stored : typedValues(line);
        db::run(QStringLiteral("INSERT INTO tblTackInventory (LocationID, ItemDesc, TackQuantity, Value) "
                               "VALUES (?, ?, ?, ?)"),
                {locationId, line.item, values.quantity, values.unitValue});
    }
    transaction.commit();
}

} // namespace supplies
