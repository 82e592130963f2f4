/*
 * Holds money as a signed integer count of units and converts it to and from doubles, decimal text
 * with four decimals, and database values. Text parsing, timesRatio and roundedToCents round half
 * to even and work on the magnitude, so a negative amount rounds like its positive twin. Whole
 * amounts go to the database as integers and other amounts as doubles, and fromDbValue reads back
 * integers, doubles or text.
 */
#include "platform/Currency.h"

#include <QRegularExpression>
#include <cmath>

Currency Currency::fromDouble(double amount)
{
    // nearbyint rounds in the current rounding mode, to nearest even by default.
    return fromUnits(static_cast<std::int64_t>(std::nearbyint(amount * Scale)));
}

std::optional<Currency> Currency::fromDecimalText(const QString& text)
{
    // Only an optional sign, digits and one point are accepted: ".5" and "5." pass, but no
    // exponent or group separators do. A lone "." matches and is refused below.
    static const QRegularExpression pattern(QStringLiteral(R"(^([+-]?)(\d*)(?:\.(\d*))?$)"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // With fourteen whole digits plus four decimals the unit count stays below 2^63.
    if (whole.size() > 14)
        return std::nullopt;
    std::int64_t units = whole.isEmpty() ? 0 : whole.toLongLong() * Scale;
    // Four decimals are kept; the digits beyond them round half to even.
    const QString kept = (fraction + QStringLiteral("0000")).left(4);
    units += kept.toLongLong();
    if (fraction.size() > 4) {
        const int next = fraction.at(4).digitValue();
        const bool beyond = fraction.mid(5).contains(QRegularExpression(QStringLiteral("[1-9]")));
        if (next > 5 || (next == 5 && (beyond || units % 2 != 0)))
            ++units;
    }
    return fromUnits(match.captured(1) == QLatin1String("-") ? -units : units);
}

std::optional<Currency> Currency::fromDbValue(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    // Integer types are read as whole amounts, not as unit counts.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromWhole(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    default:
        return fromDecimalText(value.toString());
    }
}

QString Currency::toDecimalText() const
{
    // Example: -1.25 gives whole part 1 and fraction 2500; the trailing zeros are chopped to 25,
    // and the sign is put back in front.
    const std::int64_t magnitude = units_ < 0 ? -units_ : units_;
    QString text = QString::number(magnitude / Scale);
    std::int64_t fraction = magnitude % Scale;
    if (fraction != 0) {
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return units_ < 0 ? QLatin1Char('-') + text : text;
}

QVariant Currency::toDbValue() const
{
    if (units_ % Scale == 0)
        return QVariant(static_cast<qlonglong>(units_ / Scale));
    return QVariant(toDouble());
}

Currency Currency::timesRatio(std::int64_t numerator, std::int64_t denominator) const
{
    // The 128-bit product keeps units times numerator from overflowing. Example: 3 units times 1/2
    // gives quotient 1 with an exact half, and the odd quotient rounds up to 2; 5 units times 1/2
    // stays at 2.
    const __int128 product = static_cast<__int128>(units_) * numerator;
    const __int128 magnitude = product < 0 ? -product : product;
    __int128 quotient = magnitude / denominator;
    const __int128 twice = 2 * (magnitude % denominator);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return fromUnits(static_cast<std::int64_t>(product < 0 ? -quotient : quotient));
}

Currency Currency::roundedToCents() const
{
    constexpr std::int64_t step = Scale / 100;
    // C++ division truncates toward zero, so for a negative amount the rounding step moves the
    // quotient by -1, away from zero.
    std::int64_t quotient = units_ / step;
    const std::int64_t remainder = units_ % step;
    const std::int64_t twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > step || (twice == step && quotient % 2 != 0))
        quotient += units_ < 0 ? -1 : 1;
    return fromUnits(quotient * step);
}
