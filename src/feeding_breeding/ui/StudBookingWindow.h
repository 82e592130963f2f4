#pragma once

#include "feeding_breeding/StudRecords.h"
#include "gui/Form.h"

#include <optional>

class DateBox;
class QCheckBox;
class QLineEdit;
class QPushButton;

// Books a mare to the stallion the breeding window shows. The booking is
// begun as the dialog opens, with the stallion's fees and location of the
// day, and handed back however the dialog closes: with OK and a date it
// carries the breeding day and, when asked, the day's calendar event;
// otherwise the breeding day is still to come. The breeding window stores
// and shows it.
class StudBookingWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::StudBooking;
    explicit StudBookingWindow(WindowRegistry& windows);

    void load() override;

    // What the dialog made, once closed: none when no booking could be begun.
    struct Made {
        stud::Booking booking;
        std::optional<stud::Breeding> breeding;
    };
    std::optional<Made> made() const;

    DateBox* breedDateBox;
    QCheckBox* scheduleBox;
    QLineEdit* reminderBox;
    QPushButton* okButton;

private:
    void confirm();

    std::optional<stud::Booking> booking_;
    std::optional<stud::Breeding> breeding_;
    QString stallionName_;
};
