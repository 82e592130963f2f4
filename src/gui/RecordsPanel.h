#pragma once

#include "common/DatedRows.h"
#include "gui/RecordGridModel.h"

#include <QWidget>
#include <functional>
#include <optional>

class Form;
class QCheckBox;
class QHBoxLayout;
class QPushButton;
class RecordGrid;

// What a records panel shows and how its controls are named.
struct RecordsPlan {
    GridSource source;
    QString gridName;
    // Above the grid; with captionAsFrame the title of a frame around it.
    QString caption;
    bool captionAsFrame = false;
    // The column that ties a row to the horse (owner, location) shown.
    QString keyColumn = QStringLiteral("HorseID");
    // Orders the rows, limits them to this year, and is today on a new row.
    QString dateColumn;
    // The cell of a new row the cursor goes to.
    QString typingColumn;

    QString saveName;
    QString addName;
    QString addCaption = QStringLiteral("Add New");
    QString deleteName;
    // What a failed delete says; the kit's own message when empty.
    QString deleteFailure;
    // A view box without a name is not shown.
    QString thisYearName;
    QString thisYearCaption = QStringLiteral("This Year Only");
    QString ascendingName;
    QString ascendingCaption = QStringLiteral("Sort Assending");
    // The boxes stand before the buttons, else after them.
    bool boxesFirst = false;

    // Where the windows differ:
    // the view boxes do nothing while the grid is empty;
    bool viewNeedsRows = false;
    // Delete asks its question even when there is nothing to delete;
    bool deleteAsksWhenEmpty = false;
    // each read makes the first row current;
    bool firstRowCurrent = true;
    // a new row's cell opens for typing also when the oldest come first.
    bool typeWhenAscending = false;
};

// One horse's (owner's, location's) dated rows in a record grid, with Save,
// Add New and Delete, the "this year only" and "oldest first" boxes, and the
// delete question. Add New stamps the row with the key shown (and what
// setStamp adds), puts the cursor on its first cell and opens it for
// typing; the grid kit reads the rows a page at a time. Each button runs
// inside the window's error boundary.
class RecordsPanel : public QWidget {
    Q_OBJECT
public:
    RecordsPanel(Form& window, RecordsPlan plan, QWidget* parent);

    RecordGrid* grid() const { return grid_; }
    QPushButton* saveButton() const { return saveButton_; }
    QPushButton* addButton() const { return addButton_; }
    QPushButton* deleteButton() const { return deleteButton_; }
    // Where a window adds its own buttons beside the panel's.
    QHBoxLayout* buttonRow() const { return buttonRow_; }

    // The horse (owner, location) whose rows the panel shows from the next
    // reload(); none shows no rows. The rows shown go at once.
    void setShown(std::optional<qint64> key);
    std::optional<qint64> shown() const { return shown_; }
    // A further condition on the rows (with ? for each value).
    void setCondition(const QString& condition, const QVariantList& values);
    // Adds to the stamp of every new row.
    void setStamp(std::function<void(QVariantMap&)> stamp) { stamp_ = std::move(stamp); }
    // The first values of a new row, after any question asked: none adds
    // nothing. By default the date column's today.
    void setNewRow(std::function<std::optional<QVariantMap>()> newRow) { newRow_ = std::move(newRow); }
    // Add New runs this in place of adding a row, for a key shown.
    void setAddNew(std::function<void()> addNew) { addNew_ = std::move(addNew); }

    datedrows::View view() const;
    void reload();
    // Writes the row being edited and reads the rows again; nothing on an
    // empty grid.
    void save();
    // The key of the record on the grid's current row; none without one.
    std::optional<qint64> currentKey() const;
    // Makes the record's first typing cell current and, unless the oldest
    // come first, opens it for typing.
    void placeCursorOn(qint64 key);
    // Writes the cell being edited and unticks the boxes, as leaving the
    // page does.
    void leave();
    // Unticks the boxes: newest first, every year.
    void clearView();

signals:
    // Save, Add New or Delete changed the rows.
    void changed();
    // Add New stored this row; the cursor is on it.
    void added(qint64 key);

private:
    QCheckBox* viewBox(const QString& name, const QString& caption);
    void layOutRow();
    void addNew();
    void placeCursorOnRow(int row);
    void remove();
    void viewChanged(QCheckBox& box);

    Form& window_;
    RecordsPlan plan_;
    RecordGrid* grid_;
    QPushButton* saveButton_;
    QPushButton* addButton_;
    QPushButton* deleteButton_;
    QCheckBox* thisYearBox_ = nullptr;
    QCheckBox* ascendingBox_ = nullptr;
    QHBoxLayout* buttonRow_;
    std::optional<qint64> shown_;
    QString condition_;
    QVariantList conditionValues_;
    std::function<void(QVariantMap&)> stamp_;
    std::function<std::optional<QVariantMap>()> newRow_;
    std::function<void()> addNew_;
};
