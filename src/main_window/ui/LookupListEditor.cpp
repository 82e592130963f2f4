#include "main_window/ui/LookupListEditor.h"

#include "common/General.h"
#include "main_window/LookupLists.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

constexpr int TwipsPerPixel = 15;

} // namespace

LookupListEditor::LookupListEditor(WindowRegistry& windows)
    : Form(windows, Key, QString())
{
    DBList1 = new QListWidget(this);
    DBList1->setObjectName(QStringLiteral("DBList1"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1 = button(this, QStringLiteral("Command1"), QStringLiteral("Save"));
    Command2 = button(this, QStringLiteral("Command2"), QStringLiteral("Add New"));
    Command3 = button(this, QStringLiteral("Command3"), QStringLiteral("Edit"));
    Command4 = button(this, QStringLiteral("Command4"), QStringLiteral("Delete"));
    cmdClose = button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    Text1->hide();
    Command1->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(DBList1, 0, 0, 5, 1);
    grid->addWidget(Command2, 0, 1);
    grid->addWidget(Command3, 1, 1);
    grid->addWidget(Command4, 2, 1);
    grid->setRowStretch(3, 1);
    grid->addWidget(cmdClose, 4, 1);
    grid->addWidget(Text1, 5, 0);
    grid->addWidget(Command1, 5, 1);
    grid->setColumnStretch(0, 1);

    connect(Command1, &QPushButton::clicked, this, &LookupListEditor::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &LookupListEditor::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &LookupListEditor::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &LookupListEditor::Command4_Click);
    connect(cmdClose, &QPushButton::clicked, this, &Form::unloadSelf);
    resize(380, 340);
}

void LookupListEditor::load()
{
    list_ = lookup::find(state().AddField, state().AddTable);
    setWindowTitle(state().AddCaption);
    placeWindow();
    if (!list_)
        return;
    try {
        showEntries(lookup::readEntries(*list_));
    } catch (const db::DbError& e) {
        services().dialogs.message(QStringLiteral("The list could not be read.\r\n%1").arg(QString::fromUtf8(e.what())),
                                   dialogs::Buttons::Ok, dialogs::Icon::Exclamation, windowTitle());
    }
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
    const int frameExtra = frame->height() - height();
    const int top = area->height() / 2 - 200 / TwipsPerPixel - (height() + qMax(0, frameExtra)) / 2;
    centreAcross(qMax(0, top));
}

void LookupListEditor::Command2_Click()
{
    startEntry(QString());
}

void LookupListEditor::Command3_Click()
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

void LookupListEditor::Command1_Click()
{
    const QString text = Text1->text();
    if (entries().contains(text, Qt::CaseSensitive)) {
        services().dialogs.message(QStringLiteral(" ") + text + QStringLiteral(" is already in the list"),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Already in list"));
        return;
    }
    if (text.isEmpty())
        return;
    insertEntry(text);
    rewriteTable();
    enableBrowsing();
}

void LookupListEditor::Command4_Click()
{
    QListWidgetItem* selected = selectedEntry();
    if (!selected) {
        services().dialogs.message(QStringLiteral("First select what you would like to delete!"),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Error"));
        return;
    }
    removeEntry(selected);
    rewriteTable();
    enableBrowsing();
}

void LookupListEditor::startEntry(const QString& text)
{
    Text1->show();
    Command1->show();
    Text1->setText(text);
    Text1->setFocus();
    test();
}

void LookupListEditor::test()
{
    Command4->setEnabled(false);
    Command3->setEnabled(false);
    Command2->setEnabled(false);
}

void LookupListEditor::enableBrowsing()
{
    Command4->setEnabled(true);
    Command3->setEnabled(true);
    Command2->setEnabled(true);
    Text1->clear();
}

QStringList LookupListEditor::entries() const
{
    QStringList all;
    for (int row = 0; row < DBList1->count(); ++row)
        all << DBList1->item(row)->text();
    return all;
}

void LookupListEditor::showEntries(const QStringList& entries)
{
    DBList1->clear();
    DBList1->addItems(entries);
}

QListWidgetItem* LookupListEditor::selectedEntry() const
{
    const QList<QListWidgetItem*> selected = DBList1->selectedItems();
    return selected.isEmpty() || selected.first()->text().isEmpty() ? nullptr : selected.first();
}

void LookupListEditor::insertEntry(const QString& entry)
{
    const int row = static_cast<int>(lookup::sortedPosition(entries(), entry));
    DBList1->insertItem(row, entry);
    DBList1->scrollToItem(DBList1->item(row));
}

void LookupListEditor::removeEntry(QListWidgetItem* entry)
{
    delete entry;
    // Nothing stays selected, so the next Edit or Delete asks for a choice.
    DBList1->setCurrentRow(-1);
    DBList1->clearSelection();
}

void LookupListEditor::rewriteTable()
{
    if (!list_)
        return;
    try {
        lookup::rewrite(*list_, entries());
    } catch (const db::DbError& e) {
        services().dialogs.message(QStringLiteral("The list could not be saved.\r\n%1").arg(QString::fromUtf8(e.what())),
                                   dialogs::Buttons::Ok, dialogs::Icon::Exclamation, windowTitle());
        try {
            showEntries(lookup::readEntries(*list_));
        } catch (const db::DbError&) {
            // the list stays as typed; the message above has told the user
        }
    }
}
