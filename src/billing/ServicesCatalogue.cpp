/*
 * Keeps the services catalogue XXX as an in-memory list for the services window and writes it back
 * whole. read loads every row in ID order and remembers the IDs of the first FixedCount rows.
 * edit, add and remove change the list, with feeEdit_ or taken_ marking the one service the boxes
 * hold. write puts back any taken service and rewrites the table in one transaction. Fees keep
 * their stored text until one is typed, so an untouched fee is written back exactly as read.
 */
#include "billing/ServicesCatalogue.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoneyReading.h"

namespace billing {

QString shownFee(const QString& stored)
{
    // Only the exact NoFee text passes unchanged; parseStoredCurrency also reads numbers stored in
    // another desk's form.
    if (stored == NoFee)
        return stored;
    const std::optional<Currency> fee = localeformat::parseStoredCurrency(stored);
    return fee ? localeformat::currencyText(*fee) : stored;
}

Service storedService(const QString& name, const QString& fee)
{
    // The reading is kept only for its message; the raw fee goes in the stored field, so
    // storedFee() returns it.
    const storedmoney::Reading read = storedmoney::reading([&] { return books::storedFee(fee, name); });
    return {name, shownFee(fee), fee, read.unreadable};
}

std::optional<QString> typedFee(const QString& typed)
{
    if (typed == NoFee)
        return typed;
    // Typed text is parsed as this desk's money, then reformatted, so the list always holds this
    // desk's money text.
    const std::optional<Currency> fee = localeformat::parseCurrency(typed);
    if (!fee)
        return std::nullopt;
    return localeformat::currencyText(*fee);
}

QList<Service> offeredServices()
{
    // In SQLite, LIMIT -1 means no limit, so the OFFSET skips the fixed rows and leaves the user
    // services in ID order.
    QSqlQuery rows = db::run(QStringLiteral("SELECT \"1\", \"2\" FROM XXX ORDER BY ID LIMIT -1 OFFSET ?"),
                             {ServicesCatalogue::FixedCount});
    QList<Service> services;
    while (rows.next()) {
        const Service stored = storedService(rows.value(0).toString(), rows.value(1).toString());
        // An unreadable fee is offered as stored, with its message, so the other services still
        // appear.
        if (!stored.readable()) {
            services << stored;
            continue;
        }
        // A service without a standard fee ("N/A") is offered at nothing, to be typed over.
        const std::optional<Currency> fee = books::storedFee(rows.value(1), stored.name);
        services << Service{stored.name, localeformat::currencyText(fee.value_or(Currency()))};
    }
    return services;
}

QString ServicesCatalogue::readSql()
{
    return QStringLiteral("SELECT ID, \"1\", \"2\" FROM XXX ORDER BY ID");
}

void ServicesCatalogue::read()
{
    // State is cleared and read_ lowered first; if the query throws midway, read_ stays false and
    // write refuses.
    services_.clear();
    fixedIds_.clear();
    feeEdit_.reset();
    taken_.reset();
    read_ = false;
    QSqlQuery rows = db::run(readSql());
    while (rows.next()) {
        // The first FixedCount rows by ID are the fixed ones; a shorter table gives fewer.
        if (fixedIds_.size() < FixedCount)
            fixedIds_ << rows.value(0).toLongLong();
        services_ << storedService(rows.value(1).toString(), rows.value(2).toString());
    }
    read_ = true;
}

ServicesCatalogue::AddResult ServicesCatalogue::add(const QString& name, const QString& fee)
{
    // While a fixed fee is being changed, the typed name is ignored.
    const QString shownName = feeEdit_ ? services_[*feeEdit_].name : name;
    if (shownName.isEmpty())
        return AddResult::NoName;
    // With nothing taken out, withFee starts from an empty Service, so only a typed fee can pass.
    const std::optional<Service> listed = withFee(feeEdit_ ? services_[*feeEdit_] : taken_.value_or(Service{}), fee);
    if (!listed)
        return AddResult::FeeNotNumeric;
    if (feeEdit_) {
        services_[*feeEdit_] = *listed;
        feeEdit_.reset();
    } else {
        services_ << *listed;
        // The typed name replaces the taken one's, even when its stored fee is kept.
        services_.last().name = name;
        taken_.reset();
    }
    return AddResult::Added;
}

std::optional<Service> ServicesCatalogue::withFee(const Service& listed, const QString& typed)
{
    // One that is no amount is given one before it is added again.
    if (listed.stored && listed.readable() && typed == listed.fee)
        return listed;
    const std::optional<QString> fee = typedFee(typed);
    if (!fee)
        return std::nullopt;
    return Service{listed.name, *fee};
}

ServicesCatalogue::EditResult ServicesCatalogue::edit(int index)
{
    if (!holds(index))
        return EditResult::NothingSelected;
    if (isFixed(index) && services_[index].name == HorseBoarding)
        return EditResult::HorseBoarding;
    // The boxes hold one service: one taken out before goes back (at the
    // end, after the selected index, which so stays where it is).
    restoreTaken();
    // Only one of feeEdit_ and taken_ is ever set.
    feeEdit_.reset();
    if (isFixed(index)) {
        feeEdit_ = index;
        return EditResult::FixedFee;
    }
    taken_ = services_.takeAt(index);
    return EditResult::TakenOut;
}

ServicesCatalogue::DeleteResult ServicesCatalogue::remove(int index)
{
    if (!holds(index))
        return DeleteResult::NothingSelected;
    // Fixed rows never move, so services_ index i stays paired with fixedIds_[i] for write.
    if (isFixed(index))
        return DeleteResult::Fixed;
    services_.removeAt(index);
    return DeleteResult::Deleted;
}

void ServicesCatalogue::restoreTaken()
{
    if (taken_)
        services_ << *taken_;
    taken_.reset();
}

void ServicesCatalogue::write()
{
    // Writing a list read in part would drop the rows it missed.
    if (!read_)
        return;
    restoreTaken();
    db::Transaction transaction;
    for (int i = 0; i < fixedIds_.size(); ++i)
        db::run(QStringLiteral("UPDATE XXX SET \"2\" = ? WHERE ID = ?"), {services_[i].storedFee(), fixedIds_[i]});
    // Every user row after the last fixed ID goes, to be inserted again below in list order.
    db::run(QStringLiteral("DELETE FROM XXX WHERE ID > ?"), {fixedIds_.isEmpty() ? 0 : fixedIds_.last()});
    for (int i = int(fixedIds_.size()); i < services_.size(); ++i)
        db::run(QStringLiteral("INSERT INTO XXX (\"1\", \"2\") VALUES (?, ?)"),
                {services_[i].name, services_[i].storedFee()});
    // A throw before this line leaves commit unreached.
    transaction.commit();
}

} // namespace billing
