#pragma once

#include "common/NameListModel.h"

class QComboBox;

// A combo box over every name of a column (the owners, say), shown from a
// NameListModel: the box reads the names it shows, finds, type-ahead and
// completion through the column's index, and never measures every entry.
// An editable box completes from the names in name order, whatever order
// its list shows. The models belong to the box.
class NameListBox {
public:
    // Throws db::DbError when the names cannot be counted.
    NameListBox(QComboBox& box, const QString& table, const QString& column, NameListModel::Order order);

    // Shows the names as they are now, the box's text kept. Throws
    // db::DbError.
    void reload();
    const NameListModel& names() const { return *names_; }
    // Shows the first name equal to the name, letter case aside; none when
    // there is none.
    void choose(const QString& name);

private:
    QComboBox& box_;
    NameListModel* names_;
    NameListModel* completion_ = nullptr;
};
