#pragma once

#include "books/ServiceFee.h"
#include "health_performance/HealthTables.h"
#include "platform/Currency.h"

#include <QString>
#include <QVariantMap>
#include <optional>

// The standard fees of the services catalogue that care records take as
// their cost, each read by books::serviceFee.
namespace fees {

inline const QString Vaccination = QStringLiteral("Vaccination");
inline const QString Worming = QStringLiteral("Worming");
inline const QString Trim = QStringLiteral("Trim");
inline const QString Reset = QStringLiteral("Reset");
inline const QString NewShoes = QStringLiteral("New Shoes");

// The three fees of a farrier visit, read when the visit is added.
struct HoofFees {
    std::optional<Currency> trim, reset, newShoes;
    bool anyFee() const { return trim || reset || newShoes; }
};
HoofFees hoofFees();

// The fee a new vaccination or worming record costs; none for the other
// kinds, whose cost is typed.
std::optional<Currency> newRecordFee(health::Kind kind);

// What the farrier did, as ticked in the service dialog.
struct HoofServices {
    bool trim = false;
    bool reset = false;
    bool newShoes = false;
    bool billable = true;
};

// The columns a visit's row gets: "Yes" for each service done (a service not
// done is left as it is), the sum of their fees as the cost when one of them
// has a fee, and the billing marker.
QVariantMap hoofVisitColumns(const HoofServices& services, const HoofFees& fees);

// Writes them into the visit's row. Throws db::DbError.
void completeHoofVisit(qint64 hoofCareId, const HoofServices& services, const HoofFees& fees);

} // namespace fees
