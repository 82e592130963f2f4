/*
 * Edits one feed time of the open feeding window: its time text and an ordered list of feed lines,
 * each a feed chosen from the hay, grain or supplement list with an amount. load reads either a
 * pending new schedule from the feeding window's session, which starts with the new-time text and
 * no lines, or the session's current stored time. Lines are added, moved and deleted in lines_,
 * and the list widget is redrawn from it after each change. Done saves through
 * feeding::saveFeedTime, closes the editor and has the feeding window show its schedule again. The
 * feeding window must be open, or load and done throw.
 */
#include "feeding_breeding/ui/FeedTimeEditor.h"

#include "common/Services.h"
#include "gui/NamedWidgets.h"
#include "feeding_breeding/ui/FeedingWindow.h"
#include "gui/WindowRegistry.h"
#include "main_window/LookupLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <stdexcept>

using namedwidgets::button;
using namedwidgets::label;
using namedwidgets::named;

namespace {

// Widget names, caption and refusal text of one picker row; lookupKey picks the lookup list its
// combo box is filled from.
struct PickerNames {
    const char* lookupKey;
    const char* caption;
    const char* feeds;
    const char* amount;
    const char* add;
    const char* refusal;
};

// Three picker rows, built top to bottom in this order.
constexpr PickerNames Pickers[] = {
    {"hay", "Hay Type", "dbcHay", "txtHay", "cmdaddHay", "Hay and Amount is Required"},
    {"grain", "Grain", "dbcGrain", "txtGrain", "cmdaddGrain", "Grain and Amount is Required"},
    {"sup", "Supplement", "dbcSup", "txtSup", "cmdaddsup", "Supplement and Amount is Required"},
};

// Throws when no feeding window is registered.
FeedingWindow& feedingWindow(WindowRegistry& windows)
{
    auto* window = windows.find<FeedingWindow>();
    if (!window)
        throw std::runtime_error("The feeding window is not open.");
    return *window;
}

} // namespace

