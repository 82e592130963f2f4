#pragma once

#include "common/TextFiles.h"
#include "feeding_breeding/ChartKeyLines.h"
#include "feeding_breeding/ui/ChartDialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

// Edits the chart key: lines added, edited and deleted in a sorted list;
// closing the window writes the key file in that order.
class BreedChartKeyWindow : public ChartDialog {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::BreedChartKey;
    explicit BreedChartKeyWindow(WindowRegistry& windows);

    void load() override;
    void saveOnClosing() override;

    QListWidget* keyList;
    QLineEdit* lineBox;
    QPushButton* addNewButton;
    QPushButton* editButton;
    QPushButton* saveButton;
    QPushButton* deleteButton;
    QPushButton* closeButton;

private:
    void addNew();
    void edit();
    void save();
    void remove();
    void openLineBox(const QString& text);
    void showLines(int selectRow = -1);

    ChartKeyLines lines_;
    // The file is written back as it was spelt, and not at all when it was
    // refused as no text.
    TextFiles::Encoding encoding_ = TextFiles::Encoding::Utf8;
    bool fileRefused_ = false;
};
