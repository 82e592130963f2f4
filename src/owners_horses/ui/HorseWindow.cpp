/*
 * Runs the horse window. It lays out the HorseBoxes panels, a picture label and buttons driven by
 * one plan table, and walks the horse entries held in records_. Each button's caption, object
 * name, layout group, click action and whether it is disabled during new-horse entry come from
 * buttonPlans, so buildButtons, buildLayout and setBrowsing all iterate the same list. When
 * records_ leaves an entry it calls writeBack, which decides by the kind of move whether edits are
 * checked and saved, stored unchecked, or left alone. The current horse and owner are passed to
 * other windows through the shared state before they are opened.
 */
#include "owners_horses/ui/HorseWindow.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/ui/TypeAhead.h"
#include "common/Services.h"
#include "gui/ErrorBoundary.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <utility>

namespace {

const QSize WindowSize(960, 600);

} // namespace

// The window's buttons: where each is placed and what it does.
struct HorseWindow::ButtonPlan {
    // The layout group. Its underlying value indexes the group arrays in buildLayout, so this
    // order must match the columns there.
    enum class Row { Records, Scroll, Doors, Picture };
    // The HorseWindow field that receives the created button.
    QPushButton* HorseWindow::*member;
    const char* name;
    const char* caption;
    Row row;
    std::function<void(HorseWindow&)> click;
    // Disabled while a new horse is entered.
    bool browsingOnly;
};

const QList<HorseWindow::ButtonPlan>& HorseWindow::buttonPlans()
{
    using Row = ButtonPlan::Row;
    // Built on the first call and shared by every HorseWindow.
    static const QList<ButtonPlan> plans = {
        {&HorseWindow::addNewButton, "cmdAddNew", "Add New", Row::Records, &HorseWindow::addNew, true},
        {&HorseWindow::saveButton, "cmdSave", "Save", Row::Records, &HorseWindow::save, false},
        {&HorseWindow::deleteButton, "cmdDelete", "Delete", Row::Records, &HorseWindow::deleteHorse, true},
        {&HorseWindow::searchButton, "cmdSearch", "Search", Row::Records, &HorseWindow::search, true},
        {&HorseWindow::closeButton, "cmdClose", "Close", Row::Records, &Form::unloadSelf, false},
        {&HorseWindow::previousButton, "cmdPrevious", "Previous", Row::Scroll,
         [](HorseWindow& w) { w.scroll(false); }, true},
        {&HorseWindow::nextButton, "cmdNext", "Next", Row::Scroll, [](HorseWindow& w) { w.scroll(true); }, true},
        {&HorseWindow::locationButton, "cmdLocationShow", "Horse Location", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Facility); }, false},
        {&HorseWindow::healthButton, "cmdHorseHealth", "Horse Health", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Health); }, true},
        {&HorseWindow::performanceButton, "cmdPerformance", "Performance/Awards", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Performance); }, true},
        {&HorseWindow::feedingButton, "cmdFeeding", "Feeding Schedule", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Feeding); }, true},
        {&HorseWindow::breedingButton, "cmdBreeding", "Horse Breeding", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Breeding); }, true},
        {&HorseWindow::pedigreeButton, "cmdPedegree", "Horse Pedigree", Row::Doors,
         [](HorseWindow& w) { w.openAsDialog(WindowKey::Pedigree); }, true},
        {&HorseWindow::ownershipButton, "cmdMulti", "  Change Ownership", Row::Doors,
         [](HorseWindow& w) { w.openAsDialog(WindowKey::Ownership); }, true},
        {&HorseWindow::pictureButton, "cmdPicture", "Enter Picture", Row::Picture, &HorseWindow::enterPicture, true},
        {&HorseWindow::deletePictureButton, "cmdDeletePicture", "Delete Picture", Row::Picture,
         &HorseWindow::deletePicture, true},
    };
    return plans;
}

HorseWindow::HorseWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Horse Information")),
      boxes_(std::make_unique<HorseBoxes>(*this, services().clock))
{
    pictureBox = new QLabel(this);
    pictureBox->setObjectName(QStringLiteral("Image1"));
    pictureBox->setScaledContents(true);
    pictureBox->setFixedSize(264, 198);
    pictureBox->setFrameShape(QFrame::StyledPanel);
    buildButtons();
    buildLayout();

    // Breed, color and location keep typed text that is not in the list; sex uses its own style.
    TypeAhead::attach(*boxes_->breedCombo, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->colorCombo, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->locationCombo, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->sexCombo, typeahead::Style::SexLetter);
    connect(boxes_->feeBox, &QLineEdit::editingFinished, this, [this] { boxes_->rewriteFee(); });
    // records_ calls writeBack with the kind of move when it leaves an entry, and gets back
    // whether it may leave.
    records_.setWriteBack([this](HorseRecordSet::Leaving leaving) { return writeBack(leaving); });
    resize(WindowSize);
}

