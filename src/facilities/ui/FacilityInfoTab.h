#pragma once

#include "facilities/Locations.h"
#include "facilities/ui/FacilityTab.h"
#include "gui/FieldBinder.h"
#include "gui/NameListBox.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The "Facility Information" tab: the location shown with its address,
// contacts, owner, facilities and boarding rates; adding, saving and
// deleting locations. It holds the window's locations and their position.
class FacilityInfoTab : public QWidget {
    Q_OBJECT
public:
    FacilityInfoTab(facilityui::TabContext context, QWidget* parent);

    // Reads the owners and the locations and shows the default location.
    void open();
    // Move to the next or previous location, writing the edits of the one
    // left; false when the edits could not be written.
    bool next();
    bool previous();
    // Writes the edits before the window closes; a new location that was
    // not saved is dropped. False keeps the window open.
    bool close();
    // Whether next() or previous() shows another location.
    bool canMove(bool forward) const;
    // Writes the edits of the location shown inside the caller's
    // transaction; editsStored() follows its commit, so that leaving the
    // location does not write them again.
    void storeEdits();
    void editsStored();

    // The location shown, 0 when there is none; a new one counts once saved.
    qint64 shownId() const { return records_.currentId(); }
    QString shownName() const;
    bool isAdding() const { return records_.isNewPending(); }

    // Rewrites each boarding charge that holds an amount as currency text.
    void applyMoney();
    // Whether a box holds text its column cannot take: the box's message is
    // shown and the box takes the focus; nothing is stored.
    bool editsRefused();

signals:
    // Another location is shown, or the one shown was saved.
    void locationShown();
    // The location shown was deleted; the one shown next follows.
    void locationDeleted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildAddress();
    QWidget* buildDetails();
    QWidget* buildRates();
    QGroupBox* buildRateFrame(const QString& caption, int first);
    QWidget* buildButtons();
    QLineEdit* bound(const QString& name, const QString& column);

    void showCurrent();
    void setAdding(bool adding);

    void addNew();
    void save();
    void saveNew();
    void deleteShown();
    void flipDefault();

    facilityui::TabContext context_;
    locations::LocationRecordSet records_;
    FieldBinder fields_;

    QLineEdit* nameBox = nullptr;
    QComboBox* ownerCombo = nullptr;
    std::unique_ptr<NameListBox> owners_;
    QCheckBox* defaultCheck = nullptr;
    QPushButton* addNewButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* deleteButton = nullptr;
};
