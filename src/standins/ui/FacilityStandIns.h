#pragma once

#include "owners_horses/ui/PictureBoxes.h"
#include "standins/ui/StandInForm.h"

class QLabel;
class QTabWidget;

class FacilityWindow : public StandInForm, public PagePictureShower {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Facility;
    void showPagePictureFile(const QString& path) override;

    explicit FacilityWindow(WindowRegistry& windows);
    void load() override;

    // Brings the tasks and events tab to the front.
    void showTasksAndEvents();

private:
    QTabWidget* tabs;
    QLabel* picture;
};
