#pragma once

#include "platform/Currency.h"
#include "platform/StoredMoneyReading.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <variant>

// A payment as the payment window holds it, and the ledger columns it is
// stored as.
namespace payment {

// Where the payment belongs: the income window's account at opening.
struct Account {
    QString owner;
    QString period;        // the billing tab's period
    qint64 locationId = 0;
};

// A figure of the account beside the payment, as the window shows it: its
// amount where it has one, the text its box shows, and the message naming
// the record that keeps it from being read or made; empty when none does.
struct Figure {
    std::optional<Currency> amount;
    QString shown;
    QString unreadable = {};
};
// An amount made from the account's records (a balance, an invoice's
// total): its money text, nothing for none, or, where a record keeps it
// from being made, that it cannot be, naming the record.
Figure madeFigure(const storedmoney::Reading& made);

// Where the account stood before the payment, as the window shows it: the
// owner's last invoice and balance when recording, the figures stored with
// the payment when editing, which stay as they are stored. Never read back
// from a box.
struct Before {
    Figure lastInvoice;  // "Last Invoce"
    Figure balance;      // "Account Balance"
    bool stored = false; // the edited payment's own
};
// When recording: the owner's latest invoice at the location and the
// balance the payment starts from (account::balanceFrom), each named where
// a record keeps it from being made. Throws db::DbError.
Before beforeRecording(const QString& owner, qint64 locationId, const std::optional<Currency>& shownBalance);

// The boxes as typed.
struct Typed {
    QString amount;         // "Payment"
    QDate datePaid;         // invalid: the box holds no date
    QString checkNumber;
    QString bank;
    QString routingNumber;
    QString accountName;
    // The payment as stored, while the box shows it untouched (editing):
    // it stays as it is, to the last of its decimals.
    std::optional<QVariant> storedAmount = std::nullopt;
};

// A payment that cannot be stored, and why.
struct Refusal {
    QString text;
    QString title;
};

// The ledger columns to write: the last invoice (none yet: 0) and the
// balance before and after the payment where they are known, the balance
// after emptied where it is not; an edited payment keeps the figures it
// was stored with, and its amount and the balance after it while its
// amount is not typed over; an empty optional
// box is left out. Check and routing numbers are stored in Latin digits,
// as typed in the desk's. Refused: an empty or zero payment, money that is
// no amount, no date paid, check or routing numbers that are not digits.
std::variant<QVariantMap, Refusal> columnsFor(const Account& account, const Before& before, const Typed& typed);

// The new balance shown when the payment box is left: the payment added to
// the balance; nothing when the payment is no amount or the balance unknown.
std::optional<Currency> newBalance(const QString& amount, const std::optional<Currency>& balance);

// A stored row as the window shows it. An amount column that holds no
// amount throws storedmoney::Unreadable naming the row; an empty one is
// nothing.
std::optional<Currency> storedAmount(const QVariantMap& row, const QString& column);
// The figures stored with the payment, each shown as stored and named
// where it is no amount.
Before beforeFromRow(const QVariantMap& row);
// The payment as stored: an amount in the desk's form, text that is no
// amount as it is stored (unreadableAmount names it), to be typed over.
Typed typedFromRow(const QVariantMap& row);
// The message naming the payment when its amount is text that is no
// amount; empty when it reads.
QString unreadableAmount(const QVariantMap& row);

} // namespace payment
