/*
 * Edits the lines of the chart key file. load makes sure the file exists, then reads its lines and
 * encoding into lines_. Add New, Edit, Save and Delete change that list in memory, and showLines
 * redraws it after each change. saveOnClosing writes the kept lines back in the encoding they were
 * read with, unless the file was refused on loading.
 */
#include "feeding_breeding/ui/BreedChartKeyWindow.h"

#include "gui/NamedWidgets.h"

#include "common/Services.h"
#include "feeding_breeding/ChartKey.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

BreedChartKeyWindow::BreedChartKeyWindow(WindowRegistry& windows)
    : ChartDialog(windows, Key, QStringLiteral("Breeding Chart Key"))
{
    useCloseOnlyFrame();
    keyList = new QListWidget(this);
    keyList->setObjectName(QStringLiteral("DBList1"));
    lineBox = new QLineEdit(this);
    lineBox->setObjectName(QStringLiteral("txtNew"));
    // The line box and the Save button stay hidden until Add New or Edit opens the box.
    lineBox->hide();
    addNewButton = namedwidgets::button(this, QStringLiteral("cmdAddNew"), QStringLiteral("Add New"));
    editButton = namedwidgets::button(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    saveButton = namedwidgets::button(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    saveButton->hide();
    deleteButton = namedwidgets::button(this, QStringLiteral("Command4"), QStringLiteral("Delete"));
    closeButton = namedwidgets::button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    onClicked(addNewButton, [this] { addNew(); });
    onClicked(editButton, [this] { edit(); });
    onClicked(saveButton, [this] { save(); });
    onClicked(deleteButton, [this] { remove(); });
    onClicked(closeButton, [this] { unloadSelf(); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* each : {addNewButton, editButton, saveButton, deleteButton})
        buttons->addWidget(each);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);
    auto* layout = new QGridLayout(this);
    layout->addWidget(keyList, 0, 0);
    layout->addWidget(lineBox, 1, 0);
    layout->addLayout(buttons, 0, 1, 2, 1);
    resize(420, 300);
}

void BreedChartKeyWindow::load()
{
    placeAboveMiddle();
    const QString folder = services().appFolder;
    chartkey::ensureFile(folder);
    try {
        const chartkey::KeyFile file = chartkey::load(folder);
        // The encoding is kept so that the file is written back the same way.
        encoding_ = file.encoding;
        lines_ = ChartKeyLines(file.lines);
    } catch (const chartkey::Refused& refused) {
        // A file that is not a key file is left as it is: nothing to edit.
        fileRefused_ = true;
        // With all four editing buttons off, lines_ stays empty.
        for (QPushButton* each : {addNewButton, editButton, saveButton, deleteButton})
            each->setEnabled(false);
        chartkey::report(refused, services().dialogs);
    }
    showLines();
}

void BreedChartKeyWindow::saveOnClosing()
{
    // A refused file is never written over.
    if (!fileRefused_)
        chartkey::write(services().appFolder, lines_.linesToKeep(), encoding_);
}

void BreedChartKeyWindow::addNew()
{
    // The list is redrawn before the box opens, so it shows lines_ as startNew left it.
    lines_.startNew();
    showLines();
    openLineBox(QString());
}

void BreedChartKeyWindow::edit()
{
    // With no row selected there is nothing to edit.
    const int row = keyList->currentRow();
    if (row < 0)
        return;
    // takeForEdit gives the row's text for the box, and the list is then redrawn from lines_.
    const QString line = lines_.takeForEdit(row);
    showLines();
    openLineBox(line);
}

void BreedChartKeyWindow::save()
{
    // A negative row from save leaves the list as shown.
    const int row = lines_.save(lineBox->text());
    if (row >= 0)
        showLines(row);
}

void BreedChartKeyWindow::remove()
{
    const int row = keyList->currentRow();
    if (row < 0)
        return;
    lines_.remove(row);
    showLines();
}

void BreedChartKeyWindow::openLineBox(const QString& text)
{
    lineBox->setText(text);
    lineBox->show();
    saveButton->show();
    lineBox->setFocus();
}

void BreedChartKeyWindow::showLines(int selectRow)
{
    keyList->clear();
    keyList->addItems(lines_.lines());
    // Clearing the list drops its selection, so the row is selected again after the items are
    // added.
    keyList->setCurrentRow(selectRow);
}
