#pragma once

#include "gui/Form.h"
#include "owners_horses/ui/HorseBoxes.h"
#include "owners_horses/HorseRecordSet.h"

#include <memory>

class QLabel;
class QPushButton;

// The horse window: one horse with one of its ownership shares at a time.
// It browses, finds, begins, saves and deletes horses, and opens the windows
// that act on the horse it shows.
class HorseWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Horse;
    explicit HorseWindow(WindowRegistry& windows);
    void load() override;
    void activate() override;
    void dataChanged() override { entriesChanged_ = true; }
    bool queryUnload() override;

    // Checks and stores the entry shown; false, with the reason shown, when
    // it was refused or could not be stored.
    bool saveEntry();
    bool saveFailed() const { return saveFailed_; }
    // Save: after a successful store the window returns to browsing.
    void save();
    // Shows the picture of the entry shown.
    void updatePicture();

    // Begins a new horse: an empty record, only Close, Save and Horse
    // Location enabled. The caller sets NewHorseFlag and the owner.
    void beginNewHorse();
    // Moves to the first horse of the name, or reports it missing and shows
    // the last entry; the answer is in FoundFlag.
    void findHorse(const QString& name);
    // A new horse begun for an owner: the owner box holds the owner, the
    // percent box 100.
    void handOverNewHorseOwner(const QString& ownerName);
    // Shows the entry of the horse's share held by the owner (names compared
    // without regard to case); false, on the last entry, when there is none.
    // A new horse not yet saved is dropped first; edits of the entry shown
    // are not stored.
    bool showShare(const QString& horseName, const QString& ownerName);

    // The pedigree window reads the horse's name, sire and dam, and writes
    // the sire and dam back before it saves the horse.
    QString horseNameText() const;
    QString sireText() const;
    QString damText() const;
    void setSireAndDam(const QString& sire, const QString& dam);

private:
    struct ButtonPlan;
    static const QList<ButtonPlan>& buttonPlans();
    void buildButtons();
    void buildLayout();

    // Record set and boxes.
    bool writeBack(HorseRecordSet::Leaving leaving);
    void refillLists();
    void showEntry();
    void setBrowsing(bool browsing);
    void takeCurrentNames();
    void storePendingEdits();
    void rereadEntries();
    void keepEdits(const HorseEntry& before, HorseBoxes::Edits edits);
    void refuse(const horserecord::Refusal& refusal);
    bool storeShownEntry(const QVariantMap& values, const QString& owner);
    bool saveNewHorse(const QVariantMap& values, const QString& owner);

    // Buttons.
    void addNew();
    void scroll(bool forward);
    void search();
    void deleteHorse();
    void openDoor(WindowKey door);
    void openAsDialog(WindowKey dialog);

    // The horse's picture.
    void enterPicture();
    void deletePicture();
    bool showPicture(const QString& path);
    void showDefaultPicture();
    void showPictureQuietly();

    HorseRecordSet records_;
    std::unique_ptr<HorseBoxes> boxes_;
    bool saveFailed_ = false;

    QLabel* pictureBox;
    QPushButton* addNewButton;
    QPushButton* saveButton;
    QPushButton* deleteButton;
    QPushButton* searchButton;
    QPushButton* closeButton;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QPushButton* locationButton;
    QPushButton* healthButton;
    QPushButton* performanceButton;
    QPushButton* feedingButton;
    QPushButton* breedingButton;
    QPushButton* pedigreeButton;
    QPushButton* ownershipButton;
    QPushButton* pictureButton;
    QPushButton* deletePictureButton;
    // Entries changed in another window: read again as it next comes forward.
    bool entriesChanged_ = false;
    // The breed, color and location lists failed at their last reading.
    bool listsUnread_ = false;
};
