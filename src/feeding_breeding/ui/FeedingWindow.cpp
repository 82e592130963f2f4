/*
 * Builds and drives the feeding schedule form: a CarePickerBar chooses the horse, a read-only
 * start-date box and three meal columns show the schedule, and buttons start, delete or apply it.
 * Every horseChosen signal goes through displaySchedule. It clears the view, tells the
 * FeedingSession which horse is shown, turns the actions on or off, and fills the date and meals
 * from feeding::shownSchedule. A meal button may first run newSchedule, which reserves a pending
 * schedule in the session, asks for a start date until one is accepted or cancelled, and links it.
 * The feed-time editor and the apply window open as dialogs over this form.
 */
#include "feeding_breeding/ui/FeedingWindow.h"

#include "common/Services.h"
#include "feeding_breeding/FeedingApply.h"
#include "feeding_breeding/FeedingStartDate.h"
#include "gui/NamedWidgets.h"
#include "gui/WindowRegistry.h"
#include "platform/LocaleFormat.h"
#include "widgets/CarePickerBar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

using namedwidgets::button;
using namedwidgets::label;
using namedwidgets::named;

namespace {

// Shown in the date box whenever no start date is known, including when no horse is found.
const QString NoSchedule = QStringLiteral("No Schedule");

struct MealControls {
    const char* button;
    const char* caption;
    const char* feedTime;
    const char* header;
    const char* lines;
};

// Indexed by meal number, the same index editMeal receives and showMeals reads from shown.meals.
constexpr MealControls MealNames[feeding::MealCount] = {
    {"cmdMorning", "Morning Feed", "lblMorning", "lblA", "lstDetailA"},
    {"cmdAfternoon", "Afternoon Feed", "lblAfternoon", "lblB", "lstDetailB"},
    {"cmdEvening", "Evening Feed", "lblEvening", "lblC", "lstDetailC"},
};

} // namespace

FeedingWindow::FeedingWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Feeding Schedule"))
{
    picker = new CarePickerBar(*this, carepicker::OwnerOrder::ByName);
    startDateBox = named<QLineEdit>(this, QStringLiteral("txtDate"));
    startDateBox->setReadOnly(true);

    auto* top = new QGridLayout;
    top->addWidget(picker, 0, 0, 1, 4);
    top->addWidget(label(this, QStringLiteral("lblDate"), QStringLiteral("Feeding Schedule Start Date")), 1, 0, 1, 2);
    top->addWidget(startDateBox, 1, 2, 1, 2);

    auto* image = named<QLabel>(this, QStringLiteral("Image1"));
    image->setPixmap(QPixmap(QStringLiteral(":/pictures/brindlewick.png")));

    auto* topRow = new QHBoxLayout;
    topRow->addLayout(top, 1);
    topRow->addWidget(image);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addWidget(buildMeals(), 1);
    layout->addLayout(buildButtons());
    // Each horse pick re-reads the schedule from scratch; an owner with no horses closes the
    // window instead.
    connect(picker, &CarePickerBar::horseChosen, this, [this] { displaySchedule(); });
    connect(picker, &CarePickerBar::ownerWithoutHorses, this, &FeedingWindow::closeForOwnerWithoutHorses);
    resize(760, 480);
}

QWidget* FeedingWindow::buildMeals()
{
    auto* frame = named<QGroupBox>(this, QStringLiteral("Frame1"));
    frame->setTitle(QStringLiteral("Schedual"));
    auto* grid = new QGridLayout(frame);
    for (int meal = 0; meal < feeding::MealCount; ++meal) {
        const MealControls& names = MealNames[meal];
        MealView& view = meals[meal];
        view.button = button(frame, QString::fromLatin1(names.button), QString::fromLatin1(names.caption));
        view.feedTime = label(frame, QString::fromLatin1(names.feedTime), {});
        view.lines = named<QListWidget>(frame, QString::fromLatin1(names.lines));
        grid->addWidget(view.button, 0, meal);
        grid->addWidget(view.feedTime, 1, meal);
        grid->addWidget(label(frame, QString::fromLatin1(names.header), QStringLiteral("Feeding Details")), 2, meal);
        grid->addWidget(view.lines, 3, meal);
        // meal is captured by value, so each button keeps its own index after the loop.
        onClicked(view.button, [this, meal] { editMeal(meal); });
    }
    return frame;
}

