#include "export/ExportFile.h"

#include "platform/LocaleFormat.h"
#include "platform/SaveFile.h"

#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace exporting {

QString plainAmount(Currency amount)
{
    const std::int64_t cents = amount.roundedToCents().units() / (Currency::Scale / 100);
    const std::int64_t size = std::llabs(cents);
    // Put together in place and made text once: a year's export writes
    // hundreds of thousands of amounts.
    char text[24];
    char* end = text;
    if (cents < 0)
        *end++ = '-';
    // Room is kept for the point and the cents after the whole dollars.
    end = std::to_chars(end, text + sizeof text - 3, size / 100).ptr;
    *end++ = '.';
    *end++ = char('0' + size % 100 / 10);
    *end++ = char('0' + size % 10);
    return QString::fromLatin1(text, end - text);
}

DateTexts::DateTexts(Form form)
    : locale_(form == Form::Locale ? localeformat::locale() : QLocale::c()),
      format_(form == Form::Locale ? localeformat::shortDateFormat() : QStringLiteral("M/d/yyyy"))
{
}

QString DateTexts::operator()(const QDate& date) const
{
    if (!date.isValid())
        return {};
    auto made = made_.constFind(date);
    if (made == made_.cend())
        made = made_.insert(date, locale_.toString(date, format_));
    return *made;
}

namespace {

bool breaksLine(QChar c)
{
    return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

} // namespace

QString oneLine(const QString& value)
{
    // Nearly every value is one line already, and is handed back without a
    // copy of its own.
    if (std::none_of(value.cbegin(), value.cend(), breaksLine))
        return value;
    QString line = value;
    std::replace_if(line.begin(), line.end(), breaksLine, QLatin1Char(' '));
    return line;
}

namespace {

// Characters gathered before they are encoded and written.
constexpr qsizetype BlockSize = 64 * 1024;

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
    block_.reserve(BlockSize + BlockSize / 4);
}

void LineWriter::write(QStringView line)
{
    block_ += line;
    endLine();
}

void LineWriter::write(std::initializer_list<QStringView> fields, QStringView separator)
{
    bool first = true;
    for (const QStringView field : fields) {
        if (!first)
            block_ += separator;
        block_ += field;
        first = false;
    }
    endLine();
}

QString LineWriter::finish()
{
    writeBlock();
    return error_;
}

void LineWriter::endLine()
{
    block_ += QLatin1String("\r\n");
    if (block_.size() >= BlockSize)
        writeBlock();
}

void LineWriter::writeBlock()
{
    // A block ends with a whole line, so no character is split between two.
    if (error_.isEmpty() && !block_.isEmpty())
        savefile::writeAll(device_, encoded(block_), &error_);
    block_.resize(0);
}

QByteArray LineWriter::encoded(const QString& text)
{
    return encoding_ == Encoding::Utf8 ? text.toUtf8() : encodedIn(codePage_, text);
}

} // namespace exporting
