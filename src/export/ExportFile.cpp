#include "export/ExportFile.h"

#include "platform/LocaleFormat.h"

#include <QIODevice>
#include <cstdlib>

namespace exporting {

QString plainAmount(Currency amount)
{
    const std::int64_t cents = amount.roundedToCents().units() / (Currency::Scale / 100);
    const std::int64_t whole = std::llabs(cents) / 100;
    const std::int64_t rest = std::llabs(cents) % 100;
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(whole)
        .arg(rest, 2, 10, QLatin1Char('0'));
}

QString dateText(const QDate& date)
{
    return date.isValid() ? localeformat::shortDate(date) : QString();
}

QString oneLine(const QString& value)
{
    QString line = value;
    for (QChar& c : line)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return line;
}

QByteArray LineWriter::encoded(const QString& text) const
{
    if (encoding_ == Encoding::Utf8)
        return text.toUtf8();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        bytes.append(c <= 0xFF ? char(c) : '?');
    return bytes;
}

void LineWriter::write(const QString& line)
{
    if (!error_.isEmpty())
        return;
    const QByteArray bytes = encoded(line) + "\r\n";
    if (device_.write(bytes) != bytes.size())
        error_ = device_.errorString();
}

} // namespace exporting
