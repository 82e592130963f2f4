/*
 * Stores the Information menu's five web addresses in tblLinks and opens one of them in the
 * browser. current reads only the newest row, and save always adds a row rather than changing one,
 * so the last save is what current returns. address and open build on current, so each open
 * queries the table afresh. open passes on only http or https addresses with a host.
 */
#include "main_window/WebLinks.h"

#include "common/DesktopOpen.h"
#include "common/Services.h"
#include "platform/Database.h"
#include "platform/Shell.h"

#include <QUrl>

namespace weblinks {

Links current()
{
    QSqlQuery query = db::run(QStringLiteral(
        "SELECT FirstHorseLink, WesternLink, DressageLink, TrainingLink, BreedLibraryLink "
        "FROM tblLinks ORDER BY RowID DESC LIMIT 1"));
    Links links;
    // An empty table makes next() fail, and links stays five empty texts. A Null column converts
    // to an empty text as well.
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

QString address(int position)
{
    // Positions count from 1, so position 1 reads links[0]. Any position outside 1 to Count gives
    // the empty text without querying the table.
    if (position < 1 || position > Count)
        return {};
    return current()[position - 1];
}

bool isWebAddress(const QString& text)
{
    // StrictMode rejects malformed text instead of correcting it. Trimming lets an entry padded
    // with spaces still pass.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // For example, a mailto or file address fails on its scheme. An empty text fails because it is
    // not a valid URL.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

void open(Services& services, int position)
{
    const QString text = address(position);
    // The address is trimmed here as well, so the desktop gets the same text that isWebAddress
    // accepted.
    if (isWebAddress(text))
        desktop::open(services, text.trimmed());
}

} // namespace weblinks
