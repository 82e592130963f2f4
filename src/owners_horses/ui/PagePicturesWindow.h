#pragma once

#include "gui/Form.h"
#include "owners_horses/PagePictures.h"

#include <array>

class QLineEdit;
class QPushButton;

// Chooses the pictures of the start, owner and facility pages, or puts the
// delivered ones back. Row k of the window belongs to page k.
class PagePicturesWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::PagePictures;
    static constexpr int RowCount = 3;

    explicit PagePicturesWindow(WindowRegistry& windows);
    void load() override;

private:
    void buildControls();
    void changePicture(int index);
    void resetDefaults();
    void showPage(pagepictures::Page page, const QString& picture);

    std::array<QLineEdit*, RowCount> locationBoxes{};
    std::array<QPushButton*, RowCount> changeButtons{};
    QPushButton* resetButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
