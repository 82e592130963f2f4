/*
 * Checks the first-run form, stores its name and location, and reads the terms of use from the
 * program's resources.
 */
#include "main_window/FirstRun.h"

#include "common/SystemInfo.h"
#include "platform/Database.h"

#include <QFile>

namespace firstrun {

Refusal check(bool agreed, const QString& name, const QString& location)
{
    // The checks run in a fixed order (agreement, name, location), so only one refusal is shown at
    // a time.
    if (!agreed)
        return {QStringLiteral("You must read and agree to the terms of use, to use this program.\r\n"
                               "Issues with the terms of use can be addressed to ") + SupportAddress,
                QStringLiteral("Terms of Use")};
    // Only completely empty text counts as missing, so a name made only of spaces passes.
    if (name.isEmpty())
        return {QStringLiteral("Name must be filled in."), QStringLiteral("Name")};
    if (location.isEmpty())
        return {QStringLiteral("Location must be filled in."), QStringLiteral("Location Name")};
    return {};
}

void finish(const QString& name, const QString& location)
{
    db::Transaction transaction;
    db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (?)"), {name});
    db::run(QStringLiteral("INSERT INTO tblLocation (LocationName, Priority) VALUES (?, ?)"),
            {location, db::toYesNo(true)});
    // If either insert throws, neither this line nor the commit is reached.
    systeminfo::setSwitch(systeminfo::Switch::FirstRun, false);
    transaction.commit();
}

QString termsOfUse()
{
    QFile file(QStringLiteral(":/terms_of_use.txt"));
    // A resource that is missing or cannot be read gives empty text, not an error.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace firstrun
