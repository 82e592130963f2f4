#include "common/TextFiles.h"

#include "common/General.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace TextFiles {

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// A long file is read in one go; painting and timers are let through now and
// then so the program stays responsive, but clicks wait until it is loaded.
constexpr int LinesBetweenEvents = 512;

QString joinLines(const QString& content)
{
    QString result;
    result.reserve(content.size() + content.size() / 16);
    qsizetype start = 0;
    int lines = 0;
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
        if (++lines % LinesBetweenEvents == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return result;
}

} // namespace

std::optional<QString> readExisting(const QString& path)
{
    if (!TextFileExists(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return joinLines(QString::fromLocal8Bit(bytes));
}

bool isTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0'))
        return false;
    QStringDecoder decode(QStringDecoder::System);
    const QString text = decode(bytes);
    return !decode.hasError();
}

QString ReadTextFile(const QString& path)
{
    if (!TextFileExists(path))
        return BadPath;
    return readExisting(path).value_or(QString());
}

bool TextFileExists(const QString& path)
{
    return General::FileExists(path);
}

bool WriteTextFile(const QString& path, const QString& text, QString* error)
{
    // Written aside and put in place at the end, so a failure leaves the old
    // file as it was instead of half a file.
    QSaveFile file(path);
    const bool written = file.open(QIODevice::WriteOnly)
        && file.write((text + LineEnd).toLocal8Bit()) >= 0
        && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}

} // namespace TextFiles
