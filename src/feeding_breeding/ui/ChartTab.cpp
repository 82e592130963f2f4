/*
 * Shows one year of a mare's teasing chart with buttons that step the year, and lists the chart
 * key read from the application folder. Day presses, key edits and printing are handed elsewhere.
 * grid_ holds the chart on screen and its year; showChart and stepYear rebuild it through
 * showGrid. stepYear then calls the window's showAgain, so the selected mare is loaded again for
 * the new year. A pressed day is written to the form's state with the mare's id before the add
 * dialog opens.
 */
#include "feeding_breeding/ui/ChartTab.h"

#include "gui/NamedWidgets.h"

#include "common/Services.h"
#include "feeding_breeding/ChartKey.h"
#include "feeding_breeding/ChartWorkbook.h"
#include "feeding_breeding/ui/ChartGridView.h"
#include "gui/Form.h"
#include "gui/WindowRegistry.h"
#include "platform/LocaleFormat.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ChartTab::ChartTab(Form& form, QWidget* parent)
    : BreedingTab(form, QStringLiteral("FramMare1"), QStringLiteral("Label1(0)"),
                  QStringLiteral("Unavailable to Stallions"), parent),
      grid_(form.services().clock.today().year())
{
    chartGrid = new ChartGridView(&frame());
    yearLabel = new QLabel(&frame());
    yearLabel->setObjectName(QStringLiteral("lblYear"));
    yearLabel->setAlignment(Qt::AlignCenter);
    QFont large = yearLabel->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.5);
    yearLabel->setFont(large);
    previousYearButton =
        namedwidgets::button(&frame(), QStringLiteral("cmdPreviousYear"), QStringLiteral("< Previous Year"));
    nextYearButton = namedwidgets::button(&frame(), QStringLiteral("cmdNextYear"), QStringLiteral("Next Year >"));
    auto* help = new QLabel(QStringLiteral("Track and chart the mare's breeding cycle. Click on a square to record a "
                                           "value for that day from the key."),
                            &frame());
    help->setObjectName(QStringLiteral("Label17"));
    help->setWordWrap(true);

    onClicked(previousYearButton, [this] { stepYear(-1); });
    onClicked(nextYearButton, [this] { stepYear(1); });
    connect(chartGrid, &ChartGridView::dayPressed, this, [this](int month, int day) {
        // Day presses go through the form's guard; the grid's row and column arrive as month and
        // day.
        this->form().guard(this->form().windowTitle(), [this, month, day] { pickDay(month, day); });
    });

    auto* years = new QHBoxLayout;
    years->addWidget(previousYearButton);
    years->addWidget(yearLabel, 1);
    years->addWidget(nextYearButton);
    auto* layout = new QVBoxLayout(&frame());
    layout->addLayout(years);
    layout->addWidget(chartGrid, 0, Qt::AlignHCenter);
    layout->addWidget(help);
    layout->addWidget(buildKeyFrame(), 1);
    showGrid(grid_);
}

QWidget* ChartTab::buildKeyFrame()
{
    auto* key = new QGroupBox(QStringLiteral("Chart Key"), &frame());
    keyList = new QListWidget(key);
    keyList->setObjectName(QStringLiteral("lstKey"));
    editKeyButton = namedwidgets::button(key, QStringLiteral("cmdEditKey"), QStringLiteral("Edit Chart Key"));
    printButton = namedwidgets::button(key, QStringLiteral("cmdPrint"), QStringLiteral("Print Chart in Excel"));
    onClicked(editKeyButton, [this] {
        // The key editor opens as a dialog of this tab's form.
        form().windows().showAsDialog(WindowKey::BreedChartKey, form().key());
    });
    onClicked(printButton, [this] { printChart(); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(editKeyButton);
    buttons->addWidget(printButton);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(key);
    layout->addWidget(keyList, 1);
    layout->addLayout(buttons);
    return key;
}

void ChartTab::showKey()
{
    const QString folder = form().services().appFolder;
    chartkey::ensureFile(folder);
    // Cleared before reading, so a refused file leaves the list empty rather than showing the old
    // lines.
    keyList->clear();
    // A successful read clears the refusal, so a later refusal is reported again.
    try {
        keyList->addItems(chartkey::read(folder));
        keyRefused_ = false;
    } catch (const chartkey::Refused& refused) {
        // Told once, not each time the window comes forward.
        if (!keyRefused_)
            chartkey::report(refused, form().services().dialogs);
        keyRefused_ = true;
    }
}

void ChartTab::setShownYear(int year)
{
    // Only the empty chart of the year; stepYear relies on showAgain to fill in the mare's
    // entries.
    showGrid(teasingchart::ChartGrid(year));
}

void ChartTab::showChart(std::optional<qint64> mareId)
{
    mareId_ = mareId;
    // With no mare, the chart is emptied but keeps the shown year.
    showGrid(mareId ? teasingchart::chartOf(*mareId, shownYear()) : teasingchart::ChartGrid(shownYear()));
}

void ChartTab::showGrid(const teasingchart::ChartGrid& grid)
{
    grid_ = grid;
    yearLabel->setText(QString::number(grid.year()));
    chartGrid->showChart(grid);
}

void ChartTab::stepYear(int step)
{
    // With no showAgain set, a step shows only the empty chart of the new year.
    setShownYear(shownYear() + step);
    if (showAgain_)
        showAgain_();
}

void ChartTab::pickDay(int month, int day)
{
    // With no mare shown, presses do nothing.
    if (!mareId_)
        return;
    // A cell that is no calendar day, such as a missing day, is refused with a message.
    const std::optional<QDate> picked = teasingchart::dayOf(shownYear(), month, day);
    if (!picked) {
        form().services().dialogs.message(QStringLiteral("The date you selected is not a valid calendar date."));
        return;
    }
    // The date and the mare's id go to state for the dialog opened next.
    form().state().ChartDate = *picked;
    form().state().CurHorseID = *mareId_;
    form().windows().showAsDialog(WindowKey::BreedChartAdd, form().key());
}

void ChartTab::printChart()
{
    const Services& services = form().services();
    const QString horseName = form().state().CurHorseName;
    // The path comes from the horse name in state, which is the horse last shown.
    const QString path = chartworkbook::pathFor(services.appFolder, horseName);
    const QString noProgram = QStringLiteral("Either you do not have the correct version of excel installed or you "
                                             "do not have a printer installed.");
    QString error;
    // When writing fails, the box gives the general text and keeps error as its details.
    if (!chartworkbook::write(path, grid_, horseName, services.clock.today(), &error)) {
        // The reason is for whoever looks into it, behind the box's details.
        services.dialogs.failure(noProgram, error, QStringLiteral("Error"));
        return;
    }
    // When the workbook was written but could not be opened, the box also says where it was saved,
    // in the platform's separators.
    if (!services.shell.open(path))
        services.dialogs.message(
            noProgram + QStringLiteral("\r\nThe chart was saved as %1.").arg(QDir::toNativeSeparators(path)),
            dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Error"));
}
