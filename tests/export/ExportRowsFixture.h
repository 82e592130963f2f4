/*
 * Builds exporting::Row values and an exporting::Context of fixed texts for the tests of the
 * export writers. Every amount is given in cents and turned into Currency units by money, so each
 * row's date, party, subject and amounts can be read off one line. The metatype declarations at
 * the end let Kind and a list of rows serve as QTest data columns.
 */
#pragma once

#include "export/ExportFile.h"
#include "export/ExportRows.h"

#include <QList>

// Rows of every kind as the writers get them, and the texts of the window
// that asked for the file.
namespace exportfixture {

using exporting::Row;
using Rows = QList<Row>;

// Converts cents to Currency units by multiplying with a hundredth of Currency::Scale, so
// money(7550) is 75.50 in whole money.
inline Currency money(qint64 cents)
{
    return Currency::fromUnits(cents * (Currency::Scale / 100));
}

inline exporting::Context contextFor(exporting::Kind kind)
{
    exporting::Context context;
    context.kind = kind;
    // Bank, expense and income accounts, in that order.
    context.accounts = {QStringLiteral("Checking"), QStringLiteral("Farm Expenses"), QStringLiteral("Sales")};
    context.facility = QStringLiteral("North Barn");
    context.owner = QStringLiteral("Smith");
    context.horse = QStringLiteral("Star");
    return context;
}

inline Row payment()
{
    return {.date = QDate(2026, 3, 1), .party = QStringLiteral("Smith"), .amount = money(5000), .due = money(12000)};
}
inline Row sale()
{
    return {.date = QDate(2026, 3, 2), .party = QStringLiteral("Jones"), .subject = QStringLiteral("Belle"),
            .amount = money(120000)};
}
inline Row lessonsWithoutPayer()
{
    return {.date = QDate(2026, 3, 1), .subject = QStringLiteral("Lessons"), .amount = money(4000)};
}
// The booking fee of 250.00 goes in amount and the stud fee of 800.00 in fee; no stud fee date is
// set.
inline Row studBookingFeePaid()
{
    return {.date = QDate(2026, 4, 1), .party = QStringLiteral("Ann"), .amount = money(25000), .fee = money(80000)};
}
inline Row hay()
{
    return {.date = QDate(2026, 2, 15), .party = QStringLiteral("Hay"), .subject = QStringLiteral("Hay"),
            .amount = money(30000)};
}
inline Row fence()
{
    return {.date = QDate(2026, 2, 20), .party = QStringLiteral("Feed Store"), .subject = QStringLiteral("Fence"),
            .amount = money(7550)};
}
// Winnings and entry fee are in cents, as for money.
inline Row show(qint64 winnings, qint64 entryFee)
{
    return {.date = QDate(2026, 5, 3), .subject = QStringLiteral("Spring Show"), .amount = money(winnings),
            .fee = money(entryFee)};
}
inline Row race(qint64 winnings, qint64 entryFee, qint64 purse)
{
    return {.date = QDate(2026, 4, 12), .subject = QStringLiteral("Belmont"), .amount = money(winnings),
            .fee = money(entryFee), .purse = money(purse)};
}

} // namespace exportfixture

// Needed so QTest::addColumn and QFETCH can hold these types.
Q_DECLARE_METATYPE(exporting::Kind)
Q_DECLARE_METATYPE(exportfixture::Rows)
