#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <optional>

// A stallion's business: his services and fees (one tblStudFees row each),
// and the bookings of mares to him with the breeding day on the calendar.
namespace stud {

// The columns of a stallion's fee row, each a box of his "Services".
inline const QString BreedingsPerYear = QStringLiteral("BreedingsPerYear");
inline const QString StudFee = QStringLiteral("StudFee");
inline const QString BookingFee = QStringLiteral("BookingFee");
inline const QString Live = QStringLiteral("Live");
inline const QString AIFrozen = QStringLiteral("AIFrozen");
inline const QString AICool = QStringLiteral("AICool");

// The stallion's fee row as stored, by column: added with every service
// unticked the first time he is shown; a stallion never gets a second. A
// fee that is no amount is read as it is stored, to be shown and named
// beside the rest. Throws db::DbError.
QVariantMap ensureFees(qint64 horseId);

// Names the stallion whose fees they are: the stallion "Duke".
QString stallion(qint64 horseId);

// Stores the given columns of the stallion's fee row, the others as they
// are. Throws db::DbError.
void storeFees(qint64 horseId, const QVariantMap& columns);

// A booking as the booking dialog begins it: the stallion, the day it is
// made, his fees and his location on that day.
struct Booking {
    qint64 horseId = 0;
    QDate bookingDate;
    // His fees as his fee row holds them: an amount, or a fee that is no
    // amount as it is stored, to be corrected in the booking.
    QVariant bookingFee;
    QVariant studFee;
    QString locationName;
};

Booking beginBooking(qint64 horseId, const QDate& today);

// How the dialog closed: the breeding day, when one was given, and the
// reminder asked for it.
struct Breeding {
    QDate breedDate;
    bool scheduleEvent = false;
    QString stallionName;
    QString reminderDays;   // as typed; a number of days before the breeding
};

QString eventText(const QString& stallionName);
// The reminder day for the typed number of days before the breeding day;
// nothing when the text is not a number.
std::optional<QDate> reminderDate(const QDate& breedDate, const QString& reminderDays);

// Stores the booking, with the breeding day and its calendar event when
// given, all or nothing. Returns the booking's key. Throws db::DbError.
qint64 storeBooking(const Booking& booking, const std::optional<Breeding>& breeding);

} // namespace stud
