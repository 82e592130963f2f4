#include "main_window/WebLinks.h"

#include "platform/Database.h"

namespace weblinks {

Links current()
{
    QSqlQuery query = db::run(QStringLiteral(
        "SELECT FirstHorseLink, WesternLink, DressageLink, TrainingLink, BreedLibraryLink "
        "FROM tblLinks ORDER BY RowID DESC LIMIT 1"));
    Links links;
    if (query.next())
        for (int i = 0; i < Count; ++i)
            links[i] = query.value(i).toString();
    return links;
}

void save(const Links& links)
{
    db::run(QStringLiteral(
                "INSERT INTO tblLinks (FirstHorseLink, WesternLink, DressageLink, TrainingLink, BreedLibraryLink) "
                "VALUES (?, ?, ?, ?, ?)"),
            {links[0], links[1], links[2], links[3], links[4]});
}

} // namespace weblinks
