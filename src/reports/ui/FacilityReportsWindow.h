#pragma once

#include "gui/Form.h"
#include "reports/FacilityReportQueries.h"

#include <QList>
#include <optional>

class QButtonGroup;
class QCheckBox;
class DateBox;
class QListWidget;
class QTabWidget;
class QVBoxLayout;

// The facility report manager: the inventories, expenses and income of the
// chosen locations, a tab for each family with its report options, its
// list of locations and, for money, its dates.
class FacilityReportsWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::FacilityReports;
    enum Tab { InventoryTab = 0, ExpenseTab = 1, IncomeTab = 2 };

    explicit FacilityReportsWindow(WindowRegistry& windows);
    void load() override;

private:
    struct ReportOption {
        const char* name;
        const char* caption;
        facilityreports::Report report;
    };
    // One tab's steps and what its "View Report" says when it fails.
    struct ReportTab {
        Tab index = InventoryTab;
        QButtonGroup* options = nullptr;
        QList<QPair<QAbstractButton*, facilityreports::Report>> reports{};
        QListWidget* locations = nullptr;
        QCheckBox* allDates = nullptr;   // none on the inventory tab
        DateBox* start = nullptr;
        DateBox* end = nullptr;
        QString errorText;
    };

    QWidget* buildTab(ReportTab& tab, const QList<ReportOption>& options, const QString& listName,
                      const QStringList& dateNames, const QString& viewName);
    void addDateStep(ReportTab& tab, QVBoxLayout& page, const QStringList& names);

    void resetToOpening();
    void fillLocationLists();
    void viewReport(ReportTab& tab);
    void showError(const ReportTab& tab);
    QList<qint64> chosenLocations(const ReportTab& tab) const;
    // Nothing, after the message, when a date chosen is no date.
    std::optional<facilityreports::DateRange> rangeOf(const ReportTab& tab) const;

    QTabWidget* tabs_;
    ReportTab inventory_;
    ReportTab expenses_;
    ReportTab income_;
    // Row i of every list is this location.
    QList<qint64> locationIds_;
    // A list was clicked since the tab was shown.
    bool listClicked_ = false;
};
