/*
 * Works out the fees of a farrier visit and writes the visit's services and cost into its hoof
 * care row. hoofFees reads each of the three services' stored fees once, keeping either an amount
 * or a message. hoofVisitColumns marks each done service Yes and totals the fees that have
 * amounts, refusing when a done service's fee cannot be read. completeHoofVisit writes those
 * columns to the tblHoofCare row with the given key.
 */
#include "health_performance/ServiceFees.h"

#include "books/BilledMarks.h"
#include "platform/Sql.h"
#include "platform/StoredMoneyReading.h"

#include <algorithm>
#include <array>

namespace fees {

namespace {

HoofFee hoofFee(const QString& service)
{
    const QVariant stored = books::storedServiceFee(service);
    // A failure to read the fee becomes the reading's message instead of an exception. The stored
    // text is kept alongside it.
    const storedmoney::Reading read = storedmoney::reading([&] { return books::storedFee(stored, service); });
    return {read.amount, stored.toString(), read.unreadable};
}

struct Service {
    bool done;
    const char* column;
    // The member refers to the HoofFees passed in, so an array from servicesOf must not outlive
    // it.
    const HoofFee& fee;
};

std::array<Service, 3> servicesOf(const HoofServices& services, const HoofFees& fees)
{
    return {{{services.trim, "Trim", fees.trim},
             {services.reset, "Reset", fees.reset},
             {services.newShoes, "NewShoes", fees.newShoes}}};
}

} // namespace

bool HoofFees::anyFee() const
{
    // A fee counts when it has an amount or could not be read, so an unreadable fee is still
    // offered.
    return std::ranges::any_of(std::array{&trim, &reset, &newShoes},
                               [](const HoofFee* fee) { return fee->amount || !fee->readable(); });
}

HoofFees hoofFees()
{
    return {hoofFee(Trim), hoofFee(Reset), hoofFee(NewShoes)};
}

std::optional<Currency> newRecordFee(health::Kind kind)
{
    switch (kind) {
    case health::Kind::Vaccination:
        return books::serviceFee(Vaccination);
    case health::Kind::Worming:
        return books::serviceFee(Worming);
    // The other kinds get no fee on a new record.
    default:
        return std::nullopt;
    }
}

QString unreadableDone(const HoofServices& services, const HoofFees& fees)
{
    for (const Service& service : servicesOf(services, fees))
        if (service.done && !service.fee.readable())
            return service.fee.unreadable;
    return {};
}

QVariantMap hoofVisitColumns(const HoofServices& services, const HoofFees& fees)
{
    // A cost made without a fee that cannot be read would be too small.
    if (const QString unreadable = unreadableDone(services, fees); !unreadable.isEmpty())
        throw storedmoney::Unreadable(unreadable.toStdString());
    QVariantMap columns;
    std::optional<Currency> total;
    // With trim at 30 and new shoes at 120 done and reset not done, this writes Trim Yes, NewShoes
    // Yes and a Cost of 150. A done service without an amount adds nothing, and Cost is left out
    // when no done service had one.
    for (const Service& service : servicesOf(services, fees)) {
        if (!service.done)
            continue;
        columns.insert(QString::fromLatin1(service.column), QStringLiteral("Yes"));
        if (service.fee.amount)
            total = total.value_or(Currency()) + *service.fee.amount;
    }
    if (services.billable)
        columns.insert(QStringLiteral("Notes"), books::BillableMarker);
    if (total)
        columns.insert(QStringLiteral("Cost"), total->toDbValue());
    return columns;
}

void completeHoofVisit(qint64 hoofCareId, const HoofServices& services, const HoofFees& fees)
{
    sql::update(QStringLiteral("tblHoofCare"), hoofVisitColumns(services, fees),
                {QStringLiteral("HoofCareID"), hoofCareId});
}

} // namespace fees
