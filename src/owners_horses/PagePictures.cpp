#include "owners_horses/PagePictures.h"

#include "common/General.h"

#include <QDir>
#include <QFile>

namespace pagepictures {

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
    const QString path = QDir(folder).filePath(fileName(page));
    if (!General::FileExists(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The first field of the first line, without its enclosing quotes.
    QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(QLatin1Char('"'))) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), 1);
        return close < 0 ? line.mid(1) : line.mid(1, close - 1);
    }
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return comma < 0 ? line : line.left(comma).trimmed();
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

} // namespace pagepictures
