/*
 * Lists the horses that feeding::applyCandidates gives for the current horse in a multi-select
 * list, and links the schedule shown for the current horse to the ones selected. A hidden second
 * list holds each row's horse identifier. load fills both lists row by row in the same order, so
 * chosenHorses can read the identifier at the same row as each selected name. apply checks that
 * something is selected and that a schedule exists, hands the identifiers and today's date to
 * feeding::applySchedule, and closes the window.
 */
#include "feeding_breeding/ui/FeedingApplyWindow.h"

#include "common/Services.h"
#include "feeding_breeding/FeedingApply.h"
#include "feeding_breeding/FeedingSchedules.h"
#include "gui/ElidedLabel.h"
#include "gui/NamedWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

using namedwidgets::button;
using namedwidgets::label;
using namedwidgets::named;

FeedingApplyWindow::FeedingApplyWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Apply Schedule"))
{
    useCloseOnlyFrame();
    auto* intro = label(this, QStringLiteral("Label2"),
                        QStringLiteral("Select the Horse and Owner you would like to apply the schedule to:"));
    intro->setWordWrap(true);
    headingLabel = namedwidgets::elidedLabel(this, QStringLiteral("Label1"));
    headingLabel->setWordWrap(true);
    horseList = named<QListWidget>(this, QStringLiteral("lstHorses"));
    // MultiSelection makes each click toggle its row, so several horses can be picked without a
    // modifier key.
    horseList->setSelectionMode(QAbstractItemView::MultiSelection);
    horseIdList = named<QListWidget>(this, QStringLiteral("lstHorseID"));
    // Kept only as row-aligned storage for identifiers; its rows must stay in step with horseList.
    horseIdList->hide();
    applyButton = button(this, QStringLiteral("cmdApply"), QStringLiteral("Apply"));
    cancelButton = button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    onClicked(applyButton, [this] { apply(); });
    onClicked(cancelButton, [this] { unloadSelf(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel);
    layout->addWidget(intro);
    layout->addWidget(horseList, 1);
    layout->addWidget(horseIdList);
    layout->addLayout(buttons);
    resize(420, 380);
}

void FeedingApplyWindow::load()
{
    centreAcross(0);
    headingLabel->setText(QStringLiteral("Apply the Feeding schedule for \"") + state().CurHorseName
                          + QStringLiteral("\" to other horses."));
    // Both lists get one item per candidate in the same pass, which keeps row N of each list on
    // the same horse.
    for (const feeding::ApplyCandidate& candidate : feeding::applyCandidates(state().CurHorseID)) {
        horseList->addItem(feeding::candidateText(candidate));
        horseIdList->addItem(QString::number(candidate.horseId));
    }
}

QList<qint64> FeedingApplyWindow::chosenHorses() const
{
    QList<qint64> chosen;
    for (int row = 0; row < horseList->count(); ++row)
        if (horseList->item(row)->isSelected())
            chosen << horseIdList->item(row)->text().toLongLong();
    return chosen;
}

void FeedingApplyWindow::apply()
{
    const QList<qint64> chosen = chosenHorses();
    if (chosen.isEmpty()) {
        services().dialogs.message(QStringLiteral("No horse was chosen to apply the schedule to."));
        return;
    }
    // The schedule is read again at click time; without one, the message is shown and the window
    // closes with nothing written.
    const std::optional<qint64> schedule = feeding::shownSchedule(state().CurHorseID).scheduleId;
    if (!schedule) {
        services().dialogs.message(feeding::NoScheduleToApply, dialogs::Buttons::Ok, dialogs::Icon::None,
                                   QStringLiteral("Apply"));
        unloadSelf();
        return;
    }
    // Reached only with at least one chosen horse and an existing schedule; today's date from the
    // clock service is the date the links start from.
    feeding::applySchedule(*schedule, chosen, services().clock.today());
    services().dialogs.message(QStringLiteral("Completed"));
    unloadSelf();
}
