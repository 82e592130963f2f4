/*
 * Converts field values between typed text, the text a form shows, and the stored value, one Form
 * kind at a time. storedValue() turns typed text into a stored value, or nothing when it is
 * refused. refusal() and the message helpers word the refusal. displayText() shows a stored value
 * as this desk writes it. sameValue() compares two stored values by how they show.
 */
#include "common/FieldForm.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

#include <cmath>

namespace fieldform {

namespace {

std::optional<QVariant> storedNumber(const QString& typed)
{
    const std::optional<double> value = localeformat::parseNumber(typed);
    if (!value)
        return std::nullopt;
    // Whole values below 9e15 are stored as integers, since doubles hold such integers exactly:
    // "12" gives 12 as qlonglong, while "12.5" stays a double.
    if (*value == std::trunc(*value) && std::fabs(*value) < 9e15)
        return QVariant(static_cast<qlonglong>(*value));
    return QVariant(*value);
}

QString numberText(const QVariant& stored)
{
    bool ok = false;
    const double value = stored.toDouble(&ok);
    // A stored value that does not convert to a number is shown as its own text.
    return ok ? localeformat::numberText(value) : stored.toString();
}

} // namespace

std::optional<Currency> typedMoney(const QString& text)
{
    const std::optional<Currency> amount = localeformat::parseCurrency(text);
    if (!amount)
        return std::nullopt;
    // Typed money is kept to the cent.
    return amount->roundedToCents();
}

QString displayText(Form form, const QVariant& stored)
{
    if (stored.isNull())
        return {};
    if (form == Form::Money || form == Form::MoneyText) {
        // Money text another desk stored shows as this desk writes it.
        const std::optional<Currency> amount = storedmoney::amountIn(stored);
        // Money that reads as no amount is shown as it is stored.
        return amount ? localeformat::currencyText(*amount) : stored.toString();
    }
    if (form == Form::Date) {
        const QDate date = db::fromDbDate(stored);
        return date.isValid() ? localeformat::shortDate(date) : stored.toString();
    }
    if (form == Form::Number)
        return numberText(stored);
    return stored.toString();
}

std::optional<QVariant> storedValue(Form form, const QString& text, const QDate& today, EmptyText empty)
{
    const QString trimmed = text.trimmed();
    if (form == Form::Text || form == Form::YesNo) {
        // OnlyEmptyIsNull nulls only a truly empty string, the other modes null whitespace too,
        // and Kept never nulls. With Kept, "" is stored as an empty text.
        const bool none = empty == EmptyText::OnlyEmptyIsNull ? text.isEmpty() : trimmed.isEmpty();
        return none && empty != EmptyText::Kept ? QVariant() : QVariant(text);
    }
    // For the other forms a blank entry clears the field rather than being refused.
    if (trimmed.isEmpty())
        return QVariant();
    switch (form) {
    case Form::Money:
    case Form::MoneyText:
        if (const std::optional<Currency> amount = typedMoney(trimmed))
            return form == Form::Money ? amount->toDbValue() : QVariant(localeformat::currencyText(*amount));
        // Nothing means the text was refused, which differs from the Null of a cleared field.
        return std::nullopt;
    case Form::Date:
        if (const QDate date = localeformat::parseShortDate(trimmed, today); date.isValid())
            return db::toDbDate(date);
        return std::nullopt;
    default:
        // Any other form is read as a plain number.
        return storedNumber(trimmed);
    }
}

QString refusal(Form form, const QString& typed)
{
    switch (form) {
    case Form::Money:
    case Form::MoneyText:
        return moneyRefusal({typed}, QStringLiteral("\"%1\" is not an amount of money.").arg(typed));
    case Form::Date:
        return QStringLiteral("\"%1\" is not a date.").arg(typed);
    default:
        return QStringLiteral("\"%1\" is not a number.").arg(typed);
    }
}

QString amountMessage(const QString& what)
{
    return QStringLiteral("%1 must be an amount of money.").arg(what);
}

QString moneyRefusal(const QStringList& typed, const QString& boxMessage)
{
    // The first typed text beyond the largest amount gets the too-large message in place of the
    // box's message.
    for (const QString& text : typed)
        if (localeformat::beyondLargest(text))
            return QStringLiteral("\"%1\" is too large: the largest amount kept is %2.")
                .arg(text.trimmed(), localeformat::currencyText(localeformat::LargestAmount));
    return boxMessage + QLatin1Char('\n') + localeformat::expectedAmountHint();
}

QString dateMessage(const QString& caption)
{
    return QStringLiteral("The %1 must be a date, for example %2.")
        .arg(caption, localeformat::shortDate(QDate(2004, 3, 9)));
}

bool sameValue(Form form, const QVariant& left, const QVariant& right)
{
    // Yes/no values compare by their meaning. Other forms compare by their shown text, so money
    // stored as a number and as money text of the same amount compare equal.
    if (form == Form::YesNo)
        return db::fromYesNo(left) == db::fromYesNo(right);
    return displayText(form, left) == displayText(form, right);
}

} // namespace fieldform
