/*
 * Reads whole text files and works out their encoding: first from a byte-order mark, then from
 * UTF-8 validity, and finally falling back to Windows-1252, or Latin-1 where Qt has no such codec.
 * readText checks existence, size and readability before decoding, and returns a TextRead whose
 * status and refusal say why a file was not read. readExisting and ReadTextFile build on readText
 * and turn line ends into CR LF with joinLines. encodeText reverses decodeText for each Encoding.
 * Writing goes through savefile.
 */
#include "common/TextFiles.h"

#include "common/General.h"
#include "platform/FileKind.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFiles {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QByteArray Utf8Bom("\xEF\xBB\xBF");
const QByteArray Utf16LEBom("\xFF\xFE");
const QByteArray Utf16BEBom("\xFE\xFF");
// Qt reads the Windows code page through ICU; without it Latin-1 is the
// nearest it has (they differ only in 0x80 to 0x9F).
const char* const WindowsCodePage = "windows-1252";

std::optional<QString> decodeWith(QStringDecoder&& decoder, QByteArrayView bytes)
{
    QString text = decoder(bytes);
    // Any decoding error throws away the whole text, so invalid input is never partly decoded.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeCodePage(const QByteArray& bytes)
{
    QStringDecoder windows(WindowsCodePage);
    if (windows.isValid())
        return decodeWith(std::move(windows), bytes);
    // Latin-1 maps every byte to a letter, so this fallback never fails; the result is empty only
    // when the windows-1252 decoder reports an error.
    return QString::fromLatin1(bytes);
}

QByteArray encodeCodePage(const QString& text)
{
    QStringEncoder windows(WindowsCodePage);
    if (!windows.isValid()) {
        // Without the encoder, a letter above 0xFF makes the result empty, which is the failure
        // signal encodeText checks.
        for (const QChar letter : text)
            if (letter.unicode() > 0xFF)
                return {};
        return text.toLatin1();
    }
    QByteArray bytes = windows(text);
    // An error also gives an empty array, so callers tell failure from empty text by whether the
    // text was empty.
    return windows.hasError() ? QByteArray() : bytes;
}

QString describeSize(qint64 bytes)
{
    // 1048576 bytes gives "1.0 MB" and 1572864 bytes gives "1.5 MB".
    return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'f', 1);
}

TextRead refused(TextRead::Status status, const QString& refusal)
{
    TextRead read;
    read.status = status;
    read.refusal = refusal;
    return read;
}

} // namespace

// Traced on "a\r\nb\rc\nd": CR at 1 gives "a" and skips the LF, CR at 4 gives "b", and with no
// further CR "c\nd" is kept whole; the result is "a\r\nb\r\nc\nd\r\n". Empty content gives empty
// text, and a trailing CR adds no empty line.
QString joinLines(const QString& content)
{
    QString result;
    // Reserves about one extra character in sixteen for the LFs that are added.
    result.reserve(content.size() + content.size() / 16);
    qsizetype start = 0;
    const qsizetype size = content.size();
    while (start < size) {
        qsizetype end = content.indexOf(QLatin1Char('\r'), start);
        if (end < 0)
            end = size;
        result += QStringView(content).sliced(start, end - start);
        result += LineEnd;
        start = end + 1;
        if (start < size && content.at(start) == QLatin1Char('\n'))
            ++start;
    }
    return result;
}

std::optional<QString> decodeText(const QByteArray& bytes, Encoding* encoding)
{
    auto found = [encoding](Encoding e) {
        if (encoding)
            *encoding = e;
    };
    // UTF-16 is tested before the NUL check because UTF-16 text of plain letters holds zero bytes.
    if (bytes.startsWith(Utf16LEBom) || bytes.startsWith(Utf16BEBom)) {
        const bool little = bytes.startsWith(Utf16LEBom);
        found(little ? Encoding::Utf16LE : Encoding::Utf16BE);
        return decodeWith(QStringDecoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE),
                          QByteArrayView(bytes).sliced(2));
    }
    // Outside UTF-16 a NUL byte marks binary data; the encoding is left as the caller set it.
    if (bytes.contains('\0'))
        return std::nullopt;
    if (bytes.startsWith(Utf8Bom)) {
        found(Encoding::Utf8WithBom);
        return decodeWith(QStringDecoder(QStringConverter::Utf8), QByteArrayView(bytes).sliced(3));
    }
    // Plain ASCII is valid UTF-8 and is reported as Utf8.
    if (std::optional<QString> utf8 = decodeWith(QStringDecoder(QStringConverter::Utf8), bytes)) {
        found(Encoding::Utf8);
        return utf8;
    }
    // The encoding is set before decoding, so it reads Windows1252 even when the decode then
    // fails.
    found(Encoding::Windows1252);
    return decodeCodePage(bytes);
}

