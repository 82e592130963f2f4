#include "owners_horses/PagePictures.h"

#include "common/General.h"
#include "common/TextFiles.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pagepictures {

namespace {

QString filePath(const QString& folder, Page page)
{
    return QDir(folder).filePath(fileName(page));
}

// The first field of a record line, without its enclosing quotes. The
// closing quote is the one that ends the line or comes before a comma, so
// a path holding a double quote reads back whole.
QString firstField(const QString& line)
{
    if (!line.startsWith(QLatin1Char('"'))) {
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        return comma < 0 ? line : line.left(comma).trimmed();
    }
    for (qsizetype close = line.indexOf(QLatin1Char('"'), 1); close >= 0;
         close = line.indexOf(QLatin1Char('"'), close + 1)) {
        if (close + 1 == line.size() || line.at(close + 1) == QLatin1Char(','))
            return line.mid(1, close - 1);
    }
    return line.mid(1);
}

} // namespace

QString fileName(Page page)
{
    switch (page) {
    case Page::Start: return QStringLiteral("Picture.txt");
    case Page::Owner: return QStringLiteral("Picture1.txt");
    case Page::Facility: return QStringLiteral("Picture2.txt");
    }
    return {};
}

QString storedPath(const QString& folder, Page page)
{
    const QString path = filePath(folder, page);
    if (!General::FileExists(path))
        return {};
    // A file that is not text holds no record.
    const TextFiles::TextRead read = TextFiles::readText(path);
    if (!read.ok())
        return {};
    return firstField(read.text.section(QLatin1Char('\n'), 0, 0).trimmed());
}

QString missingText(Page page)
{
    if (page == Page::Start)
        return QStringLiteral("The picture for this horse is missing.\r"
                              "Either move the picture back to it's original Location OR \r"
                              "Click on \"Enter Picture\" and re-define it's location for this horse.");
    return QStringLiteral("The picture for this page is missing.\r"
                          "Either move the picture back to it's original Location OR \r"
                          "Click on File, Change Picture and re-define it's location.");
}

PagePicture pagePicture(const QString& folder, Page page)
{
    const QString path = storedPath(folder, page);
    if (path.isEmpty())
        return {};
    if (!General::FileExists(path))
        return {{}, true};
    return {path, false};
}

bool storePath(const QString& folder, Page page, const QString& path, QString* error)
{
    const QByteArray record = QByteArray("\"") + path.toUtf8() + QByteArray("\"\r\n");
    const QString failure = savefile::write(filePath(folder, page), record, savefile::Access::OwnerOnly);
    if (!failure.isEmpty() && error)
        *error = failure;
    return failure.isEmpty();
}

void removeAll(const QString& folder)
{
    for (Page page : Pages) {
        const QString path = filePath(folder, page);
        if (!General::FileExists(path))
            continue;
        // A read-only picture is made removable; a link goes as itself,
        // what it points to untouched.
        if (!QFileInfo(path).isSymLink())
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        QFile::remove(path);
    }
}

} // namespace pagepictures
