#pragma once

#include "gui/Form.h"
#include "gui/FieldBinder.h"

#include <optional>

class QLineEdit;
class QPushButton;
class WindowRegistry;

// One owner's emergency contact, business, veterinarian and farrier.
class EmergencyContactWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::EmergencyContact;
    explicit EmergencyContactWindow(WindowRegistry& windows);
    void load() override;

    // Shows the window on that owner's contacts, also when it is open
    // already for another owner (whose unsaved edits are dropped, as Close
    // drops them).
    static EmergencyContactWindow* showFor(WindowRegistry& windows, const QString& ownerName);

private:
    QLineEdit* addBox(const QString& name, const QString& column);
    void openOwner(const QString& ownerName);
    void save();

    FieldBinder fields_;
    QString ownerName_;
    std::optional<qint64> row_;   // datOwner's one row, when the owner exists

    QLineEdit* ownerNameBox_;
    QPushButton* saveButton_;
    QPushButton* closeButton_;
};