FeedTimeEditor::FeedTimeEditor(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Edit Feeding Time"))
{
    useCloseOnlyFrame();
    feedTimeBox = named<QLineEdit>(this, QStringLiteral("txtFeedTime"));
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(label(this, QStringLiteral("lblFeedTime"), QStringLiteral("Feed Time")));
    timeRow->addWidget(feedTimeBox, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(buildPickers());
    body->addLayout(buildList(), 1);

    doneButton = button(this, QStringLiteral("cmdDone"), QStringLiteral("Done"));
    cancelButton = button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    auto* endRow = new QHBoxLayout;
    endRow->addStretch();
    endRow->addWidget(doneButton);
    endRow->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(timeRow);
    layout->addLayout(body, 1);
    layout->addLayout(endRow);
    onClicked(doneButton, [this] { done(); });
    onClicked(cancelButton, [this] { unloadSelf(); });
    resize(640, 360);
}

QLayout* FeedTimeEditor::buildPickers()
{
    auto* grid = new QGridLayout;
    grid->addWidget(label(this, QStringLiteral("lblAmount"), QStringLiteral("Amount")), 0, 1);
    int row = 1;
    for (const PickerNames& names : Pickers) {
        // The picker is copied into its button's handler and into pickers_; both copies point to
        // the same widgets.
        FeedPicker picker{named<QComboBox>(this, QString::fromLatin1(names.feeds)),
                          named<QLineEdit>(this, QString::fromLatin1(names.amount)),
                          QString::fromLatin1(names.refusal)};
        picker.feeds->setMinimumContentsLength(16);
        picker.feeds->setProperty("lookupKey", QString::fromLatin1(names.lookupKey));
        QPushButton* add = button(this, QString::fromLatin1(names.add), QStringLiteral(">>>"));
        onClicked(add, [this, picker] { addLine(picker); });
        // Each picker takes two grid rows, its caption across three columns and then combo, amount
        // and >>>: with three pickers, rows 1 to 6 are used and row 7 takes the stretch.
        grid->addWidget(label(this, QStringLiteral("lbl") + QString::fromLatin1(names.feeds),
                              QString::fromLatin1(names.caption)), row++, 0, 1, 3);
        grid->addWidget(picker.feeds, row, 0);
        grid->addWidget(picker.amount, row, 1);
        grid->addWidget(add, row++, 2);
        pickers_ << picker;
    }
    grid->setRowStretch(row, 1);
    return grid;
}

QLayout* FeedTimeEditor::buildList()
{
    lineList = named<QListWidget>(this, QStringLiteral("listDetails"));
    moveUpButton = button(this, QStringLiteral("cmdMoveUp"), QStringLiteral("Move Up"));
    moveDownButton = button(this, QStringLiteral("cmdMoveDown"), QStringLiteral("Move Down"));
    deleteButton = button(this, QStringLiteral("Command1"), QStringLiteral("Delete"));
    onClicked(moveUpButton, [this] { moveUp(); });
    onClicked(moveDownButton, [this] { moveDown(); });
    onClicked(deleteButton, [this] { deleteLine(); });
    // The list's current row is mirrored into lines_, so moveUp and moveDown act on it; showLines
    // blocks this while it redraws.
    connect(lineList, &QListWidget::currentRowChanged, this, [this](int row) { lines_.select(row); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {moveUpButton, moveDownButton, deleteButton})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(label(this, QStringLiteral("lblDetails"), QStringLiteral("Feeding Details")), 0, 0);
    grid->addWidget(lineList, 1, 0);
    grid->addLayout(buttons, 1, 1);
    return grid;
}

void FeedTimeEditor::load()
{
    for (const FeedPicker& picker : pickers_) {
        // Filled on each load and left with no item current, so nothing is picked until the user
        // chooses.
        const lookup::LookupList* list = lookup::byKey(picker.feeds->property("lookupKey").toString());
        picker.feeds->addItems(lookup::readEntries(*list));
        picker.feeds->setCurrentIndex(-1);
    }
    feeding::FeedingSession& session = feedingWindow(windows()).session();
    mealIndex_ = session.mealIndex();
    // A pending new schedule has no stored time yet, so only its id is kept; otherwise the current
    // time and its lines are read by their id.
    if (session.pending()) {
        newScheduleId_ = session.pending()->scheduleId;
        feedTimeBox->setText(feeding::NewFeedTimeText);
    } else {
        timeId_ = session.currentTimeId();
        const feeding::StoredFeedTime stored = feeding::readFeedTime(timeId_);
        feedTimeBox->setText(stored.feedTime);
        lines_ = feeding::FeedLineList(stored.lines);
    }
    // Kept so saveFeedTime is told whether the time text was changed.
    loadedFeedTime_ = feedTimeBox->text();
    // Typing replaces the shown time.
    feedTimeBox->selectAll();
    showLines(-1);
}

void FeedTimeEditor::showLines(int currentRow)
{
    // Signals are blocked so clearing and refilling do not push rows into lines_, and the current
    // row is set back explicitly.
    const QSignalBlocker blocker(lineList);
    lineList->clear();
    lineList->addItems(lines_.texts());
    lineList->setCurrentRow(currentRow);
}

void FeedTimeEditor::addLine(const FeedPicker& picker)
{
    const QString feed = picker.feeds->currentText();
    const QString amount = picker.amount->text();
    // Both a feed and an amount are needed; otherwise the picker's own refusal is shown and
    // nothing is added.
    if (feed.isEmpty() || amount.isEmpty()) {
        services().dialogs.message(picker.refusal);
        return;
    }
    lines_.add({feed, amount});
    // The current row stays where it was after adding.
    showLines(lineList->currentRow());
}

void FeedTimeEditor::moveUp()
{
    // When nothing moved, the list is left as it is; otherwise it is redrawn with the moved line
    // current.
    if (lines_.moveUp())
        showLines(lines_.selected());
}

void FeedTimeEditor::moveDown()
{
    if (lines_.moveDown())
        showLines(lines_.selected());
}

void FeedTimeEditor::deleteLine()
{
    // The widget's current row is taken again before removing, and afterwards no row is current.
    lines_.select(lineList->currentRow());
    lines_.removeSelected();
    showLines(-1);
}

void FeedTimeEditor::done()
{
    // Held as a QPointer and checked after unloadSelf, so displaySchedule is skipped if the
    // feeding window is gone by then.
    QPointer<FeedingWindow> feeding = &feedingWindow(windows());
    const QString feedTime = feedTimeBox->text();
    // Gets the ids load found, the meal index, the time text, whether that text changed, and the
    // lines in their shown order.
    feeding::saveFeedTime({newScheduleId_, timeId_, mealIndex_, feedTime, feedTime != loadedFeedTime_,
                           lines_.lines()});
    // The session is told the pending schedule was written.
    if (newScheduleId_)
        feeding->session().pendingWritten();
    unloadSelf();
    if (feeding)
        feeding->displaySchedule();
}
