/*
 * Writes and reads staged cells in the locale's forms. The constructor reads the locale once,
 * splitting its short date format into digit fields and literal pieces; shortDate writes dates
 * from those pieces and readShortDate reads them back. dayOf and dateText fall back to the
 * locale's parser, then to ISO, when the pieces do not fit. money reads plain staged amounts by
 * hand and hands every other text to parseStoredCurrency, so an object keeps the forms of the
 * locale in use when it was made.
 */
#include "reports/StagedForms.h"

#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

namespace reports {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Reads up to `most` digits from `at` on; -1 when there is none.
int readNumber(QStringView text, qsizetype& at, int most, int& count)
{
    // Reading "07/" with most 2 gives 7 and count 2, leaving at on the slash; at most four digits
    // are read, so value cannot overflow.
    int value = 0;
    count = 0;
    while (at < text.size() && count < most && isDigit(text[at])) {
        value = value * 10 + text[at].unicode() - '0';
        ++at;
        ++count;
    }
    return count == 0 ? -1 : value;
}

} // namespace

bool isStagedNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

StagedForms::StagedForms()
{
    const QLocale locale = localeformat::locale();
    // Only the first character of the locale's decimal separator is kept.
    decimalPoint_ = locale.decimalPoint().at(0);
    // When false, money reads no sign by hand, so a leading '-' leaves no whole digits and the
    // text goes to parseStoredCurrency.
    plainMinus_ = locale.negativeSign() == QLatin1String("-");
    const QString format = localeformat::shortDateFormat();
    readable_ = true;
    // Splits the format into runs of one character: "M/d/yyyy" gives M(1), "/", d(1), "/", y(4)
    // and stays readable; "dd.MM.yy" (a two-digit year) and "d MMM yyyy" (a three-letter month) do
    // not.
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            const bool year = c == QLatin1Char('y');
            if ((year && run != 4) || (!year && run > 2))
                readable_ = false;
            pieces_.append({char(c.unicode()), int(run), {}});
        } else if (c.isLetter() || c == QLatin1Char('\'')) {
            readable_ = false;
        } else if (!pieces_.isEmpty() && pieces_.back().field == 0) {
            pieces_.back().literal += QString(run, c);
        } else {
            pieces_.append({0, 0, QString(run, c)});
        }
        i += run;
    }
}

QString StagedForms::shortDate(const QDate& date) const
{
    // The pieces write only years 1 to 9999 as digits; any other date goes to the locale's writer.
    if (!readable_ || !date.isValid() || date.year() < 1 || date.year() > 9999)
        return localeformat::shortDate(date);
    QString text;
    text.reserve(10);
    for (const Piece& piece : pieces_) {
        if (piece.field == 0) {
            text += piece.literal;
            continue;
        }
        const int value = piece.field == 'y' ? date.year() : piece.field == 'M' ? date.month() : date.day();
        // A one-digit field is written unpadded: day 9 gives "9" under d and "09" under dd.
        text += QString::number(value).rightJustified(piece.digits, QLatin1Char('0'));
    }
    return text;
}

QString StagedForms::numberText(const QVariant& number) const
{
    if (number.typeId() == QMetaType::Double || number.typeId() == QMetaType::Float) {
        // 1.125 gives "1.1250000000", trimmed to "1.125"; where readsAsGrouped holds for one whole
        // digit '1' and three decimals, a '0' is added back, giving "1.1250". 2.0 trims to "2",
        // with no point left.
        QString text = QString::number(number.toDouble(), 'f', 10);
        while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
            text.chop(1);
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        const qsizetype sign = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        if (point > 0 && readsAsGrouped(point - sign, char(text[sign].unicode()), text.size() - point - 1))
            text += QLatin1Char('0');
        return text.replace(QLatin1Char('.'), decimalPoint_);
    }
    return QString::number(number.toLongLong());
}

