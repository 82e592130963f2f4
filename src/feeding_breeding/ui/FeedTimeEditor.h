#pragma once

#include "feeding_breeding/FeedingFeedTime.h"
#include "gui/Form.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Edits one feed time of the schedule the feeding window shows: its time
// text and its ordered feed lines picked from the hay, grain and supplement
// lists. For a schedule just begun, Done also makes its feed times. The
// feeding window stays disabled while it is open.
class FeedTimeEditor : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::EditFeedTime;
    explicit FeedTimeEditor(WindowRegistry& windows);
    void load() override;

private:
    struct FeedPicker {
        QComboBox* feeds;
        QLineEdit* amount;
        QString refusal;
    };
    QLayout* buildPickers();
    QLayout* buildList();
    void addLine(const FeedPicker& picker);
    void showLines(int currentRow);
    void moveUp();
    void moveDown();
    void deleteLine();
    void done();

    feeding::FeedLineList lines_;
    std::optional<qint64> newScheduleId_;
    qint64 timeId_ = 0;
    int mealIndex_ = 0;
    QString loadedFeedTime_;

    QLineEdit* feedTimeBox;
    QList<FeedPicker> pickers_;
    QListWidget* lineList;
    QPushButton* moveUpButton;
    QPushButton* moveDownButton;
    QPushButton* deleteButton;
    QPushButton* doneButton;
    QPushButton* cancelButton;
};
