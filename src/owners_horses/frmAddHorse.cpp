/*
 * The horse information window. One table of button specs creates and names each button, connects
 * it and places it in one of four grids. The same table disables the browsing-only buttons while a
 * new horse is entered. The window holds a record set (records_) and a panel of boxes (boxes_).
 * showEntry copies the current record into the boxes, and storePendingEdits writes box edits back
 * before the record changes. Shared General names and flags carry the chosen horse to other
 * windows. General::NewHorseRecord and General::FindHorse reach this window through the registry.
 */
#include "owners_horses/frmAddHorse.h"

#include "common/General.h"
#include "main_window/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/TypeAhead.h"
#include "platform/Database.h"
#include "platform/Services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace {

// The registry name, used both by horseWindow and as the owner passed to showAsDialog.
const QString WindowName = QStringLiteral("frmAddHorse");
const QSize WindowSize(960, 600);

// Null when no window of this name is registered or it is not a frmAddHorse; the General functions
// then do nothing.
frmAddHorse* horseWindow(WindowRegistry& windows)
{
    return qobject_cast<frmAddHorse*>(windows.find(WindowName));
}

} // namespace

// The window's buttons: where each is placed and what it does.
struct frmAddHorse::ButtonSpec {
    enum class Row { Records, Scroll, Doors, Picture };
    // A pointer to the field that receives the created button. This lets buildLayout and
    // setBrowsing find each button again from the same spec.
    QPushButton* frmAddHorse::*member;
    const char* name;
    const char* caption;
    // Row's numeric value indexes the grids and the column widths in buildLayout, so the
    // enumerator order must match those arrays.
    Row row;
    std::function<void(frmAddHorse&)> click;
    // Disabled while a new horse is entered.
    bool browsingOnly;
};

const QList<frmAddHorse::ButtonSpec>& frmAddHorse::buttonSpecs()
{
    using Row = ButtonSpec::Row;
    // Within a row, the list order is the placement order in its grid: left to right, then down.
    static const QList<ButtonSpec> specs = {
        {&frmAddHorse::cmdAddNew, "cmdAddNew", "Add New", Row::Records, &frmAddHorse::cmdAddNew_Click, true},
        {&frmAddHorse::cmdSave, "cmdSave", "Save", Row::Records, &frmAddHorse::cmdSave_Click, false},
        {&frmAddHorse::cmdDelete, "cmdDelete", "Delete", Row::Records, &frmAddHorse::cmdDelete_Click, true},
        {&frmAddHorse::cmdSearch, "cmdSearch", "Search", Row::Records, &frmAddHorse::cmdSearch_Click, true},
        {&frmAddHorse::cmdClose, "cmdClose", "Close", Row::Records, &frmAddHorse::cmdClose_Click, false},
        {&frmAddHorse::cmdPrevious, "cmdPrevious", "Previous", Row::Scroll, &frmAddHorse::cmdPrevious_Click, true},
        {&frmAddHorse::cmdNext, "cmdNext", "Next", Row::Scroll, &frmAddHorse::cmdNext_Click, true},
        {&frmAddHorse::cmdLocationShow, "cmdLocationShow", "Horse Location", Row::Doors,
         [](frmAddHorse& w) { w.openDoor(QStringLiteral("frmFacilities")); }, false},
        {&frmAddHorse::cmdHorseHealth, "cmdHorseHealth", "Horse Health", Row::Doors,
         [](frmAddHorse& w) { w.openDoor(QStringLiteral("frmHealth")); }, true},
        {&frmAddHorse::cmdPerformance, "cmdPerformance", "Performance/Awards", Row::Doors,
         [](frmAddHorse& w) { w.openDoor(QStringLiteral("frmPerformance")); }, true},
        {&frmAddHorse::cmdFeeding, "cmdFeeding", "Feeding Schedule", Row::Doors,
         [](frmAddHorse& w) { w.openDoor(QStringLiteral("frmFeeding1")); }, true},
        {&frmAddHorse::cmdBreeding, "cmdBreeding", "Horse Breeding", Row::Doors,
         [](frmAddHorse& w) { w.openDoor(QStringLiteral("frmBreeding")); }, true},
        {&frmAddHorse::cmdPedegree, "cmdPedegree", "Horse Pedigree", Row::Doors,
         [](frmAddHorse& w) { w.openAsDialog(QStringLiteral("frmPedigree")); }, true},
        {&frmAddHorse::cmdMulti, "cmdMulti", "  Change Ownership", Row::Doors,
         [](frmAddHorse& w) { w.openAsDialog(QStringLiteral("frmMultipleOwners")); }, true},
        {&frmAddHorse::cmdPicture, "cmdPicture", "Enter Picture", Row::Picture, &frmAddHorse::enterPicture, true},
        {&frmAddHorse::cmdDeletePicture, "cmdDeletePicture", "Delete Picture", Row::Picture,
         &frmAddHorse::deletePicture, true},
    };
    return specs;
}

