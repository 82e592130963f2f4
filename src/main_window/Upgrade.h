#pragma once

#include "platform/Database.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Brings a farm data base up to this program's version. Three steps, each
// decided by the data base's state alone, so an upgraded data base passes
// through unchanged:
//  - ownership: when there is no table named exactly "tblMultiOwner", create
//    it and give every horse a 100 % share held by the owner who created it;
//  - catalogue (version 2.1): when the services catalogue XXX is empty, add
//    the eight fixed services, turn the old invoice lines of tblIncomeFee
//    into invoices of ZZZ and add the export-defaults row to tblSystemInfo;
//  - line days: add the column that keeps an invoice line's day
//    (billing::keepLineDays) where it is missing.
// The steps run in one write transaction, all or nothing: a failure
// part-way changes nothing, so the next start tries them all again. They
// are decided again inside it, so that two programs upgrading one data base
// at once never both run a step: the second waits for the first and then
// finds it done.
namespace upgrade {

// An old invoice line whose total is no amount: the catalogue step cannot
// make its invoice. Its text is for the user: it names the line, the farm's
// file and what to do.
class UnreadableTotal : public db::DbError {
public:
    using db::DbError::DbError;
};

struct Result {
    bool ownershipCreated = false;
    bool catalogueSeeded = false;
};

// Runs the steps needed on that connection. Throws UnreadableTotal for an
// old line whose BillTotal is no amount, db::DbError when a statement
// fails; either way nothing is changed.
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

// What UnreadableTotal says: %1 the line, %2 what it holds, %3 the farm's
// data base file, %4 the line's row in tblIncomeFee.
inline const char* const UnreadableTotalText =
    "Brindlewick could not bring the farm data base %3 up to version 2.1, and changed nothing in it: "
    "the invoice total of %1 %2, which is no amount of money.\r\n"
    "Put an amount such as 1234.56 in the BillTotal of row %4 of its table tblIncomeFee with an SQLite "
    "editor (sqlite3 or DB Browser for SQLite), then start Brindlewick again.";

} // namespace upgrade
