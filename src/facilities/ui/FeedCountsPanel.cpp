/*
 * Records a location's feed inventory counts in three steps. First a radio button picks the kind
 * (hay, grain or supplement), then the list picks a type of that kind, and the boxes show the
 * latest count for that kind, location and type. The panel keeps the chosen kind, the type name
 * and the loaded counts. The last count loaded is the one shown, saved over and deleted. While a
 * new count is being entered, the adding state locks the kind and type choices and, through
 * movesChanged, the window's navigation. Reading, checking, storing and removing counts all go
 * through the feedinventory functions.
 */
#include "facilities/ui/FeedCountsPanel.h"
#include "gui/NamedWidgets.h"

#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/Form.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


FeedCountsPanel::FeedCountsPanel(facilityui::TabContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(buildKinds());
    column->addWidget(new QLabel(QStringLiteral("Step 2: Select Below"), this));
    typeList = facilityui::list(this, QStringLiteral("dbSelect"));
    // A click on a type goes through the window's guard under the "Select Below" caption before
    // the type's counts are loaded.
    connect(typeList, &QListWidget::itemClicked, this,
            [this] { context_.window.guard(QStringLiteral("Select Below"), [this] { chooseType(); }); });
    column->addWidget(typeList, 1);
    column->addWidget(buildCountBoxes());
    column->addWidget(buildButtons());
    // The measure boxes stay hidden until a type is chosen. The date box is never hidden.
    setMeasuresVisible(false, false);
}

QWidget* FeedCountsPanel::buildKinds()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Step 1: Select Inventory Type"), area));
    // The caption order must match the Kind values 0, 1 and 2, because button i chooses Kind(i)
    // and chooseKind checks kindOptions[int(kind)].
    const std::array<const char*, 3> captions = {"Hay Inventory", "Grain Inventory", "Supplement Inventory"};
    for (int i = 0; i < 3; ++i) {
        kindOptions[i] = new QRadioButton(QString::fromLatin1(captions[i]), area);
        kindOptions[i]->setObjectName(QStringLiteral("optFeed(%1)").arg(i));
        context_.window.onClicked(kindOptions[i], [this, i] { chooseKind(feedinventory::Kind(i)); });
        column->addWidget(kindOptions[i]);
    }
    return area;
}

// A null box gets a plain line edit, while the date passes in its own DateBox. Each box is stored
// with its label in creation order; that order sets the grid rows and lets a box be hidden
// together with its label.
QLineEdit* FeedCountsPanel::addBox(const QString& name, const QString& caption, QLineEdit* box)
{
    if (!box)
        box = new QLineEdit(this);
    box->setObjectName(name);
    labelled.append({box, new QLabel(caption, this)});
    return box;
}

QWidget* FeedCountsPanel::buildCountBoxes()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Step 3: Make Changes or a  New Inventory Count"), area), 0, 0, 1, 2);
    dateBox = addBox(QStringLiteral("txtInvDate"), QStringLiteral("Inventory Date:"),
                     new DateBox(context_.window.services().clock, this));
    tonnageBox = addBox(QStringLiteral("txtTonage"), QStringLiteral("Approximate Tonnage"));
    baleBox = addBox(QStringLiteral("txtBail"), QStringLiteral("Weight Per Bale"));
    amountBox = addBox(QStringLiteral("txtAmount"), QStringLiteral("Amount"));
    gradeBox = addBox(QStringLiteral("txtGrade"), QStringLiteral("Quality/Grade"));
    notesBox = addBox(QStringLiteral("txtNotes"), QStringLiteral("Notes"));
    // Row 0 holds the step heading, so the date goes in row 1, tonnage in row 2 and so on, down to
    // notes in row 6.
    int row = 1;
    for (const auto& [box, label] : std::as_const(labelled)) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    }
    return area;
}

