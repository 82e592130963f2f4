#include "reports/HorseReportLists.h"

#include "platform/Database.h"

namespace horsereports {

QList<ShareLine> readShareLines()
{
    // A farm from before shared ownership has no shares to list yet.
    if (!db::tableExists(QStringLiteral("tblMultiOwner")))
        return {};
    QSqlQuery rows = db::run(QStringLiteral(
        "SELECT h.HorseID, h.HorseName, h.Sex, m.OwnerID FROM tblHorseInfo h, tblMultiOwner m "
        "WHERE m.HorseID = h.HorseID ORDER BY h.HorseName ASC"));
    QList<ShareLine> lines;
    while (rows.next())
        lines.append({rows.value(0).toInt(), rows.value(1).toString(), rows.value(3).toString(), rows.value(2).toString()});
    return lines;
}

int longestOwner(const QList<ShareLine>& lines)
{
    qsizetype longest = 0;
    for (const ShareLine& line : lines)
        longest = std::max(longest, line.owner.size());
    return int(longest);
}

QString lineText(const ShareLine& line, int longest, ListKind kind)
{
    // The blanks come from the owner's name even where a marker replaces it.
    const QString blanks(std::max<qsizetype>(0, longest - line.owner.size()), QLatin1Char(' '));
    QString tail = line.owner;
    if (kind == ListKind::Stallions && line.sex != QLatin1String("Stallion"))
        tail = QStringLiteral("NOT A STALLION");
    else if (kind == ListKind::Mares && line.sex != QLatin1String("Mare"))
        tail = QStringLiteral("NOT A MARE");
    return line.horseName + blanks + QStringLiteral(" -- ") + tail;
}

} // namespace horsereports
