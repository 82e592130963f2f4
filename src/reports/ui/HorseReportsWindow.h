#pragma once

#include "gui/Form.h"
#include "reports/BreedingReports.h"
#include "reports/HorseReportLists.h"
#include "reports/HorseReportQueries.h"

#include <QList>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class DateBox;
class QListView;
class ShareLineModel;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;
namespace db {
class DbError;
}

// The horse report manager: a tab per family of horse reports, each with
// its list of ownership shares, its dates and its "View Report".
class HorseReportsWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::HorseReports;
    explicit HorseReportsWindow(WindowRegistry& windows);
    void load() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A "Report All Dates" box with its two pickers.
    struct DateStep {
        QCheckBox* allDates = nullptr;
        DateBox* start = nullptr;
        DateBox* end = nullptr;
        // Nothing, after the message, when a date chosen is no date.
        std::optional<horsereports::DateRange> range() const;
    };

    QWidget* buildGeneralTab();
    QWidget* buildExpenseTab();
    QWidget* buildFeedingTab();
    QWidget* buildStudTab();
    QWidget* buildMareTab();
    QWidget* buildStallTab();
    QListView* addList(const QString& name, horsereports::ListKind kind, bool severalLines, bool duplicateRule);
    DateStep addDateStep(QVBoxLayout& step, const QString& box, const QString& start, const QString& end);
    QRadioButton* addOption(QVBoxLayout& step, const QString& name, const QString& caption);
    QRadioButton* makeOption(const QString& name, const QString& caption);

    void resetToOpening();
    void fillLists();
    void listClicked(QListView* list, bool duplicateRule);
    // The horse of the line (0 past the ends).
    int horseOf(int row) const;
    void tabShown(int index);
    void optionChosen(QAbstractButton* option);
    void clearOptions();

    // The selected lines of the list, or nothing when the user has not
    // picked a horse there since the tab was shown.
    QList<horsereports::ShareLine> selectedLines(QListView* list) const;
    // The same, saying "Select A Horse!" when there is nothing.
    QList<horsereports::ShareLine> pickedLines(QListView* list);
    void askForAHorse();
    // A report that could not be staged: its own words, or what kept the
    // data base from it.
    void reportFailure(const QString& text, const db::DbError& error);
    void viewGeneralReport();
    void viewExpenseReport();
    void viewFeedingSchedule();
    void viewStallCards();
    void viewStudReport();
    void viewMareReport();
    // False when the report was not opened: its message has been shown.
    bool viewBreedingReport(horsereports::BreedingReport report, const QList<horsereports::ShareLine>& picked,
                            const horsereports::DateRange& range, const QString& failure);
    // Stages the report and opens it; false when none was made: the window
    // is then as it was.
    bool runReport(const QString& templateFile, const std::function<bool()>& stage);

    QTabWidget* tabs_;
    QList<QListView*> lists_;
    QList<ShareLineModel*> models_;
    QListView* generalList_ = nullptr;
    QListView* expenseList_ = nullptr;
    QListView* feedingList_ = nullptr;
    QListView* studList_ = nullptr;
    QListView* mareList_ = nullptr;
    QListView* stallList_ = nullptr;
    DateStep generalDates_;
    DateStep expenseDates_;
    DateStep studDates_;
    DateStep mareDates_;
    QButtonGroup* options_;
    QButtonGroup* studOptions_ = nullptr;
    QRadioButton* bookingOption_ = nullptr;
    QRadioButton* fertilityOption_ = nullptr;
    QRadioButton* horseInfoOption_ = nullptr;
    QList<QPair<QRadioButton*, horsereports::GeneralReport>> reportOptions_;
    horsereports::ShareLines lines_;
    bool listsLoaded_ = false;
    bool horseSelected_ = false;
};