frmAddHorse::frmAddHorse(WindowRegistry& windows)
    : Form(windows, WindowName, QStringLiteral("Horse Information")), boxes_(std::make_unique<HorseBoxes>(*this))
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Scaled contents make any picture fill the fixed 264 by 198 frame.
    Image1->setScaledContents(true);
    Image1->setFixedSize(264, 198);
    Image1->setFrameShape(QFrame::StyledPanel);
    buildButtons();
    buildLayout();

    TypeAhead::attach(*boxes_->cboBreed, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->cboColor, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->cboLocation, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->cboSex, typeahead::Style::SexLetter);
    // The fee box is rewritten by the panel each time its editing ends.
    connect(boxes_->txtBoarding, &QLineEdit::editingFinished, this, [this] { boxes_->rewriteFee(); });
    resize(WindowSize);
}

void frmAddHorse::buildButtons()
{
    for (const ButtonSpec& spec : buttonSpecs()) {
        auto* button = new QPushButton(QString::fromLatin1(spec.caption), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        this->*spec.member = button;
        // The captured spec reference points into the function-static list, which lives for the
        // rest of the program.
        connect(button, &QPushButton::clicked, this, [this, &spec] { spec.click(*this); });
    }
}

void frmAddHorse::buildLayout()
{
    // Each group of buttons fills a grid this many buttons wide.
    constexpr int columns[] = {5, 2, 4, 2};
    // The grids are indexed by Row value: Records, Scroll, Doors, Picture.
    QGridLayout* groups[4];
    int placed[4] = {};
    for (QGridLayout*& group : groups)
        group = new QGridLayout;
    const auto groupOf = [&groups](ButtonSpec::Row row) { return groups[static_cast<int>(row)]; };
    for (const ButtonSpec& spec : buttonSpecs()) {
        const int group = static_cast<int>(spec.row);
        // Example: the Doors grid is 4 wide, so its fifth button (placed 4, Horse Breeding) goes
        // to row 1, column 0.
        groups[group]->addWidget(this->*spec.member, placed[group] / columns[group], placed[group] % columns[group]);
        ++placed[group];
    }

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(Image1, 0, Qt::AlignHCenter);
    pictureColumn->addLayout(groupOf(ButtonSpec::Row::Picture));
    pictureColumn->addWidget(boxes_->trainingFrame());
    pictureColumn->addStretch();

    auto* upper = new QHBoxLayout;
    upper->addWidget(boxes_->detailsPanel(), 1);
    upper->addSpacing(12);
    upper->addLayout(pictureColumn);

    auto* lower = new QHBoxLayout;
    lower->addLayout(groupOf(ButtonSpec::Row::Records));
    lower->addStretch();
    lower->addWidget(new QLabel(QStringLiteral("Scroll Horse Records"), this));
    lower->addLayout(groupOf(ButtonSpec::Row::Scroll));

    auto* doors = new QHBoxLayout;
    doors->addLayout(groupOf(ButtonSpec::Row::Doors));
    doors->addStretch();

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the details and picture part all the spare height.
    layout->addLayout(upper, 1);
    layout->addLayout(lower);
    layout->addSpacing(6);
    layout->addLayout(doors);
}

void frmAddHorse::load()
{
    // The lists are filled before the first entry is shown, so its values can be found in them.
    refillLists();
    readRecords(HorseRecordSet::Order::HorseName);
    showEntry();
    General::NewHorseFlag = false;
    centreAcross(0);
    showPictureQuietly();
}

void frmAddHorse::activate()
{
    // Lists edited in other windows meanwhile appear here.
    refillLists();
    if (General::DataChangedFlag) {
        // The flag is cleared first, so one change causes only one reread.
        General::DataChangedFlag = false;
        // A new horse is read back with the others when it is saved.
        if (!records_.isNewPending()) {
            // Edits are stored before rereading, or the reread would lose them. The old position
            // is restored only when reading succeeded.
            storePendingEdits();
            const int position = records_.position();
            if (readRecords(records_.order()))
                records_.moveTo(position);
            showEntry();
            showPictureQuietly();
        }
    }
    boxes_->rewriteFee();
}

bool frmAddHorse::readRecords(HorseRecordSet::Order order)
{
    // Returns false after telling the user; callers such as activate then skip restoring the
    // position.
    try {
        records_.open(order);
        return true;
    } catch (const db::DbError& e) {
        services().dialogs.message(QStringLiteral("The horse records could not be read: %1")
                                       .arg(QString::fromUtf8(e.what())),
                                   dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
        return false;
    }
}

void frmAddHorse::refillLists()
{
    try {
        HorseBoxes::fillList(*boxes_->cboBreed, horserecord::breedNames());
        HorseBoxes::fillList(*boxes_->cboColor, horserecord::colorNames());
        HorseBoxes::fillList(*boxes_->cboLocation, horserecord::locationNames());
    } catch (const db::DbError&) {
        // The lists stay as they were; the boxes still take typed text.
    }
}

void frmAddHorse::showEntry()
{
    // An empty record set leaves no current entry, so every box is cleared.
    if (const HorseEntry* entry = records_.current())
        boxes_->show(*entry);
    else
        boxes_->clearAll();
}

void frmAddHorse::setBrowsing(bool browsing)
{
    for (const ButtonSpec& spec : buttonSpecs())
        if (spec.browsingOnly)
            (this->*spec.member)->setEnabled(browsing);
    // Close and Save stay usable in both states, whatever their browsingOnly flag says.
    cmdClose->setEnabled(true);
    cmdSave->setEnabled(true);
}

void frmAddHorse::takeCurrentNames()
{
    General::CurHorseName = boxes_->txtHorseName->text();
    General::CurOwnerName = boxes_->txtOwner->text();
}

// Edits of the entry shown go with it when the window moves away from it
// or closes, unchecked, as bound boxes do; a failure to store is passed over.
void frmAddHorse::storePendingEdits()
{
    const HorseEntry* entry = records_.current();
    // Nothing is stored for a new horse or when there is no entry. A conversion refusal also
    // stores nothing, and that is silent.
    if (!entry || records_.isNewPending())
        return;
    const horserecord::ColumnValues converted = horserecord::columnValues(boxes_->form());
    if (converted.refusal)
        return;
    try {
        // When storeEntry reports no store, the set is not requeried. Otherwise it is requeried
        // and moved back to the same position.
        if (!horserecord::storeEntry(*entry, converted.values, boxes_->txtOwner->text()))
            return;
        const int position = records_.position();
        records_.requery();
        records_.moveTo(position);
    } catch (const db::DbError&) {
    }
}

void frmAddHorse::newHorseRecord()
{
    // Marking a new record pending makes storePendingEdits, openAsDialog and cmdDelete_Click skip
    // it until it is saved or dropped.
    records_.beginNew();
    setBrowsing(false);
    showDefaultPicture();
    boxes_->clearHorse();
    boxes_->txtHorseName->setFocus();
}

void frmAddHorse::handOverNewHorseOwner(const QString& ownerName)
{
    boxes_->txtPercent->setText(QStringLiteral("100"));
    boxes_->txtOwner->setText(ownerName);
}

void frmAddHorse::findHorse(const QString& name)
{
    // FoundFlag is shared, so cmdSearch_Click reads this result after General::FindHorse returns.
    General::FoundFlag = records_.findHorse(name);
    if (!General::FoundFlag)
        services().dialogs.message(QStringLiteral("Unable to locate requested Horse."), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Not Found"));
    showEntry();
}

bool frmAddHorse::showShare(const QString& horseName, const QString& ownerName)
{
    // A pending new horse is dropped by rereading the set before the share is searched for.
    if (records_.isNewPending()) {
        General::NewHorseFlag = false;
        readRecords(records_.order());
        setBrowsing(true);
    }
    const bool found = records_.findShare(horseName, ownerName);
    showEntry();
    return found;
}

QString frmAddHorse::horseNameText() const
{
    return boxes_->txtHorseName->text();
}

QString frmAddHorse::sireText() const
{
    return boxes_->Text15->text();
}

QString frmAddHorse::damText() const
{
    return boxes_->Text16->text();
}

void frmAddHorse::setSireAndDam(const QString& sire, const QString& dam)
{
    boxes_->Text15->setText(sire);
    boxes_->Text16->setText(dam);
}

void frmAddHorse::cmdAddNew_Click()
{
    // The flag is set before NewHorseRecord, which reaches this window's newHorseRecord only when
    // it is registered.
    General::NewHorseFlag = true;
    General::NewHorseRecord(windows());
    // The owner box keeps the owner shown, whose whole horse it becomes.
    boxes_->txtPercent->setText(QStringLiteral("100"));
}

void frmAddHorse::cmdNext_Click()
{
    scroll(true);
}

void frmAddHorse::cmdPrevious_Click()
{
    scroll(false);
}

void frmAddHorse::scroll(bool forward)
{
    // The record moves only when SubSave leaves SaveFailed false. The names, CurHorseID, picture
    // and fee are refreshed either way.
    SubSave();
    if (!SaveFailed) {
        if (forward)
            records_.moveNext();
        else
            records_.movePrevious();
        showEntry();
    }
    takeCurrentNames();
    if (const HorseEntry* entry = records_.current())
        General::CurHorseID = entry->horseId();
    updatepicture();
    boxes_->rewriteFee();
}

void frmAddHorse::cmdSearch_Click()
{
    dialogs::DialogService& dialogs = services().dialogs;
    const QString name = dialogs.input(QStringLiteral("Name of Horse to find:"));
    // Edits are stored before the search can move to another record.
    storePendingEdits();
    if (!name.isEmpty())
        General::FindHorse(windows(), name);
    else
        dialogs.message(QStringLiteral("Must enter a Horse Name."));
    // After a failed search, the set returns to its first record.
    if (!General::FoundFlag) {
        dialogs.message(QStringLiteral("Not Found"));
        records_.moveFirst();
        showEntry();
    }
    takeCurrentNames();
    updatepicture();
}

void frmAddHorse::cmdDelete_Click()
{
    const HorseEntry* entry = records_.current();
    if (!entry || records_.isNewPending())
        return;
    // The id is taken before the prompt because readRecords below replaces the set.
    const int horseId = entry->horseId();
    if (services().dialogs.message(QStringLiteral("This will delete the horse! Do you wish to continue?"),
                                   dialogs::Buttons::YesNo) != dialogs::Answer::Yes)
        return;
    try {
        ownerhorse::deleteHorse(horseId);
    } catch (const db::DbError& e) {
        services().dialogs.message(QStringLiteral("The horse could not be deleted: %1").arg(QString::fromUtf8(e.what())),
                                   dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
    }
    // The set is reread even when deleting failed. When no horse is left, the current horse name
    // is cleared and the window closes.
    readRecords(records_.order());
    if (records_.isEmpty()) {
        General::CurHorseName.clear();
        unloadSelf();
        return;
    }
    records_.moveFirst();
    showEntry();
    // The set is not empty here, so moveFirst leaves a current entry.
    General::CurHorseName = records_.current()->horseName();
    General::CurOwnerName = records_.current()->ownerName();
    showPictureQuietly();
}

void frmAddHorse::cmdClose_Click()
{
    // In Add Horse mode a Yes answer saves through cmdSave_Click and returns without unloading
    // here.
    if (General::ModeStr == QLatin1String("Add Horse")
        && services().dialogs.message(QStringLiteral("Save Horse Information?"), dialogs::Buttons::YesNo,
                                      dialogs::Icon::Critical, QStringLiteral("Save"))
               == dialogs::Answer::Yes) {
        cmdSave_Click();
        return;
    }
    // A new horse not yet saved is dropped.
    if (!records_.isNewPending())
        storePendingEdits();
    unloadSelf();
}

void frmAddHorse::openDoor(const QString& className)
{
    takeCurrentNames();
    windows().show(className);
}

void frmAddHorse::openAsDialog(const QString& className)
{
    const HorseEntry* entry = records_.current();
    // Dialogs open only for a stored horse. The current name and id come from the record, not from
    // the boxes.
    if (!entry || records_.isNewPending())
        return;
    General::CurHorseName = entry->horseName();
    General::CurHorseID = entry->horseId();
    windows().showAsDialog(className, WindowName);
}

namespace General {

void NewHorseRecord(WindowRegistry& windows)
{
    if (frmAddHorse* window = horseWindow(windows))
        window->newHorseRecord();
}

void FindHorse(WindowRegistry& windows, const QString& name)
{
    if (frmAddHorse* window = horseWindow(windows))
        window->findHorse(name);
}

} // namespace General
