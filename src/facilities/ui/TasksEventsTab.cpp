/*
 * Runs the "Tasks/Events" tab: a to-do list for the location on the left and the farm's coming
 * events on the right. Tasks live in a TaskList that also holds the task taken out for editing,
 * along with the chosen sort order; the boxes type a task, and three lists kept in step show
 * description, start date and priority. Events are read into events_ for a chosen range, and
 * eventList shows one line for each event in the same order, so a row index selects the same event
 * in both. The calendar window opens as a dialog over this tab's window.
 */
#include "facilities/ui/TasksEventsTab.h"
#include "gui/NamedWidgets.h"

#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/Form.h"
#include "gui/WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <tuple>

namespace {

// Indexes into sortOptions, not values of tasks::Order.
constexpr int ByDate = 0;
constexpr int ByPriority = 1;

} // namespace

TasksEventsTab::TasksEventsTab(facilityui::TabContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context))
{
    auto* page = new QHBoxLayout(this);
    // The tasks column gets stretch 3 against 2 for the events column.
    page->addWidget(buildTasks(), 3);
    page->addWidget(buildEvents(), 2);
}

QWidget* TasksEventsTab::buildTasks()
{
    auto* frame = new QGroupBox(QStringLiteral("To- Do List"), this);
    auto* grid = new QGridLayout(frame);
    descriptionBox = namedwidgets::named<QLineEdit>(frame, QStringLiteral("txtDescription"));
    // A date typed or picked, or none.
    dateBox = new DateBox(context_.window.services().clock, frame);
    dateBox->setObjectName(QStringLiteral("txtDate"));
    priorityCombo = new QComboBox(frame);
    priorityCombo->setObjectName(QStringLiteral("cboPriority"));
    // The combo is editable, so any text can be typed; check() refuses text that is not a number,
    // and index -1 starts it empty.
    priorityCombo->setEditable(true);
    priorityCombo->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                             QStringLiteral("5")});
    priorityCombo->setCurrentIndex(-1);
    grid->addWidget(new QLabel(QStringLiteral("Task to be completed"), frame), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Start By"), frame), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Priority"), frame), 0, 2);
    grid->addWidget(descriptionBox, 1, 0);
    grid->addWidget(dateBox, 1, 1);
    grid->addWidget(priorityCombo, 1, 2);
    // Both notes sit under the date and priority boxes, which may stay empty.
    grid->addWidget(new QLabel(QStringLiteral("(Not Required)"), frame), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Not Required)"), frame), 2, 2);

    const std::array<std::pair<const char*, const char*>, 3> lists = {{
        {"dbtodoList", "Task Description"}, {"dbDate", "Start Date "}, {"dbPriority", "Priority  "}}};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(lists[i].second), frame), 3, i);
        taskLists << facilityui::list(frame, QString::fromLatin1(lists[i].first));
        grid->addWidget(taskLists[i], 4, i);
    }
    facilityui::keepInStep(taskLists);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    auto* sorts = new QHBoxLayout;
    // The priority option is made and placed first, so it stands on the left although its index is
    // 1.
    sortOptions[ByPriority] = new QRadioButton(QStringLiteral("Sort by Priority"), frame);
    sortOptions[ByDate] = new QRadioButton(QStringLiteral("Sort by Date"), frame);
    for (int i : {ByPriority, ByDate}) {
        // Each object name carries the index: "OptSortPriority(1)" for priority and
        // "OptSortPriority(0)" for date.
        sortOptions[i]->setObjectName(QStringLiteral("OptSortPriority(%1)").arg(i));
        sorts->addWidget(sortOptions[i]);
    }
    // Priority starts checked; the tasks are only re-sorted when an option is clicked.
    sortOptions[ByPriority]->setChecked(true);
    context_.window.onClicked(sortOptions[ByPriority], [this] { sortBy(tasks::Order::ByPriority); });
    context_.window.onClicked(sortOptions[ByDate], [this] { sortBy(tasks::Order::ByDate); });
    grid->addLayout(sorts, 5, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    const std::array<std::tuple<const char*, const char*, void (TasksEventsTab::*)()>, 4> actions = {{
        {"cmdAddNewTask", "Add New Task", &TasksEventsTab::addTask},
        {"cmdEditTask", "Edit Task", &TasksEventsTab::editTask},
        {"cmdDeletTask", "Delete Task", &TasksEventsTab::deleteTask},
        {"cmdComplete", "Task is completed", &TasksEventsTab::completeTask}}};
    for (const auto& [name, caption, handler] : actions) {
        QPushButton* b = namedwidgets::button(frame, QString::fromLatin1(name), QString::fromLatin1(caption));
        context_.window.onClicked(b, [this, handler] { (this->*handler)(); });
        buttons->addWidget(b);
    }
    grid->addLayout(buttons, 6, 0, 1, 3);
    return frame;
}

