#pragma once

#include "feeding_breeding/StudRecords.h"
#include "gui/Form.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

// Books a mare to the stallion the breeding window shows. The booking is
// begun as the dialog opens, with the stallion's fees and location of the
// day, and stored however the dialog closes: with OK and a date it carries
// the breeding day and, when asked, the day's calendar event; otherwise
// the breeding day is still to come.
class StudBookingWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::StudBooking;
    explicit StudBookingWindow(WindowRegistry& windows);

    void load() override;
    void unload() override;

    QLineEdit* breedDateBox;
    QCheckBox* scheduleBox;
    QLineEdit* reminderBox;
    QPushButton* okButton;

private:
    void confirm();
    void pickBreedDate();
    // Stores the begun booking once; the breeding window then shows it.
    void store(const std::optional<stud::Breeding>& breeding);

    std::optional<stud::Booking> booking_;
    QString stallionName_;
    std::optional<qint64> storedKey_;
};
