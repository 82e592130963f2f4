#pragma once

#include "feeding_breeding/ui/BreedingTab.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class RecordsPanel;

// The "Mare Breeding Record" tab: the mare's status (in foal, to whom, due
// when) and her foals.
class MareRecordTab : public BreedingTab {
    Q_OBJECT
public:
    MareRecordTab(Form& form, QWidget* parent);

    // Shows the mare's status and foals; none empties the tab.
    void showMare(std::optional<qint64> horseId);
    RecordsPanel& foals() const { return *foals_; }

    QComboBox* statusBox;
    QLineEdit* inFoalToBox;
    QLineEdit* dueDateBox;
    QPushButton* saveStatusButton;

private:
    QWidget* buildStatus();
    void saveStatus();

    RecordsPanel* foals_;
    std::optional<qint64> horseId_;
};
