#include "facilities/Supplies.h"

#include "common/FieldForm.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

namespace supplies {

namespace {

// Fixed-point product, rounded to the ten-thousandth, halves to even: the
// 128-bit intermediate keeps large quantities of large values exact.
Currency product(Currency a, Currency b)
{
    const __int128 exact = static_cast<__int128>(a.units()) * b.units();
    __int128 quotient = exact / Currency::Scale;
    const __int128 remainder = exact % Currency::Scale;
    const __int128 twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > Currency::Scale || (twice == Currency::Scale && quotient % 2 != 0))
        quotient += exact < 0 ? -1 : 1;
    return Currency::fromUnits(static_cast<std::int64_t>(quotient));
}

std::optional<Currency> amountOf(const QString& text)
{
    return text.trimmed().isEmpty() ? std::nullopt : localeformat::parseCurrency(text);
}

} // namespace

QString SupplyLine::quantityText() const
{
    return quantity ? localeformat::numberText(quantity->toDouble()) : QStringLiteral("0");
}

QString SupplyLine::unitValueText() const
{
    return localeformat::currencyText(unitValue.value_or(Currency()));
}

Currency SupplyLine::total() const
{
    if (!quantity || !unitValue)
        return {};
    return product(*quantity, *unitValue).roundedToCents();
}

Currency grandTotal(const QList<SupplyLine>& lines)
{
    Currency sum;
    for (const SupplyLine& line : lines)
        sum += line.total();
    return sum;
}

Refusal check(const TypedLine& typed)
{
    if (typed.item.isEmpty())
        return Refusal::NoItem;
    if (!typed.quantity.trimmed().isEmpty() && !amountOf(typed.quantity))
        return Refusal::QuantityNotANumber;
    if (!typed.unitValue.trimmed().isEmpty() && !amountOf(typed.unitValue))
        return Refusal::ValueNotANumber;
    return Refusal::None;
}

SupplyLine read(const TypedLine& typed)
{
    return {typed.item, amountOf(typed.quantity), fieldform::typedMoney(typed.unitValue)};
}

TypedLine typed(const SupplyLine& line)
{
    return {line.item, line.quantityText(), line.unitValueText()};
}

QString SupplyList::linesSql()
{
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
        const QString item = query.value(0).toString();
        const auto record = [&item](const char* what) { return lineRecord(what, item); };
        // A quantity that is no number stops the list, as a unit value
        // written as money text that is no amount does: counted as nothing,
        // it would be rewritten as nothing.
        const std::optional<Currency> quantity =
            storedmoney::readQuantity(query.value(1), [&] { return record("quantity"); });
        const std::optional<Currency> value = storedmoney::read(query.value(2), [&] { return record("unit value"); });
        lines.append({item, quantity, value});
    }
    return lines;
}

void SupplyList::writeLines(qint64 locationId, const QList<SupplyLine>& lines) const
{
    db::Transaction transaction;
    db::run(QStringLiteral("DELETE FROM tblTackInventory WHERE LocationID = ?"), {locationId});
    for (const SupplyLine& line : lines)
        db::run(QStringLiteral("INSERT INTO tblTackInventory (LocationID, ItemDesc, TackQuantity, Value) "
                               "VALUES (?, ?, ?, ?)"),
                {locationId, line.item, line.quantity ? line.quantity->toDbValue() : QVariant(),
                 line.unitValue ? QVariant(localeformat::currencyText(*line.unitValue)) : QVariant()});
    transaction.commit();
}

} // namespace supplies
