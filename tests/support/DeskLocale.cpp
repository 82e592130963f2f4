#include "DeskLocale.h"

#include <QRegularExpression>

namespace desk {

namespace {

// Replaces each match of the pattern by what `rewrite` makes of it.
template <typename Rewrite>
QString rewritten(const QString& text, const QRegularExpression& pattern, Rewrite rewrite)
{
    QString result;
    qsizetype done = 0;
    QRegularExpressionMatchIterator found = pattern.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        result += text.mid(done, match.capturedStart() - done) + rewrite(match.captured());
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

// The desk's locale, as the program takes it: a C locale is en_US.
QLocale desk()
{
    const QLocale current;
    return current.language() == QLocale::C ? DeskLocale::us() : current;
}

bool isGerman()
{
    return desk().name() == QLatin1String("de_DE");
}

// Written here by hand rather than by the program's own forms, so that a
// fault in those shows: a German desk writes 1.234,50 € and 01.03.2026.
QString germanMoney(const QString& usAmount)
{
    const bool negative = usAmount.startsWith(QLatin1Char('-'));
    QString number = QString(usAmount).remove(QLatin1Char('-')).remove(QLatin1Char('$'));
    number.replace(QLatin1Char(','), QLatin1Char('#')).replace(QLatin1Char('.'), QLatin1Char(','));
    number.replace(QLatin1Char('#'), QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + number + QStringLiteral("\u00a0\u20ac");
}

QString germanDate(const QString& usDay)
{
    return DeskLocale::us().toDate(usDay, QStringLiteral("M/d/yyyy")).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

bool isUs()
{
    return desk().name() == QLatin1String("en_US");
}

QString shown(const QString& usText)
{
    if (isUs())
        return usText;
    if (!isGerman())
        qFatal("Expectations are written for the en_US and de_DE desks only, not %s", qPrintable(desk().name()));
    // Not a boarding line's "($19.99 * 50%)", which every desk writes so.
    static const QRegularExpression money(QStringLiteral(R"(-?\$\d{1,3}(?:,\d{3})*\.\d\d(?!\d| \*))"));
    static const QRegularExpression date(QStringLiteral(R"((?<![\d/])\d{1,2}/\d{1,2}/\d{4}(?![\d/]))"));
    return rewritten(rewritten(usText, money, germanMoney), date, germanDate);
}

QStringList shown(const QStringList& usTexts)
{
    QStringList texts;
    for (const QString& text : usTexts)
        texts << shown(text);
    return texts;
}

QList<QStringList> shown(const QList<QStringList>& usRows)
{
    QList<QStringList> rows;
    for (const QStringList& row : usRows)
        rows << shown(row);
    return rows;
}

QByteArray shown(const QByteArray& usText)
{
    return shown(QString::fromUtf8(usText)).toUtf8();
}

QString refusedAmount(const QString& words)
{
    if (!isUs() && !isGerman())
        qFatal("Expectations are written for the en_US and de_DE desks only, not %s", qPrintable(desk().name()));
    return words + QStringLiteral("\nEnter an amount such as %1.").arg(isUs() ? "1,234.56" : "1.234,56");
}

QStringList refusedAmount(const QStringList& words)
{
    QStringList messages;
    for (const QString& w : words)
        messages << refusedAmount(w);
    return messages;
}

QString typed(const QString& usTyped)
{
    if (isUs())
        return usTyped;
    const QLocale loc = desk();
    static const QRegularExpression plain(QStringLiteral(R"(^\s*-?\d*\.\d+\s*$)"));
    if (plain.match(usTyped).hasMatch())
        return QString(usTyped).replace(QLatin1Char('.'), loc.decimalPoint());
    // Money text with all its decimals, as the desk's number: what a user
    // there types (and what a test can type key by key).
    static const QRegularExpression money(QStringLiteral(R"(^(-?)\$(\d{1,3}(?:,\d{3})*)(?:\.(\d+))?$)"));
    const QRegularExpressionMatch match = money.match(usTyped.trimmed());
    if (!match.hasMatch())
        return usTyped;
    QString number = match.captured(1) + loc.toString(match.captured(2).remove(QLatin1Char(',')).toLongLong());
    if (match.hasCaptured(3))
        number += loc.decimalPoint() + match.captured(3);
    return number;
}

} // namespace desk
