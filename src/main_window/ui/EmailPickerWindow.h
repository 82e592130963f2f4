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
    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    QListWidget* list(const QString& name);

    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command5;
    QPushButton* Command4;
};
