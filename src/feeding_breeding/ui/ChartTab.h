#pragma once

#include "feeding_breeding/ui/BreedingTab.h"

class QListWidget;

// The "&Mare Breeding Chart" tab. It lists the chart key beside where the
// mare's teasing chart goes.
class ChartTab : public BreedingTab {
    Q_OBJECT
public:
    ChartTab(Form& form, QWidget* parent);

    // Writes the default key file when it is missing and lists its lines.
    void showKey();

    QListWidget* keyList;
};
