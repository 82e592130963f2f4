#pragma once

#include "gui/Form.h"

#include <QPointer>

class DateBox;
class QLabel;
class QPushButton;

// The date picker: "Done" puts the chosen date on the clipboard and pastes
// it into the control that had the focus before the picker.
class DatePickerWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::DatePicker;
    explicit DatePickerWindow(WindowRegistry& windows);
    void load() override;

private:
    void pasteChosenDate();
    // Remembers the last control outside the picker that took the focus:
    // the one the date is meant for.
    void noteFocus(QWidget* widget);
    bool contains(const QWidget* widget) const;
    void placeWindow();

    QLabel* promptLabel;
    DateBox* dateBox;
    QPushButton* doneButton;
    QPointer<QWidget> pasteTarget_;
};
