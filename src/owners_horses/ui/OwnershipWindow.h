#pragma once

#include "gui/Form.h"
#include "gui/NameListBox.h"
#include "owners_horses/Ownership.h"

#include <memory>

class ElidedLabel;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The co-owners of one horse and their shares. Opened by the horse window,
// which stays disabled until this window closes.
class OwnershipWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Ownership;
    explicit OwnershipWindow(WindowRegistry& windows);
    void load() override;
    void unload() override;

private:
    void addShare();
    void editShare();
    void deleteShare();
    void saveShares();
    void selectRow(int row);

    QList<ownership::Share> listedShares() const;
    void appendShare(const ownership::Share& share);
    bool confirmTotal(ownership::Total total);
    // The shares with their owners' stored names, and the owners to create;
    // nothing when the user declines to create one.
    std::optional<QList<ownership::Share>> resolveOwners(QStringList& newOwners);
    void showSelectFirst();

    int horseId_ = 0;
    ElidedLabel* headingLabel;
    QComboBox* ownerBox;
    std::unique_ptr<NameListBox> owners_;
    QLineEdit* percentBox;
    QListWidget* ownerList;
    QListWidget* percentList;
    QPushButton* addButton;
    QPushButton* editButton;
    QPushButton* deleteButton;
    QPushButton* saveButton;
};
