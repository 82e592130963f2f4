#include "reports/HorseReportLists.h"

#include "platform/Database.h"

#include <algorithm>

namespace horsereports {

namespace {

// Every share with its horse. The order runs along the index on the horse
// name and the shares' index on the horse, so a page is read without
// sorting the farm's shares.
const QString Shares = QStringLiteral("FROM tblHorseInfo h CROSS JOIN tblMultiOwner m ON m.HorseID = h.HorseID");

// A farm from before shared ownership has no shares to list yet.
bool hasShares()
{
    return db::tableExists(QStringLiteral("tblMultiOwner"));
}

// The letters of a name as SQLite's length() counts them: a letter written
// as a surrogate pair counts once.
qsizetype letters(const QString& name)
{
    return name.size() - std::count_if(name.cbegin(), name.cend(), [](QChar c) { return c.isHighSurrogate(); });
}

} // namespace

QList<ShareLine> readShareLines(int first, int count)
{
    if (!hasShares())
        return {};
    QSqlQuery rows = db::run(shareLinesSql(), {count, first});
    QList<ShareLine> lines;
    while (rows.next())
        lines.append({rows.value(0).toInt(), rows.value(1).toString(), rows.value(3).toString(), rows.value(2).toString()});
    return lines;
}

ShareLines::ShareLines() : lines_([](int first, int count) { return readShareLines(first, count); }) {}

QString shareLinesSql()
{
    return QStringLiteral("SELECT h.HorseID, h.HorseName, h.Sex, m.OwnerID %1 "
                          "ORDER BY h.HorseName, h.HorseID, m.rowid LIMIT ? OFFSET ?")
        .arg(Shares);
}

QString countShareLinesSql()
{
    // The shares of horses that exist, as the lines join them: counted
    // along the shares' index on the horse, which does not read the horses'
    // rows for it as the join does.
    return QStringLiteral("SELECT count(*), max(length(OwnerID)) FROM tblMultiOwner "
                          "WHERE HorseID IN (SELECT HorseID FROM tblHorseInfo)");
}

ShareCount countShareLines()
{
    if (!hasShares())
        return {};
    QSqlQuery counted = db::run(countShareLinesSql());
    if (!counted.next())
        return {};
    return {counted.value(0).toInt(), counted.value(1).toInt()};
}

void ShareLines::reload(const ShareCount& counted)
{
    lines_.reset(counted.lines);
    longest_ = counted.longestOwner;
}

QString lineText(const ShareLine& line, int longest, ListKind kind)
{
    // The blanks come from the owner's name even where a marker replaces it.
    const QString blanks(std::max<qsizetype>(0, longest - letters(line.owner)), QLatin1Char(' '));
    QString tail = line.owner;
    if (kind == ListKind::Stallions && line.sex != QLatin1String("Stallion"))
        tail = QStringLiteral("NOT A STALLION");
    else if (kind == ListKind::Mares && line.sex != QLatin1String("Mare"))
        tail = QStringLiteral("NOT A MARE");
    return line.horseName + blanks + QStringLiteral(" -- ") + tail;
}

} // namespace horsereports
