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

// The boxes as typed.
struct Typed {
    QString lastInvoice;    // "Last Invoce"
    QString balance;        // "Account Balance"
    QString amount;         // "Payment"
    QString newBalance;     // "New Account Balance"
    QDate datePaid;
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

// The ledger columns to write. An empty optional box is left out, so an
// edited row keeps what it held; an empty "Last Invoce" is stored as 0.
// Refused: an empty or zero payment, money that is no amount, check or
// routing numbers that are not digits.
std::variant<QVariantMap, Refusal> columnsFor(const Account& account, const Typed& typed);

// The new balance shown when the payment box is left: the payment added to
// the balance; nothing when either is no amount.
std::optional<Currency> newBalance(const QString& amount, const QString& balance);

// The boxes of a stored row, each as the window shows it.
Typed typedFromRow(const QVariantMap& row);

} // namespace payment