void HorseWindow::buildButtons()
{
    for (const ButtonPlan& plan : buttonPlans()) {
        auto* button = new QPushButton(QString::fromLatin1(plan.caption), this);
        button->setObjectName(QString::fromLatin1(plan.name));
        this->*plan.member = button;
        // The lambda captures the plan by reference, which holds because the plan list is a static
        // that outlives every window.
        onClicked(button, [this, &plan] { plan.click(*this); });
    }
}

void HorseWindow::buildLayout()
{
    // Each group of buttons fills a grid this many buttons wide.
    constexpr int columns[] = {5, 2, 4, 2};
    // Four groups indexed by ButtonPlan::Row; placed counts the buttons already put into each.
    QGridLayout* groups[4];
    int placed[4] = {};
    for (QGridLayout*& group : groups)
        group = new QGridLayout;
    const auto groupOf = [&groups](ButtonPlan::Row row) { return groups[static_cast<int>(row)]; };
    for (const ButtonPlan& plan : buttonPlans()) {
        const int group = static_cast<int>(plan.row);
        // Buttons fill each group row by row in plan order. The seventh Doors button (index 6), in
        // four columns, lands at row 1, column 2.
        groups[group]->addWidget(this->*plan.member, placed[group] / columns[group], placed[group] % columns[group]);
        ++placed[group];
    }

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(pictureBox, 0, Qt::AlignHCenter);
    pictureColumn->addLayout(groupOf(ButtonPlan::Row::Picture));
    pictureColumn->addWidget(boxes_->trainingFrame());
    pictureColumn->addStretch();

    auto* upper = new QHBoxLayout;
    upper->addWidget(boxes_->detailsPanel(), 1);
    upper->addSpacing(12);
    upper->addLayout(pictureColumn);

    auto* lower = new QHBoxLayout;
    lower->addLayout(groupOf(ButtonPlan::Row::Records));
    lower->addStretch();
    lower->addWidget(new QLabel(QStringLiteral("Scroll Horse Records"), this));
    lower->addLayout(groupOf(ButtonPlan::Row::Scroll));

    auto* doors = new QHBoxLayout;
    doors->addLayout(groupOf(ButtonPlan::Row::Doors));
    doors->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper, 1);
    layout->addLayout(lower);
    layout->addSpacing(6);
    layout->addLayout(doors);
}

void HorseWindow::load()
{
    // Each load starts in browsing state, not new-horse state.
    state().NewHorseFlag = false;
    centreAcross(0);
    // The combo lists are filled before the first entry is shown into them.
    refillLists();
    records_.open(HorseRecordSet::Order::HorseName);
    showEntry();
    showPictureQuietly();
}

void HorseWindow::activate()
{
    // Lists edited in other windows meanwhile appear here.
    refillLists();
    // Cleared before the reread, so it is handled once per activation.
    if (entriesChanged_) {
        entriesChanged_ = false;
        // A new horse is read back with the others when it is saved.
        if (!records_.isNewPending())
            rereadEntries();
    }
    boxes_->rewriteFee();
}

// Scrolling stores the entry checked, as Save does, and a refusal keeps it
// shown. Search and Close store it unchecked. Add New leaves it as stored.
bool HorseWindow::writeBack(HorseRecordSet::Leaving leaving)
{
    switch (leaving) {
    case HorseRecordSet::Leaving::Next:
    case HorseRecordSet::Leaving::Previous:
        return saveEntry();
    case HorseRecordSet::Leaving::New:
        return true;
    case HorseRecordSet::Leaving::Find:
    case HorseRecordSet::Leaving::Close:
        storePendingEdits();
        return true;
    }
    return true;
}

