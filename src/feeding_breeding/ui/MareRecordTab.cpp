/*
 * Builds the mare tab of the breeding form: a status group above a RecordsPanel of rows from
 * tblFoalInfo. The status group holds an editable status combo, an in-foal-to box, a due-date
 * DateBox and a save button. showMare fills the status boxes from breeding::readMareStatus and
 * points the foal panel at the same horse. saveStatus writes the typed values through
 * breeding::saveMareStatus and, on success, replaces the due date with the stored one. Both act on
 * horseId_, which stays empty until showMare is given a horse.
 */
#include "feeding_breeding/ui/MareRecordTab.h"

#include "common/Services.h"
#include "gui/DateBox.h"
#include "feeding_breeding/Breeding.h"
#include "gui/Form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

GridSource foalSource()
{
    // FoalID is the key column; HorseID is filled on new rows by the RecordsPanel stamp from the
    // shown horse rather than typed.
    return {QStringLiteral("tblFoalInfo"), QStringLiteral("FoalID"),
            {GridColumn::number(QStringLiteral("FoalID"), QStringLiteral("FoalID")).locked(),
             GridColumn::number(QStringLiteral("HorseID"), QStringLiteral("HorseID")).locked(),
             GridColumn::text(QStringLiteral("FoalName"), QStringLiteral("Foal Name")),
             GridColumn::text(QStringLiteral("RegNum"), QStringLiteral("Registration #")),
             GridColumn::text(QStringLiteral("Sire"), QStringLiteral("Sire")),
             GridColumn::date(QStringLiteral("DOB"), QStringLiteral("Date of Birth")),
             GridColumn::text(QStringLiteral("Color"), QStringLiteral("Color")),
             GridColumn::text(QStringLiteral("Sex"), QStringLiteral("Sex")),
             GridColumn::text(QStringLiteral("Note"), QStringLiteral("Note"))}};
}

} // namespace

MareRecordTab::MareRecordTab(Form& form, QWidget* parent)
    : BreedingTab(form, QStringLiteral("FramMare2"), QStringLiteral("Label1(1)"),
                  QStringLiteral("Unavailable to Stallions"), parent)
{
    // The panel is parented to the tab's frame and placed below the status group, where it takes
    // the spare height.
    foals_ = new RecordsPanel(form,
                              recordsPlan({QStringLiteral("Mare Produtivity"), QStringLiteral("ProductivityGrid"),
                                           QStringLiteral("MareSort"), 0, 0, QStringLiteral("DOB"),
                                           QStringLiteral("FoalName")},
                                          foalSource()),
                              &frame());
    auto* layout = new QVBoxLayout(&frame());
    layout->addWidget(buildStatus());
    layout->addWidget(foals_, 1);
}

QWidget* MareRecordTab::buildStatus()
{
    auto* status = new QGroupBox(QStringLiteral("Status"), &frame());
    status->setObjectName(QStringLiteral("Frame3"));
    statusBox = new QComboBox(status);
    statusBox->setObjectName(QStringLiteral("cboStatus"));
    statusBox->setEditable(true);
    statusBox->addItems(breeding::MareStatuses);
    // -1 leaves no status chosen until showMare puts the stored text in the edit field.
    statusBox->setCurrentIndex(-1);
    inFoalToBox = new QLineEdit(status);
    inFoalToBox->setObjectName(QStringLiteral("txtInFoal"));
    dueDateBox = new DateBox(form().services().clock, status);
    dueDateBox->setObjectName(QStringLiteral("txtDateDue"));
    saveStatusButton = new QPushButton(QStringLiteral("Save Changes"), status);
    saveStatusButton->setObjectName(QStringLiteral("cmdSaveChanges"));
    onClicked(saveStatusButton, [this] { saveStatus(); });

    auto* grid = new QGridLayout(status);
    grid->addWidget(statusBox, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("In Foal To:"), status), 0, 1);
    grid->addWidget(inFoalToBox, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Due Date:"), status), 0, 3);
    grid->addWidget(dueDateBox, 0, 4);
    grid->addWidget(saveStatusButton, 0, 5);
    grid->setColumnStretch(2, 1);
    return status;
}

void MareRecordTab::showMare(std::optional<qint64> horseId)
{
    horseId_ = horseId;
    // With no horse an empty MareStatus is used, so all three boxes are blanked.
    const breeding::MareStatus status = horseId ? breeding::readMareStatus(*horseId) : breeding::MareStatus{};
    statusBox->setEditText(status.status);
    inFoalToBox->setText(status.inFoalTo);
    dueDateBox->setText(status.dueDate);
    // The foal list follows the same horse, including none.
    foals_->setShown(horseId);
    foals_->reload();
}

void MareRecordTab::saveStatus()
{
    // Nothing is saved until a mare is shown.
    if (!horseId_)
        return;
    // The status is read from the editable combo, so text typed outside MareStatuses is passed on
    // as typed.
    const breeding::MareStatus typed{statusBox->currentText(), inFoalToBox->text(), dueDateBox->text()};
    // Today from the clock service goes in with the values; a false result is reported as an
    // invalid due date.
    if (!breeding::saveMareStatus(*horseId_, typed, form().services().clock.today())) {
        // The boxes keep what was typed, to be put right.
        form().services().dialogs.message(QStringLiteral("You must have a valid due date!"), dialogs::Buttons::Ok,
                                          dialogs::Icon::Critical, QStringLiteral("Valid Date"));
        return;
    }
    // Only the due date is re-read after saving, so the box shows the date as stored rather than
    // as typed.
    dueDateBox->setText(breeding::readMareStatus(*horseId_).dueDate);
}
