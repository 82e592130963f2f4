#include "screen_saver/SaverSettings.h"

#include "screen_saver/SaverFolder.h"
#include "platform/FileKind.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QStringList>
#include <cmath>
#include <stdexcept>

namespace saversettings {

namespace {

constexpr QChar Quote = QLatin1Char('"');
constexpr QChar Comma = QLatin1Char(',');
const QByteArray RecordEnd = QByteArrayLiteral("\r\n");

// Far more than any list of pictures; a bigger file is not a settings file.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

QString quoted(const QString& text)
{
    QString doubled = text;
    doubled.replace(Quote, QStringLiteral("\"\""));
    return Quote + doubled + Quote;
}

QByteArray record(const QStringList& fields)
{
    return fields.join(Comma).toUtf8() + RecordEnd;
}

bool closesAt(QStringView line, qsizetype quote)
{
    const QStringView rest = line.sliced(quote + 1).trimmed();
    return rest.isEmpty() || rest.front() == Comma;
}

// A quoted field from the character after its opening quote: a doubled
// quote stands for one; a lone quote closes the field where a comma or the
// end of the line follows it, else it is part of the text, as older files
// wrote such quotes undoubled. Returns the position after the field.
qsizetype readQuoted(QStringView line, qsizetype at, QString& value)
{
    while (at < line.size()) {
        const QChar c = line.at(at);
        if (c != Quote) {
            value += c;
            ++at;
        } else if (at + 1 < line.size() && line.at(at + 1) == Quote) {
            value += Quote;
            at += 2;
        } else if (closesAt(line, at)) {
            return at + 1;
        } else {
            value += Quote;
            ++at;
        }
    }
    return at;
}

// The fields of one record: a quoted field ends at its closing quote, an
// unquoted one at the next comma or the end of the line.
QStringList fieldsOf(QStringView line)
{
    QStringList fields;
    qsizetype at = 0;
    while (true) {
        while (at < line.size() && line.at(at).isSpace())
            ++at;
        QString value;
        if (at < line.size() && line.at(at) == Quote)
            at = readQuoted(line, at + 1, value);
        const qsizetype comma = line.indexOf(Comma, at);
        if (value.isNull())
            value = line.sliced(at, (comma < 0 ? line.size() : comma) - at).trimmed().toString();
        fields << value;
        if (comma < 0)
            return fields;
        at = comma + 1;
    }
}

std::optional<qint64> colourNumber(const QString& field)
{
    bool ok = false;
    const qint64 whole = field.trimmed().toLongLong(&ok);
    if (ok)
        return whole;
    const double number = QLocale::c().toDouble(field.trimmed(), &ok);
    if (ok && std::isfinite(number) && std::abs(number) < 9.0e18)
        return std::llround(number);
    return std::nullopt;
}

// UTF-8 when the bytes are valid UTF-8, else the Windows code page older
// farms wrote in.
QString textOf(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) {
        QStringDecoder windows("windows-1252");
        text = windows.isValid() ? windows(bytes) : QString::fromLatin1(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString field(const QStringList& fields, int index)
{
    return index < fields.size() ? fields.at(index) : QString();
}

} // namespace

QString filePath(const QString& folder)
{
    return QDir(folder).filePath(FileName);
}

Settings delivered(const QString& folder)
{
    return {QStringLiteral("10"), QStringLiteral("Black"), 16777215,
            {{saverfolder::deliveredPicturePath(folder), saverfolder::DeliveredDescription}}};
}

QByteArray encode(const Settings& settings)
{
    const QString caption = settings.captionColour ? QString::number(*settings.captionColour) : QString();
    QByteArray bytes = record({quoted(settings.seconds), quoted(settings.background), caption});
    for (const Picture& picture : settings.pictures)
        bytes += record({quoted(picture.path), quoted(picture.description)});
    return bytes;
}

Settings decode(const QByteArray& bytes)
{
    Settings settings;
    bool first = true;
    const QString text = textOf(bytes);
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = fieldsOf(line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line);
        if (first) {
            settings.seconds = field(fields, 0);
            settings.background = field(fields, 1);
            settings.captionColour = colourNumber(field(fields, 2));
            first = false;
        } else {
            settings.pictures.append({field(fields, 0), field(fields, 1)});
        }
    }
    return settings;
}

Settings read(const QString& folder)
{
    QFile file;
    if (filekind::openKept(filePath(folder), file) != filekind::Found::File || file.size() > LargestFile)
        return delivered(folder);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0'))
        return delivered(folder);
    return decode(bytes);
}

void write(const QString& folder, const Settings& settings)
{
    const QString path = filePath(folder);
    if (const QString failure = savefile::write(path, encode(settings), savefile::Access::OwnerOnly); !failure.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), failure).toStdString());
}

} // namespace saversettings
