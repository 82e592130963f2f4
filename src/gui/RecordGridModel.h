#pragma once

#include "gui/GridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVariantMap>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace dialogs {
class DialogService;
}

// Which table a grid shows: its key column ("rowid" for a table without a
// key of its own) and the columns shown, in order.
struct GridSource {
    QString table;
    QString key = QStringLiteral("rowid");
    QList<GridColumn> columns;
};

// The rows of one table that a filter selects, read page by page as the
// view scrolls (a horse can have tens of thousands of records) and written
// back cell by cell as they are edited. Cells show and take the
// forms of their column's kind (money text, short dates, Yes/No check
// boxes). Every read and write runs inside the error boundary: a failure is
// shown as a message and the rows stay as they were.
class Clock;

class RecordGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // A list column's items, for its drop-down.
        ChoicesRole = Qt::UserRole + 1,
        // The value as the data base holds it.
        StoredRole,
    };

    // A date typed into a cell has its two-digit year read near the clock's today.
    RecordGridModel(dialogs::DialogService& dialogs, const Clock& clock, GridSource source, QObject* parent = nullptr);

    const GridSource& source() const { return source_; }
    const GridColumn& column(int index) const { return source_.columns.at(index); }
    int columnIndex(const QString& name) const;
    dialogs::DialogService& dialogs() const { return dialogs_; }

    // Which rows are read: a condition written in code, with a ? for each
    // value, e.g. "HorseID = ?" and {horseId}. Values are always bound.
    // Takes effect at the next reload().
    void setFilter(const QString& condition, const QVariantList& values = {});
    // The order rows are read in; ties and an empty column go by the key.
    // Takes effect at the next reload().
    void setOrder(const QString& column, Qt::SortOrder order = Qt::AscendingOrder);
    QString orderColumn() const { return orderColumn_; }
    Qt::SortOrder order() const { return order_; }
    // Fills in what every new row needs (the horse it belongs to, today's
    // date, ...) before it is written.
    void setStamp(std::function<void(QVariantMap&)> stamp) { stamp_ = std::move(stamp); }

    // Rows are read this many at a time.
    static constexpr int PageSize = 256;

    // Reads the first page of rows again; false (and the rows kept) when
    // reading failed or the grid holds typing it cannot let go.
    bool reload();
    // The statement reload() reads with and the values bound to it, for the
    // benchmark to time the same read.
    std::pair<QString, QVariantList> firstPageSql() const;
    // Shows no rows until the next reload(); false (and the rows kept) when
    // the grid holds typing it cannot let go.
    bool clear();
    // Writes a new row from the given values and the stamp, then reads the
    // rows again; the new row's key, or nothing when writing failed. A row
    // that lacks the value of a required column is not written yet: the
    // rows are read again and it stands first, unstored, until its last
    // required cell is filled in (newRowStored then gives its key).
    std::optional<qint64> insertRecord(QVariantMap initial = {});
    // The first required column the unstored new row lacks; none without
    // such a row.
    std::optional<int> missingInNewRow() const;
    // Lets the unstored new row go.
    void dropNewRow();
    // Deletes the row from the data base and the grid (the unstored new row
    // from the grid). A data base failure is shown as `failureText` when
    // given, else as the kit's own message.
    bool removeRecord(int row, const QString& failureText = {});

    QVariant key(int row) const { return rows_.at(row).key; }
    // The row of the record with this key, reading further pages until it
    // is found; -1 when no row has it.
    int rowOfKey(const QVariant& key);

    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Counts the typed values refused or not written, so that the grid can
    // tell whether an editor's value was stored.
    int unstoredEdits() const { return unstoredEdits_; }
    // Counts the typed texts refused for not reading as their column's kind.
    int refusedEdits() const { return refusedEdits_; }
    // Runs the step (an open cell handed over) with a write the data base
    // refuses not shown but returned, for the caller's own boundary to tell.
    std::exception_ptr holdingWriteFailure(const std::function<void()>& step);
    // Asked before the rows are read again or cleared, which closes any
    // cell being edited: false keeps the rows shown (the grid holds a text
    // the user still has to correct).
    void setBeforeReading(std::function<bool()> check) { beforeReading_ = std::move(check); }
    // A header click: orders by that column and reads the rows again.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // The new row got the last value it lacked and was written.
    void newRowStored(qint64 key);

private:
    struct Row {
        QVariant key;
        QVariantList values;
        // The order column's value as read (Null without an order column).
        QVariant orderValue;
    };

    // At most limit rows (all when negative), in order.
    QList<Row> readRows(const QString& condition, QVariantList values, int limit = -1) const;
    std::pair<QString, QVariantList> rowsSql(const QString& condition, QVariantList values, int limit) const;
    // The page of rows that follows the row in the order: pages go by the
    // last row read, not by a count of the rows shown, so a new row shown
    // first or a row added or deleted meanwhile neither hides a stored row
    // nor shows one twice.
    QList<Row> readPageAfter(const Row& last) const;
    QString orderClause() const;
    bool write(int row, int column, const QVariant& stored);
    // Runs a write of a typed value inside the boundary, or keeps its
    // failure while one is held; false when it failed.
    bool store(const QString& what, const std::function<void()>& step);
    // The first required column the values lack.
    std::optional<int> missingIn(const QVariantMap& values) const;
    void startNewRow(const QVariantMap& values);
    // Takes a cell's value into the unstored new row, and writes the row
    // once it lacks nothing.
    bool fillNewRow(int column, const QVariant& stored);
    bool isNewRow(int row) const { return newRow_ && row == 0; }
    QStringList choices(const GridColumn& column) const;
    // The message naming a money cell's stored text that is no amount;
    // empty for any other cell.
    QString unreadable(const QModelIndex& index) const;

    dialogs::DialogService& dialogs_;
    const Clock& clock_;
    GridSource source_;
    QString filter_;
    QVariantList filterValues_;
    QString orderColumn_;
    Qt::SortOrder order_ = Qt::AscendingOrder;
    std::function<void(QVariantMap&)> stamp_;
    QList<Row> rows_;
    // The values of the new row shown first and not stored yet.
    std::optional<QVariantMap> newRow_;
    // Whether the last page read was full, so more rows may follow.
    bool morePages_ = false;
    // The last row read, as it was read: the next page follows it.
    std::optional<Row> lastRead_;
    // The rows shown out of the order's place (a new row stored, shown first;
    // a row whose order value was changed), which a later page leaves out.
    QList<QVariant> outOfPlace_;
    // Set while a cell is written or refused: an editor that loses its focus
    // to the message box must not commit a second time.
    bool writing_ = false;
    // A write failure held for holdingWriteFailure(), and whether one is.
    bool holdFailure_ = false;
    std::exception_ptr heldFailure_;
    // How many typed values were refused or could not be written, and how
    // many of them were refused.
    int unstoredEdits_ = 0;
    int refusedEdits_ = 0;
    std::function<bool()> beforeReading_;
};
