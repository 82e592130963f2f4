/*
 * A two-step page: a list of vaccination types read from tblMedType, and a vaccination records
 * panel hidden until a type is chosen. Choosing a type writes any edit, tells the panel the type,
 * reloads it and shows the grid; typeLabel_ holds the chosen type and is what chosenType()
 * reports. showPage() reads the types again and keeps the choice, and leave() writes edits and,
 * when the grid has rows, sends the page back to step one.
 */
#include "health_performance/ui/VaccinationTab.h"

#include "gui/Form.h"
#include "gui/RecordGrid.h"
#include "health_performance/ui/HealthRecordPanel.h"
#include "platform/Database.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

VaccinationTab::VaccinationTab(Form& window, QWidget* parent)
    : QWidget(parent), window_(window), typeList_(new QListWidget(this)), typeLabel_(new QLabel(this)),
      stepTwoLabel_(new QLabel(QStringLiteral("Step 2: View or Enter data for the Vaccination:"), this)),
      panel_(new HealthRecordPanel(window, health::Kind::Vaccination, this)),
      scheduleButton_(new QPushButton(QStringLiteral("Schedule Vaccination"), this))
{
    auto* stepOne = new QLabel(QStringLiteral("Step 1:  Select a vaccination below."), this);
    stepOne->setObjectName(QStringLiteral("lblVac"));
    typeList_->setObjectName(QStringLiteral("dbLstVacc"));
    typeLabel_->setObjectName(QStringLiteral("lblVacName"));
    stepTwoLabel_->setObjectName(QStringLiteral("lblVacc"));
    scheduleButton_->setObjectName(QStringLiteral("cmdScheduleVacc"));
    // The schedule button goes at index 3 of the panel's button row.
    panel_->buttonRow()->insertWidget(3, scheduleButton_);

    auto* choice = new QVBoxLayout;
    choice->addWidget(stepOne);
    choice->addWidget(typeList_, 1);
    auto* records = new QVBoxLayout;
    records->addWidget(typeLabel_);
    records->addWidget(stepTwoLabel_);
    records->addWidget(panel_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(records, 1);
    // The page starts at step one, with the grid hidden.
    showGrid(false);

    connect(typeList_, &QListWidget::currentTextChanged, this, [this](const QString& type) {
        window_.guard(QStringLiteral("Choosing the vaccination"), [&] { typeChosen(type); });
    });
}

QString VaccinationTab::chosenType() const
{
    return typeLabel_->text();
}

void VaccinationTab::showPage()
{
    readTypes();
    // A hidden panel means no type is chosen, so there is nothing to reload.
    if (!panel_->isHidden())
        panel_->reload();
}

void VaccinationTab::leave()
{
    panel_->leave();
    // With an empty grid the type stays chosen, so the user can add its first record on coming
    // back.
    if (panel_->grid()->records().rowCount() == 0)
        return;
    showGrid(false);
    typeLabel_->clear();
    // The blocker keeps clearing the selection from reaching typeChosen.
    const QSignalBlocker quiet(typeList_);
    typeList_->setCurrentRow(-1);
}

void VaccinationTab::readTypes()
{
    QSqlQuery query = db::run(QStringLiteral("SELECT MedType FROM tblMedType ORDER BY MedType"));
    QStringList types;
    while (query.next())
        types << query.value(0).toString();
    // Without the blocker, clearing and refilling the list would emit currentTextChanged and run
    // typeChosen for each change.
    const QSignalBlocker quiet(typeList_);
    // Read before the list is cleared, so the choice can be found again.
    const QString chosen = typeLabel_->text();
    typeList_->clear();
    typeList_->addItems(types);
    // As wide as the longest type ("Eastern/Western Encephalomyelitis").
    typeList_->setFixedWidth(typeList_->sizeHintForColumn(0) + 2 * typeList_->frameWidth()
                             + typeList_->verticalScrollBar()->sizeHint().width() + 4);
    // MatchFixedString matches without regard to case; a type no longer listed leaves nothing
    // selected, while the label and grid keep it.
    const QList<QListWidgetItem*> same = typeList_->findItems(chosen, Qt::MatchFixedString);
    if (!chosen.isEmpty() && !same.isEmpty())
        typeList_->setCurrentItem(same.first());
}

void VaccinationTab::typeChosen(const QString& type)
{
    // An empty text comes when the selection is cleared, and chooses nothing.
    if (type.isEmpty())
        return;
    // Writes the edit of the type shown before switching to the new one.
    panel_->leave();
    typeLabel_->setText(type);
    panel_->setVaccinationType(type);
    panel_->reload();
    showGrid(true);
}

void VaccinationTab::showGrid(bool shown)
{
    stepTwoLabel_->setVisible(shown);
    panel_->setVisible(shown);
}
