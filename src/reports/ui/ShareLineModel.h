#pragma once

#include "reports/HorseReportLists.h"

#include <QAbstractListModel>

// The lines of one horse list of the report manager, written when shown
// from the manager's lines, which the six lists share.
class ShareLineModel : public QAbstractListModel {
public:
    ShareLineModel(const horsereports::ShareLines& lines, horsereports::ListKind kind, QObject* parent)
        : QAbstractListModel(parent), lines_(lines), kind_(kind)
    {
    }

    // Around a reload of the lines that changes their number or width: the
    // views lay every line out again.
    void beginReload() { beginResetModel(); }
    void endReload() { endResetModel(); }
    // After a reload that keeps their number and width: the views show the
    // lines read afresh where they stand, with no new layout of a farm's
    // tens of thousands of lines.
    void linesRewritten()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : lines_.count(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const horsereports::ShareLine* line =
            role == Qt::DisplayRole && index.isValid() ? lines_.at(index.row()) : nullptr;
        return line ? horsereports::lineText(*line, lines_.longestOwner(), kind_) : QVariant();
    }

private:
    const horsereports::ShareLines& lines_;
    horsereports::ListKind kind_;
};
