#include "health_performance/ServiceFees.h"

#include "books/BilledMarks.h"
#include "platform/Sql.h"

namespace fees {

HoofFees hoofFees()
{
    return {books::serviceFee(Trim), books::serviceFee(Reset), books::serviceFee(NewShoes)};
}

std::optional<Currency> newRecordFee(health::Kind kind)
{
    switch (kind) {
    case health::Kind::Vaccination:
        return books::serviceFee(Vaccination);
    case health::Kind::Worming:
        return books::serviceFee(Worming);
    default:
        return std::nullopt;
    }
}

QVariantMap hoofVisitColumns(const HoofServices& services, const HoofFees& fees)
{
    struct Service {
        bool done;
        const char* column;
        std::optional<Currency> fee;
    };
    const Service all[] = {{services.trim, "Trim", fees.trim},
                           {services.reset, "Reset", fees.reset},
                           {services.newShoes, "NewShoes", fees.newShoes}};
    QVariantMap columns;
    std::optional<Currency> total;
    for (const Service& service : all) {
        if (!service.done)
            continue;
        columns.insert(QString::fromLatin1(service.column), QStringLiteral("Yes"));
        if (service.fee)
            total = total.value_or(Currency()) + *service.fee;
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