QByteArray encodeText(const QString& text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf8WithBom:
        return Utf8Bom + text.toUtf8();
    case Encoding::Utf16LE:
        return Utf16LEBom + QStringEncoder(QStringConverter::Utf16LE)(text);
    case Encoding::Utf16BE:
        return Utf16BEBom + QStringEncoder(QStringConverter::Utf16BE)(text);
    case Encoding::Windows1252:
        // Empty bytes for non-empty text mean a letter the code page cannot hold, so the whole
        // text is written as UTF-8 instead.
        if (const QByteArray bytes = encodeCodePage(text); !bytes.isEmpty() || text.isEmpty())
            return bytes;
        return text.toUtf8();
    }
    return text.toUtf8();
}

TextRead readText(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    // Existence is checked first, so a missing file gets Missing rather than Unreadable.
    if (!TextFileExists(path))
        return refused(TextRead::Status::Missing, QStringLiteral("The file %1 does not exist.").arg(shown));
    QFile file;
    // This default stays as the reason when openToRead leaves why unchanged.
    QString why = QStringLiteral("it does not exist");
    QByteArray bytes;
    if (filekind::openToRead(path, file, &why) == filekind::Found::File) {
        // The size is checked before reading, so a file that is too large is never loaded into
        // memory.
        if (const qint64 size = file.size(); size > MaxTextBytes)
            return refused(TextRead::Status::TooLarge,
                           QStringLiteral("The file %1 is too large to be read as text (%2, at most %3). "
                                          "It was not read and is left as it is.")
                               .arg(shown, describeSize(size), describeSize(MaxTextBytes)));
        bytes = file.read(MaxTextBytes + 1);
        if (file.error() != QFileDevice::NoError)
            why = file.errorString();
    }
    // A file that was never opened and a read error both end as Unreadable, with why giving the
    // reason.
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        return refused(TextRead::Status::Unreadable, QStringLiteral("The file %1 could not be read: %2").arg(shown, why));
    TextRead read;
    // read.encoding is written even when decoding fails, but the status is then NotText.
    if (std::optional<QString> text = decodeText(bytes, &read.encoding)) {
        read.status = TextRead::Status::Read;
        read.text = std::move(*text);
        return read;
    }
    return refused(TextRead::Status::NotText,
                   QStringLiteral("The file %1 is not a text file. It was not opened and is left as it is.").arg(shown));
}

std::optional<QString> readExisting(const QString& path)
{
    TextRead read = readText(path);
    if (!read.ok())
        return std::nullopt;
    // Only here are line ends turned into CR LF; readText's text keeps them as they were.
    return joinLines(read.text);
}

QString ReadTextFile(const QString& path)
{
    // A missing file gives BadPath; a file that exists but cannot be read as text gives the empty
    // text.
    if (!TextFileExists(path))
        return BadPath;
    return readExisting(path).value_or(QString());
}

bool TextFileExists(const QString& path)
{
    return General::FileExists(path);
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error, savefile::Access access)
{
    const QString failure = savefile::write(path, bytes, access);
    // *error is touched only when writing fails, so an earlier message survives a success.
    if (!failure.isEmpty() && error)
        *error = failure;
    return failure.isEmpty();
}

bool WriteTextFile(const QString& path, const QString& text, QString* error, savefile::Access access)
{
    // Always UTF-8 without a mark, with one CR LF appended; line ends inside the text are left as
    // they are.
    return writeBytes(path, (text + LineEnd).toUtf8(), error, access);
}

} // namespace TextFiles
