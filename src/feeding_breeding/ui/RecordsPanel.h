#pragma once

#include "feeding_breeding/Breeding.h"
#include "gui/RecordGrid.h"

#include <QGroupBox>
#include <functional>
#include <optional>

class Form;
class QCheckBox;
class QPushButton;

// How one of the breeding window's record grids is named and read.
struct RecordsPanelSetup {
    QString caption;        // the frame's caption
    QString gridName;       // the grid's object name
    QString viewBoxName;    // "MareSort": boxes (0) this year only and (1) oldest first
    int saveIndex = 0;      // cmdUpdate(saveIndex) saves, cmdUpdate(saveIndex + 1) adds
    int deleteIndex = 0;    // cmdDelete(deleteIndex)
    QString dateColumn;     // orders and limits the rows; a new row gets today
    QString typingColumn;   // the cell a new row is typed into first
    GridSource source;
};

// A grid of one horse's records with its two view boxes ("This Year Only",
// "Sort Assending") and its Save, Add New and Delete buttons.
class RecordsPanel : public QGroupBox {
    Q_OBJECT
public:
    RecordsPanel(Form& form, RecordsPanelSetup setup, QWidget* parent);

    RecordGrid& grid() const { return *grid_; }
    breeding::RecordView view() const;
    // Unticks both view boxes.
    void clearView();
    // Shows the horse's records as the view boxes ask; none empties the grid.
    void showHorse(std::optional<qint64> horseId);
    // Runs after Save, Add New and Delete, to show the horse again.
    void setAfterChange(std::function<void()> afterChange) { afterChange_ = std::move(afterChange); }
    // Add New runs this in place of adding a dated row, for a horse shown.
    void setAddNew(std::function<void()> addNew) { addNew_ = std::move(addNew); }
    std::optional<qint64> horseId() const { return horseId_; }
    // With the newest first, makes the row's first typing cell current and
    // opens it for typing.
    void startTyping(qint64 key);

private:
    QPushButton* addButton(const QString& name, const QString& caption, QLayout& row);
    void save();
    void addNew();
    void remove();
    void changed();

    Form& form_;
    RecordsPanelSetup setup_;
    RecordGrid* grid_;
    QCheckBox* thisYearBox_;
    QCheckBox* ascendingBox_;
    std::optional<qint64> horseId_;
    std::function<void()> afterChange_;
    std::function<void()> addNew_;
};
