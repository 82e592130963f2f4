/*
 * Builds the stud booking dialog, and on load fills it with today's date and a zero reminder and
 * begins a booking for the stallion held in the shared state. OK turns a readable date, the
 * schedule tick, the stallion's name and the reminder text into a breeding; an unreadable date
 * only shows a message. Either way the dialog closes, and made() pairs the booking begun at load
 * with whatever breeding OK produced.
 */
#include "feeding_breeding/ui/StudBookingWindow.h"

#include "common/Services.h"
#include "gui/DateBox.h"
#include "platform/LocaleFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

StudBookingWindow::StudBookingWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Stud Booking"))
{
    useCloseOnlyFrame();
    auto* dateLabel = new QLabel(QStringLiteral("Date of actual breeding:"), this);
    dateLabel->setObjectName(QStringLiteral("lbl"));
    // Typed, picked from the calendar, or left empty for a day to come.
    breedDateBox = new DateBox(services().clock, this);
    breedDateBox->setObjectName(QStringLiteral("txtinput"));
    // The locale's short date pattern shows in an empty box as a hint of the form to type.
    breedDateBox->setPlaceholderText(localeformat::shortDateFormat());
    scheduleBox = new QCheckBox(QStringLiteral("Schedule the Event"), this);
    scheduleBox->setObjectName(QStringLiteral("Check1"));
    // Ticked by default, so the breeding's schedule flag is set unless the user unticks it.
    scheduleBox->setChecked(true);
    auto* reminderLabel = new QLabel(QStringLiteral("Remind how many days before breeding:"), this);
    reminderLabel->setObjectName(QStringLiteral("Label1"));
    reminderBox = new QLineEdit(this);
    reminderBox->setObjectName(QStringLiteral("txtReminder"));
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setDefault(true);
    onClicked(okButton, [this] { confirm(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(dateLabel, 0, 0);
    layout->addWidget(breedDateBox, 0, 1);
    layout->addWidget(scheduleBox, 1, 0, 1, 2);
    layout->addWidget(reminderLabel, 2, 0);
    layout->addWidget(reminderBox, 2, 1);
    layout->addWidget(okButton, 3, 1, Qt::AlignRight);
}

void StudBookingWindow::load()
{
    const QDate today = services().clock.today();
    breedDateBox->setDate(today);
    reminderBox->setText(QStringLiteral("0"));
    // The name is kept for the breeding made on OK; the id is used at once to begin the booking.
    stallionName_ = state().CurHorseName;
    const qint64 stallion = state().CurHorseID;
    // A booking that cannot be begun closes the dialog again, once it is up.
    if (!guard(windowTitle(), [&] { booking_ = stud::beginBooking(stallion, today); }))
        QTimer::singleShot(0, this, &Form::unloadSelf);
}

void StudBookingWindow::confirm()
{
    const QDate breedDate = breedDateBox->date();
    // The Breeding takes the date, the tick, the stallion name and the reminder text as typed; an
    // invalid date leaves breeding_ unchanged.
    if (breedDate.isValid())
        breeding_ = stud::Breeding{breedDate, scheduleBox->isChecked(), stallionName_, reminderBox->text()};
    else
        services().dialogs.message(QStringLiteral("Not a valid Date"), dialogs::Buttons::Ok, dialogs::Icon::None,
                                   QStringLiteral("Error"));
    // Reached on both paths, so a refused date does not keep the dialog open for another try.
    unloadSelf();
}

// Closed without OK, the booking is kept all the same, its breeding day to come.
std::optional<StudBookingWindow::Made> StudBookingWindow::made() const
{
    // Unset only when beginBooking did not complete during load.
    if (!booking_)
        return std::nullopt;
    // The breeding may be empty, when OK was never pressed or its date was refused.
    return Made{*booking_, breeding_};
}
