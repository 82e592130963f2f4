#pragma once

#include "gui/Form.h"
#include "widgets/PictureBoxes.h"

class FacilityInfoTab;
class FeedCountsPanel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class SuppliesPanel;
class TasksEventsTab;

// "Management": the farm's locations, one at a time, with three tabs that
// act on the location shown: its facility information, its tasks beside
// the farm's coming events, and its feed counts and supplies.
class FacilityWindow : public Form, public PagePictureShower {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Facility;
    explicit FacilityWindow(WindowRegistry& windows);

    void load() override;
    void activate() override;
    bool queryUnload() override;
    void showPagePictureFile(const QString& path) override;

    // Brings the tasks and events tab to the front, refreshed.
    void showTasksAndEvents();
    // The location the tabs act on; 0 when there is none.
    qint64 locationKey() const { return locationKey_; }

private:
    QWidget* buildHeader();
    QWidget* buildFooter();
    void refreshTab(int index);
    void takeShownLocation();
    void updateMoves();
    void move(bool forward);
    void leaveLocation(const std::function<void()>& writes);
    void storeLocationLeft();

    qint64 locationKey_ = 0;
    QLabel* picture = nullptr;
    QLineEdit* locationBox = nullptr;
    QTabWidget* tabs = nullptr;
    FacilityInfoTab* info = nullptr;
    TasksEventsTab* tasksEvents = nullptr;
    FeedCountsPanel* feedCounts = nullptr;
    SuppliesPanel* supplies = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* previousButton = nullptr;
};
