#pragma once

#include "health_performance/HealthTables.h"
#include "health_performance/ServiceFees.h"

#include <QWidget>
#include <optional>

class Form;
class QCheckBox;
class QHBoxLayout;
class QPushButton;
class RecordGrid;

// One health grid of the current horse with its Save, Add New Record and
// Delete buttons and its sort boxes. Every row it adds carries the horse
// shown (and on the vaccination grid the type chosen); the boxes choose the
// order and the year, and every re-read keeps their choice.
class HealthRecordPanel : public QWidget {
    Q_OBJECT
public:
    HealthRecordPanel(Form& window, health::Kind kind, QWidget* parent);

    health::Kind kind() const { return kind_; }
    RecordGrid* grid() const { return grid_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    // Where a window adds its own buttons beside the panel's.
    QHBoxLayout* buttonRow() const { return buttonRow_; }

    // The horse whose rows the panel shows from the next reload(); none
    // shows no rows. Its rows of the previous horse go at once.
    void setHorse(std::optional<qint64> horseId);
    void setVaccinationType(const QString& type);
    QString vaccinationType() const { return vaccinationType_; }

    void reload();
    // Writes the row being edited and reads the rows again; nothing on an
    // empty grid.
    void save();
    // The key of the record on the grid's current row; none without one.
    std::optional<qint64> currentKey() const;
    // Writes the cell being edited and unticks the sort boxes, as leaving
    // the tab does.
    void leave();
    // Unticks the sort boxes: newest first, every year.
    void clearView();

signals:
    // A farrier visit was added and its services' fees are known: the
    // service dialog completes it.
    void hoofVisitAdded(qint64 hoofCareId, const fees::HoofFees& fees);

private:
    void addSortBoxes(QHBoxLayout& row);
    void addNew();
    void remove();
    void viewChanged();
    health::DateView view() const;
    void placeCursorOn(qint64 key);

    Form& window_;
    health::Kind kind_;
    RecordGrid* grid_;
    QPushButton* saveButton_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QHBoxLayout* buttonRow_;
    QCheckBox* thisYearBox_ = nullptr;
    QCheckBox* ascendingBox_ = nullptr;
    std::optional<qint64> horseId_;
    QString vaccinationType_;
};
