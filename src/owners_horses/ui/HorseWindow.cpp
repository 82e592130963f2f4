#include "owners_horses/ui/HorseWindow.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/ui/TypeAhead.h"
#include "platform/Database.h"
#include "common/Services.h"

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

const QSize WindowSize(960, 600);

HorseWindow* horseWindow(WindowRegistry& windows)
{
    return windows.find<HorseWindow>();
}

} // namespace

// The window's buttons: where each is placed and what it does.
struct HorseWindow::ButtonSpec {
    enum class Row { Records, Scroll, Doors, Picture };
    QPushButton* HorseWindow::*member;
    const char* name;
    const char* caption;
    Row row;
    std::function<void(HorseWindow&)> click;
    // Disabled while a new horse is entered.
    bool browsingOnly;
};

const QList<HorseWindow::ButtonSpec>& HorseWindow::buttonSpecs()
{
    using Row = ButtonSpec::Row;
    static const QList<ButtonSpec> specs = {
        {&HorseWindow::cmdAddNew, "cmdAddNew", "Add New", Row::Records, &HorseWindow::cmdAddNew_Click, true},
        {&HorseWindow::cmdSave, "cmdSave", "Save", Row::Records, &HorseWindow::cmdSave_Click, false},
        {&HorseWindow::cmdDelete, "cmdDelete", "Delete", Row::Records, &HorseWindow::cmdDelete_Click, true},
        {&HorseWindow::cmdSearch, "cmdSearch", "Search", Row::Records, &HorseWindow::cmdSearch_Click, true},
        {&HorseWindow::cmdClose, "cmdClose", "Close", Row::Records, &HorseWindow::cmdClose_Click, false},
        {&HorseWindow::cmdPrevious, "cmdPrevious", "Previous", Row::Scroll, &HorseWindow::cmdPrevious_Click, true},
        {&HorseWindow::cmdNext, "cmdNext", "Next", Row::Scroll, &HorseWindow::cmdNext_Click, true},
        {&HorseWindow::cmdLocationShow, "cmdLocationShow", "Horse Location", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Facility); }, false},
        {&HorseWindow::cmdHorseHealth, "cmdHorseHealth", "Horse Health", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Health); }, true},
        {&HorseWindow::cmdPerformance, "cmdPerformance", "Performance/Awards", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Performance); }, true},
        {&HorseWindow::cmdFeeding, "cmdFeeding", "Feeding Schedule", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Feeding); }, true},
        {&HorseWindow::cmdBreeding, "cmdBreeding", "Horse Breeding", Row::Doors,
         [](HorseWindow& w) { w.openDoor(WindowKey::Breeding); }, true},
        {&HorseWindow::cmdPedegree, "cmdPedegree", "Horse Pedigree", Row::Doors,
         [](HorseWindow& w) { w.openAsDialog(WindowKey::Pedigree); }, true},
        {&HorseWindow::cmdMulti, "cmdMulti", "  Change Ownership", Row::Doors,
         [](HorseWindow& w) { w.openAsDialog(WindowKey::Ownership); }, true},
        {&HorseWindow::cmdPicture, "cmdPicture", "Enter Picture", Row::Picture, &HorseWindow::enterPicture, true},
        {&HorseWindow::cmdDeletePicture, "cmdDeletePicture", "Delete Picture", Row::Picture,
         &HorseWindow::deletePicture, true},
    };
    return specs;
}

HorseWindow::HorseWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Horse Information")), boxes_(std::make_unique<HorseBoxes>(*this))
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setFixedSize(264, 198);
    Image1->setFrameShape(QFrame::StyledPanel);
    buildButtons();
    buildLayout();

    TypeAhead::attach(*boxes_->cboBreed, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->cboColor, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->cboLocation, typeahead::Style::KeepTyped);
    TypeAhead::attach(*boxes_->cboSex, typeahead::Style::SexLetter);
    connect(boxes_->txtBoarding, &QLineEdit::editingFinished, this, [this] { boxes_->rewriteFee(); });
    resize(WindowSize);
}

