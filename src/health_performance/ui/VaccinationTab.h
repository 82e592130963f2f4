#pragma once

#include <QWidget>
#include <optional>

class Form;
class HealthRecordPanel;
class QLabel;
class QListWidget;
class QPushButton;

// The "Vaccinations" page: first a vaccination type is chosen from the
// list, then the horse's vaccinations of that type show in the grid, with
// the grid's buttons, newest first.
class VaccinationTab : public QWidget {
    Q_OBJECT
public:
    VaccinationTab(Form& window, QWidget* parent);

    HealthRecordPanel* panel() const { return panel_; }
    QPushButton* scheduleButton() const { return scheduleButton_; }
    // The vaccination chosen and shown; empty when none is.
    QString chosenType() const;

    // Reads the type list again, and the chosen type's rows.
    void showPage();
    // Leaving the page: a type whose grid holds rows is let go, so the page
    // starts from the list again; a type without rows stays chosen.
    void leave();

private:
    void readTypes();
    void typeChosen(const QString& type);
    void showGrid(bool shown);

    Form& window_;
    QListWidget* typeList_;
    QLabel* typeLabel_;
    QLabel* stepTwoLabel_;
    HealthRecordPanel* panel_;
    QPushButton* scheduleButton_;
};
