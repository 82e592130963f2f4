#include "export/ExportFile.h"

#include "platform/LocaleFormat.h"

#include <QIODevice>
#include <cstdlib>

namespace exporting {

QString plainAmount(Currency amount)
{
    const std::int64_t cents = amount.roundedToCents().units() / (Currency::Scale / 100);
    const std::int64_t size = std::llabs(cents);
    QString text = QString::number(size / 100);
    text += QLatin1Char('.');
    text += QLatin1Char(char('0' + size % 100 / 10));
    text += QLatin1Char(char('0' + size % 10));
    return cents < 0 ? QLatin1Char('-') + text : text;
}

DateTexts::DateTexts() : locale_(localeformat::locale()), format_(localeformat::shortDateFormat()) {}

QString DateTexts::operator()(const QDate& date) const
{
    return date.isValid() ? locale_.toString(date, format_) : QString();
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