void HorseWindow::buildButtons()
{
    for (const ButtonSpec& spec : buttonSpecs()) {
        auto* button = new QPushButton(QString::fromLatin1(spec.caption), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        this->*spec.member = button;
        connect(button, &QPushButton::clicked, this, [this, &spec] { spec.click(*this); });
    }
}

void HorseWindow::buildLayout()
{
    // Each group of buttons fills a grid this many buttons wide.
    constexpr int columns[] = {5, 2, 4, 2};
    QGridLayout* groups[4];
    int placed[4] = {};
    for (QGridLayout*& group : groups)
        group = new QGridLayout;
    const auto groupOf = [&groups](ButtonSpec::Row row) { return groups[static_cast<int>(row)]; };
    for (const ButtonSpec& spec : buttonSpecs()) {
        const int group = static_cast<int>(spec.row);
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
    layout->addLayout(upper, 1);
    layout->addLayout(lower);
    layout->addSpacing(6);
    layout->addLayout(doors);
}

void HorseWindow::load()
{
    refillLists();
    readRecords(HorseRecordSet::Order::HorseName);
    showEntry();
    state().NewHorseFlag = false;
    centreAcross(0);
    showPictureQuietly();
}

void HorseWindow::activate()
{
    // Lists edited in other windows meanwhile appear here.
    refillLists();
    if (state().DataChangedFlag) {
        state().DataChangedFlag = false;
        // A new horse is read back with the others when it is saved.
        if (!records_.isNewPending()) {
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

bool HorseWindow::readRecords(HorseRecordSet::Order order)
{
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

void HorseWindow::refillLists()
{
    try {
        HorseBoxes::fillList(*boxes_->cboBreed, horserecord::breedNames());
        HorseBoxes::fillList(*boxes_->cboColor, horserecord::colorNames());
        HorseBoxes::fillList(*boxes_->cboLocation, horserecord::locationNames());
    } catch (const db::DbError&) {
        // The lists stay as they were; the boxes still take typed text.
    }
}

void HorseWindow::showEntry()
{
    if (const HorseEntry* entry = records_.current())
        boxes_->show(*entry);
    else
        boxes_->clearAll();
}

void HorseWindow::setBrowsing(bool browsing)
{
    for (const ButtonSpec& spec : buttonSpecs())
        if (spec.browsingOnly)
            (this->*spec.member)->setEnabled(browsing);
    cmdClose->setEnabled(true);
    cmdSave->setEnabled(true);
}

void HorseWindow::takeCurrentNames()
{
    state().CurHorseName = boxes_->txtHorseName->text();
    state().CurOwnerName = boxes_->txtOwner->text();
}

// Edits of the entry shown go with it when the window moves away from it
// or closes, unchecked, as bound boxes do; a failure to store is passed over.
void HorseWindow::storePendingEdits()
{
    const HorseEntry* entry = records_.current();
    if (!entry || records_.isNewPending())
        return;
    const horserecord::ColumnValues converted = horserecord::columnValues(boxes_->form());
    if (converted.refusal)
        return;
    try {
        if (!horserecord::storeEntry(*entry, converted.values, boxes_->txtOwner->text()))
            return;
        const int position = records_.position();
        records_.requery();
        records_.moveTo(position);
    } catch (const db::DbError&) {
    }
}

void HorseWindow::newHorseRecord()
{
    records_.beginNew();
    setBrowsing(false);
    showDefaultPicture();
    boxes_->clearHorse();
    boxes_->txtHorseName->setFocus();
}

void HorseWindow::handOverNewHorseOwner(const QString& ownerName)
{
    boxes_->txtPercent->setText(QStringLiteral("100"));
    boxes_->txtOwner->setText(ownerName);
}

void HorseWindow::findHorse(const QString& name)
{
    state().FoundFlag = records_.findHorse(name);
    if (!state().FoundFlag)
        services().dialogs.message(QStringLiteral("Unable to locate requested Horse."), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Not Found"));
    showEntry();
}

bool HorseWindow::showShare(const QString& horseName, const QString& ownerName)
{
    if (records_.isNewPending()) {
        state().NewHorseFlag = false;
        readRecords(records_.order());
        setBrowsing(true);
    }
    const bool found = records_.findShare(horseName, ownerName);
    showEntry();
    return found;
}

QString HorseWindow::horseNameText() const
{
    return boxes_->txtHorseName->text();
}

QString HorseWindow::sireText() const
{
    return boxes_->Text15->text();
}

QString HorseWindow::damText() const
{
    return boxes_->Text16->text();
}

void HorseWindow::setSireAndDam(const QString& sire, const QString& dam)
{
    boxes_->Text15->setText(sire);
    boxes_->Text16->setText(dam);
}

void HorseWindow::cmdAddNew_Click()
{
    state().NewHorseFlag = true;
    General::NewHorseRecord(windows());
    // The owner box keeps the owner shown, whose whole horse it becomes.
    boxes_->txtPercent->setText(QStringLiteral("100"));
}

void HorseWindow::cmdNext_Click()
{
    scroll(true);
}

void HorseWindow::cmdPrevious_Click()
{
    scroll(false);
}

void HorseWindow::scroll(bool forward)
{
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
        state().CurHorseID = entry->horseId();
    updatepicture();
    boxes_->rewriteFee();
}

void HorseWindow::cmdSearch_Click()
{
    dialogs::DialogService& dialogs = services().dialogs;
    const QString name = dialogs.input(QStringLiteral("Name of Horse to find:"));
    storePendingEdits();
    if (!name.isEmpty())
        General::FindHorse(windows(), name);
    else
        dialogs.message(QStringLiteral("Must enter a Horse Name."));
    if (!state().FoundFlag) {
        dialogs.message(QStringLiteral("Not Found"));
        records_.moveFirst();
        showEntry();
    }
    takeCurrentNames();
    updatepicture();
}

void HorseWindow::cmdDelete_Click()
{
    const HorseEntry* entry = records_.current();
    if (!entry || records_.isNewPending())
        return;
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
    readRecords(records_.order());
    if (records_.isEmpty()) {
        state().CurHorseName.clear();
        unloadSelf();
        return;
    }
    records_.moveFirst();
    showEntry();
    state().CurHorseName = records_.current()->horseName();
    state().CurOwnerName = records_.current()->ownerName();
    showPictureQuietly();
}

void HorseWindow::cmdClose_Click()
{
    if (state().ModeStr == QLatin1String("Add Horse")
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

void HorseWindow::openDoor(WindowKey door)
{
    takeCurrentNames();
    windows().show(door);
}

void HorseWindow::openAsDialog(WindowKey dialog)
{
    const HorseEntry* entry = records_.current();
    if (!entry || records_.isNewPending())
        return;
    state().CurHorseName = entry->horseName();
    state().CurHorseID = entry->horseId();
    windows().showAsDialog(dialog, Key);
}

namespace General {

void NewHorseRecord(WindowRegistry& windows)
{
    if (HorseWindow* window = horseWindow(windows))
        window->newHorseRecord();
}

void FindHorse(WindowRegistry& windows, const QString& name)
{
    if (HorseWindow* window = horseWindow(windows))
        window->findHorse(name);
}

} // namespace General
