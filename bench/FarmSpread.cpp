#include "FarmSpread.h"

#include <array>

namespace farmgen {

namespace {

// Every other horse shared half and half with the next owner; one stallion
// in ten with twenty bookings; an invoice of each owner in turn, paid from
// ten days after it was made.
class EvenSpread : public Spread {
public:
    QList<Share> sharesOf(int horse, int owners) const override
    {
        const int creator = horse % owners;
        if (horse % 2)
            return {{creator, 100}};
        return {{creator, 50}, {(horse + 1) % owners, 50}};
    }
    int locationOf(int owner) const override { return owner % 3; }
    bool isStallion(int horse) const override { return horse % 10 == 0; }
    int bookingsPerStallion() const override { return 20; }
    int heavyHorse(int) const override { return 0; }
    int ownerOfInvoice(int invoice, int owners) const override { return invoice % owners; }
    QDate paymentDay(const QDate& created, int, int payment) const override { return created.addDays(10 + payment); }
};

// A tenth of the owners hold half the horses and get half the invoices;
// most horses have one owner, some up to four; half the owners at the
// first location, a sixth at the last; one stallion in twenty with two
// hundred bookings; invoices paid in the last month of their quarter; the
// heavy history on a horse a third down the list.
class OtherSpread : public Spread {
public:
    QList<Share> sharesOf(int horse, int owners) const override
    {
        // Six horses in ten have one owner, two have two, one three, one four.
        constexpr std::array<int, 10> OwnerCounts = {1, 1, 1, 1, 1, 1, 2, 2, 3, 4};
        const int count = OwnerCounts.at(draw(horse, 3) % OwnerCounts.size());
        const int creator = skewedOwner(horse, 1, owners);
        QList<Share> shares{{creator, 100 - 100 / count * (count - 1)}};
        for (int i = 1; i < count; ++i)
            shares.append({(creator + i * (owners / 4 + 1)) % owners, 100 / count});
        return shares;
    }
    int locationOf(int owner) const override
    {
        constexpr std::array<int, 6> Locations = {0, 0, 0, 1, 1, 2};
        return Locations.at(std::size_t(owner) % Locations.size());
    }
    bool isStallion(int horse) const override { return horse % 20 == 0; }
    int bookingsPerStallion() const override { return 200; }
    int heavyHorse(int horses) const override { return horses / 3; }
    int ownerOfInvoice(int invoice, int owners) const override { return skewedOwner(invoice, 4, owners); }
    QDate paymentDay(const QDate& created, int invoice, int payment) const override
    {
        const int quarterEnd = (created.month() + 2) / 3 * 3;
        return QDate(created.year(), quarterEnd, 1).addDays((invoice + payment) % 28);
    }

private:
    static constexpr quint64 Seed = 0x4272696e646c65ULL;

    // A number drawn for the row and the purpose (salt): the same on every
    // machine, whatever the order the rows are made in (SplitMix64).
    static quint64 draw(int row, int salt)
    {
        quint64 z = Seed + quint64(row) * 0x9e3779b97f4a7c15ULL + quint64(salt) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Half the draws fall on the first tenth of the owners.
    static int skewedOwner(int row, int salt, int owners)
    {
        const quint64 among = draw(row, salt) % 2 ? quint64(owners) : quint64(std::max(1, owners / 10));
        return int(draw(row, salt + 1) % among);
    }
};

} // namespace

std::unique_ptr<Spread> Spread::named(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String("default"))
        return std::make_unique<EvenSpread>();
    if (name == QLatin1String("other"))
        return std::make_unique<OtherSpread>();
    return nullptr;
}

} // namespace farmgen
