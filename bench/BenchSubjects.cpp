// Finds the benchmark's subjects in the farm, once for all its runs.

#include "BenchSubjects.h"

#include "BenchRun.h"

#include "books/Ledger.h"
#include "platform/Database.h"

#include <QSqlQuery>
#include <cstdio>

namespace bench {

namespace {

// Collects the first column of each row as an int. Duplicates merge in the set, and no row gives
// an empty set.
QSet<int> idsOf(const QString& sql, const QVariantList& values)
{
    QSet<int> ids;
    QSqlQuery rows = db::run(sql, values);
    while (rows.next())
        ids.insert(rows.value(0).toInt());
    return ids;
}

// The location's owner with the most horse shares there.
QString ownerWithMostHorses(const QVariant& location)
{
    // Counts share rows per owner among the horses whose LocationID holds the location's name,
    // joining through tblLocation. Ties go to the smallest OwnerID. No row gives an empty string.
    return firstValue(QStringLiteral("SELECT m.OwnerID FROM tblMultiOwner m "
                                     "JOIN tblHorseInfo h ON h.HorseID = m.HorseID "
                                     "JOIN tblLocation l ON l.LocationName = h.LocationID "
                                     "WHERE l.LocationID = ? GROUP BY m.OwnerID "
                                     "ORDER BY COUNT(*) DESC, m.OwnerID LIMIT 1"),
                      {location})
        .toString();
}

// The location's newest invoice that has lines.
QVariant newestInvoiceWithLines(const QVariant& location)
{
    // The id is compared with FeeID after a cast to text, and the location is bound as text. Among
    // the invoices that have fee lines, the highest id wins.
    return firstValue(QStringLiteral("SELECT z.ID FROM ZZZ z WHERE z.\"3\" = ? AND EXISTS "
                                     "(SELECT 1 FROM tblIncomeFee f WHERE f.FeeID = CAST(z.ID AS TEXT)) "
                                     "ORDER BY z.ID DESC LIMIT 1"),
                      {location.toString()});
}

// The first day of the latest month, to this one, in which the location
// has payments in the ledger.
QDate latestPaymentsMonth(const QVariant& location, const QDate& today)
{
    // The bound is the first day of next month, so payments on any day of this month count; today
    // in May gives the first of June.
    const QDate nextMonth = QDate(today.year(), today.month(), 1).addMonths(1);
    const QDate paid = db::fromDbDate(
        firstValue(QStringLiteral("SELECT MAX(DatePaid) FROM tblIncomeBoarding WHERE LocationID = ? AND %1 "
                                  "AND DatePaid < ?")
                       .arg(books::paymentRowsOnly()),
                   {location, db::toDbDate(nextMonth)}));
    // No payment gives an invalid date. moneyReports takes that as the subject missing.
    return paid.isValid() ? QDate(paid.year(), paid.month(), 1) : QDate();
}

// The latest year, to this one, in which the location has monthly bills.
int latestExpenseYear(const QVariant& location, const QDate& today)
{
    // The bound is next January 1, so every bill of this year counts. No bill gives 0.
    const QDate paid = db::fromDbDate(
        firstValue(QStringLiteral("SELECT MAX(DatePaid) FROM tblExpenseMonthly WHERE LocationID = ? AND DatePaid < ?"),
                   {location, db::toDbDate(QDate(today.year() + 1, 1, 1))}));
    return paid.isValid() ? paid.year() : 0;
}

void describeLine(const char* what, const QString& subject)
{
    std::fprintf(stderr, "  %s: %s\n", what, subject.isEmpty() ? "none" : qPrintable(subject));
}

} // namespace

// Each subject is one query on the farm. A subject that is not there is a null variant, an empty
// string, an invalid date or 0, and the steps check for it with lacks. heavyHorse and
// defaultLocation must come first, because later queries take them as values.
Subjects Subjects::find(const QDate& today)
{
    Subjects s;
    // Among horses that have an owner share, takes the one with the most vaccinations, ties to the
    // smallest id.
    s.heavyHorse = firstValue(QStringLiteral(
        "SELECT h.HorseID FROM tblHorseInfo h WHERE EXISTS (SELECT 1 FROM tblMultiOwner m WHERE m.HorseID = h.HorseID) "
        "ORDER BY (SELECT COUNT(*) FROM tblVaccination v WHERE v.HorseID = h.HorseID) DESC, h.HorseID LIMIT 1"));
    s.heavyHorseName =
        firstValue(QStringLiteral("SELECT HorseName FROM tblHorseInfo WHERE HorseID = ?"), {s.heavyHorse}).toString();
    // The heavy horse's first share row, by rowid, gives the start page owner.
    s.owner = firstValue(QStringLiteral("SELECT OwnerID FROM tblMultiOwner WHERE HorseID = ? ORDER BY rowid LIMIT 1"),
                         {s.heavyHorse})
                  .toString();
    // The location with the lowest Priority, ties to the smallest id.
    s.defaultLocation =
        firstValue(QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC LIMIT 1"));
    s.accountOwner = firstValue(QStringLiteral("SELECT \"2\" FROM ZZZ WHERE \"3\" = ? GROUP BY \"2\" "
                                               "ORDER BY COUNT(*) DESC, \"2\" LIMIT 1"),
                                {s.defaultLocation.toString()})
                         .toString();
    s.billedOwner = ownerWithMostHorses(s.defaultLocation);
    s.statementInvoice = newestInvoiceWithLines(s.defaultLocation);
    // Counted over every location, not only the default one: the location with the most rows in
    // tblIncomeBoarding.
    s.exportLocation = firstValue(
        QStringLiteral("SELECT LocationID FROM tblIncomeBoarding GROUP BY LocationID ORDER BY COUNT(*) DESC LIMIT 1"));
    s.paymentsMonth = latestPaymentsMonth(s.defaultLocation, today);
    s.expenseYear = latestExpenseYear(s.defaultLocation, today);
    // Both ends are included, from a year before today to today.
    s.bookedLastYear =
        idsOf(QStringLiteral("SELECT DISTINCT HorseID FROM tblStudBooking WHERE BreedDate BETWEEN ? AND ?"),
              {db::toDbDate(today.addYears(-1)), db::toDbDate(today)});
    s.vaccinations = firstValue(QStringLiteral("SELECT COUNT(*) FROM tblVaccination")).toInt();
    return s;
}

void Subjects::describe() const
{
    std::fprintf(stderr, "farm-bench: the steps' subjects on this farm\n");
    // Shows the name with the id in parentheses, or "none" when there is no heavy horse.
    describeLine("heavy horse", heavyHorse.isNull()
                                    ? QString()
                                    : QStringLiteral("%1 (%2)").arg(heavyHorseName, heavyHorse.toString()));
    describeLine("start page owner", owner);
    describeLine("default location", defaultLocation.toString());
    describeLine("owner with the most invoices there", accountOwner);
    describeLine("owner with the most horses there", billedOwner);
    describeLine("newest invoice with lines there", statementInvoice.toString());
    // An invalid month formats as an empty string, which prints as "none".
    describeLine("payments month there", paymentsMonth.toString(QStringLiteral("MMMM yyyy")));
    describeLine("expense year there", expenseYear ? QString::number(expenseYear) : QString());
    describeLine("location exported", exportLocation.toString());
    // Counts always print a number, even 0, never "none".
    describeLine("stallions with bookings bred in the last year", QString::number(bookedLastYear.size()));
    describeLine("vaccinations", QString::number(vaccinations));
}

} // namespace bench
