#include "common/FieldForm.h"

#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"

namespace fieldform {

QString displayText(Form form, const QVariant& stored)
{
    if (stored.isNull())
        return {};
    if (form == Form::Money) {
        const std::optional<Currency> amount = Currency::fromDbValue(stored);
        return amount ? localeformat::currencyText(*amount) : stored.toString();
    }
    if (form == Form::Date) {
        const QDate date = db::fromDbDate(stored);
        return date.isValid() ? localeformat::shortDate(date) : stored.toString();
    }
    return stored.toString();
}

std::optional<QVariant> storedValue(Form form, const QString& text)
{
    if (form == Form::Text || form == Form::YesNo)
        return QVariant(text);
    if (text.isEmpty())
        return QVariant();
    if (form == Form::Money) {
        const std::optional<Currency> amount = localeformat::parseCurrency(text);
        return amount ? std::optional<QVariant>(amount->toDbValue()) : std::nullopt;
    }
    const QDate date = localeformat::parseShortDate(text);
    return date.isValid() ? std::optional<QVariant>(db::toDbDate(date)) : std::nullopt;
}

bool sameValue(Form form, const QVariant& left, const QVariant& right)
{
    if (form == Form::YesNo)
        return db::fromYesNo(left) == db::fromYesNo(right);
    return displayText(form, left) == displayText(form, right);
}

} // namespace fieldform
