#pragma once

#include "books/ServiceFee.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// The services catalogue XXX as the services window edits it: the working
// list of every service with its fee as shown, written back as a whole when
// the window closes. The first eight rows are the fixed services: they keep
// their names and places, only their fees change. The rows after them are
// the user's own services, rewritten in list order at each close (readers
// count user services by position, so no ID is kept for them).
namespace billing {

using books::NoFee;
inline const QString HorseBoarding = QStringLiteral("Horse Boarding");

struct Service {
    QString name;
    // As listed: "N/A", money text, or a stored text that is no amount, as
    // it is stored.
    QString fee;
    // The fee as the catalogue stores it, for a fee listed as read and not
    // typed over since; none for a fee typed.
    std::optional<QString> stored = std::nullopt;
    // The message naming a stored fee that is no amount; empty when it reads.
    QString unreadable = {};

    bool readable() const { return unreadable.isEmpty(); }
    // What the catalogue keeps: the fee as stored until one is typed in
    // its place, so that showing it in this desk's form never changes it.
    QString storedFee() const { return stored.value_or(fee); }
    bool operator==(const Service&) const = default;
};

// How a stored fee is shown: "N/A" as it is, an amount (money text of
// this desk or another, or a plain number) as this desk's money text, and
// anything else unchanged, so every row keeps exactly one fee.
QString shownFee(const QString& stored);
// A service as the catalogue stores it, listed: its fee as shownFee shows
// it, kept as stored, named where it is no amount.
Service storedService(const QString& name, const QString& fee);

// The fee as typed, as it is listed: "N/A" (exactly) or the money text of a
// number; nothing when it is neither.
std::optional<QString> typedFee(const QString& typed);

// The user's own services (the rows after the eight fixed ones), read once,
// each with the fee the add-service dialog proposes: the money text of its
// standard fee, of zero when it has none ("N/A"), and a fee that is no
// amount as it is stored, named (Service::unreadable), so that the others
// are offered all the same. The dialog steps through this copy, whatever
// else the invoice editor reads meanwhile. Throws db::DbError.
QList<Service> offeredServices();

class ServicesCatalogue {
public:
    static constexpr int FixedCount = 8;

    enum class AddResult { Added, NoName, FeeNotNumeric };
    enum class EditResult { NothingSelected, HorseBoarding, FixedFee, TakenOut };
    enum class DeleteResult { NothingSelected, Fixed, Deleted };

    // Reads the catalogue in the order its rows were added. Throws db::DbError.
    void read();
    // What it runs.
    static QString readSql();
    const QList<Service>& services() const { return services_; }
    bool isFixed(int index) const { return index >= 0 && index < fixedIds_.size(); }

    // Adds the typed service at the end; while a fixed fee is being changed,
    // the typed fee becomes that service's fee instead and the name is left
    // as it is. The name is checked before the fee. A fee as Edit listed
    // it, not typed over, stays as it is stored; one that is no amount is
    // refused, as any other text that is none.
    AddResult add(const QString& name, const QString& fee);

    // Edit on the service at that index: a fixed service (but Horse Boarding)
    // has its fee changed by the next Add; a user service is taken out of the
    // list to be added again. A service taken out before goes back first.
    EditResult edit(int index);
    // The fixed service whose fee the next Add changes.
    std::optional<int> feeBeingChanged() const { return feeEdit_; }
    // The user service taken out by Edit, not yet added again.
    const std::optional<Service>& taken() const { return taken_; }

    DeleteResult remove(int index);

    // Writes the catalogue in one transaction: the fixed rows' fees, then the
    // user services in list order, a service still taken out by Edit among
    // them; each fee as stored until one was typed in its place. A catalogue
    // that could not be read whole writes nothing. Throws
    // db::DbError; the data base is then as it was.
    void write();

private:
    bool holds(int index) const { return index >= 0 && index < services_.size(); }
    void restoreTaken();
    // The fee for the box's text: the listed service's own while the text is
    // what it lists, else the typed one; nothing when it is neither.
    static std::optional<Service> withFee(const Service& listed, const QString& typed);

    QList<Service> services_;
    QList<qint64> fixedIds_;
    std::optional<int> feeEdit_;
    std::optional<Service> taken_;
    bool read_ = false;
};

} // namespace billing
