#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The e-mail picker's data: owners with an address, and the "mailto:"
// address that hands the chosen ones to the mail program.
namespace emaillist {

struct OwnerAddress {
    QString name;
    QString email;
};
// Owners with a non-empty address, in the order they were entered. Throws
// db::DbError.
QList<OwnerAddress> ownersWithEmail();

// "mailto:" and the addresses separated by ", ", encoded for a URL; the
// empty text when there are none.
QString mailtoAddress(const QStringList& addresses);

} // namespace emaillist
