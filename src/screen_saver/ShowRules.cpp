/*
 * Turns record 1's typed text into what the show uses. The seconds text loses its blanks, is cut
 * to the number at its head, is read in the C locale and is then rounded to whole seconds. Colour
 * names and colour numbers become QColor values. The settings window's check reads the whole
 * trimmed text instead, first in the user's locale, so text it accepts, such as "2,5" in a comma
 * locale, can read differently in the show (there it gives 2).
 */
#include "screen_saver/ShowRules.h"

#include <QLocale>
#include <climits>
#include <cmath>

namespace showrules {

namespace {

QString withoutBlanks(const QString& text)
{
    // Only space, tab, CR and LF are dropped, so " 1 2.5 " becomes "12.5"; other Unicode spaces
    // stay and end the number.
    QString kept;
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            kept += c;
    return kept;
}

qsizetype digitsFrom(const QString& text, qsizetype at)
{
    // ASCII digits only, since isDigit also accepts other scripts' digits, which the C locale
    // would not read.
    while (at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128)
        ++at;
    return at;
}

// The length of the number at the head of the text: sign, digits, a
// decimal point and an exponent, as far as they form a number.
qsizetype numberLength(const QString& text)
{
    qsizetype at = 0;
    if (at < text.size() && (text.at(at) == QLatin1Char('+') || text.at(at) == QLatin1Char('-')))
        ++at;
    const qsizetype digitsStart = at;
    at = digitsFrom(text, at);
    qsizetype mantissaDigits = at - digitsStart;
    if (at < text.size() && text.at(at) == QLatin1Char('.')) {
        const qsizetype fractionStart = at + 1;
        at = digitsFrom(text, fractionStart);
        mantissaDigits += at - fractionStart;
    }
    // A lone sign or point, such as "-" or ".", has length 0, so leadingNumber reads an empty text
    // and gives 0.
    if (mantissaDigits == 0)
        return 0;
    // The exponent counts only with a digit after the letter and optional sign: "3e" and "3e+"
    // keep length 1, while "3e2" has length 3.
    if (at < text.size() && QStringLiteral("eEdD").contains(text.at(at))) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text.at(exponent) == QLatin1Char('+') || text.at(exponent) == QLatin1Char('-')))
            ++exponent;
        const qsizetype end = digitsFrom(text, exponent);
        if (end > exponent)
            at = end;
    }
    return at;
}

} // namespace

double leadingNumber(const QString& text)
{
    QString number = withoutBlanks(text);
    number.truncate(numberLength(number));
    // The C locale reads only e or E as the exponent mark, so "2.5D1" becomes "2.5e1" and reads as
    // 25.
    for (QChar& c : number)
        if (c == QLatin1Char('d') || c == QLatin1Char('D'))
            c = QLatin1Char('e');
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // Overflow such as "1e999" gives 0 here, whether the read fails or yields infinity.
    return ok && std::isfinite(value) ? value : 0.0;
}

int secondsPerPicture(const QString& text)
{
    const double number = leadingNumber(text);
    // Everything up to and including 0.5 takes the fallback, among it the 0 of unreadable text:
    // "0.4" and "abc" both give 10.
    if (!(number > 0.5))  // 0.5 itself rounds to 0
        return FallbackSeconds;
    // Clamped before the cast, because a double beyond int's range cannot be converted: "1e20"
    // gives INT_MAX.
    if (number >= double(INT_MAX))
        return INT_MAX;
    return static_cast<int>(std::nearbyint(number));  // to nearest, halves to even
}

bool readsAsNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    // The user's locale comes first so its own decimal mark passes; the C locale then still
    // accepts "2.5".
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(value);
}

QColor backgroundColour(const QString& name)
{
    if (name == QLatin1String("Red"))
        return QColor(128, 0, 0);
    if (name == QLatin1String("Blue"))
        return QColor(0, 0, 128);
    if (name == QLatin1String("Green"))
        return QColor(0, 64, 0);
    if (name == QLatin1String("Yellow"))
        return QColor(255, 255, 0);
    if (name == QLatin1String("Cyan"))
        return QColor(0, 255, 255);
    return QColor(0, 0, 0);
}

// Only the low 24 bits count: 255 gives pure red, and -1 gives 255 in every channel, which is
// white.
QColor colourOf(qint64 number)
{
    return QColor(int(number & 0xFF), int((number >> 8) & 0xFF), int((number >> 16) & 0xFF));
}

} // namespace showrules
