#include "export/ExportFile.h"

#include "platform/AnyDeskMoney.h"
#include "platform/LocaleFormat.h"
#include "platform/SaveFile.h"

#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace exporting {

AmountText::AmountText(Currency amount)
{
    const std::int64_t cents = amount.roundedToCents().units() / (Currency::Scale / 100);
    const std::int64_t size = std::llabs(cents);
    char text[24];
    char* end = text;
    if (cents < 0)
        *end++ = '-';
    // Room is kept for the point and the cents after the whole dollars.
    end = std::to_chars(end, text + sizeof text - 3, size / 100).ptr;
    *end++ = '.';
    *end++ = char('0' + size % 100 / 10);
    *end++ = char('0' + size % 10);
    size_ = end - text;
    std::copy(text, end, text_);
}

QString plainAmount(Currency amount)
{
    return QStringView(AmountText(amount)).toString();
}

QString listAmount(Currency amount)
{
    return anydesk::withPlainDigits(localeformat::currencyText(amount));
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
        made = made_.insert(date, anydesk::withPlainDigits(locale_.toString(date, format_)));
    return *made;
}

namespace {

bool breaksLine(QChar c)
{
    // Most characters are printable and below the separators: one test.
    if (c.unicode() >= 0x20)
        return c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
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

// Windows-1252 holds the Latin-1 letters at their own numbers: only 0x80 to
// 0x9F differ, and letters beyond Latin-1.
bool sameInLatin1(QChar c)
{
    return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF);
}

QByteArray encodedIn(QStringEncoder& encoder, QStringView text)
{
    // Nearly every block of a year's export is plain letters and digits,
    // which need no look-up in the code page.
    if (std::all_of(text.cbegin(), text.cend(), sameInLatin1))
        return text.toLatin1();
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
    write({line}, {});
}

void LineWriter::write(std::initializer_list<QStringView> fields, QStringView separator)
{
    // The line's room is made once and each field copied into it: a year's
    // export writes millions of fields.
    const qsizetype separators = fields.size() > 1 ? qsizetype(fields.size()) - 1 : 0;
    qsizetype length = separators * separator.size() + 2;
    for (const QStringView field : fields)
        length += field.size();
    const size_t start = block_.size();
    block_.resize(start + size_t(length));
    char16_t* out = block_.data() + start;
    bool first = true;
    for (const QStringView field : fields) {
        if (!first)
            out = std::copy_n(separator.utf16(), separator.size(), out);
        out = std::copy_n(field.utf16(), field.size(), out);
        first = false;
    }
    *out++ = u'\r';
    *out = u'\n';
    if (block_.size() >= size_t(BlockSize))
        writeBlock();
}

QString LineWriter::finish()
{
    writeBlock();
    return error_;
}

void LineWriter::writeBlock()
{
    // A block ends with a whole line, so no character is split between two.
    if (error_.isEmpty() && !block_.empty())
        savefile::writeAll(device_, encoded(block_), &error_);
    block_.clear();
}

QByteArray LineWriter::encoded(QStringView text)
{
    return encoding_ == Encoding::Utf8 ? text.toUtf8() : encodedIn(codePage_, text);
}

} // namespace exporting
