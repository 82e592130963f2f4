#include "feeding_breeding/StudRecords.h"

#include "common/FieldForm.h"
#include "facilities/Events.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <cmath>

namespace stud {

namespace {

const QString FeeTable = QStringLiteral("tblStudFees");

QVariant moneyValue(const std::optional<Currency>& amount)
{
    return amount ? amount->toDbValue() : QVariant();
}

// A fee as the fee row stores it; one that is no amount is named.
std::optional<Currency> storedFee(const QVariant& stored, const char* fee, qint64 horseId)
{
    return storedmoney::read(stored, [fee, horseId] {
        const QVariant horse =
            db::scalar(QStringLiteral("SELECT HorseName FROM tblHorseInfo WHERE HorseID = ?"), {horseId});
        return QStringLiteral("the %1 of the stallion \"%2\"").arg(QLatin1String(fee), horse.toString());
    });
}

std::optional<Fees> readFees(qint64 horseId)
{
    QSqlQuery query = db::run(QStringLiteral("SELECT BreedingsPerYear, StudFee, BookingFee, Live, AIFrozen, AICool "
                                             "FROM tblStudFees WHERE HorseID = ? ORDER BY rowid LIMIT 1"),
                              {horseId});
    if (!query.next())
        return std::nullopt;
    return Fees{query.value(0), storedFee(query.value(1), "stud fee", horseId),
                storedFee(query.value(2), "booking fee", horseId),
                db::fromYesNo(query.value(3)), db::fromYesNo(query.value(4)), db::fromYesNo(query.value(5))};
}

} // namespace

Fees ensureFees(qint64 horseId)
{
    if (const std::optional<Fees> fees = readFees(horseId))
        return *fees;
    // Looked for again under the write lock, so two windows never add two.
    db::Transaction transaction;
    if (!readFees(horseId)) {
        sql::insert(FeeTable, {{QStringLiteral("HorseID"), horseId},
                               {QStringLiteral("Live"), db::toYesNo(false)},
                               {QStringLiteral("AIFrozen"), db::toYesNo(false)},
                               {QStringLiteral("AICool"), db::toYesNo(false)}});
    }
    transaction.commit();
    return readFees(horseId).value_or(Fees{});
}

bool saveFees(qint64 horseId, const FeeTexts& texts)
{
    using fieldform::Form;
    // No date among them: no today to read a year near.
    const QDate noDay;
    const std::optional<QVariant> breedings = fieldform::storedValue(Form::Number, texts.breedingsPerYear, noDay);
    const auto fee = [&noDay](const QString& typed, const std::optional<Currency>& shown) {
        if (shown && typed == localeformat::currencyText(*shown))
            return std::optional<QVariant>(shown->toDbValue());
        return fieldform::storedValue(Form::Money, typed, noDay);
    };
    const std::optional<QVariant> studFee = fee(texts.studFee, texts.shown.studFee);
    const std::optional<QVariant> bookingFee = fee(texts.bookingFee, texts.shown.bookingFee);
    if (!breedings || !studFee || !bookingFee)
        return false;
    sql::update(FeeTable,
                {{QStringLiteral("BreedingsPerYear"), *breedings},
                 {QStringLiteral("StudFee"), *studFee},
                 {QStringLiteral("BookingFee"), *bookingFee},
                 {QStringLiteral("Live"), db::toYesNo(texts.live)},
                 {QStringLiteral("AIFrozen"), db::toYesNo(texts.aiFrozen)},
                 {QStringLiteral("AICool"), db::toYesNo(texts.aiCooled)}},
                {QStringLiteral("HorseID"), horseId});
    return true;
}

Booking beginBooking(qint64 horseId, const QDate& today)
{
    const Fees fees = ensureFees(horseId);
    const QVariant location =
        db::scalar(QStringLiteral("SELECT LocationID FROM tblHorseInfo WHERE HorseID = ?"), {horseId});
    return {horseId, today, fees.bookingFee, fees.studFee, location.toString()};
}

QString eventText(const QString& stallionName)
{
    return QStringLiteral("Stud Breeding: ") + stallionName;
}

std::optional<QDate> reminderDate(const QDate& breedDate, const QString& reminderDays)
{
    const std::optional<double> days = localeformat::parseNumber(reminderDays);
    if (!days || std::fabs(*days) > 36500)
        return std::nullopt;
    // A fraction of a day before still falls on the day before.
    return breedDate.addDays(-static_cast<qint64>(std::ceil(*days)));
}

qint64 storeBooking(const Booking& booking, const std::optional<Breeding>& breeding)
{
    db::Transaction transaction;
    const qint64 key = sql::insert(
        QStringLiteral("tblStudBooking"),
        {{QStringLiteral("HorseID"), booking.horseId},
         {QStringLiteral("BookingDate"), db::toDbDate(booking.bookingDate)},
         {QStringLiteral("BreedDate"), breeding ? db::toDbDate(breeding->breedDate) : QVariant()},
         {QStringLiteral("BookingFee"), moneyValue(booking.bookingFee)},
         {QStringLiteral("StudFee"), moneyValue(booking.studFee)},
         {QStringLiteral("LocationID"), booking.locationName}});
    if (breeding && breeding->scheduleEvent)
        events::add({eventText(breeding->stallionName), breeding->breedDate,
                     reminderDate(breeding->breedDate, breeding->reminderDays)});
    transaction.commit();
    return key;
}

} // namespace stud