QLayout* FeedingWindow::buildButtons()
{
    newScheduleButton = button(this, QStringLiteral("Command1"), QStringLiteral("New Feeding Schedule"));
    deleteButton = button(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete Schedule"));
    applyButton = button(this, QStringLiteral("Command2"), QStringLiteral("Apply this schedule to another Hores."));
    closeButton = button(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    onClicked(newScheduleButton, [this] { newFeedingSchedule(); });
    onClicked(deleteButton, [this] { deleteSchedule(); });
    onClicked(applyButton, [this] { applyToOtherHorses(); });
    onClicked(closeButton, [this] { unloadSelf(); });
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {newScheduleButton, deleteButton, applyButton})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(closeButton);
    return row;
}

void FeedingWindow::load()
{
    centreAcross(0);
    picker->start();
}

void FeedingWindow::unload()
{
    // First: the start page comes back even when the farm takes no writes.
    windows().enable(WindowKey::StartPage);
    // A schedule begun here and never given feed times is not left behind.
    session_.dropPending();
}

void FeedingWindow::clearShown()
{
    for (MealView& view : meals) {
        view.lines->clear();
        view.feedTime->clear();
    }
    // The date box always falls back to NoSchedule here; displaySchedule overwrites it only when a
    // start date exists.
    startDateBox->setText(NoSchedule);
}

void FeedingWindow::displaySchedule()
{
    clearShown();
    const std::optional<qint64> horse = picker->horseId();
    // The session is told of every pick, including none, so later actions that ask
    // session_.horse() act on the horse the view shows.
    session_.showHorse(horse);
    // A horse not found has nothing to act on.
    enableActions(horse.has_value());
    if (!horse)
        return;
    const feeding::ShownSchedule shown = feeding::shownSchedule(*horse);
    if (shown.startDate)
        startDateBox->setText(localeformat::shortDate(*shown.startDate));
    showMeals(shown);
}

void FeedingWindow::enableActions(bool enabled)
{
    // The three meal buttons and the three schedule buttons switch together; Close is left out, so
    // the window can always be left.
    for (QPushButton* b : {meals[0].button, meals[1].button, meals[2].button, newScheduleButton, deleteButton,
                           applyButton})
        b->setEnabled(enabled);
}

void FeedingWindow::showMeals(const feeding::ShownSchedule& shown)
{
    for (int meal = 0; meal < feeding::MealCount; ++meal) {
        meals[meal].feedTime->setText(shown.meals[meal].feedTime);
        for (const feeding::FeedLine& line : shown.meals[meal].lines)
            meals[meal].lines->addItem(feeding::lineText(line));
    }
}

void FeedingWindow::editMeal(int mealIndex)
{
    // AskNewSchedule means a schedule must be made first; when no horse is shown or the date
    // question is cancelled, newSchedule gives none and the editor does not open.
    if (session_.chooseMeal(mealIndex) == feeding::FeedingSession::MealStep::AskNewSchedule && !newSchedule())
        return;
    // Opened as a dialog over this window; the editor works through session().
    windows().showAsDialog(WindowKey::EditFeedTime, Key);
}

std::optional<QDate> FeedingWindow::newSchedule()
{
    const std::optional<qint64> horse = session_.horse();
    if (!horse)
        return std::nullopt;
    // Reserved before the question, so both cancel branches below undo it with cancelPending.
    session_.reserveSchedule();
    const QString answer = askStartDate();
    if (feeding::cancelsStartDate(answer)) {
        session_.cancelPending();
        return std::nullopt;
    }
    const QList<QDate> used = feeding::startDatesOf(*horse);
    const QDate today = services().clock.today();
    // The horse's used dates and today feed every verdict, so each retry is judged by the same
    // rules; a rejected answer's verdict carries the next prompt, title and default text.
    feeding::StartDateVerdict verdict = feeding::judgeStartDate(answer, used, today);
    while (!verdict.accepted) {
        const feeding::DateQuestion& again = verdict.askAgain;
        const QString answer = services().dialogs.input(again.prompt, again.title, again.defaultText);
        // Cancel leaves the question, as it does the first time.
        if (feeding::cancelsStartDate(answer)) {
            session_.cancelPending();
            return std::nullopt;
        }
        verdict = feeding::judgeStartDate(answer, used, today);
    }
    const QDate start = *verdict.accepted;
    // Linked first, then displaySchedule refreshes the view and the session's horse, and only then
    // is the session marked as having created the schedule.
    session_.linkPending(start);
    displaySchedule();
    session_.setScheduleCreated();
    services().dialogs.message(QStringLiteral("Click on the buttons \"Morning Feed\", \"Afternoon Feed\", or "
                                              "\"Evening Feed\" \r\nto enter feeding details."),
                               dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Feeding"));
    return start;
}

QString FeedingWindow::askStartDate()
{
    const feeding::DateQuestion first = feeding::firstStartDateQuestion(services().clock.today());
    return services().dialogs.input(first.prompt, first.title, first.defaultText);
}

void FeedingWindow::newFeedingSchedule()
{
    const std::optional<QDate> start = newSchedule();
    if (!start)
        return;
    // The new schedule has no lines yet, whatever schedule the horse shows.
    startDateBox->setText(localeformat::shortDate(*start));
    for (MealView& view : meals)
        view.lines->clear();
}

void FeedingWindow::deleteSchedule()
{
    // Without a horse shown the schedule's buttons are off.
    const std::optional<qint64> horse = session_.horse();
    if (!horse)
        return;
    // Unlinks only this horse; displaySchedule then re-reads and shows whatever schedule remains.
    feeding::unlinkHorse(*horse);
    displaySchedule();
}

void FeedingWindow::applyToOtherHorses()
{
    const std::optional<qint64> horse = session_.horse();
    if (!horse)
        return;
    // Checked here too, so the apply window does not open when there is nothing to apply.
    if (!feeding::shownSchedule(*horse).scheduleId) {
        services().dialogs.message(feeding::NoScheduleToApply,
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Apply"));
        return;
    }
    // The apply window takes the current horse from the shared state, not from this form.
    windows().showAsDialog(WindowKey::FeedingApply, Key);
}

void FeedingWindow::closeForOwnerWithoutHorses()
{
    // The view is emptied and the actions turned off at once, so nothing can be clicked before the
    // deferred close runs.
    clearShown();
    enableActions(false);
    // Later, so that a window closing while it opens is not shown after.
    QTimer::singleShot(0, this, [this] { unloadSelf(); });
}