QWidget* TasksEventsTab::buildEvents()
{
    auto* frame = new QGroupBox(QStringLiteral("Up Coming Events"), this);
    auto* column = new QVBoxLayout(frame);
    auto* ranges = new QHBoxLayout;
    ranges->addWidget(new QLabel(QStringLiteral("View By:"), frame));
    const std::array<const char*, 3> captions = {"This Month", "Next 2 Months", "This Year"};
    for (int i = 0; i < 3; ++i) {
        rangeOptions[i] = new QRadioButton(QString::fromLatin1(captions[i]), frame);
        rangeOptions[i]->setObjectName(QStringLiteral("optOrderby(%1)").arg(i));
        // The button index is cast to a Range here and back to an index in showEvents(), so the
        // captions must keep the order of the Range values.
        context_.window.onClicked(rangeOptions[i], [this, i] { showEvents(upcoming::Range(i)); });
        ranges->addWidget(rangeOptions[i]);
    }
    column->addLayout(ranges);
    eventList = facilityui::list(frame, QStringLiteral("lstEvents"));
    column->addWidget(eventList, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* deleteButton = namedwidgets::button(frame, QStringLiteral("cmdDeleteEvent"), QStringLiteral("Delete Event"));
    QPushButton* viewButton = namedwidgets::button(frame, QStringLiteral("cmdViewCal"), QStringLiteral("View Calendar"));
    // Add an Event and View Calendar both open the calendar.
    QPushButton* addButton = namedwidgets::button(frame, QStringLiteral("Command8"), QStringLiteral("Add an Event"));
    context_.window.onClicked(deleteButton, [this] { deleteEvent(); });
    context_.window.onClicked(viewButton, [this] { openCalendar(); });
    context_.window.onClicked(addButton, [this] { openCalendar(); });
    for (QPushButton* b : {deleteButton, viewButton, addButton})
        buttons->addWidget(b);
    column->addLayout(buttons);
    return frame;
}

// ---------------------------------------------------------------- tasks

void TasksEventsTab::showLocation(qint64 locationId)
{
    // wasEditing must be read before open(), which may let go of the taken task; the current order
    // is passed so that the chosen sort survives a location change.
    const bool wasEditing = tasks_.holdsTaken();
    tasks_.open(locationId, tasks_.order());
    if (wasEditing && !tasks_.holdsTaken())
        clearTaskBoxes();
    showTasks();
}

void TasksEventsTab::takenStoredBack()
{
    // The boxes are cleared and the list repainted only when a taken task was let go.
    if (tasks_.letGoOfTaken()) {
        clearTaskBoxes();
        showTasks();
    }
}

void TasksEventsTab::showTasks()
{
    QList<QStringList> rows;
    for (const tasks::Task& task : tasks_.lines())
        rows << QStringList{task.description, task.dateText(), task.priorityText()};
    // Each task becomes one row across the three lists; the text comes from the task's own
    // formatting.
    facilityui::fill(taskLists, rows);
}

void TasksEventsTab::clearTaskBoxes()
{
    descriptionBox->clear();
    dateBox->clear();
    // The edit text is emptied directly because the combo is editable and its index alone does not
    // clear typed text.
    priorityCombo->setEditText(QString());
}

int TasksEventsTab::selectedTask() const
{
    return facilityui::selectedLine(*taskLists.first());
}

void TasksEventsTab::addTask()
{
    // The priority is the combo's current text, whether it was picked from the list or typed.
    const tasks::TypedTask typed{descriptionBox->text(), dateBox->text(), priorityCombo->currentText()};
    dialogs::DialogService& dialogs = context_.window.services().dialogs;
    // check() and read() are given the same today so both interpret the typed date alike.
    const QDate today = context_.window.services().clock.today();
    switch (tasks::check(typed, today)) {
    case tasks::Refusal::NoDescription:
        dialogs.message(QStringLiteral("You must first enter at least a task!"), dialogs::Buttons::Ok,
                        dialogs::Icon::None, QStringLiteral("Enter Task"));
        descriptionBox->setFocus();
        return;
    case tasks::Refusal::NotADate:
        dialogs.message(QStringLiteral("The start date is not a date. Enter a date, or leave it empty."),
                        dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("Start By"));
        dateBox->setFocus();
        return;
    case tasks::Refusal::NotANumber:
        dialogs.message(QStringLiteral("The priority is not a number. Enter a number, or leave it empty."),
                        dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("Priority"));
        priorityCombo->setFocus();
        return;
    case tasks::Refusal::None:
        break;
    }
    // The task is added before the repaint, and the boxes are emptied only after a successful add.
    tasks_.add(tasks::read(typed, today));
    showTasks();
    clearTaskBoxes();
}

void TasksEventsTab::editTask()
{
    // Nothing happens unless a task could be taken out; the repaint then leaves it out of the
    // lists while it sits in the boxes.
    const std::optional<tasks::Task> task = tasks_.takeForEdit(selectedTask());
    if (!task)
        return;
    const tasks::TypedTask typed = tasks::typed(*task);
    descriptionBox->setText(typed.description);
    dateBox->setText(typed.startDate);
    priorityCombo->setEditText(typed.priority);
    showTasks();
}

void TasksEventsTab::deleteTask()
{
    // Repainting happens only when a task was actually removed.
    if (tasks_.remove(selectedTask()))
        showTasks();
}

// A completed task is gone; what it cost may go into the expenses.
void TasksEventsTab::completeTask()
{
    // Without a selected task nothing is removed and no question is asked.
    if (!tasks_.remove(selectedTask()))
        return;
    showTasks();
    const dialogs::Answer answer =
        context_.window.services().dialogs.message(QStringLiteral("Record any expenses?"), dialogs::Buttons::YesNo);
    // Only a Yes opens the Expenses window; a No just leaves the task removed.
    if (answer == dialogs::Answer::Yes)
        context_.window.windows().show(WindowKey::Expenses);
}

void TasksEventsTab::sortBy(tasks::Order order)
{
    // The order is stored in tasks_ and the lists are repainted in it.
    tasks_.setOrder(order);
    showTasks();
}

// ---------------------------------------------------------------- events

void TasksEventsTab::showEvents(upcoming::Range range)
{
    // Checking the option here keeps the buttons right when the range is chosen from outside the
    // tab.
    rangeOptions[int(range)]->setChecked(true);
    // events_ is replaced wholly, then eventList is rebuilt in the same order so that rows and
    // entries stay aligned.
    events_ = upcoming::list(range, context_.window.services().clock.today());
    eventList->clear();
    // std::as_const keeps the loop from detaching the shared list.
    for (const upcoming::ListedEvent& event : std::as_const(events_))
        eventList->addItem(event.line());
}

void TasksEventsTab::deleteEvent()
{
    const int line = facilityui::selectedLine(*eventList);
    // -1 means no selection; the upper bound guards the pairing of rows with events_.
    if (line < 0 || line >= events_.size())
        return;
    // The stored event is removed by its id, then the same row leaves both events_ and the widget,
    // keeping the two lists the same length.
    upcoming::remove(events_.takeAt(line).id);
    delete eventList->takeItem(line);
}

void TasksEventsTab::openCalendar()
{
    // This tab's window is passed as the opener of the calendar dialog.
    context_.window.windows().showAsDialog(WindowKey::EventCalendar, context_.window.key());
}
