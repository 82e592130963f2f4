#include "owners_horses/ui/PedigreeWindow.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/ui/HorseWindowLink.h"
#include "owners_horses/Pedigree.h"
#include "platform/Database.h"
#include "common/Services.h"
#include "reports/ui/ReportRunner.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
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

QString fieldLabel(const QString& column, const QString& path, int generation)
{
    const QString field = column.mid(path.size());
    if (field.isEmpty())
        return QStringLiteral("Name");
    if (field == QLatin1String("Reg#"))
        return QStringLiteral("Reg #");
    if (field == QLatin1String("OwnerBreeder"))
        return QStringLiteral("Owner/Breeder");
    if (field == QLatin1String("Color"))
        return QStringLiteral("Color/Markings");
    return generation == 3 ? QStringLiteral("Performance") : QStringLiteral("Performance/Notes:");
}

QString ancestorTitle(const QString& path)
{
    QStringList words;
    for (int i = 0; i < path.size();) {
        const bool sire = path.mid(i).startsWith(QLatin1String("Sir"));
        words << (sire ? QStringLiteral("Sire") : QStringLiteral("Dam"));
        i += sire ? 3 : 4;
    }
    // Read from the horse outwards: the sire's dam is "Dam of Sire".
    std::reverse(words.begin(), words.end());
    return words.join(QStringLiteral(" of "));
}

} // namespace

PedigreeWindow::PedigreeWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Pedigree Chart"))
{
    useCloseOnlyFrame();
    buildChart();
    resize(1100, 700);
}

QWidget* PedigreeWindow::textBox(int index, bool multiLine)
{
    QWidget* box = multiLine ? static_cast<QWidget*>(new QPlainTextEdit(this)) : new QLineEdit(this);
    if (auto* text = qobject_cast<QPlainTextEdit*>(box)) {
        text->setTabChangesFocus(true);
        text->setFixedHeight(44);
    }
    box->setMinimumWidth(140);
    box->setObjectName(QStringLiteral("txtFix(%1)").arg(index));
    box->installEventFilter(this);
    ancestorBoxes.append(box);
    return box;
}

void PedigreeWindow::buildChart()
{
    auto* chart = new QWidget;
    auto* grid = new QGridLayout(chart);
    grid->setHorizontalSpacing(10);

    horseNameLabel = new QLabel(chart);
    horseNameLabel->setObjectName(QStringLiteral("lblHorse"));
    QFont bold = horseNameLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    horseNameLabel->setFont(bold);
    sireBox = new QLineEdit(chart);
    sireBox->setObjectName(QStringLiteral("txtSir"));
    damBox = new QLineEdit(chart);
    damBox->setObjectName(QStringLiteral("txtDam"));

    auto* horseColumn = new QVBoxLayout;
    auto* sireLabel = new QLabel(QStringLiteral("Sire"), chart);
    sireLabel->setObjectName(QStringLiteral("Label3"));
    auto* damLabel = new QLabel(QStringLiteral("Dam"), chart);
    damLabel->setObjectName(QStringLiteral("Label4"));
    horseColumn->addStretch();
    horseColumn->addWidget(sireLabel);
    horseColumn->addWidget(horseNameLabel);
    horseColumn->addWidget(damLabel);
    horseColumn->addStretch();
    grid->addLayout(horseColumn, 0, 0, 8, 1);

    // Eight rows: a great-grandparent takes one, a grandparent two, a parent four.
    int index = 0;
    int rowInGeneration[4] = {0, 0, 0, 0};
    for (const pedigree::Ancestor& ancestor : pedigree::ancestors()) {
        auto* panel = new QGroupBox(ancestorTitle(ancestor.path), chart);
        auto* form = new QFormLayout(panel);
        form->setContentsMargins(6, 2, 6, 2);
        form->setVerticalSpacing(2);
        if (ancestor.generation == 1)
            form->addRow(QStringLiteral("Name"), ancestor.path == QLatin1String("Sir") ? sireBox : damBox);
        for (const QString& column : ancestor.columns) {
            const bool note = column.endsWith(QLatin1String("Note"));
            form->addRow(fieldLabel(column, ancestor.path, ancestor.generation),
                         textBox(index++, note && ancestor.generation < 3));
        }
        const int span = 8 >> ancestor.generation;
        grid->addWidget(panel, rowInGeneration[ancestor.generation]++ * span, ancestor.generation, span, 1,
                        Qt::AlignVCenter);
    }

    for (int column = 1; column <= 3; ++column)
        grid->setColumnStretch(column, 1);

    auto* heading = new QLabel(QStringLiteral("4 - Generation Pedigree and Performance Chart"), this);
    heading->setObjectName(QStringLiteral("Label2"));
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(bold);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(chart);
    scroll->setWidgetResizable(true);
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
    layout->addWidget(heading);
    layout->addWidget(scroll);
    layout->addLayout(buttons);

    onClicked(saveButton, [this] { saveRow(); });
    onClicked(printButton, [this] { print(); });
    onClicked(closeButton, [this] { saveAndClose(); });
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
    resize(qMin(width(), area->width() - 24), qMin(height(), area->height() - 40));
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
    try {
        pedigree::save(horseId_, boxTexts());
        return true;
    } catch (const db::DbError&) {
        services().dialogs.message(QStringLiteral("Pedigree can not contain blank values.\r\n"
                                                  "Enter a space if you wish to enter a blank value."),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Blank Value"));
        return false;
    }
}

void PedigreeWindow::saveAndClose()
{
    // A refused save keeps the window open, so that no edit is lost.
    if (saveRow())
        unloadSelf();
}

void PedigreeWindow::print()
{
    saveRow();
    pedigree::stagePrint(horseId_, boxTexts(), {horseNameLabel->text(), sireBox->text(), damBox->text()});
    reports::RunReport(QStringLiteral("pedigree.rpt"), services(), window());
}

void PedigreeWindow::unload()
{
    writeHorseWindow();
}

void PedigreeWindow::readHorseWindow()
{
    const horsewindow::Parents parents = horsewindow::read(windows());
    horseNameLabel->setText(parents.horseName);
    sireBox->setText(parents.sire);
    damBox->setText(parents.dam);
}

void PedigreeWindow::writeHorseWindow()
{
    horsewindow::writeAndSave(windows(), services(), sireBox->text(), damBox->text());
}