QWidget* FeedCountsPanel::buildButtons()
{
    auto* frame = new QGroupBox(QStringLiteral("Feed on Hand"), this);
    auto* row = new QHBoxLayout(frame);
    newButton = namedwidgets::button(frame, QStringLiteral("cmdAddnewInv"), QStringLiteral("New Inventory"));
    saveButton = namedwidgets::button(frame, QStringLiteral("cmdEdit"), QStringLiteral("Save Changes"));
    deleteButton = namedwidgets::button(frame, QStringLiteral("cmdDeleteInv"), QStringLiteral("Delete"));
    context_.window.onClicked(newButton, [this] { newCount(); });
    context_.window.onClicked(saveButton, [this] { saveCount(); });
    context_.window.onClicked(deleteButton, [this] { deleteCount(); });
    for (QPushButton* b : {newButton, saveButton, deleteButton})
        row->addWidget(b);
    return frame;
}

// ---------------------------------------------------------------- showing

void FeedCountsPanel::setMeasuresVisible(bool hay, bool others)
{
    // The label is found through labelled. A box that was never added there would not change.
    const auto setVisible = [this](QLineEdit* box, bool visible) {
        for (const auto& [shown, label] : std::as_const(labelled))
            if (shown == box) {
                box->setVisible(visible);
                label->setVisible(visible);
            }
    };
    // Hay shows tonnage and bale weight, the other kinds show amount, and grade and notes show
    // whenever a type is chosen. For example, grain gives (false, true), which shows amount, grade
    // and notes. Hay gives (true, true), which shows tonnage, bale weight, grade and notes.
    setVisible(tonnageBox, hay);
    setVisible(baleBox, hay);
    setVisible(amountBox, others && !hay);
    setVisible(gradeBox, others);
    setVisible(notesBox, others);
}

void FeedCountsPanel::chooseKind(feedinventory::Kind kind)
{
    // A new count being entered keeps its kind and type until it is saved.
    if (adding_)
        return;
    kind_ = kind;
    kindOptions[int(kind)]->setChecked(true);
    // The date box is cleared because newCount checks its text for today's date. The hidden
    // measure boxes keep their old text until a type is chosen.
    dateBox->clear();
    saveButton->setEnabled(false);
    deleteButton->setEnabled(false);
    // With the type name cleared, newCount refuses until step 2 is done again.
    typeName_.clear();
    counts_.clear();
    typeList->clear();
    typeList->addItems(feedinventory::typeNames(kind));
    setMeasuresVisible(false, false);
}

void FeedCountsPanel::chooseType()
{
    // A click that leaves no current item changes nothing.
    const QListWidgetItem* chosen = typeList->currentItem();
    if (!chosen)
        return;
    typeName_ = chosen->text();
    counts_ = feedinventory::counts(kind_, location_, typeName_);
    showLatest();
    setMeasuresVisible(kind_ == feedinventory::Kind::Hay, true);
}

void FeedCountsPanel::showLatest()
{
    // When there are no counts, the boxes are blanked, and both save and delete are turned off.
    showForm(counts_.isEmpty() ? feedinventory::CountForm() : counts_.last().shown);
    saveButton->setEnabled(!counts_.isEmpty());
    deleteButton->setEnabled(!counts_.isEmpty());
}

void FeedCountsPanel::showForm(const feedinventory::CountForm& shown)
{
    dateBox->setText(shown.date);
    tonnageBox->setText(shown.tonnage);
    baleBox->setText(shown.baleWeight);
    amountBox->setText(shown.amount);
    gradeBox->setText(shown.grade);
    notesBox->setText(shown.notes);
}

feedinventory::CountForm FeedCountsPanel::form() const
{
    return {dateBox->text(), tonnageBox->text(), baleBox->text(), amountBox->text(), gradeBox->text(),
            notesBox->text()};
}

void FeedCountsPanel::setAdding(bool adding)
{
    // Only the New button is set here. The callers set save and delete, and movesChanged lets the
    // window enable or disable Previous and Next.
    adding_ = adding;
    typeList->setEnabled(!adding);
    for (QRadioButton* option : kindOptions)
        option->setEnabled(!adding);
    newButton->setEnabled(!adding);
    context_.movesChanged();
}

// ---------------------------------------------------------------- buttons

