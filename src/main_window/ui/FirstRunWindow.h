#pragma once

#include "gui/Form.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The first-run set-up: terms of use, the user's name and the main
// facility's name. However it closes, the start page opens.
class FirstRunWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::FirstRun;
    explicit FirstRunWindow(WindowRegistry& windows);
    void load() override;
    void unload() override;

private:
    void finishSetUp();
    QLabel* label(const QString& name, const QString& text);

    QFrame* frame;
    QLineEdit* userNameBox;
    QLineEdit* facilityNameBox;
    QPlainTextEdit* termsBox;
    QCheckBox* agreeBox;
    QPushButton* doneButton;
    QLabel* picture;
};
