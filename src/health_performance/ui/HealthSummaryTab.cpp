/*
 * Builds the read-only health summary page: six titled frames on a two-column grid, each holding
 * labelled boxes, check boxes or a list that keep their object names. display copies every field
 * of a HealthSummary into these widgets, replacing what they showed. clear is display of a
 * value-initialised HealthSummary.
 */
#include "health_performance/ui/HealthSummaryTab.h"

#include "health_performance/HealthSummary.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Adds a titled group box at the given cell of the page and returns the grid layout inside it.
QGridLayout& frame(QWidget* tab, QGridLayout& page, const QString& caption, int row, int column)
{
    auto* box = new QGroupBox(caption, tab);
    page.addWidget(box, row, column);
    // The new layout becomes the box's own layout and is destroyed with the box, so the returned
    // reference lives as long as the tab.
    return *new QGridLayout(box);
}

} // namespace

HealthSummaryTab::HealthSummaryTab(QWidget* parent) : QWidget(parent)
{
    auto* main = new QLabel(QStringLiteral("This summerizes the information on the other health related tabs. "
                                           "To add, change, or update information go to the respective tab."),
                            this);
    main->setObjectName(QStringLiteral("lblMain"));
    main->setWordWrap(true);
    // The page grid has no parent until the outer layout adopts it at the end of the constructor.
    auto* page = new QGridLayout;

    // The frames fill the page row by row: leg and worming on top, hoof care and vaccinations in
    // the middle, Coggins and general health at the bottom.
    QGridLayout& leg = frame(this, *page, QStringLiteral("Current Leg Status"), 0, 0);
    legDate_ = addBox(leg, "txtLegDate", QStringLiteral("Condition Date"));
    legDescription_ = addBox(leg, "txtLegDesc", QStringLiteral("Condition Description"));
    legNotes_ = addBox(leg, "txtLegNotes", QStringLiteral("Additional Notes"));

    QGridLayout& worming = frame(this, *page, QStringLiteral("Worming"), 0, 1);
    wormDate_ = addBox(worming, "txtDateGiven", QStringLiteral("Date Given"));
    wormBrand_ = addBox(worming, "txtBrand", QStringLiteral("Brand/Active Drugs"));

    QGridLayout& hoof = frame(this, *page, QStringLiteral("Hoof Care"), 1, 0);
    hoofDate_ = addBox(hoof, "txtDateDone", QStringLiteral("Last Trim"));
    hoofNotes_ = addBox(hoof, "txthoofnotes", QStringLiteral("Notes"));
    trimmed_ = addCheck(hoof, "chkTrim", QStringLiteral("Trimmed"));
    reset_ = addCheck(hoof, "chkResize", QStringLiteral("Reset "));
    newShoes_ = addCheck(hoof, "chknewshoes", QStringLiteral("New Shoes"));

    QGridLayout& vaccinations = frame(this, *page, QStringLiteral("Vaccinations This Year"), 1, 1);
    vaccinations_ = new QListWidget(this);
    vaccinations_->setObjectName(QStringLiteral("lstVacSum"));
    vaccinations.addWidget(vaccinations_, 0, 0);

    QGridLayout& coggins = frame(this, *page, QStringLiteral("Coggins"), 2, 0);
    cogginsDate_ = addBox(coggins, "txtDateTest", QStringLiteral("Date Tested"));
    cogginsResults_ = addBox(coggins, "txtResults", QStringLiteral("Results"));

    QGridLayout& general = frame(this, *page, QStringLiteral("General Health"), 2, 1);
    generalDate_ = addBox(general, "txtGeneralDate", QStringLiteral("Condition Date"));
    generalCondition_ = addBox(general, "txtGeneralDesc", QStringLiteral("Condition Description"));
    generalNotes_ = addBox(general, "txtGeneralNotes", QStringLiteral("Additional Notes"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(main);
    layout->addLayout(page, 1);
}

QLineEdit* HealthSummaryTab::addBox(QGridLayout& frame, const char* name, const QString& label)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    // Each box goes on the row after the frame's current rows, with its label in column 0 and the
    // box in column 1. The rows follow the order of the addBox calls.
    const int row = frame.rowCount();
    frame.addWidget(new QLabel(label, this), row, 0);
    frame.addWidget(box, row, 1);
    return box;
}

QCheckBox* HealthSummaryTab::addCheck(QGridLayout& frame, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QString::fromLatin1(name));
    // Check boxes carry their own caption and take only column 1, so they line up under the text
    // boxes.
    frame.addWidget(box, frame.rowCount(), 1);
    return box;
}

void HealthSummaryTab::display(const HealthSummary& summary)
{
    legDate_->setText(summary.legDate);
    legDescription_->setText(summary.legDescription);
    legNotes_->setText(summary.legNotes);
    wormDate_->setText(summary.wormDate);
    wormBrand_->setText(summary.wormBrand);
    hoofDate_->setText(summary.hoofDate);
    hoofNotes_->setText(summary.hoofNotes);
    trimmed_->setChecked(summary.trimmed);
    reset_->setChecked(summary.reset);
    newShoes_->setChecked(summary.newShoes);
    // The list is cleared first because addItems appends to what is there.
    vaccinations_->clear();
    vaccinations_->addItems(summary.vaccinationsThisYear);
    cogginsDate_->setText(summary.cogginsDate);
    cogginsResults_->setText(summary.cogginsResults);
    generalDate_->setText(summary.generalDate);
    generalCondition_->setText(summary.generalCondition);
    generalNotes_->setText(summary.generalNotes);
}

void HealthSummaryTab::clear()
{
    // Filling the widgets from an empty summary keeps clearing and displaying on the same path.
    display(HealthSummary{});
}
