#pragma once

// What the benchmark's steps are timed on, found in the farm itself: the
// rows that make each step heaviest, whichever program made the farm. A
// subject the farm lacks stays null or empty, and its steps are not timed.

#include <QDate>
#include <QSet>
#include <QString>
#include <QVariant>

namespace bench {

struct Subjects {
    // The horse with the most vaccinations among those with an owner.
    QVariant heavyHorse;
    QString heavyHorseName;
    // Its first owner: the start page's owner.
    QString owner;
    // The location the farm's windows open on.
    QVariant defaultLocation;
    // Of the default location: the owner with the most invoices, the owner
    // with the most horse shares (billed on a new invoice), the newest
    // invoice with lines (its statement), the latest month to this one with
    // payments and the latest year to this one with monthly bills.
    QString accountOwner;
    QString billedOwner;
    QVariant statementInvoice;
    QDate paymentsMonth;
    int expenseYear = 0;
    // The location with the most rows in the ledger: its year is exported.
    QVariant exportLocation;
    // Horses with a stud booking bred in the last year.
    QSet<int> bookedLastYear;
    int vaccinations = 0;

    // Reads them on the open data base; `today` sets the last year.
    static Subjects find(const QDate& today);
    // One line a subject, on stderr.
    void describe() const;
};

} // namespace bench
