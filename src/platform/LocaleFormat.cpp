#include "platform/LocaleFormat.h"

namespace localeformat {

QLocale locale()
{
    QLocale current;
    if (current.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return current;
}

QString shortDateFormat()
{
    QString format = locale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString shortDate(const QDate& date)
{
    return date.isValid() ? locale().toString(date, shortDateFormat()) : QString();
}

QDate parseShortDate(const QString& text)
{
    const QLocale loc = locale();
    const QString trimmed = text.trimmed();
    QDate date = loc.toDate(trimmed, shortDateFormat());
    if (!date.isValid())
        date = loc.toDate(trimmed, QLocale::ShortFormat);
    if (!date.isValid())
        date = QDate::fromString(trimmed, Qt::ISODate);
    return date;
}

QString timeText(const QTime& time)
{
    // The long form without its time zone.
    QString format = locale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return time.isValid() ? locale().toString(time, format.trimmed()) : QString();
}

QString currencyText(Currency amount)
{
    // Rounded to cents first, so the double handed to QLocale is exact enough.
    // Qt writes some negative amounts in parentheses; the sign goes in front.
    const Currency cents = amount.roundedToCents();
    const QLocale loc = locale();
    const QString magnitude = loc.toCurrencyString((cents < Currency() ? -cents : cents).toDouble(), QString(), 2);
    return cents < Currency() ? loc.negativeSign() + magnitude : magnitude;
}

std::optional<Currency> parseCurrency(const QString& text)
{
    const QLocale loc = locale();
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    t.remove(loc.currencySymbol(QLocale::CurrencySymbol));
    t.remove(loc.currencySymbol(QLocale::CurrencyIsoCode));
    t = t.trimmed();
    if (t.startsWith(loc.negativeSign()) || t.startsWith(QLatin1Char('-'))) {
        if (negative)
            return std::nullopt;
        negative = true;
        t = t.mid(1).trimmed();
    }
    t.remove(loc.groupSeparator());
    t.replace(loc.decimalPoint(), QLatin1String("."));
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')))
        return std::nullopt;
    const std::optional<Currency> amount = Currency::fromDecimalText(t);
    if (!amount)
        return std::nullopt;
    return negative ? -*amount : *amount;
}

} // namespace localeformat
