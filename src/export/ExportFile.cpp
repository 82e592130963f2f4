#include "export/ExportFile.h"

#include "platform/LocaleFormat.h"
#include "platform/SaveFile.h"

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

DateTexts::DateTexts(Form form)
    : locale_(form == Form::Locale ? localeformat::locale() : QLocale::c()),
      format_(form == Form::Locale ? localeformat::shortDateFormat() : QStringLiteral("M/d/yyyy"))
{
}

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

namespace {

QStringEncoder windows1252Encoder()
{
    return QStringEncoder("windows-1252", QStringConverter::Flag::Stateless);
}

QByteArray encodedIn(QStringEncoder& encoder, const QString& text)
{
    if (!encoder.isValid()) {
        QByteArray bytes;
        bytes.reserve(text.size());
        for (const char32_t c : text.toUcs4())
            bytes.append(c <= 0xFF ? char(c) : '?');
        return bytes;
    }
    // ICU writes its substitute (SUB, 0x1A) for a character the code page
    // cannot hold.
    QByteArray bytes = encoder.encode(text);
    bytes.replace('\x1a', '?');
    return bytes;
}

} // namespace

LineWriter::LineWriter(QIODevice& device, Encoding encoding)
    : device_(device), encoding_(encoding), codePage_(windows1252Encoder())
{
}

QByteArray LineWriter::encoded(const QString& text)
{
    return encoding_ == Encoding::Utf8 ? text.toUtf8() : encodedIn(codePage_, text);
}

void LineWriter::write(const QString& line)
{
    if (!error_.isEmpty())
        return;
    savefile::writeAll(device_, encoded(line) + "\r\n", &error_);
}

} // namespace exporting
