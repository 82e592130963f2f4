#pragma once

#include "owners_horses/OwnerHorseRecords.h"
#include "standins/StandInForm.h"

#include <QList>
#include <optional>

class QLabel;
class QLineEdit;

// The horse window, until the full one is built: one entry per horse and
// share, the owner and percent boxes a new horse starts with, and the
// horse's picture.
class frmAddHorse : public StandInForm {
    Q_OBJECT
public:
    explicit frmAddHorse(WindowRegistry& windows);
    void load() override;

    const QList<ownerhorse::HorseEntry>& entries() const { return entries_; }
    int currentEntry() const { return current_; }
    void showEntry(int index);
    // The Picture column of the entry shown; nothing without entries.
    std::optional<QVariant> currentPicture() const;
    QLabel& pictureBox() { return *Image1; }

private:
    QLineEdit* txtHorseName;
    QLineEdit* txtOwner;
    QLineEdit* txtPercent;
    QLabel* Image1;
    QList<ownerhorse::HorseEntry> entries_;
    int current_ = -1;
};
