#pragma once

#include "owners_horses/ui/PictureBoxes.h"
#include "gui/Form.h"
#include "owners_horses/ui/BoundFields.h"
#include "owners_horses/OwnerRecords.h"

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
    void showPagePictureFile(const QString& path) override;
    explicit OwnerWindow(WindowRegistry& windows);
    void load() override;
    void unload() override;

    // Starts a new owner: only Save and Close work until it is saved.
    void NewOwnerRecord();
    // Moves to the owner of that name, compared in upper case; FoundFlag
    // tells whether there is one.
    void FindOwner(const QString& name);
    // Stores the new owner and goes back to browsing.
    void SaveRcd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContactBoxes();
    QWidget* buildRightColumn();
    QWidget* buildButtons();
    QLineEdit* addBox(const QString& name, const QString& column, int limit);
    QPushButton* addButton(const QString& name, const QString& caption, void (OwnerWindow::*handler)());
    void setBrowsing(bool browsing);

    void showCurrent();
    // Writes the shown owner's edits; false when the data base refused.
    bool storeEdits();
    bool guarded(const std::function<void()>& action);
    QString shownName() const;

    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdAddNew_Click();
    void cmdSearch_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    void cmdEnergangy_Click();
    void cmdAddHorse_Click();
    void depositLeft(QLineEdit* box);

    owners::OwnerRecordSet dbAddOwner;
    BoundFields fields_;
    bool pendingNew_ = false;

    QLineEdit* Text1;
    QLineEdit* Text13;
    QLineEdit* Text14;
    QPlainTextEdit* Text11;
    QCheckBox* Check4;
    std::array<QCheckBox*, 3> Signed{};
    QLabel* Image1;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* cmdAddNew;
    QPushButton* cmdClose;
    QPushButton* cmdSearch;
    QPushButton* cmdAddHorse;
    QPushButton* cmdEnergangy;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
};