void HorseWindow::refillLists()
{
    try {
        HorseBoxes::fillList(*boxes_->breedCombo, horserecord::breedNames());
        HorseBoxes::fillList(*boxes_->colorCombo, horserecord::colorNames());
        HorseBoxes::fillList(*boxes_->locationCombo, horserecord::locationNames());
        // Cleared on success, so a later failure is reported again.
        listsUnread_ = false;
    } catch (const db::DbError& e) {
        // The window goes on with the lists it had: the boxes still take
        // typed text. Said once, not again at each activation (the message
        // box itself takes the activation away and gives it back).
        if (!std::exchange(listsUnread_, true))
            errorboundary::report(services().dialogs,
                                  QStringLiteral("The breed, color and location lists could not be read."), e);
    }
}

void HorseWindow::showEntry()
{
    // With no current entry, clearAll empties the owner and percent boxes too.
    if (const HorseEntry* entry = records_.current())
        boxes_->show(*entry);
    else
        boxes_->clearAll();
}

void HorseWindow::setBrowsing(bool browsing)
{
    for (const ButtonPlan& plan : buttonPlans())
        if (plan.browsingOnly)
            (this->*plan.member)->setEnabled(browsing);
    // Close and Save stay enabled in both modes. Their plans are not browsingOnly, and they are
    // set here explicitly as well.
    closeButton->setEnabled(true);
    saveButton->setEnabled(true);
}

void HorseWindow::takeCurrentNames()
{
    // Other windows read the horse and owner from the shared state, and these are taken from the
    // boxes as typed, not from the stored entry.
    state().CurHorseName = boxes_->nameBox->text();
    state().CurOwnerName = boxes_->ownerBox->text();
}

// Edits of the entry shown go with it, unchecked, as bound boxes do: a fee
// or date the columns cannot hold leaves the entry as stored.
void HorseWindow::storePendingEdits()
{
    const HorseEntry* entry = records_.current();
    // A new horse not yet saved has no stored entry to update.
    if (!entry || records_.isNewPending())
        return;
    const horserecord::ColumnValues converted = horserecord::columnValues(boxes_->form(), services().clock.today());
    // No message is shown on a refusal.
    if (converted.refusal)
        return;
    // The shown entry is read again only when storeEntry returns true.
    if (horserecord::storeEntry(*entry, converted.values, boxes_->ownerBox->text()))
        records_.rereadShown();
}

// Reads the entries again, staying at the same position, after other
// windows changed them (shares, a picture). It stores nothing: what was
// typed over the entry shown, and a picture chosen for it, stay for Save,
// Next, Previous or Close to store.
void HorseWindow::rereadEntries()
{
    std::optional<HorseEntry> before;
    if (const HorseEntry* shown = records_.current())
        before = *shown;
    // Edits are taken before requery replaces the entries and before showEntry overwrites the
    // boxes.
    const HorseBoxes::Edits edits = before ? boxes_->edits(*before) : HorseBoxes::Edits{};
    const int position = records_.position();
    records_.requery();
    // Returns to the same position number, not necessarily the same horse; keepEdits then checks
    // that it is the same horse.
    records_.moveTo(position);
    showEntry();
    if (before)
        keepEdits(*before, edits);
    showPictureQuietly();
}

// The edits belong to the horse they were typed over, the owner typed to
// that owner's share: the entry read again takes them only while it is the
// same.
void HorseWindow::keepEdits(const HorseEntry& before, HorseBoxes::Edits edits)
{
    HorseEntry* now = records_.current();
    if (!now || now->horseId() != before.horseId())
        return;
    // An owner typed over a different share is dropped, but the horse edits still apply.
    if (now->ownerName() != before.ownerName())
        edits.owner.reset();
    boxes_->showEdits(edits);
    // A chosen picture not yet saved moves onto the entry read again.
    now->pendingPicture = before.pendingPicture;
    now->pendingPictureDescription = before.pendingPictureDescription;
}

void HorseWindow::beginNewHorse()
{
    // beginNew can refuse, and then nothing changes.
    if (!records_.beginNew())
        return;
    setBrowsing(false);
    showDefaultPicture();
    // clearHorse keeps the owner box, so the new horse starts with the owner shown.
    boxes_->clearHorse();
    boxes_->nameBox->setFocus();
}

void HorseWindow::handOverNewHorseOwner(const QString& ownerName)
{
    boxes_->percentBox->setText(QStringLiteral("100"));
    boxes_->ownerBox->setText(ownerName);
}

