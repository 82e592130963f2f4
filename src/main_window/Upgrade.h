#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Brings a farm data base up to version 2.1. Two independent steps, each
// decided by the data base's state alone, so an upgraded data base passes
// through unchanged:
//  - ownership: when there is no table named exactly "tblMultiOwner", create
//    it and give every horse a 100 % share held by the owner who created it;
//  - catalogue: when the services catalogue XXX is empty, add the eight fixed
//    services, turn the old invoice lines of tblIncomeFee into invoices of
//    ZZZ and add the export-defaults row to tblSystemInfo.
// Each step is all or nothing: a failure part-way rolls that step back, so
// the next start tries it again. Each step decides inside its own write
// transaction, so that two programs upgrading one data base at once never
// both run a step: the second waits for the first and then finds it done.
namespace upgrade {

struct Result {
    bool ownershipCreated = false;
    bool catalogueSeeded = false;
};

// Runs the ownership step, then the catalogue step, on that connection.
// Throws db::DbError when a step fails (a statement, or an old line whose
// BillTotal is not an amount); a step that finished before stays done.
//
// When catalogueSeeded is true, the caller shows CompleteText with the title
// CompleteTitle, one OK button and no icon. When run() throws, no such
// message is shown.
Result run(const QSqlDatabase& connection = QSqlDatabase::database());

inline const QString CompleteText = QStringLiteral("To Upgrade to Version 2.1 Complete!");
inline const QString CompleteTitle = QStringLiteral("Upgrade");

// The catalogue as the upgrade fills it, in this order, each at "N/A".
inline const QStringList FixedServices = {
    QStringLiteral("Horse Boarding"), QStringLiteral("Late Fee"), QStringLiteral("Training"),
    QStringLiteral("Trim"),           QStringLiteral("Reset"),    QStringLiteral("New Shoes"),
    QStringLiteral("Vaccination"),    QStringLiteral("Worming")};
inline const QString NoFee = QStringLiteral("N/A");

// The name is compared with case: a table of the same name in other letter
// case does not count, and creating the table then fails.
bool ownershipStepNeeded(const QSqlDatabase& connection = QSqlDatabase::database());
bool catalogueStepNeeded(const QSqlDatabase& connection = QSqlDatabase::database());

} // namespace upgrade
