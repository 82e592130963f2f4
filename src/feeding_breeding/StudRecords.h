#pragma once

#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// A stallion's business: his services and fees (one tblStudFees row each),
// and the bookings of mares to him with the breeding day on the calendar.
namespace stud {

struct Fees {
    QVariant breedingsPerYear;
    std::optional<Currency> studFee;
    std::optional<Currency> bookingFee;
    bool live = false;
    bool aiFrozen = false;
    bool aiCooled = false;
};

// The stallion's fee row, added with every service unticked the first time
// he is shown; a stallion never gets a second. Throws db::DbError, and
// storedmoney::Unreadable for a fee that is no amount.
Fees ensureFees(qint64 horseId);

// The fee boxes as typed.
struct FeeTexts {
    QString breedingsPerYear;
    QString studFee;
    QString bookingFee;
    bool live = false;
    bool aiFrozen = false;
    bool aiCooled = false;
    // The fees the boxes were filled with: a fee a box still shows as it
    // showed it is stored as it was.
    Fees shown = {};
};

// Stores the boxes in the stallion's fee row. False, with nothing stored,
// when a fee is not an amount of money or the breedings are not a number;
// an empty box stores nothing in its column.
bool saveFees(qint64 horseId, const FeeTexts& texts);

// A booking as the booking dialog begins it: the stallion, the day it is
// made, his fees and his location on that day.
struct Booking {
    qint64 horseId = 0;
    QDate bookingDate;
    std::optional<Currency> bookingFee;
    std::optional<Currency> studFee;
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
