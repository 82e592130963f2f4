#pragma once

#include "FarmBuilder.h"
#include "FarmFixture.h"

#include "platform/Database.h"

#include <QListView>
#include <QtTest>

// Steps of the horse report manager's tests: its lines, clicked as a user
// clicks them, and the horses and staged rows they work on.
namespace reporttest {

inline const QString Manager = QStringLiteral("frmHorseReports");

inline QStringList lineTexts(const QListView* list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

inline void clickRow(QListView* list, int row)
{
    const QModelIndex line = list->model()->index(row, 0);
    list->scrollTo(line);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(line).center());
}

// Clicks the list's line that starts with the text.
inline void clickLine(QListView* list, const QString& start)
{
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        if (list->model()->index(row, 0).data().toString().startsWith(start)) {
            clickRow(list, row);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no line ") + start));
}

// A horse and its creator's share, the creator an owner with a phone.
inline int addHorse(const QString& name, const QString& owner, const QString& sex = QStringLiteral("Mare"))
{
    if (farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners WHERE OwnersName = ?"), {owner}) == 0)
        farmbuilder::addOwner(owner, {{QStringLiteral("PhoneNumber"), QStringLiteral("555-0101")}});
    return farmbuilder::addHorse({name, owner, {}, 350, sex});
}

// The first column of the query's rows, as text.
inline QStringList column(const QString& sql)
{
    QStringList values;
    QSqlQuery rows = db::run(sql);
    while (rows.next())
        values << rows.value(0).toString();
    return values;
}

} // namespace reporttest
