#pragma once

#include "gui/Form.h"
#include "health_performance/ServiceFees.h"

#include <optional>

class CarePickerBar;
class GridDropList;
class HealthRecordPanel;
class HealthSummaryTab;
class QPushButton;
class QTabWidget;
class VaccinationTab;

// "Horse Health Infomation": one horse's leg care, hoof care, vaccinations,
// worming, other health conditions and Coggins tests, each in a grid of its
// own tab, and a summary of the latest of each. The owner and horse boxes
// choose the horse; every tab shows that horse's records only.
class HealthWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Health;
    enum Tab { SummaryTab, LegTab, HoofTab, VaccinationsTab, WormingTab, OtherHealthTab };

    explicit HealthWindow(WindowRegistry& windows);

    void load() override;
    void activate() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QWidget* panelPage(HealthRecordPanel* panel, QPushButton* schedule = nullptr);
    QWidget* otherHealthPage();
    QPushButton* scheduleButton(const char* name, const QString& caption, OpenMode mode);
    void buildDropLists();
    void addApplyButtons();
    void applyToOtherHorses(HealthRecordPanel* panel);
    QList<HealthRecordPanel*> panels() const;
    QList<HealthRecordPanel*> panelsOf(int tab) const;

    void horseChosen(std::optional<qint64> horseId);
    void closeForLackOfHorses();
    void tabChanged(int shown);
    void leaveTab(int tab);
    void showTab(int tab);
    void showSummary(qint64 horseId);
    void schedule(OpenMode mode);
    void openHoofDialog(qint64 hoofCareId, const fees::HoofFees& fees);

    CarePickerBar* picker_;
    QTabWidget* tabs_;
    HealthSummaryTab* summary_;
    HealthRecordPanel* leg_;
    HealthRecordPanel* hoof_;
    VaccinationTab* vaccinations_;
    HealthRecordPanel* worming_;
    HealthRecordPanel* general_;
    HealthRecordPanel* coggins_;
    GridDropList* hoofList_ = nullptr;
    GridDropList* cogginsList_ = nullptr;
    QPushButton* closeButton_;
    int shownTab_ = SummaryTab;
};
