/*
 * Reads and writes a stallion's single fee row and his bookings. ensureFees and beginBooking read
 * the row and add it on first use, and storeFees updates only the named columns. storeBooking
 * writes a booking, and its calendar event when asked for, in one transaction. A fee that holds an
 * amount is carried as that amount; any other fee is carried as its stored text.
 */
#include "feeding_breeding/StudRecords.h"

#include "facilities/Events.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <cmath>

namespace stud {

namespace {

const QString FeeTable = QStringLiteral("tblStudFees");

// Takes the stallion's first fee row by rowid, with each column keyed by its name. It gives none
// when he has no row.
std::optional<QVariantMap> readFees(qint64 horseId)
{
    const QStringList columns{BreedingsPerYear, StudFee, BookingFee, Live, AIFrozen, AICool};
    QSqlQuery query = db::run(QStringLiteral("SELECT %1 FROM tblStudFees WHERE HorseID = ? ORDER BY rowid LIMIT 1")
                                  .arg(columns.join(QStringLiteral(", "))),
                              {horseId});
    if (!query.next())
        return std::nullopt;
    QVariantMap row;
    for (int i = 0; i < columns.size(); ++i)
        row.insert(columns.at(i), query.value(i));
    return row;
}

// A fee as a booking keeps it: its amount, or the text as stored where it
// holds none.
QVariant bookedFee(const QVariant& stored)
{
    if (const std::optional<Currency> amount = storedmoney::amountIn(stored))
        return amount->toDbValue();
    // Blank text becomes a null value, so a booking stores nothing rather than blanks.
    return stored.toString().trimmed().isEmpty() ? QVariant() : stored;
}

} // namespace

QVariantMap ensureFees(qint64 horseId)
{
    if (const std::optional<QVariantMap> fees = readFees(horseId))
        return *fees;
    // Looked for again under the write lock, so two windows never add two.
    db::Transaction transaction;
    if (!readFees(horseId)) {
        sql::insert(FeeTable, {{QStringLiteral("HorseID"), horseId},
                               {Live, db::toYesNo(false)},
                               {AIFrozen, db::toYesNo(false)},
                               {AICool, db::toYesNo(false)}});
    }
    transaction.commit();
    // Gives an empty map only if the row is still missing after the commit.
    return readFees(horseId).value_or(QVariantMap{});
}

QString stallion(qint64 horseId)
{
    const QVariant name =
        db::scalar(QStringLiteral("SELECT HorseName FROM tblHorseInfo WHERE HorseID = ?"), {horseId});
    return QStringLiteral("the stallion \"%1\"").arg(name.toString());
}

void storeFees(qint64 horseId, const QVariantMap& columns)
{
    // An empty map writes nothing, so no UPDATE with an empty SET is run.
    if (!columns.isEmpty())
        sql::update(FeeTable, columns, {QStringLiteral("HorseID"), horseId});
}

Booking beginBooking(qint64 horseId, const QDate& today)
{
    const QVariantMap fees = ensureFees(horseId);
    const QVariant location =
        db::scalar(QStringLiteral("SELECT LocationID FROM tblHorseInfo WHERE HorseID = ?"), {horseId});
    // The location is the stallion's LocationID as text, read when the booking begins.
    return {horseId, today, bookedFee(fees.value(BookingFee)), bookedFee(fees.value(StudFee)), location.toString()};
}

QString eventText(const QString& stallionName)
{
    return QStringLiteral("Stud Breeding: ") + stallionName;
}

std::optional<QDate> reminderDate(const QDate& breedDate, const QString& reminderDays)
{
    const std::optional<double> days = localeformat::parseNumber(reminderDays);
    // A count that is not a number, or is beyond 36500 days either way, gives no reminder. For
    // example, 2.5 days rounds up to 3, so a breeding on 10 May reminds on 7 May; -2.5 gives ceil
    // -2, which is two days after.
    if (!days || std::fabs(*days) > 36500)
        return std::nullopt;
    // A fraction of a day before still falls on the day before.
    return breedDate.addDays(-static_cast<qint64>(std::ceil(*days)));
}

qint64 storeBooking(const Booking& booking, const std::optional<Breeding>& breeding)
{
    // One transaction stores the booking and its event together or not at all.
    db::Transaction transaction;
    const qint64 key = sql::insert(
        QStringLiteral("tblStudBooking"),
        {{QStringLiteral("HorseID"), booking.horseId},
         {QStringLiteral("BookingDate"), db::toDbDate(booking.bookingDate)},
         {QStringLiteral("BreedDate"), breeding ? db::toDbDate(breeding->breedDate) : QVariant()},
         {BookingFee, booking.bookingFee},
         {StudFee, booking.studFee},
         {QStringLiteral("LocationID"), booking.locationName}});
    // The event is added only when a breeding was given and scheduling was ticked; its reminder
    // may be none.
    if (breeding && breeding->scheduleEvent)
        events::add({eventText(breeding->stallionName), breeding->breedDate,
                     reminderDate(breeding->breedDate, breeding->reminderDays)});
    transaction.commit();
    return key;
}

} // namespace stud
