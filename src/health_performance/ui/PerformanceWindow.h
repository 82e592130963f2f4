#pragma once

#include "export/ExportSource.h"

#include "gui/Form.h"
#include "health_performance/ui/PerformanceTotalsBoxes.h"

#include <optional>

class CarePickerBar;
class PerformanceLogTab;
class QPushButton;
class QTabWidget;

// "Horse Performance": one horse's training sessions, shows and races, each
// log in a grid of its own tab with its totals, and the totals of all three
// on the "Award Summary" tab. The owner and horse boxes choose the horse.
class PerformanceWindow : public Form, public exporting::Source {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Performance;
    enum Tab { SummaryTab, TrainingTab, ShowsTab, RacingTab };

    explicit PerformanceWindow(WindowRegistry& windows);

    void load() override;

    // The owner and horse its boxes show, for the windows it opens.
    QString shownOwner() const;
    QString shownHorse() const;
    exporting::SourceTexts exportTexts() const override { return {{}, shownOwner(), shownHorse()}; }

private:
    QWidget* summaryPage();
    PerformanceLogTab* logTab(int tab) const;
    QList<PerformanceLogTab*> logTabs() const;

    void horseChosen(std::optional<qint64> horseId);
    void tabChanged(int shown);
    void showTab(int tab);
    void schedule(OpenMode mode);
    void exportLog(OpenMode mode);

    PerformanceTotalsBoxes totals_;
    CarePickerBar* picker_;
    QTabWidget* tabs_;
    PerformanceLogTab* training_;
    PerformanceLogTab* shows_;
    PerformanceLogTab* racing_;
    QPushButton* closeButton_;
    int shownTab_ = SummaryTab;
};
