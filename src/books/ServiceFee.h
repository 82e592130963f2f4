#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>
#include <optional>

// The standard fee of a service of the services catalogue (XXX), as the
// invoices and the care records charge it: read here for both. "N/A", a
// blank fee or a missing service means the service has no standard fee;
// any other fee is money text of this desk or another, or a plain number.
namespace books {

inline const QString NoFee = QStringLiteral("N/A");

// A fee as the catalogue stores it for that service; nothing for "N/A" or
// a blank one. Throws storedmoney::Unreadable for a fee that is no amount.
std::optional<Currency> storedFee(const QVariant& stored, const QString& service);

// The fee as the catalogue stores it for the service of that name, in any
// letter case; Null for a service it does not hold. Throws db::DbError.
QVariant storedServiceFee(const QString& service);

// The fee of the catalogue's service of that name, in any letter case.
// Throws storedmoney::Unreadable for a fee that is no amount, db::DbError.
std::optional<Currency> serviceFee(const QString& service);

} // namespace books
