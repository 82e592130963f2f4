#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Breaks one page of an SQLite data base file, as a failing disk would, while
// no connection has the file open: the byte that tells the page's kind is
// given one SQLite does not know, so a read that reaches the page fails
// as damaged ("database disk image is malformed"), and every other page
// still reads.
namespace brokenpage {

// A page of the b-tree of a table's rows that holds no other page's number.
constexpr char TableLeaf = 0x0D;

// The offset of the page's kind in the file: a page's first byte, but the
// 101st of page 1, whose first hundred bytes are the file's header.
inline qint64 kindOffset(qint64 page, qint64 pageSize)
{
    return (page - 1) * pageSize + (page == 1 ? 100 : 0);
}

inline qint64 pageSizeOf(const QByteArray& file)
{
    if (file.size() < 100)
        return 0;
    const int stored = (quint8(file.at(16)) << 8) | quint8(file.at(17));
    return stored == 1 ? 65536 : stored;
}

// Breaks page `page` (1 for the first) of the file; false where it has none.
inline bool breakPage(const QString& path, qint64 page)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 pageSize = pageSizeOf(file.read(100));
    const qint64 offset = kindOffset(page, pageSize);
    return pageSize > 0 && page >= 1 && offset < file.size() && file.seek(offset)
        && file.write(QByteArray(1, char(0))) == 1;
}

// Breaks the page of a table's rows that holds `text` (a text of a row, not
// of an index); false where no such page holds it.
inline bool breakTablePageHolding(const QString& path, const QByteArray& text)
{
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
    }
    const qint64 pageSize = pageSizeOf(bytes);
    if (pageSize == 0)
        return false;
    for (qsizetype at = bytes.indexOf(text); at >= 0; at = bytes.indexOf(text, at + 1)) {
        const qint64 page = at / pageSize + 1;
        if (bytes.at(kindOffset(page, pageSize)) == TableLeaf)
            return breakPage(path, page);
    }
    return false;
}

} // namespace brokenpage
