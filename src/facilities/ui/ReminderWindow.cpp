/*
 * Lets a care window schedule a calendar event for its horse. load() reads the kind from the
 * shared state's mode string, fills the heading and captions for it, proposes a day and fixes the
 * event text. schedule() then checks the date and the reminder days, adds the event and closes the
 * window. unload() hands the window of the kind back as opener when none was set, so closing by
 * either button returns there.
 */
#include "facilities/ui/ReminderWindow.h"

#include "common/Services.h"
#include "facilities/Events.h"
#include "gui/DateBox.h"
#include "gui/ElidedLabel.h"
#include "gui/NamedWidgets.h"
#include "gui/WindowRegistry.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namedwidgets::named;

namespace {

// Health-care kinds go back to the Health window; every other kind goes back to Performance.
WindowKey windowOf(reminderkinds::Kind kind)
{
    return reminderkinds::isHealthCare(kind) ? WindowKey::Health : WindowKey::Performance;
}

} // namespace

// The widgets are made first because layOutWindow() only places widgets that already exist; the
// buttons are wired afterwards.
ReminderWindow::ReminderWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Schedule Reminder"))
{
    headingLabel = namedwidgets::elidedLabel(this, QStringLiteral("lbl1"));
    headingLabel->setWordWrap(true);
    dateCaption = named<QLabel>(this, QStringLiteral("lbl2"));
    dateBox = namedwidgets::dateBox(this, QStringLiteral("txtinput"), services());
    remindBox = named<QCheckBox>(this, QStringLiteral("Check1"));
    remindBox->setText(QStringLiteral("Schedule Reminder"));
    // A reminder is asked for unless the box is cleared.
    remindBox->setChecked(true);
    reminderCaption = named<QLabel>(this, QStringLiteral("lbl3"));
    daysBox = named<QLineEdit>(this, QStringLiteral("txtReminder"));
    scheduleButton = named<QPushButton>(this, QStringLiteral("cmdOK"));
    scheduleButton->setText(QStringLiteral("Schedule !"));
    cancelButton = named<QPushButton>(this, QStringLiteral("Command1"));
    cancelButton->setText(QStringLiteral("Cancel"));
    layOutWindow();

    onClicked(scheduleButton, [this] { schedule(); });
    onClicked(cancelButton, [this] { unloadSelf(); });
}

void ReminderWindow::layOutWindow()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel);
    layout->addWidget(dateCaption);
    layout->addWidget(dateBox);
    layout->addWidget(remindBox);
    layout->addWidget(reminderCaption);
    layout->addWidget(daysBox);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(scheduleButton);
    buttons->addStretch();
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    auto* note = new QLabel(QStringLiteral("Scheduled events/activites appear in the calendar and location events."), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    layout->addWidget(note);
    // A starting size only; the layout still governs the widgets in it.
    resize(320, 240);
}

// The days and the date are reset before the kind is checked, so a window opened without a kind
// still shows no values from an earlier opening.
void ReminderWindow::load()
{
    centreAcross(0);
    kind_ = reminderkinds::kindFor(state().ModeStr);
    daysBox->setText(QStringLiteral("0"));
    dateBox->setDate(services().clock.today());
    // Only the care windows open it, each with a kind of its own.
    scheduleButton->setEnabled(kind_.has_value());
    if (!kind_)
        return;
    const QString horse = state().CurHorseName;
    // Only a vaccination names its vaccine; the other kinds get an empty text, so their captions
    // and event text carry none.
    const QString vaccine = *kind_ == reminderkinds::Kind::Vaccination ? state().ReminderVaccine : QString();
    const reminderkinds::Captions captions = reminderkinds::captionsOf(*kind_, horse, vaccine);
    headingLabel->setText(captions.heading);
    dateCaption->setText(captions.dateCaption);
    reminderCaption->setText(captions.reminderCaption);
    // This replaces the today set above with the day the kind proposes.
    dateBox->setDate(reminderkinds::proposedDay(*kind_, services().clock.today()));
    // The opener stays disabled while this is open, so horse and vaccine
    // cannot change before the save.
    eventText_ = reminderkinds::eventText(*kind_, horse, vaccine);
}

// When no date can be read, nothing is scheduled and the window stays open to correct it.
void ReminderWindow::schedule()
{
    // The box is named as its caption names it: "Date of visit".
    const std::optional<QDate> day = dateBox->requiredDate(dateCaption->text().remove(QLatin1Char(':')));
    if (!day)
        return;
    // The event text fixed in load() goes in with the day, the reminder choice and the typed days;
    // an empty result is reported with the not-a-number message and the window stays open.
    const std::optional<events::NewEvent> event =
        reminderkinds::scheduled(eventText_, *day, remindBox->isChecked(), daysBox->text());
    if (!event) {
        services().dialogs.message(reminderkinds::NotANumberMessage, dialogs::Buttons::Ok, dialogs::Icon::None,
                                   reminderkinds::NotANumberTitle);
        return;
    }
    // A row the data base refuses is reported and the dialog stays open:
    // Cancel still gives the opener back.
    events::add(*event);
    unloadSelf();
}

// The window of the kind is set only when nothing else opened this one and a kind was read.
void ReminderWindow::unload()
{
    if (!opener() && kind_)
        setOpener(windowOf(*kind_));
}
