/*
 * Reads and writes the teasing chart's key file in the farm folder. write() wraps each line in
 * quotes and ends it with CR LF through encode(). load() reads the file through TextFiles, splits
 * it back into lines with linesOf, and keeps the file's encoding so that a rewrite can match it. A
 * file that is not text or is too large raises Refused, which readOrReport turns into a dialog and
 * an empty list. Other read and write failures stay plain runtime errors.
 */
#include "feeding_breeding/ChartKey.h"

#include "common/General.h"
#include "platform/DialogService.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace chartkey {

namespace {

constexpr char Quote = '"';

// The items of one line. A line that begins and ends with a quote is one
// item whole, so a quote or a comma inside it survives; this is the form the
// file is written in. Anything else reads as items separated by commas, a
// quoted one up to its closing quote.
QStringList itemsOf(const QString& line)
{
    // Trimming also drops the CR that splitting on LF leaves at the end of each line.
    const QString text = line.trimmed();
    // For example, the line "x, y" with its quotes gives the single item x, y.
    if (text.size() >= 2 && text.startsWith(QLatin1Char(Quote)) && text.endsWith(QLatin1Char(Quote)))
        return {text.mid(1, text.size() - 2)};
    QStringList items;
    qsizetype at = 0;
    while (at < text.size()) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        if (at < text.size() && text.at(at) == QLatin1Char(Quote)) {
            const qsizetype close = text.indexOf(QLatin1Char(Quote), at + 1);
            const qsizetype end = close < 0 ? text.size() : close;
            items << text.mid(at + 1, end - at - 1);
            // An unclosed quote takes the rest of the line. indexOf then finds no comma past the
            // end, and the loop stops. An unquoted line such as a, b, c gives three items.
            at = text.indexOf(QLatin1Char(','), end);
        } else {
            const qsizetype comma = text.indexOf(QLatin1Char(','), at);
            const qsizetype end = comma < 0 ? text.size() : comma;
            items << text.mid(at, end - at).trimmed();
            at = comma;
        }
        if (at < 0)
            break;
        ++at;
    }
    return items;
}

} // namespace

QString filePath(const QString& folder)
{
    return QDir(folder).filePath(FileName);
}

const QStringList& defaultLines()
{
    static const QStringList lines = {
        QStringLiteral("H = In Heat"),   QStringLiteral("/ = Out of Heat"), QStringLiteral("O = Open"),
        QStringLiteral("# = Palpate"),   QStringLiteral("P = Pregnate"),    QStringLiteral("M = Medication"),
        QStringLiteral("F = Foaled"),    QStringLiteral("W = Weaned"),      QStringLiteral("T = Treatment"),
        QStringLiteral("C = Checkup"),   QStringLiteral("U = Aborted"),
    };
    return lines;
}

QByteArray encode(const QStringList& lines, TextFiles::Encoding encoding)
{
    QString text;
    for (const QString& line : lines)
        text += QLatin1Char(Quote) + line + QLatin1Char(Quote) + QStringLiteral("\r\n");
    return TextFiles::encodeText(text, encoding);
}

namespace {

QStringList linesOf(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        for (const QString& item : itemsOf(line))
            if (!item.isEmpty())
                lines << item;
    return lines;
}

} // namespace

QStringList decode(const QByteArray& bytes)
{
    return linesOf(TextFiles::decodeText(bytes).value_or(QString()));
}

bool ensureFile(const QString& folder)
{
    if (General::FileExists(filePath(folder)))
        return false;
    write(folder, defaultLines());
    return true;
}

KeyFile load(const QString& folder)
{
    const TextFiles::TextRead read = TextFiles::readText(filePath(folder));
    switch (read.status) {
    case TextFiles::TextRead::Status::Missing:
        // A missing file gives no lines and the default UTF-8 encoding.
        return {};
    case TextFiles::TextRead::Status::Read:
        return {linesOf(read.text), read.encoding};
    case TextFiles::TextRead::Status::Unreadable:
        // An unreadable file is a plain runtime_error, not Refused, so readOrReport lets it
        // through to its caller.
        throw std::runtime_error(read.refusal.toStdString());
    case TextFiles::TextRead::Status::NotText:
    case TextFiles::TextRead::Status::TooLarge:
        break;
    }
    throw Refused(read.refusal.toStdString());
}

QStringList read(const QString& folder)
{
    return load(folder).lines;
}

QStringList readOrReport(const QString& folder, dialogs::DialogService& dialogs)
{
    try {
        return read(folder);
    } catch (const Refused& refused) {
        report(refused, dialogs);
        return {};
    }
}

void report(const Refused& refused, dialogs::DialogService& dialogs)
{
    dialogs.message(QString::fromStdString(refused.what()), dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
}

void write(const QString& folder, const QStringList& lines, TextFiles::Encoding encoding)
{
    const QString path = filePath(folder);
    // An empty failure text means the write succeeded. The file is written with owner-only access.
    if (const QString failure = savefile::write(path, encode(lines, encoding), savefile::Access::OwnerOnly); !failure.isEmpty())
        throw std::runtime_error(QStringLiteral("Cannot write %1: %2").arg(path, failure).toStdString());
}

} // namespace chartkey
