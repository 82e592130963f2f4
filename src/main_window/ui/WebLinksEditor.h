#pragma once

#include "gui/Form.h"
#include "main_window/WebLinks.h"

class QLineEdit;
class QPushButton;

// The web links editor: the five addresses of the Information menu. Each
// save adds a row to tblLinks; closing by the frame drops the edits.
class WebLinksEditor : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::WebLinks;
    explicit WebLinksEditor(WindowRegistry& windows);
    void load() override;

private:
    void save();

    std::array<QLineEdit*, weblinks::Count> addressBoxes;
    QPushButton* saveButton;
};
