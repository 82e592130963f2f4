#pragma once

#include "gui/RecordGridModel.h"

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
// rows read, and the notes take the spare width. A window sets it up in a
// few lines:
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

    // Adds a stamped row and makes it the current one; its key, or nothing
    // when it could not be written.
    std::optional<qint64> addRecord(const QVariantMap& initial = {});
    // Asks the question (Yes/No) and deletes the current row on Yes; true
    // when a row was deleted. A failure shows `failureText` when given.
    bool deleteCurrent(const QString& question, const QString& title = {}, const QString& failureText = {});
    // Hands what an open cell editor holds to the records, as leaving the
    // cell does; false when it was refused or could not be written, and the
    // editor then stays open with the text as typed.
    bool commitPendingEdit();
    // Makes the cell current and opens it for typing.
    void editCell(const QModelIndex& cell);

    // The column that takes the width the others leave: the notes, else
    // the last one.
    int fillColumn() const;

private:
    void installDelegates(const Clock& clock);
    void hideKeys();
    void fitColumns();
    void showOrder();

    RecordGridModel* records_;
};
