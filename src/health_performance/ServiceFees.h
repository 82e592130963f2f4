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

// A farrier's service fee as a visit is charged it: its amount, none for
// "N/A"; or a fee that is no amount, shown as stored and named, which no
// visit is charged until it is corrected in the catalogue.
struct HoofFee {
    std::optional<Currency> amount;
    QString stored;       // as the catalogue stores it
    QString unreadable;   // the message naming a fee that is no amount; empty when it reads
    bool readable() const { return unreadable.isEmpty(); }
};

// The three fees of a farrier visit, read when the visit is added; one
// that is no amount keeps none of the others from being read.
struct HoofFees {
    HoofFee trim, reset, newShoes;
    // An amount among them, or a fee that is no amount: the visit's dialog
    // shows them.
    bool anyFee() const;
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

// The message naming the fee of a service done that is no amount; empty
// when the fee of every service done reads.
QString unreadableDone(const HoofServices& services, const HoofFees& fees);

// The columns a visit's row gets: "Yes" for each service done (a service not
// done is left as it is), the sum of their fees as the cost when one of them
// has a fee, and the billing marker. Throws storedmoney::Unreadable, with
// unreadableDone's message, for a service done whose fee is no amount.
QVariantMap hoofVisitColumns(const HoofServices& services, const HoofFees& fees);

// Writes them into the visit's row. Throws db::DbError, storedmoney::Unreadable.
void completeHoofVisit(qint64 hoofCareId, const HoofServices& services, const HoofFees& fees);

} // namespace fees
