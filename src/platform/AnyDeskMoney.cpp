#include "platform/AnyDeskMoney.h"

#include <QList>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace anydesk {

QString withPlainDigits(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        if (QChar::isDigit(c))
            plain += QChar(char16_t(u'0' + QChar::digitValue(c)));
        else
            plain += QString::fromUcs4(&c, 1);
    }
    return plain;
}

namespace {

bool isBlank(QChar c)
{
    return c.category() == QChar::Separator_Space;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'\u02bc' || c == u'\u2018';
}

bool isMinus(QChar c)
{
    return c == u'-' || c == u'\u2212';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The separators desks write in numbers. Blanks and apostrophes only ever
// group; the Arabic decimal sign only ever marks the decimals.
enum class Separator { None, Point, Comma, ArabicDecimal, ArabicGroup, ReversedComma, Blank, Apostrophe };

Separator separatorOf(QChar c)
{
    switch (c.unicode()) {
    case u'.': return Separator::Point;
    case u',': return Separator::Comma;
    case u'\u066b': return Separator::ArabicDecimal;
    case u'\u066c': return Separator::ArabicGroup;
    case u'\u2e41': return Separator::ReversedComma;
    default: break;
    }
    if (isBlank(c))
        return Separator::Blank;
    return isApostrophe(c) ? Separator::Apostrophe : Separator::None;
}

bool marksDecimals(Separator s)
{
    return s == Separator::Point || s == Separator::Comma || s == Separator::ArabicDecimal;
}

// The currency signs and codes desks write, on the side they write them:
// each desk's sign as it writes money text, and its currency's code on the
// same side, as withPlainDigits leaves them.
struct KnownSymbols {
    QSet<QString> before;
    QSet<QString> after;
};

qsizetype firstDigitOf(QStringView text)
{
    return std::find_if(text.begin(), text.end(), isAsciiDigit) - text.begin();
}

qsizetype endOfDigits(QStringView text)
{
    return std::find_if(text.rbegin(), text.rend(), isAsciiDigit).base() - text.begin();
}

KnownSymbols knownSymbols()
{
    KnownSymbols symbols;
    for (const QLocale& desk :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString written = withPlainDigits(desk.toCurrencyString(1234.5, QString(), 2));
        const QString before = written.first(firstDigitOf(written)).trimmed();
        const QString after = written.sliced(endOfDigits(written)).trimmed();
        const QString code = desk.currencySymbol(QLocale::CurrencyIsoCode);
        for (const auto& [sign, side] : {std::pair{before, &symbols.before}, std::pair{after, &symbols.after}}) {
            if (sign.isEmpty())
                continue;
            side->insert(sign);
            if (!code.isEmpty())
                side->insert(code);
        }
    }
    return symbols;
}

const KnownSymbols& symbols()
{
    static const KnownSymbols known = knownSymbols();
    return known;
}

// A number's digits and the one separator between each two runs of them.
struct Digits {
    QList<QStringView> runs;
    QList<Separator> separators;
};

// The runs of digits of a number written from its first digit (or the
// decimal sign before it) to its last; nothing for anything else in it.
std::optional<Digits> digitsOf(QStringView number)
{
    Digits digits;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= number.size(); ++i) {
        if (i < number.size() && isAsciiDigit(number[i]))
            continue;
        if (i < number.size()) {
            const Separator separator = separatorOf(number[i]);
            // Two separators in a row, or an unknown one, are no number.
            if (separator == Separator::None || (i > 0 && !isAsciiDigit(number[i - 1])))
                return std::nullopt;
            digits.separators << separator;
        }
        digits.runs << number.sliced(start, i - start);
        start = i + 1;
    }
    return digits;
}

bool sameSeparator(const QList<Separator>& separators, qsizetype count)
{
    return std::all_of(separators.begin(), separators.begin() + count,
                       [&](Separator s) { return s == separators.first() && s != Separator::ArabicDecimal; });
}

// Whether the runs are a whole number's groups: of three after a first
// group (opensThousands), or Indian, of two between a first of one or two
// and a last of three. A group after a leading 0 is no grouping.
bool grouped(const QList<QStringView>& runs, qsizetype count)
{
    const QStringView first = runs.first();
    if (first.isEmpty() || first.startsWith(u'0'))
        return false;
    const auto sized = [&runs](qsizetype from, qsizetype to, qsizetype size) {
        return std::all_of(runs.begin() + from, runs.begin() + to, [size](QStringView r) { return r.size() == size; });
    };
    const bool thousands = opensThousands(first.size(), first.front().unicode(), count) && sized(1, count, 3);
    const bool indian = count > 2 && first.size() <= 2 && sized(1, count - 1, 2) && runs.at(count - 1).size() == 3;
    return thousands || indian;
}

QString joined(const QList<QStringView>& runs, qsizetype count)
{
    QString whole;
    for (qsizetype i = 0; i < count; ++i)
        whole += runs.at(i);
    return whole;
}

// The number's plain decimal text, where one reading alone makes it a
// number: every separator a group separator, or the last the decimal sign.
std::optional<QString> plainNumber(QStringView number)
{
    const std::optional<Digits> digits = digitsOf(number);
    if (!digits)
        return std::nullopt;
    const QList<QStringView>& runs = digits->runs;
    const QList<Separator>& separators = digits->separators;
    const qsizetype n = separators.size();
    QStringList readings;
    if (n == 0 || (sameSeparator(separators, n) && grouped(runs, n + 1)))
        readings << joined(runs, n + 1);
    const bool decimals = n > 0 && marksDecimals(separators.last());
    if (decimals
        && (n == 1
            || (sameSeparator(separators, n - 1) && separators.first() != separators.last() && grouped(runs, n))))
        readings << joined(runs, n) + QLatin1Char('.') + runs.last().toString();
    if (readings.size() != 1)
        return std::nullopt;
    return readings.first();
}

// Whether the text around the number (the currency sign or code, the minus
// sign) is as a desk writes it: whether it holds a minus, or nothing.
std::optional<bool> minusAround(QStringView before, QStringView after)
{
    before = before.trimmed();
    after = after.trimmed();
    bool minus = false;
    if (!before.isEmpty() && isMinus(before.front())) {
        minus = true;
        before = before.sliced(1).trimmed();
    } else if (!before.isEmpty() && isMinus(before.back())) {
        minus = true;
        before = before.chopped(1).trimmed();
    }
    if (!before.isEmpty() && (!after.isEmpty() || !symbols().before.contains(before.toString())))
        return std::nullopt;
    if (!after.isEmpty() && !symbols().after.contains(after.toString()))
        return std::nullopt;
    return minus;
}

// The amount of the text when its number runs from `first` to `last`.
std::optional<QString> amountBetween(QStringView text, qsizetype first, qsizetype last, bool bracketed)
{
    const std::optional<bool> minus = minusAround(text.first(first), text.sliced(last));
    if (!minus || (*minus && bracketed))
        return std::nullopt;
    const std::optional<QString> number = plainNumber(text.sliced(first, last - first));
    if (!number)
        return std::nullopt;
    return *minus || bracketed ? QLatin1Char('-') + *number : *number;
}

} // namespace

bool groupsAlike(QChar typed, QChar deskGroup)
{
    return typed == deskGroup || (isBlank(typed) && isBlank(deskGroup))
        || (isApostrophe(typed) && isApostrophe(deskGroup));
}

std::optional<QString> plainAmount(QStringView text)
{
    text = text.trimmed();
    const bool bracketed = text.size() >= 2 && text.front() == u'(' && text.back() == u')';
    if (bracketed)
        text = text.sliced(1, text.size() - 2).trimmed();
    const qsizetype first = firstDigitOf(text);
    if (first == text.size())
        return std::nullopt;
    const qsizetype last = endOfDigits(text);
    // A point or comma before the first digit is the decimal sign ("$.50")
    // or the end of a sign ("B/.1.50"): whichever reads, unless both do.
    const std::optional<QString> amount = amountBetween(text, first, last, bracketed);
    if (first == 0 || !marksDecimals(separatorOf(text[first - 1])))
        return amount;
    const std::optional<QString> decimals = amountBetween(text, first - 1, last, bracketed);
    if (amount && decimals)
        return std::nullopt;
    return amount ? amount : decimals;
}

} // namespace anydesk
