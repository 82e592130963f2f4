/*
 * Reads a service's standard fee from the catalogue table XXX as a Currency. serviceFee() chains
 * the lookup in storedServiceFee() with the reading in storedFee(); "N/A" gives no fee.
 */
#include "books/ServiceFee.h"

#include "platform/Database.h"
#include "platform/StoredMoney.h"

namespace books {

std::optional<Currency> storedFee(const QVariant& stored, const QString& service)
{
    // Compared as text, so only that exact spelling counts as no fee.
    if (stored.toString() == NoFee)
        return std::nullopt;
    return storedmoney::read(stored, [&service] {
        return QStringLiteral("the standard fee of the service \"%1\"").arg(service);
    });
}

// Ordering by ID before LIMIT 1 takes the earliest row when several rows share the name.
QVariant storedServiceFee(const QString& service)
{
    // The name column compares without regard to case.
    return db::scalar(QStringLiteral("SELECT \"2\" FROM XXX WHERE \"1\" = ? ORDER BY ID LIMIT 1"), {service});
}

std::optional<Currency> serviceFee(const QString& service)
{
    return storedFee(storedServiceFee(service), service);
}

} // namespace books
