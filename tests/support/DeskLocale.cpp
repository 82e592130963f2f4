#include "DeskLocale.h"

#include "platform/LocaleFormat.h"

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

} // namespace

bool isUs()
{
    return localeformat::locale().name() == QLatin1String("en_US");
}

QString shown(const QString& usText)
{
    if (isUs())
        return usText;
    static const QRegularExpression money(QStringLiteral(R"(-?\$\d{1,3}(?:,\d{3})*\.\d\d(?!\d))"));
    static const QRegularExpression date(QStringLiteral(R"((?<![\d/])\d{1,2}/\d{1,2}/\d{4}(?![\d/]))"));
    const QLocale us = DeskLocale::us();
    QString text = rewritten(usText, money, [](const QString& amount) {
        const QString plain = QString(amount).remove(QLatin1Char('$')).remove(QLatin1Char(','));
        return localeformat::currencyText(*Currency::fromDecimalText(plain));
    });
    return rewritten(text, date, [&us](const QString& day) {
        return localeformat::shortDate(us.toDate(day, QStringLiteral("M/d/yyyy")));
    });
}

QStringList shown(const QStringList& usTexts)
{
    QStringList texts;
    for (const QString& text : usTexts)
        texts << shown(text);
    return texts;
}

QString typed(const QString& usTyped)
{
    if (isUs())
        return usTyped;
    static const QRegularExpression plain(QStringLiteral(R"(^\s*-?\d*\.\d+\s*$)"));
    if (plain.match(usTyped).hasMatch())
        return QString(usTyped).replace(QLatin1Char('.'), localeformat::locale().decimalPoint());
    return shown(usTyped);
}

} // namespace desk
