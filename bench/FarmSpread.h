#pragma once

// How the farm generator spreads a farm's rows over its horses, owners,
// locations and months: the benchmark's own farm, dealt in turn, or a farm
// of other proportions drawn from a seed.

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace farmgen {

// One owner's part of a horse.
struct Share {
    int owner; // the owner's index
    int percent;
};

class Spread {
public:
    virtual ~Spread() = default;

    // The horse's owners among `owners`, its creator first; their percents
    // add up to 100.
    virtual QList<Share> sharesOf(int horse, int owners) const = 0;
    // Where the owner keeps its horses and is invoiced: an index into the
    // farm's three locations.
    virtual int locationOf(int owner) const = 0;
    virtual bool isStallion(int horse) const = 0;
    virtual int bookingsPerStallion() const = 0;
    // The horse that carries the heavy health history.
    virtual int heavyHorse(int horses) const = 0;
    virtual int ownerOfInvoice(int invoice, int owners) const = 0;
    // The day of an invoice's payment, the invoice made on `created`.
    virtual QDate paymentDay(const QDate& created, int invoice, int payment) const = 0;

    // "default" (also when empty) or "other"; null for any other name.
    static std::unique_ptr<Spread> named(const QString& name);
};

} // namespace farmgen
