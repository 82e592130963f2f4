#pragma once

#include "platform/Currency.h"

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

// Where the account stood before the payment, as the window shows it: the
// owner's last invoice and balance when recording, the stored figures when
// editing; nothing where they are not known. Never read back from a box.
struct Before {
    std::optional<Currency> lastInvoice;   // "Last Invoce"
    std::optional<Currency> balance;       // "Account Balance"
};

// The boxes as typed.
struct Typed {
    QString amount;         // "Payment"
    QDate datePaid;         // invalid: the box holds no date
    QString checkNumber;
    QString bank;
    QString routingNumber;
    QString accountName;
};

// A payment that cannot be stored, and why.
struct Refusal {
    QString text;
    QString title;
};

// The ledger columns to write: the balance before and after the payment
// where the balance is known (else an edited row keeps what it held), an
// unknown last invoice as 0, and an empty optional box left out. Refused:
// an empty or zero payment, money that is no amount, no date paid, check or
// routing numbers that are not digits.
std::variant<QVariantMap, Refusal> columnsFor(const Account& account, const Before& before, const Typed& typed);

// The new balance shown when the payment box is left: the payment added to
// the balance; nothing when the payment is no amount or the balance unknown.
std::optional<Currency> newBalance(const QString& amount, const std::optional<Currency>& balance);

// A stored row as the window shows it. An amount column that holds no
// amount throws storedmoney::Unreadable naming the row; an empty one is
// nothing.
std::optional<Currency> storedAmount(const QVariantMap& row, const QString& column);
Before beforeFromRow(const QVariantMap& row);
// The payment as stored: an amount in the desk's form, text that is no
// amount as it is stored (unreadableAmount names it), to be typed over.
Typed typedFromRow(const QVariantMap& row);
// The message naming the payment when its amount is text that is no
// amount; empty when it reads.
QString unreadableAmount(const QVariantMap& row);

} // namespace payment
