#include "owners_horses/ui/PedigreeWindow.h"

#include "common/General.h"
#include "gui/ElidedLabel.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/ui/HorseWindowLink.h"
#include "owners_horses/ui/PedigreeChart.h"
#include "owners_horses/Pedigree.h"
#include "platform/Database.h"
#include "common/Services.h"
#include "reports/ReportFill.h"
#include "widgets/ReportRunner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QString boxText(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return static_cast<const QPlainTextEdit*>(box)->toPlainText();
}

void setBoxText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit*>(box)->setPlainText(text);
}

} // namespace

PedigreeWindow::PedigreeWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Pedigree Chart"))
{
    useCloseOnlyFrame();
    buildWindow();
}

void PedigreeWindow::buildWindow()
{
    chart = new PedigreeChart(this);
    horseNameLabel = chart->horseName();
    sireBox = chart->sire();
    damBox = chart->dam();
    ancestorBoxes = chart->ancestorBoxes();
    for (QWidget* box : ancestorBoxes)
        box->installEventFilter(this);

    auto* heading = new QLabel(QStringLiteral("4 - Generation Pedigree and Performance Chart"), this);
    heading->setObjectName(QStringLiteral("Label2"));
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    // Only a main window smaller than the chart needs the scroll bars.
    scrollArea = new QScrollArea(this);
    scrollArea->setWidget(chart);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    saveButton->setObjectName(QStringLiteral("cmdSave"));
    printButton = new QPushButton(QStringLiteral("Print"), this);
    printButton->setObjectName(QStringLiteral("cmdPrint"));
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {saveButton, printButton, closeButton})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(heading);
    layout->addWidget(scrollArea, 1);
    layout->addLayout(buttons);

    onClicked(saveButton, [this] { saveRow(); });
    onClicked(printButton, [this] { print(); });
    onClicked(closeButton, [this] { unloadSelf(); });
    resize(wholeChartSize());
}

QSize PedigreeWindow::wholeChartSize() const
{
    // A scroll area asks for less than its contents; the window asks for all.
    const QSize hidden = (chart->sizeHint() - scrollArea->sizeHint()).expandedTo(QSize(0, 0));
    return sizeHint() + hidden;
}

void PedigreeWindow::load()
{
    readHorseWindow();
    fitIntoMainWindow();
    horseId_ = state().CurHorseID;
    const QVariantMap texts = pedigree::openRow(horseId_);
    const QStringList columns = pedigree::textColumns();
    for (int i = 0; i < columns.size(); ++i)
        setBoxText(ancestorBoxes.at(i), texts.value(columns.at(i)).toString());
}

void PedigreeWindow::fitIntoMainWindow()
{
    // The chart is large: it takes what the main window offers, at the top.
    QWidget* frame = parentWidget();
    QWidget* area = frame ? frame->parentWidget() : nullptr;
    if (!area)
        return;
    // The frame is not shown yet: its border and title bar come from the style.
    const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
    const int titleBar = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    const QSize room = area->size() - QSize(2 * border, titleBar + 2 * border);
    resize(wholeChartSize().boundedTo(room));
    centreAcross(0);
}

bool PedigreeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A box the user leaves empty holds one blank: the data base takes no empty text.
    if (event->type() == QEvent::FocusOut) {
        auto* box = qobject_cast<QWidget*>(watched);
        if (box && ancestorBoxes.contains(box) && boxText(box).isEmpty())
            setBoxText(box, QStringLiteral(" "));
    }
    return Form::eventFilter(watched, event);
}

QVariantMap PedigreeWindow::boxTexts() const
{
    QVariantMap texts;
    const QStringList columns = pedigree::textColumns();
    for (int i = 0; i < columns.size(); ++i) {
        const QString text = boxText(ancestorBoxes.at(i));
        texts.insert(columns.at(i), text.isEmpty() ? QVariant() : QVariant(text));
    }
    return texts;
}

bool PedigreeWindow::saveRow()
{
    if (storeRow())
        return true;
    sayRefused();
    return false;
}

bool PedigreeWindow::storeRow()
{
    try {
        pedigree::save(horseId_, boxTexts());
        return true;
    } catch (const db::DbError& e) {
        // Only a refused row is the user's to mend; a busy or read-only data
        // base is reported as everywhere else.
        if (e.isAccessProblem())
            throw;
        return false;
    }
}

void PedigreeWindow::sayRefused()
{
    services().dialogs.message(QStringLiteral("Pedigree can not contain blank values.\r\n"
                                              "Enter a space if you wish to enter a blank value."),
                               dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Blank Value"));
}

// Close and the close box alike store the row, and with it the sire and dam
// of a horse that no window shows, in one transaction; a refused row keeps
// the window open, so that no edit is lost. Its message waits until the
// transaction has ended.
bool PedigreeWindow::queryUnload()
{
    bool stored = false;
    {
        db::Transaction transaction;
        stored = storeRow();
        if (stored) {
            if (!horsewindow::isOpen(windows()))
                horsewindow::store(horseId_, sireBox->text(), damBox->text());
            transaction.commit();
        }
    }
    if (!stored)
        sayRefused();
    return stored;
}

// What is printed is what is stored: a refused row prints nothing, rather
// than the row as it was before the edits on screen.
void PedigreeWindow::print()
{
    // On a farm that can only be read, the row's save is what keeps the
    // report from being made.
    if (!reports::forReport([this] { return saveRow(); }))
        return;
    reports::RunReport(QStringLiteral("pedigree.rpt"), services(), window(), [this] {
        pedigree::stagePrint(horseId_, {horseNameLabel->text(), sireBox->text(), damBox->text()});
        return true;
    });
}

// An open horse window takes the sire and dam and stores them by its own
// Save, whose checks and messages belong to it.
void PedigreeWindow::saveOnClosing()
{
    horsewindow::handOver(windows(), sireBox->text(), damBox->text());
}

void PedigreeWindow::readHorseWindow()
{
    const horsewindow::Parents parents = horsewindow::read(windows());
    horseNameLabel->setText(parents.horseName);
    sireBox->setText(parents.sire);
    damBox->setText(parents.dam);
}
