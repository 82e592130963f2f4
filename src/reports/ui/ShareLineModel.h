#pragma once

#include "reports/HorseReportLists.h"

#include <QAbstractListModel>

// The lines of one horse list of the report manager, written when shown:
// a farm's thousands of shares in six lists cost nothing to open.
class ShareLineModel : public QAbstractListModel {
public:
    ShareLineModel(const QList<horsereports::ShareLine>& lines, horsereports::ListKind kind, QObject* parent)
        : QAbstractListModel(parent), lines_(lines), kind_(kind)
    {
    }

    // Call after the lines changed.
    void reload()
    {
        beginResetModel();
        longest_ = horsereports::longestOwner(lines_);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(lines_.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= lines_.size())
            return {};
        return horsereports::lineText(lines_.at(index.row()), longest_, kind_);
    }

private:
    const QList<horsereports::ShareLine>& lines_;
    horsereports::ListKind kind_;
    int longest_ = 0;
};
