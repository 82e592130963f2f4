#pragma once

#include "gui/RecordGridModel.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableView>
#include <optional>

class Clock;
struct Services;

// A grid of records of one table, ready to use: each column edits in the
// form of its kind (money as text, dates in a date box, lists in a
// drop-down, Yes/No as a check box), a header click orders the rows by that
// column (again: the other way), and a row is deleted only after the user
// agreed. The columns a user reads are shown: the rows' key and the horse
// they belong to are hidden, every column is as wide as its header and the
// rows read, and the notes take the spare width. A cell whose typed text is
// refused keeps it, open beside the message, until the user corrects it or
// lets it go with Escape: the cursor stays on it, and the rows are not read
// again over it. A window sets it up in a few lines:
//
//     grid = new RecordGrid(services(), {"tblExpense", "ID", {GridColumn::date("Paid", "Date"),
//                                         GridColumn::money("Amount", "Amount")}}, this);
//     grid->records().setFilter("HorseID = ?", {horseId});
//     grid->records().setStamp([horseId](QVariantMap& row) { row["HorseID"] = horseId; });
//     grid->records().reload();
class RecordGrid : public QTableView {
    Q_OBJECT
public:
    RecordGrid(Services& services, GridSource source, QWidget* parent = nullptr);

    RecordGridModel& records() const { return *records_; }

    // Stores the cell being typed in, adds a stamped row and makes it the
    // current one; its key, or nothing when either could not be written or
    // the row waits, first, for a required value.
    std::optional<qint64> addRecord(const QVariantMap& initial = {});
    // Asks the question (Yes/No) and deletes the current row on Yes; true
    // when a row was deleted. A failure shows `failureText` when given.
    bool deleteCurrent(const QString& question, const QString& title = {}, const QString& failureText = {});
    // Hands what an open cell editor holds to the records, as leaving the
    // cell does; false when it was refused or could not be written, and the
    // editor then stays open with the text as typed, brought into view.
    // Within one action of the user a refused text is told once. A new row
    // still without a required value is held the same way: false, its
    // message told and the cell it lacks open; Escape there lets the row go.
    // A write the data base refuses is shown, or thrown to the caller's
    // boundary (a closing window decides whether it stays open).
    enum class WriteFailure { Shown, Thrown };
    bool commitPendingEdit(WriteFailure failure = WriteFailure::Shown);
    // Closes the open cell without storing what it holds.
    void dropPendingEdit();
    // Makes the cell current and opens it for typing.
    void editCell(const QModelIndex& cell);
    using QTableView::edit;

    // The column that takes the width the others leave: the notes, else
    // the last one.
    int fillColumn() const;

protected:
    // As wide as the widest text of the column among the rows read, each
    // distinct text measured once: a month's grid repeats its days, amounts
    // and payees down hundreds of rows.
    int sizeHintForColumn(int column) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    // Shows the cell whose text was refused: its tab comes forward, the
    // grid scrolls to it, and it takes the focus while its window has it.
    void showRefused();
    // Tells the refusal once for the action under way.
    void tellOnce(const QString& message);
    // A refusal was told: the events of the action that made it tell none.
    void markTold();
    // The open editor of a cell: the one whose text was refused, else the
    // current cell's.
    QWidget* pendingEditor();
    // Holds the new row that lacks a required value, if there is one.
    bool holdUnfinishedRow();
    void installDelegates(const Clock& clock);
    void hideKeys();
    void fitColumns();
    void showOrder();

    RecordGridModel* records_;
    // The cell whose editor is open, and, while its text stands refused, the
    // editor and the text refused.
    QPersistentModelIndex editedCell_;
    QPointer<QWidget> refused_;
    QVariant refusedText_;
    // Set from a refusal until the events of the action that made it are
    // done.
    bool refusalTold_ = false;
    // Set while an editor's value is handed over: the focus a message box
    // takes from the editor must neither commit nor close it a second time.
    bool committing_ = false;
    // Set while the window's own step stores the open cell, which a box on
    // the screen does not hold up.
    bool settling_ = false;
    // Rows were read while the grid was hidden: its columns are fitted as
    // it is shown.
    bool fitPending_ = false;
    // The width of each text of a column measured so far, up to a bound.
    static constexpr qsizetype MaxKnownWidths = 8192;
    mutable QHash<int, QHash<QString, int>> knownWidths_;
};
