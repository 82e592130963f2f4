#pragma once

#include "gui/Form.h"

class QLabel;
class QListWidget;
class QPushButton;

// The e-mail address picker: owners' addresses are collected into a list
// and handed to the mail program as one "mailto:" address.
class EmailPickerWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::EmailPicker;
    explicit EmailPickerWindow(WindowRegistry& windows);
    void load() override;

private:
    void addRecipient();
    void clearRecipients();
    void sendEmail();
    QListWidget* list(const QString& name);

    QListWidget* nameList;
    QListWidget* addressList;
    QListWidget* recipientList;
    QPushButton* addButton;
    QPushButton* clearButton;
    QPushButton* sendButton;
    QPushButton* cancelButton;
};
