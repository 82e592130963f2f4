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

    // Around a reload of the lines.
    void beginReload() { beginResetModel(); }
    void endReload() { endResetModel(); }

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