QDate StagedForms::readShortDate(QStringView text, bool& asWritten) const
{
    asWritten = true;
    int values[3] = {0, 0, 0}; // year, month, day
    qsizetype at = 0;
    for (const Piece& piece : pieces_) {
        if (piece.field == 0) {
            if (!text.sliced(at).startsWith(piece.literal))
                return {};
            at += piece.literal.size();
            continue;
        }
        int count = 0;
        // A one-digit field takes one or two digits; a wider field must have exactly its width, so
        // "204" never reads as a four-digit year.
        const int value = readNumber(text, at, piece.digits == 1 ? 2 : piece.digits, count);
        if (value < 0 || (piece.digits > 1 && count != piece.digits))
            return {};
        // "09" under d reads as 9, but the locale writes "9", so the text is not as written.
        if (piece.digits == 1 && count == 2 && value < 10)
            asWritten = false;
        values[piece.field == 'y' ? 0 : piece.field == 'M' ? 1 : 2] = value;
    }
    if (at != text.size())
        return {};
    // Out-of-range fields such as month 13 give an invalid date, which dayOf passes on to its
    // fallbacks.
    return QDate(values[0], values[1], values[2]);
}

QDate StagedForms::dayOf(QStringView datePart, bool& asWritten) const
{
    asWritten = false;
    if (datePart.isEmpty())
        return {};
    if (readable_) {
        const QDate date = readShortDate(datePart, asWritten);
        if (date.isValid())
            return date;
        // readShortDate may have set asWritten before failing; a date found by a fallback is never
        // as written.
        asWritten = false;
    }
    // A short date with names in it, as the locale writes it; else ISO.
    const QString text = datePart.toString();
    // A readable format already failed by hand, so the locale's parser is tried only for formats
    // with names.
    if (!readable_) {
        const QDate date = localeformat::locale().toDate(text, localeformat::shortDateFormat());
        if (date.isValid())
            return date;
    }
    return QDate::fromString(text, Qt::ISODate);
}

QDate StagedForms::day(const QVariant& value) const
{
    // A stored number is never read as a day.
    if (value.isNull() || isStagedNumber(value))
        return {};
    const QString text = value.toString();
    bool asWritten = false;
    // With no blank, indexOf gives -1 and left keeps the whole text.
    return dayOf(QStringView(text).left(text.indexOf(QLatin1Char(' '))), asWritten);
}

QString StagedForms::dateText(const QString& text) const
{
    // The fill writes the short date, with the time after a blank when there is one.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QStringView datePart = QStringView(text).left(blank);
    const QString rest = blank < 0 ? QString() : text.sliced(blank + 1);
    bool asWritten = false;
    const QDate date = dayOf(datePart, asWritten);
    if (!date.isValid())
        return text;
    // A date read in exactly the locale's form keeps its text; "2004-03-09" is rewritten, as
    // 3/9/2004 in en_US.
    const QString written = asWritten ? datePart.toString() : localeformat::shortDate(date);
    return rest.isEmpty() ? written : written + QLatin1Char(' ') + rest;
}

std::optional<Currency> StagedForms::money(const QVariant& value) const
{
    if (value.isNull())
        return std::nullopt;
    return isStagedNumber(value) ? storedmoney::number(value) : money(value.toString());
}

std::optional<Currency> StagedForms::money(const QString& text) const
{
    // A plain number of at most four decimals, as the fill stages amounts.
    const QStringView t(text);
    qsizetype at = plainMinus_ && t.startsWith(QLatin1Char('-')) ? 1 : 0;
    const bool negative = at == 1;
    std::int64_t units = 0;
    qsizetype whole = 0;
    for (; at < t.size() && isDigit(t[at]) && whole < 13; ++at, ++whole)
        units = units * 10 + (t[at].unicode() - '0');
    int decimals = 0;
    if (whole > 0 && at < t.size() && t[at] == decimalPoint_) {
        for (++at; at < t.size() && isDigit(t[at]) && decimals < 5; ++at, ++decimals)
            units = units * 10 + (t[at].unicode() - '0');
    }
    // Rejects a trailing point such as "12.", thirteen or more whole digits, a fifth decimal and
    // any text after the number.
    const bool plain = whole > 0 && whole < 13 && at == t.size() && decimals <= 4
                       && (decimals > 0 || at == 0 || t[at - 1] != decimalPoint_);
    // A plain number reads alike on every desk but in the grouped shape: a
    // quick way to what the books read, which takes every other text.
    const char first = whole > 0 ? char(t[negative ? 1 : 0].unicode()) : '0';
    if (!plain || readsAsGrouped(whole, first, decimals))
        return localeformat::parseStoredCurrency(text);
    // Scales to four decimals: "1234.50" in en_US reads 123450, then times 100 gives 12345000
    // units.
    for (int i = decimals; i < 4; ++i)
        units *= 10;
    if (units > localeformat::LargestAmount.units())
        return std::nullopt;
    return Currency::fromUnits(negative ? -units : units);
}

} // namespace reports
