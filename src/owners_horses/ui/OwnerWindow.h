#pragma once

#include "gui/FieldBinder.h"
#include "gui/Form.h"
#include "owners_horses/OwnerRecords.h"
#include "widgets/PictureBoxes.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The owners of the farm, one at a time: their contacts, notes, insurance,
// signed documents and deposits. Edits are written when the window moves
// to another owner, saves or closes.
class OwnerWindow : public Form, public PagePictureShower {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Owner;
    explicit OwnerWindow(WindowRegistry& windows);
    void load() override;
    bool queryUnload() override;
    void showPagePictureFile(const QString& path) override;

    // Starts a new owner: only Save and Close work until it is saved.
    void beginNewOwner();
    // Moves to the owner of that name, compared in upper case; FoundFlag
    // tells whether there is one. False when the shown owner's edits could
    // not be written: the window stays on that owner.
    bool findOwner(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContactBoxes();
    QWidget* buildRightColumn();
    QWidget* buildButtons();
    QLineEdit* newBox(const QString& name);
    QLineEdit* addBox(const QString& name, const QString& column, int limit);
    QLineEdit* addDepositBox(const QString& name, const QString& column, const QString& kind);
    QPushButton* addButton(const QString& name, const QString& caption, void (OwnerWindow::*handler)());
    void setBrowsing(bool browsing);

    void showCurrent();
    // Writes the shown owner's edits; false when a box or the data base
    // refused them.
    bool storeEdits();
    // Runs a read or write of the owners; false, with the reason shown,
    // when the data base refused it.
    bool readOrWrite(const std::function<void()>& action);
    QString shownName() const;
    // Stores the new owner and goes back to browsing.
    void saveNewOwner();

    void save();
    void deleteOwner();
    void search();
    void showNext();
    void showPrevious();
    void showEmergencyContacts();
    void addHorse();

    owners::OwnerRecordSet records_;
    FieldBinder fields_;

    QLineEdit* nameBox;
    QLineEdit* depositPaidBox;
    QLineEdit* depositReturnedBox;
    QPlainTextEdit* notesBox;
    QCheckBox* insuredCheck;
    std::array<QCheckBox*, 3> signedChecks{};
    QLabel* pictureBox;
    QPushButton* saveButton;
    QPushButton* deleteButton;
    QPushButton* addNewButton;
    QPushButton* closeButton;
    QPushButton* searchButton;
    QPushButton* addHorseButton;
    QPushButton* emergencyButton;
    QPushButton* previousButton;
    QPushButton* nextButton;
};
