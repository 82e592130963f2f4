#pragma once

#include "gui/Form.h"

class ElidedLabel;
class QListWidget;
class QPushButton;

// Links the schedule the feeding window shows to other horses chosen from
// the list of every other horse, from today. The feeding window stays
// disabled while it is open.
class FeedingApplyWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::FeedingApply;
    explicit FeedingApplyWindow(WindowRegistry& windows);
    void load() override;

private:
    void apply();
    QList<qint64> chosenHorses() const;

    ElidedLabel* headingLabel;
    QListWidget* horseList;
    QListWidget* horseIdList;   // hidden: the identifier of each listed horse
    QPushButton* applyButton;
    QPushButton* cancelButton;
};
