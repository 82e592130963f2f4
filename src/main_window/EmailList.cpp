/*
 * Reads the owners that have an e-mail address from the farm data base, and builds the one
 * "mailto:" URL that passes the chosen addresses to the mail program.
 */
#include "main_window/EmailList.h"

#include "platform/Database.h"

#include <QUrl>

namespace emaillist {

QList<OwnerAddress> ownersWithEmail()
{
    QSqlQuery query = db::run(QStringLiteral(
        "SELECT OwnersName, Email FROM tblHorseOwners WHERE Email <> '' ORDER BY rowid"));
    QList<OwnerAddress> owners;
    while (query.next())
        owners.append({query.value(0).toString(), query.value(1).toString()});
    return owners;
}

QString mailtoAddress(const QStringList& addresses)
{
    QStringList trimmed;
    for (const QString& address : addresses)
        if (!address.trimmed().isEmpty())
            trimmed << address.trimmed();
    // Entries that are blank or only spaces are dropped first, so a list of nothing but blanks
    // gives empty text, not a bare "mailto:".
    if (trimmed.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(trimmed.join(QStringLiteral(", ")), QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace emaillist
