#include "platform/LocaleFormat.h"

#include "platform/AnyDeskMoney.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <cmath>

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

namespace {

// The format with the day and the month in one or two digits, as people
// type them: d.M.yyyy reads "1.3.2026" as well as "01.03.2026".
QString anyDigitsFormat(QString format)
{
    static const QRegularExpression pairs(QStringLiteral("(?<![dM])(dd|MM)(?![dM])"));
    QRegularExpressionMatchIterator found = pairs.globalMatch(format);
    QList<qsizetype> starts;
    while (found.hasNext())
        starts.prepend(found.next().capturedStart());
    for (const qsizetype start : starts)
        format.remove(start, 1);
    return format;
}

// A date with a four-digit year in the form, the day and month with or
// without a leading zero.
QDate readWholeYear(const QLocale& loc, const QString& text, const QString& format)
{
    const QDate date = loc.toDate(text, format);
    return date.isValid() ? date : loc.toDate(text, anyDigitsFormat(format));
}

// The year nearest today's that ends in the two digits, among the 80
// years before it and the 19 after it.
int yearNear(int twoDigits, const QDate& today)
{
    const int first = today.year() - 80;
    return first + ((twoDigits - first) % 100 + 100) % 100;
}

// The text with its two-digit year written out in four digits, where the
// form of the date (its day, month and year fields and what stands between
// them) has its year; nothing for text of another shape, or for a form with
// anything but digits in its fields.
std::optional<QString> withWholeYear(const QString& text, const QString& format, const QDate& today)
{
    QString pattern;
    for (qsizetype i = 0; i < format.size();) {
        const QChar field = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == field)
            ++run;
        if (field == u'y')
            pattern += QStringLiteral("(\\d{2})");
        else if ((field == u'd' || field == u'M') && run <= 2)
            pattern += QStringLiteral("\\d{1,2}");
        else if (field.isLetter() || field == u'\'')
            return std::nullopt;
        else
            pattern += QRegularExpression::escape(format.mid(i, run));
        i += run;
    }
    const QRegularExpression shape(QRegularExpression::anchoredPattern(pattern));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString whole = text;
    return whole.replace(match.capturedStart(1), 2, QString::number(yearNear(match.captured(1).toInt(), today)));
}

} // namespace

QDate parseShortDate(const QString& text, const QDate& today)
{
    const QLocale loc = locale();
    const QString trimmed = text.trimmed();
    const QString format = shortDateFormat();
    QDate date = readWholeYear(loc, trimmed, format);
    if (!date.isValid() && today.isValid())
        if (const std::optional<QString> whole = withWholeYear(trimmed, format, today))
            date = readWholeYear(loc, *whole, format);
    if (!date.isValid())
        date = QDate::fromString(trimmed, Qt::ISODate);
    return date;
}