// One count a day: a count already dated today is changed, not made again.
void FeedCountsPanel::newCount()
{
    dialogs::DialogService& dialogs = context_.window.services().dialogs;
    const QDate today = context_.window.services().clock.today();
    // The date box is checked before the type, so a count already dated today is refused even when
    // no type is chosen.
    if (feedinventory::isDatedToday(dateBox->text(), today)) {
        dialogs.message(QStringLiteral("Inventory is already recorded for this date. Simply, change values and "
                                       "click save to record an inventory for today."),
                        dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Already made"));
        return;
    }
    if (typeName_.isEmpty()) {
        dialogs.message(QStringLiteral("Step #2 must first be completed."), dialogs::Buttons::Ok,
                        dialogs::Icon::Critical, QStringLiteral("Inventory?"));
        return;
    }
    // The boxes are blanked first, then the date is set to today. The delete button is turned off
    // because the new count has no stored row yet.
    showForm({});
    dialogs.message(QStringLiteral("Enter inventory data then click \"Save Changes\" when done."));
    setAdding(true);
    dateBox->setText(localeformat::shortDate(today));
    deleteButton->setEnabled(false);
    saveButton->setEnabled(true);
}

void FeedCountsPanel::refuse(const QString& text, QLineEdit* box)
{
    context_.window.services().dialogs.message(text, dialogs::Buttons::Ok, dialogs::Icon::None,
                                               QStringLiteral("Error"));
    if (box) {
        box->clear();
        box->setFocus();
    }
}

void FeedCountsPanel::saveCount()
{
    // When the panel is not adding, there must be a loaded count to write over. storeCount relies
    // on this when it reads counts_.last().
    if (!adding_ && counts_.isEmpty()) {
        context_.window.services().dialogs.message(
            QStringLiteral("No Current Inventory Record to save changes to.\r\n"
                           "Click on New Inventory to create an Inventory record."));
        return;
    }
    // The problems that name a box clear it and give it the focus. For example, hay with tonnage
    // "abc" shows "Amount must be numeric" and empties the tonnage box. A bad date shows a message
    // only.
    switch (feedinventory::check(kind_, form(), context_.window.services().clock.today())) {
    case feedinventory::Problem::Tonnage:
        return refuse(QStringLiteral("Amount must be numeric"), tonnageBox);
    case feedinventory::Problem::BaleWeight:
        return refuse(QStringLiteral("Bail weight must be numeric"), baleBox);
    case feedinventory::Problem::Date:
        return refuse(QStringLiteral("An error occured, you may have an invalid date?"), nullptr);
    case feedinventory::Problem::None:
        break;
    }
    // A count the data base refuses stays on screen to be saved again.
    try {
        storeCount();
    } catch (const db::DbError& e) {
        // Access problems go up to the caller. For any other database error, storeCount has not
        // reached setAdding(false), so a new count stays in adding mode.
        if (e.isAccessProblem())
            throw;
        refuse(QStringLiteral("An error occured, you may have an invalid date?"), nullptr);
    }
}

void FeedCountsPanel::storeCount()
{
    // With no row id, store makes a new count. Otherwise the last loaded count's row is written
    // over.
    const std::optional<qint64> rowid = adding_ ? std::nullopt : std::optional<qint64>(counts_.last().rowid);
    feedinventory::store(kind_, location_, typeName_, form(), rowid, context_.window.services().clock.today());
    // The counts are reloaded before adding ends, so showLatest shows the stored count and turns
    // save and delete on from the new list.
    counts_ = feedinventory::counts(kind_, location_, typeName_);
    setAdding(false);
    showLatest();
}

void FeedCountsPanel::deleteCount()
{
    // Nothing is deleted while a new count is being entered or when no count is loaded.
    if (adding_ || counts_.isEmpty())
        return;
    const dialogs::Answer answer = context_.window.services().dialogs.message(
        QStringLiteral("Delete this inventory record?"), dialogs::Buttons::YesNo, dialogs::Icon::None,
        QStringLiteral("Delete?"));
    if (answer != dialogs::Answer::Yes)
        return;
    // After the last count is removed and the counts are reloaded, the count before it is shown if
    // one remains. Otherwise the boxes are cleared and save and delete are turned off.
    feedinventory::remove(kind_, counts_.last().rowid);
    counts_ = feedinventory::counts(kind_, location_, typeName_);
    if (!counts_.isEmpty()) {
        showLatest();
        return;
    }
    saveButton->setEnabled(false);
    deleteButton->setEnabled(false);
    // The grade box keeps its text.
    for (QLineEdit* box : {baleBox, amountBox, dateBox, tonnageBox, notesBox})
        box->clear();
}