void HorseWindow::findHorse(const QString& name)
{
    // FoundFlag is kept in the shared state, and search reads it after this returns.
    state().FoundFlag = records_.findHorse(name);
    if (!state().FoundFlag)
        services().dialogs.message(QStringLiteral("Unable to locate requested Horse."), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Not Found"));
    showEntry();
}

bool HorseWindow::showShare(const QString& horseName, const QString& ownerName)
{
    // A pending new horse ends here: the flag is cleared, the entries are read again and the
    // browsing buttons come back before the share is sought.
    if (records_.isNewPending()) {
        state().NewHorseFlag = false;
        records_.requery();
        setBrowsing(true);
    }
    const bool found = records_.findShare(horseName, ownerName);
    showEntry();
    return found;
}

QString HorseWindow::horseNameText() const
{
    return boxes_->nameBox->text();
}

QString HorseWindow::sireText() const
{
    return boxes_->sireBox->text();
}

QString HorseWindow::damText() const
{
    return boxes_->damBox->text();
}

void HorseWindow::setSireAndDam(const QString& sire, const QString& dam)
{
    boxes_->sireBox->setText(sire);
    boxes_->damBox->setText(dam);
}

void HorseWindow::addNew()
{
    state().NewHorseFlag = true;
    beginNewHorse();
    // The owner box keeps the owner shown, whose whole horse it becomes.
    boxes_->percentBox->setText(QStringLiteral("100"));
}

void HorseWindow::scroll(bool forward)
{
    // The entry is shown again only when the move succeeds. In either case the names, id and
    // picture below are refreshed from what is current.
    if (forward ? records_.next() : records_.previous())
        showEntry();
    takeCurrentNames();
    if (const HorseEntry* entry = records_.current())
        state().CurHorseID = entry->horseId();
    updatePicture();
    boxes_->rewriteFee();
}

void HorseWindow::search()
{
    dialogs::DialogService& dialogs = services().dialogs;
    const QString name = dialogs.input(QStringLiteral("Name of Horse to find:"));
    // A name runs findHorse, which sets FoundFlag. An empty answer stores the edits unchecked
    // before the message.
    if (!name.isEmpty()) {
        findHorse(name);
    } else {
        storePendingEdits();
        dialogs.message(QStringLiteral("Must enter a Horse Name."));
    }
    // With FoundFlag false the window falls back to the first entry.
    if (!state().FoundFlag) {
        dialogs.message(QStringLiteral("Not Found"));
        records_.moveFirst();
        showEntry();
    }
    takeCurrentNames();
    updatePicture();
}

void HorseWindow::deleteHorse()
{
    const HorseEntry* entry = records_.current();
    // Nothing is deleted while a new horse is pending or no entry is shown.
    if (!entry || records_.isNewPending())
        return;
    // The id is copied before the dialog and the requery, which may replace the entry the pointer
    // refers to.
    const int horseId = entry->horseId();
    if (services().dialogs.message(QStringLiteral("This will delete the horse! Do you wish to continue?"),
                                   dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    ownerhorse::deleteHorse(horseId);
    records_.requery();
    // Deleting the last horse clears the current horse name and closes the window.
    if (records_.isEmpty()) {
        state().CurHorseName.clear();
        unloadSelf();
        return;
    }
    showEntry();
    state().CurHorseName = records_.current()->horseName();
    state().CurOwnerName = records_.current()->ownerName();
    showPictureQuietly();
}

// Close and the close box alike: nothing typed is lost by either.
bool HorseWindow::queryUnload()
{
    // In add-horse mode a Yes runs save and returns false, refusing this unload. A No, or any
    // other mode, goes on to records_.close.
    if (state().ModeStr == OpenMode::AddHorse
        && services().dialogs.message(QStringLiteral("Save Horse Information?"), dialogs::Buttons::YesNo,
                                      dialogs::Icon::Critical, QStringLiteral("Save"))
               == dialogs::Answer::Yes) {
        save();
        return false;
    }
    // A new horse not yet saved is dropped.
    return records_.close();
}

void HorseWindow::openDoor(WindowKey door)
{
    // The opened window reads the names from the shared state, so they are taken first.
    takeCurrentNames();
    windows().show(door);
}

void HorseWindow::openAsDialog(WindowKey dialog)
{
    const HorseEntry* entry = records_.current();
    // These dialogs work on a stored horse, so they do nothing without one.
    if (!entry || records_.isNewPending())
        return;
    state().CurHorseName = entry->horseName();
    state().CurHorseID = entry->horseId();
    windows().showAsDialog(dialog, Key);
}