QDate parseStoredDate(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QLocale loc = locale();
    for (const QString& format : {shortDateFormat(), QStringLiteral("M/d/yyyy"), QStringLiteral("d/M/yyyy"),
                                  QStringLiteral("d.M.yyyy"), QStringLiteral("yyyy/M/d"), QStringLiteral("yyyy-M-d")})
        if (const QDate date = readWholeYear(loc, trimmed, format); date.isValid())
            return date;
    return {};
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

namespace {

bool allDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The separator the whole part is grouped with: the desk's own, typed as
// the desk shows it or as any blank or apostrophe where the desk groups
// with one; else any blank or apostrophe, which no desk takes for its
// decimal sign ("1'234.50" on a French Swiss desk, "1 234" on a US one).
QChar typedGroupIn(QStringView whole, QChar deskGroup)
{
    const auto typedAs = [&whole](QChar group) {
        return std::any_of(whole.begin(), whole.end(), [group](QChar c) { return anydesk::groupsAlike(c, group); });
    };
    for (const QChar group : {deskGroup, QChar(u' '), QChar(u'\'')})
        if (typedAs(group))
            return group;
    return deskGroup;
}

// The whole part split at the group separators, each typed as `group` or
// alike to it.
QList<QStringView> groupsOf(QStringView whole, QChar group)
{
    QList<QStringView> groups;
    qsizetype start = 0;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (anydesk::groupsAlike(whole[i], group)) {
            groups << whole.sliced(start, i - start);
            start = i + 1;
        }
    }
    groups << whole.sliced(start);
    return groups;
}

QList<qsizetype> sizesOf(const QList<QStringView>& groups)
{
    QList<qsizetype> sizes;
    for (const QStringView group : groups)
        sizes << group.size();
    return sizes;
}

// Whether the groups are of three after a first of one to three digits, or
// are those the desk writes for their digits (Indian groups, 12,34,567, on
// an Indian desk; 1234 567 where a desk leaves seven digits in two groups).
bool groupedAsTyped(const QLocale& loc, const QList<QStringView>& groups, const QString& digits)
{
    const QStringView first = groups.first();
    if (first.isEmpty() || first.startsWith(u'0'))
        return false;
    if (first.size() <= 3 && std::all_of(groups.begin() + 1, groups.end(), [](QStringView g) { return g.size() == 3; }))
        return true;
    if (digits.size() > 18)
        return false;
    const QString written = anydesk::withPlainDigits(loc.toString(digits.toLongLong()));
    return sizesOf(groupsOf(written, loc.groupSeparator().front())) == sizesOf(groups);
}

// Where the number's decimal sign stands and its length: the desk's own,
// else a point where the desk never groups with one (a Latin point typed
// on an Arabic desk, "1234.56"), but for a point that other desks' groups
// would read as a group ("1.500"); -1 where there is none.
std::pair<qsizetype, qsizetype> decimalSignIn(const QLocale& loc, QStringView number)
{
    const QString point = loc.decimalPoint();
    if (const qsizetype at = number.indexOf(point); at >= 0)
        return {at, point.size()};
    const QString group = loc.groupSeparator();
    if (!group.isEmpty() && anydesk::groupsAlike(u'.', group.front()))
        return {-1, 0};
    const qsizetype at = number.indexOf(u'.');
    const bool grouping = at > 0 && number.size() - at - 1 == 3 && anydesk::opensThousands(at, number[0].unicode(), 2);
    return grouping ? std::pair<qsizetype, qsizetype>{-1, 0} : std::pair<qsizetype, qsizetype>{at, 1};
}

// The number's plain decimal text ("1,234.50" gives "1234.50"), or nothing
// when it holds anything but digits, one decimal point and group separators
// between the groups of its whole part. A group after a leading 0 is no
// grouping ("0,125" is a slip for 0.125, never 125), nor are no digits at all.
std::optional<QString> ungrouped(const QLocale& loc, QStringView number)
{
    const auto [pointAt, pointSize] = decimalSignIn(loc, number);
    const QStringView whole = pointAt < 0 ? number : number.first(pointAt);
    const QStringView fraction = pointAt < 0 ? QStringView() : number.sliced(pointAt + pointSize);
    if (!allDigits(fraction))
        return std::nullopt;
    const QString group = loc.groupSeparator();
    const QList<QStringView> groups =
        group.size() == 1 ? groupsOf(whole, typedGroupIn(whole, group.front())) : QList<QStringView>{whole};
    QString digits;
    for (const QStringView part : groups) {
        if (!allDigits(part))
            return std::nullopt;
        digits += part;
    }
    if (groups.size() > 1 && !groupedAsTyped(loc, groups, digits))
        return std::nullopt;
    if (digits.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // Leading zeros count for nothing, in the size of an amount too.
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (pointAt >= 0)
        digits += QLatin1Char('.') + fraction.toString();
    return digits;
}

// Takes a minus sign (the locale's or "-") off the front of the text.
bool takeSign(QStringView& text, const QString& localeMinus)
{
    for (const QStringView sign : {QStringView(localeMinus), QStringView(u"-")}) {
        if (!sign.isEmpty() && text.startsWith(sign)) {
            text = text.sliced(sign.size()).trimmed();
            return true;
        }
    }
    return false;
}

// Takes the currency sign or code off the front or the back of the text.
bool takeSymbol(QStringView& text, const QStringList& symbols, bool atFront)
{
    for (const QString& symbol : symbols) {
        if (symbol.isEmpty())
            continue;
        if (atFront && text.startsWith(symbol)) {
            text = text.sliced(symbol.size()).trimmed();
            return true;
        }
        if (!atFront && text.endsWith(symbol)) {
            text = text.first(text.size() - symbol.size()).trimmed();
            return true;
        }
    }
    return false;
}

// Text as the user typed it, with Latin digits for the desk's own and the
// full-width forms of an East Asian keyboard as their ASCII ones
// ("１，２３４．５６" is "1,234.56").
QString typedPlain(const QString& text)
{
    QString plain = anydesk::withPlainDigits(text);
    for (QChar& c : plain)
        if (c >= u'\uff01' && c <= u'\uff5e')
            c = QChar(char16_t(c.unicode() - 0xfee0));
    return plain;
}

// The forms people type of some currencies' signs besides the desk's own.
QStringList usualSigns(const QString& code)
{
    if (code == u"JPY")
        return {QStringLiteral("\u00a5"), QStringLiteral("\uffe5"), QStringLiteral("\u5186")};
    if (code == u"CNY")
        return {QStringLiteral("\u00a5"), QStringLiteral("\uffe5")};
    if (code == u"INR")
        return {QStringLiteral("\u20b9"), QStringLiteral("Rs."), QStringLiteral("Rs")};
    if (code == u"CHF")
        return {QStringLiteral("CHF"), QStringLiteral("Fr.")};
    return {};
}

// The currency signs the desk's money is typed with: its own sign and code
// and their usual forms, the longest first so that "Rs." is taken whole.
QStringList typedSigns(const QLocale& loc)
{
    const QString code = loc.currencySymbol(QLocale::CurrencyIsoCode);
    QStringList signs{anydesk::withPlainDigits(loc.currencySymbol(QLocale::CurrencySymbol)).trimmed(), code};
    signs << usualSigns(code);
    signs.removeAll(QString());
    std::stable_sort(signs.begin(), signs.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return signs;
}

// Money text in the form the locale writes and the user types, read
// strictly: its plain decimal text with its sign ("-1234.5"), of any size.
std::optional<QString> plainAmountIn(const QLocale& loc, const QString& text)
{
    const QString minus = anydesk::withPlainDigits(loc.negativeSign());
    const QStringList symbols = typedSigns(loc);
    const QString plainDigits = typedPlain(text);
    QStringView t = QStringView(plainDigits).trimmed();
    const bool bracketed = t.size() >= 2 && t.startsWith(u'(') && t.endsWith(u')');
    if (bracketed)
        t = t.sliced(1, t.size() - 2).trimmed();
    // The minus stands before the currency sign or right after it: -$25, $-25.
    bool minusSign = takeSign(t, minus);
    if (takeSymbol(t, symbols, true))
        minusSign = minusSign || takeSign(t, minus);
    else
        takeSymbol(t, symbols, false);
    if (minusSign && bracketed)
        return std::nullopt;
    const std::optional<QString> plain = ungrouped(loc, t);
    if (!plain)
        return std::nullopt;
    return bracketed || minusSign ? QLatin1Char('-') + *plain : *plain;
}

std::optional<Currency> parsePlain(const QString& text)
{
    const std::optional<Currency> amount = Currency::fromDecimalText(text);
    if (!amount || *amount > LargestAmount || *amount < -LargestAmount)
        return std::nullopt;
    return amount;
}

std::optional<Currency> parseIn(const QLocale& loc, const QString& text)
{
    const std::optional<QString> plain = plainAmountIn(loc, text);
    return plain ? parsePlain(*plain) : std::nullopt;
}

} // namespace

std::optional<Currency> parseCurrency(const QString& text)
{
    return parseIn(locale(), text);
}

bool beyondLargest(const QString& text)
{
    const std::optional<QString> plain = plainAmountIn(locale(), text);
    return plain && !parsePlain(*plain);
}

std::optional<QString> typedDigits(const QString& text)
{
    const QString digits = typedPlain(text).trimmed();
    if (digits.isEmpty() || !allDigits(digits))
        return std::nullopt;
    return digits;
}

std::optional<qint64> parseWholeNumber(const QString& text)
{
    const std::optional<QString> digits = typedDigits(text);
    bool ok = false;
    const qint64 number = digits ? digits->toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<QString> plainNumber(const QString& text)
{
    const QLocale loc = locale();
    const QString plainDigits = typedPlain(text);
    QStringView t = QStringView(plainDigits).trimmed();
    const bool minusSign = takeSign(t, anydesk::withPlainDigits(loc.negativeSign()));
    const std::optional<QString> plain = ungrouped(loc, t);
    if (!plain)
        return std::nullopt;
    return minusSign ? QLatin1Char('-') + *plain : *plain;
}

std::optional<double> parseNumber(const QString& text)
{
    const std::optional<QString> plain = plainNumber(text);
    if (!plain)
        return std::nullopt;
    bool ok = false;
    const double value = plain->toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<Currency> parseDecimal(const QString& text)
{
    const std::optional<QString> plain = plainNumber(text);
    return plain ? Currency::fromDecimalText(*plain) : std::nullopt;
}

QString numberText(double value, int decimals)
{
    QLocale loc = locale();
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return loc.toString(value, 'f', decimals < 0 ? QLocale::FloatingPointShortest : decimals);
}

std::optional<Currency> parseStoredCurrency(const QString& text)
{
    const std::optional<QString> plain = anydesk::plainAmount(anydesk::withPlainDigits(text));
    return plain ? parsePlain(*plain) : std::nullopt;
}

QString expectedAmountHint()
{
    return QStringLiteral("Enter an amount such as %1.").arg(locale().toString(1234.56, 'f', 2));
}

} // namespace localeformat
