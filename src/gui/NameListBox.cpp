/*
 * Takes over an existing combo box: its model becomes a NameListModel, and a box with a completer
 * completes from a name-ordered model, the same one when the list is already in that order. The
 * constructor and reload() keep the box's text across the change with its signals blocked.
 */
#include "gui/NameListBox.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

NameListBox::NameListBox(QComboBox& box, const QString& table, const QString& column, NameListModel::Order order)
    : box_(box), names_(new NameListModel(table, column, order, &box))
{
    // Setting the model and clearing the choice tell no listener; the text read first is put back
    // after.
    const QSignalBlocker quiet(&box_);
    const QString text = box_.currentText();
    box_.setModel(names_);
    // Sized by its stated width, and its list by one row's height: measuring
    // every name would read them all.
    box_.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (box_.minimumContentsLength() == 0)
        box_.setMinimumContentsLength(20);
    if (auto* list = qobject_cast<QListView*>(box_.view()))
        list->setUniformItemSizes(true);
    if (QCompleter* completer = box_.completer()) {
        completion_ = order == NameListModel::Order::ByName ? names_
                                                            : new NameListModel(table, column, NameListModel::Order::ByName, &box);
        completer->setModel(completion_);
        // Sorted, the completer finds what is typed by halving the list.
        completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    }
    // No name is chosen; an editable box gets its old text back.
    box_.setCurrentIndex(-1);
    if (box_.isEditable())
        box_.setEditText(text);
}

void NameListBox::reload()
{
    const QSignalBlocker quiet(&box_);
    const QString text = box_.currentText();
    names_->reload();
    // A shared completion model is the list's own, already reloaded.
    if (completion_ && completion_ != names_)
        completion_->reload();
    box_.setCurrentIndex(-1);
    if (box_.isEditable())
        box_.setEditText(text);
}

void NameListBox::choose(const QString& name)
{
    const std::optional<int> row = names_->rowOf(name);
    // A name not found clears the choice.
    box_.setCurrentIndex(row ? *row : -1);
}
