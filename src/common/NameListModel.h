#pragma once

#include "platform/PagedRows.h"

#include <QAbstractListModel>
#include <QStringList>
#include <optional>

// A list of every name of one column (the owners, say) for a combo box or
// list view, read a page at a time as rows are shown rather than all at
// once, so a box over thousands of names opens at once. Finding a name and
// the type-ahead of a box (match) look the row up through the column's
// index. The names keep the column's order (by name, ties as added) or the
// order the rows were added.
class NameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Order { ByName, AsAdded };

    // The table and column come from the program's own lists. Throws
    // db::DbError when the names cannot be counted.
    NameListModel(QString table, QString column, Order order, QObject* parent = nullptr);

    // Reads the count again and drops the pages read, for names added or
    // changed meanwhile. Throws db::DbError.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The type-ahead of a box: the first row from start on (wrapping to the
    // top when asked) whose name begins with the text, letter case aside.
    // A box finding its text (an exact match from the top) gets the row of
    // the name. Other searches read every row.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

    QString nameAt(int row) const;

    // What reading a page of names runs: the page's size and first row
    // bound.
    static QString pageSql(const QString& table, const QString& column, Order order);
    // The row of the first name equal to the name, letter case aside.
    std::optional<int> rowOf(const QString& name) const;

private:
    struct Row {
        qint64 rowid;
        QString name;
    };
    QList<Row> readRows(int first, int count) const;
    int rowOfRowid(qint64 rowid, const QString& name) const;
    std::optional<int> firstStartingWith(const QString& prefix, int from) const;

    QString table_;
    QString column_;
    QString quotedTable_;
    QString quotedColumn_;
    Order order_;
    PagedRows<Row> rows_;
};
