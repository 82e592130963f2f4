/*
 * Builds each breeding tab page as a frame for its controls stacked over a larger centred label,
 * with only one of the two visible at a time. It also turns a BreedingRecords description into the
 * RecordsPlan a records panel is built from. Button clicks on a page are registered through the
 * owning form.
 */
#include "feeding_breeding/ui/BreedingTab.h"

#include "gui/Form.h"

#include <QLabel>
#include <QVBoxLayout>
#include <utility>

BreedingTab::BreedingTab(Form& form, const QString& frameName, const QString& unavailableName,
                         const QString& unavailableText, QWidget* parent)
    : QWidget(parent), form_(form), frame_(new QWidget(this)), unavailable_(new QLabel(unavailableText, this))
{
    frame_->setObjectName(frameName);
    unavailable_->setObjectName(unavailableName);
    unavailable_->setAlignment(Qt::AlignCenter);
    QFont large = unavailable_->font();
    // Half again the label font's size: a 10 pt font becomes 15 pt.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    unavailable_->setFont(large);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    layout->addWidget(unavailable_);
    // A page starts behind its label until the window calls setAvailable for the chosen sex.
    setAvailable(false);
}

void BreedingTab::setAvailable(bool available)
{
    frame_->setVisible(available);
    unavailable_->setVisible(!available);
}

RecordsPlan recordsPlan(const BreedingRecords& records, GridSource source)
{
    RecordsPlan plan;
    plan.source = std::move(source);
    plan.gridName = records.gridName;
    plan.caption = records.caption;
    plan.captionAsFrame = true;
    plan.dateColumn = records.dateColumn;
    plan.typingColumn = records.typingColumn;
    // Add New is Save's index plus one: saveIndex 3 gives cmdUpdate(3) for Save and cmdUpdate(4)
    // for Add New.
    plan.saveName = QStringLiteral("cmdUpdate(%1)").arg(records.saveIndex);
    plan.addName = QStringLiteral("cmdUpdate(%1)").arg(records.saveIndex + 1);
    plan.deleteName = QStringLiteral("cmdDelete(%1)").arg(records.deleteIndex);
    plan.thisYearName = records.boxName + QStringLiteral("(0)");
    plan.ascendingName = records.boxName + QStringLiteral("(1)");
    plan.boxesFirst = true;
    plan.firstRowCurrent = false;
    return plan;
}

// Handlers are registered on the owning form, not connected by the page itself.
void BreedingTab::onClicked(QAbstractButton* button, std::function<void()> handler)
{
    form_.onClicked(button, std::move(handler));
}
