/*
 * Dialog for one chart day. load reads the day and the mare from the shared state and fills the
 * code box from the chart key. It then shows the Delete button for a coded day, or the day count
 * for an uncoded one. Save writes the chosen or typed code through teasingchart::setCode, and
 * Delete removes the day's code. Save marks the chart changed only when a row changed, Delete
 * always does, and both then close the dialog.
 */
#include "feeding_breeding/ui/BreedChartDayWindow.h"

#include "common/Services.h"
#include "feeding_breeding/ChartKey.h"
#include "feeding_breeding/TeasingChart.h"
#include "gui/WindowRegistry.h"
#include "platform/LocaleFormat.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BreedChartDayWindow::BreedChartDayWindow(WindowRegistry& windows)
    : ChartDialog(windows, Key, QStringLiteral("Add Breeding Chart Value"))
{
    useCloseOnlyFrame();
    auto* addFor = new QLabel(QStringLiteral("Add for:"), this);
    addFor->setObjectName(QStringLiteral("lblYear"));
    dateLabel = new QLabel(this);
    dateLabel->setObjectName(QStringLiteral("lblDate"));
    codeBox = new QComboBox(this);
    codeBox->setObjectName(QStringLiteral("cboValues"));
    codeBox->setEditable(true);
    // Any text can be typed as a code without being added to the list.
    codeBox->setInsertPolicy(QComboBox::NoInsert);
    codeBox->setMinimumWidth(220);
    daysLabel = new QLabel(QStringLiteral("Number of Days"), this);
    daysLabel->setObjectName(QStringLiteral("lblDays"));
    daysBox = new QLineEdit(QStringLiteral("1"), this);
    daysBox->setObjectName(QStringLiteral("txtDays"));
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("cmdSave"));
    saveButton->setDefault(true);
    deleteButton = new QPushButton(QStringLiteral("Delete"), this);
    deleteButton->setObjectName(QStringLiteral("cmdDelete"));
    deleteButton->hide();
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    onClicked(saveButton, [this] { save(); });
    onClicked(deleteButton, [this] { removeCode(); });
    onClicked(cancelButton, [this] { unloadSelf(); });

    auto* date = new QHBoxLayout;
    date->addWidget(addFor);
    date->addWidget(dateLabel, 1);
    auto* days = new QHBoxLayout;
    days->addWidget(daysLabel);
    days->addWidget(daysBox);
    days->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(deleteButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(date);
    layout->addWidget(codeBox);
    layout->addLayout(days);
    layout->addStretch(1);
    layout->addLayout(buttons);
    daysBox->setMaximumWidth(60);
    resize(360, 160);
}

void BreedChartDayWindow::load()
{
    placeAboveMiddle();
    showKeyLines();
    // The caller sets the day and the mare in the shared state before the dialog loads.
    day_ = state().ChartDate;
    mareId_ = state().CurHorseID;
    dateLabel->setText(localeformat::shortDate(day_));
    const std::optional<QString> code = teasingchart::codeOf(mareId_, day_);
    // coded_ sets which controls show here, and how save counts days.
    coded_ = code.has_value();
    codeBox->setCurrentText(code.value_or(QString()));
    deleteButton->setVisible(coded_);
    daysLabel->setVisible(!coded_);
    daysBox->setVisible(!coded_);
}

void BreedChartDayWindow::showKeyLines()
{
    // A key file written just now lists its lines from the next opening on.
    const QString folder = services().appFolder;
    if (!chartkey::ensureFile(folder))
        codeBox->addItems(chartkey::readOrReport(folder, services().dialogs));
}

void BreedChartDayWindow::save()
{
    // A coded day takes the new code alone; an empty one removes it.
    const int days = coded_ ? 1 : teasingchart::daysAsked(daysBox->text());
    // The whole box text is stored as the code; the chart shows only its first character.
    if (teasingchart::setCode(mareId_, day_, days, codeBox->currentText()))
        changedChart_ = true;
    unloadSelf();
}

void BreedChartDayWindow::removeCode()
{
    teasingchart::removeCode(mareId_, day_);
    changedChart_ = true;
    unloadSelf();
}
