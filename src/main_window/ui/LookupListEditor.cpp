/*
 * Edits one lookup list, picked through the shared state's AddField and AddTable, as a sorted list
 * widget backed by a database table. load finds the list and shows its entries. Add New and Edit
 * open the entry box and lock the browsing buttons; Save inserts the typed text at its sorted
 * place, rewrites the whole table from the widget's items and unlocks the buttons. Delete removes
 * the selected item and rewrites the table the same way. The widget is the working copy:
 * rewriteTable writes all its entries and, on a database error, reloads them from the table.
 * unload clears AddWindowOpen.
 */
#include "main_window/ui/LookupListEditor.h"

#include "gui/ErrorBoundary.h"
#include "gui/NamedWidgets.h"
#include "gui/Twips.h"

#include "common/General.h"
#include "main_window/LookupLists.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

LookupListEditor::LookupListEditor(WindowRegistry& windows)
    : Form(windows, Key, QString())
{
    entryList = new QListWidget(this);
    entryList->setObjectName(QStringLiteral("DBList1"));
    entryBox = new QLineEdit(this);
    entryBox->setObjectName(QStringLiteral("Text1"));
    saveButton = namedwidgets::button(this, QStringLiteral("Command1"), QStringLiteral("Save"));
    addNewButton = namedwidgets::button(this, QStringLiteral("Command2"), QStringLiteral("Add New"));
    editButton = namedwidgets::button(this, QStringLiteral("Command3"), QStringLiteral("Edit"));
    deleteButton = namedwidgets::button(this, QStringLiteral("Command4"), QStringLiteral("Delete"));
    closeButton = namedwidgets::button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // The entry box and Save stay hidden until an entry is started, and then appear in row 5 below
    // the list.
    entryBox->hide();
    saveButton->hide();

    auto* grid = new QGridLayout(this);
    // The list spans rows 0 to 4, and the stretch on row 3 pushes Close to the bottom of the
    // button column.
    grid->addWidget(entryList, 0, 0, 5, 1);
    grid->addWidget(addNewButton, 0, 1);
    grid->addWidget(editButton, 1, 1);
    grid->addWidget(deleteButton, 2, 1);
    grid->setRowStretch(3, 1);
    grid->addWidget(closeButton, 4, 1);
    grid->addWidget(entryBox, 5, 0);
    grid->addWidget(saveButton, 5, 1);
    grid->setColumnStretch(0, 1);

    onClicked(saveButton, [this] { saveEntry(); });
    onClicked(addNewButton, [this] { addNew(); });
    onClicked(editButton, [this] { editSelected(); });
    onClicked(deleteButton, [this] { deleteSelected(); });
    onClicked(closeButton, [this] { unloadSelf(); });
    resize(380, 340);
}

void LookupListEditor::load()
{
    // list_ is null when no list matches; the widget then stays empty and rewriteTable writes
    // nothing.
    list_ = lookup::find(state().AddField, state().AddTable);
    setWindowTitle(state().AddCaption);
    placeWindow();
    if (list_)
        showEntries(lookup::readEntries(*list_));
}

void LookupListEditor::unload()
{
    state().AddWindowOpen = false;
}

void LookupListEditor::placeWindow()
{
    QWidget* frame = parentWidget();
    QWidget* area = frame ? frame->parentWidget() : nullptr;
    if (!area)
        return;
    // frameExtra is the height the parent frame adds around this form. top places the framed
    // window's centre 200 twips above the middle of the area. For example, with an area of 700, a
    // form of 340, a frameExtra of 30 and 15 twips per pixel: 350 - 13 - 185 = 152, clamped at 0
    // and passed to centreAcross.
    const int frameExtra = frame->height() - height();
    const int top = area->height() / 2 - 200 / TwipsPerPixel - (height() + qMax(0, frameExtra)) / 2;
    centreAcross(qMax(0, top));
}

void LookupListEditor::addNew()
{
    startEntry(QString());
}

void LookupListEditor::editSelected()
{
    QListWidgetItem* selected = selectedEntry();
    if (!selected) {
        services().dialogs.message(QStringLiteral("First select what you would like to Edit!"), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Error"));
        return;
    }
    const QString text = selected->text();
    removeEntry(selected);  // the table keeps it until the entry is saved
    startEntry(text);
}

void LookupListEditor::saveEntry()
{
    const QString text = entryBox->text();
    // The duplicate check is case-sensitive, so "Bay" and "bay" can both be stored. After a
    // duplicate or an empty text, the box stays open with its text and nothing is written.
    if (entries().contains(text, Qt::CaseSensitive)) {
        services().dialogs.message(QStringLiteral(" ") + text + QStringLiteral(" is already in the list"),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Already in list"));
        return;
    }
    if (text.isEmpty())
        return;
    insertEntry(text);
    rewriteTable();
    // This unlocks the buttons and empties the box, but the box and Save stay shown.
    enableBrowsing();
}

void LookupListEditor::deleteSelected()
{
    QListWidgetItem* selected = selectedEntry();
    if (!selected) {
        services().dialogs.message(QStringLiteral("First select what you would like to delete!"),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Error"));
        return;
    }
    removeEntry(selected);
    // A delete is written to the table at once; there is no separate save.
    rewriteTable();
    enableBrowsing();
}

void LookupListEditor::startEntry(const QString& text)
{
    entryBox->show();
    saveButton->show();
    entryBox->setText(text);
    entryBox->setFocus();
    lockBrowsing();
}

void LookupListEditor::lockBrowsing()
{
    deleteButton->setEnabled(false);
    editButton->setEnabled(false);
    addNewButton->setEnabled(false);
}

void LookupListEditor::enableBrowsing()
{
    deleteButton->setEnabled(true);
    editButton->setEnabled(true);
    addNewButton->setEnabled(true);
    entryBox->clear();
}

QStringList LookupListEditor::entries() const
{
    QStringList all;
    // The entries are read in display order, which is the order rewriteTable writes.
    for (int row = 0; row < entryList->count(); ++row)
        all << entryList->item(row)->text();
    return all;
}

void LookupListEditor::showEntries(const QStringList& entries)
{
    entryList->clear();
    entryList->addItems(entries);
}

QListWidgetItem* LookupListEditor::selectedEntry() const
{
    const QList<QListWidgetItem*> selected = entryList->selectedItems();
    // An item whose text is empty counts as no selection, so Edit and Delete ask for a choice.
    return selected.isEmpty() || selected.first()->text().isEmpty() ? nullptr : selected.first();
}

void LookupListEditor::insertEntry(const QString& entry)
{
    // The row comes from lookup::sortedPosition over the entries now shown, and the new item is
    // scrolled into view.
    const int row = static_cast<int>(lookup::sortedPosition(entries(), entry));
    entryList->insertItem(row, entry);
    entryList->scrollToItem(entryList->item(row));
}

void LookupListEditor::removeEntry(QListWidgetItem* entry)
{
    // Deleting a QListWidgetItem also removes it from its list widget.
    delete entry;
    // Nothing stays selected, so the next Edit or Delete asks for a choice.
    entryList->setCurrentRow(-1);
    entryList->clearSelection();
}

void LookupListEditor::rewriteTable()
{
    if (!list_)
        return;
    try {
        lookup::rewrite(*list_, entries());
    } catch (const db::DbError& e) {
        errorboundary::report(services().dialogs, QStringLiteral("The list could not be saved."), e);
        try {
            showEntries(lookup::readEntries(*list_));
        } catch (const db::DbError&) {
            // the list stays as typed; the message above has told the user
        }
    }
}
