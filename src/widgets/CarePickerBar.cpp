/*
 * Shows an owner box and a horse box in one row and keeps the window's AppState names and horse ID
 * in step with them. start lists the owners through NameListBox and hands the handed-over owner to
 * ownerPicked, which reloads horses_ and lets PickRules choose between showHorse, showUnknownHorse
 * and the ownerWithoutHorses signal. Each user pick runs in the window's guard and first asks
 * keepsShown, which may undo it. start must run before any pick, since keepsShown uses owners_ and
 * ownerPicked uses rules_.
 */
#include "widgets/CarePickerBar.h"

#include "gui/Form.h"
#include "gui/NameListBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

CarePickerBar::CarePickerBar(Form& window, carepicker::OwnerOrder order)
    : QWidget(&window), window_(window), order_(order), ownerBox_(new QComboBox(this)),
      horseBox_(new QComboBox(this))
{
    ownerBox_->setObjectName(QStringLiteral("dCboOwner"));
    horseBox_->setObjectName(QStringLiteral("dCboHorse"));
    ownerBox_->setMinimumContentsLength(20);
    horseBox_->setMinimumContentsLength(20);
    // Sized by that length, as the owner box is: a horse's name may be
    // longer than the window is wide.
    horseBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("OWNER"), this));
    row->addWidget(ownerBox_);
    row->addSpacing(24);
    row->addWidget(new QLabel(QStringLiteral("HORSE"), this));
    row->addWidget(horseBox_);
    row->addStretch();

    // activated comes only from a user's choice, not from setCurrentIndex, so the silent restores
    // and refills below never re-enter these handlers.
    connect(ownerBox_, &QComboBox::activated, this, [this](int index) {
        window_.guard(QStringLiteral("Choosing the owner"), [&] {
            if (!keepsShown())
                ownerPicked(ownerBox_->itemText(index));
        });
    });
    connect(horseBox_, &QComboBox::activated, this, [this](int index) {
        window_.guard(QStringLiteral("Choosing the horse"), [&] {
            if (!keepsShown())
                horsePicked(index);
        });
    });
}

CarePickerBar::~CarePickerBar() = default;

void CarePickerBar::start()
{
    AppState& state = window_.state();
    rules_.emplace(state.CurHorseName, state.CurHorseID);
    {
        const QSignalBlocker quiet(ownerBox_);
        if (owners_)
            owners_->reload();
        else
            owners_ = std::make_unique<NameListBox>(*ownerBox_, QStringLiteral("tblHorseOwners"),
                                                    QStringLiteral("OwnersName"),
                                                    order_ == carepicker::OwnerOrder::ByName
                                                        ? NameListModel::Order::ByName
                                                        : NameListModel::Order::AsAdded);
        // Picks the handed-over owner in the box; when the list lacks it the current index stays
        // -1 and the handed-over name is used below instead.
        owners_->choose(state.CurOwnerName);
    }
    // An owner the list lacks holds no horse either: the pick closes the window.
    ownerPicked(ownerBox_->currentIndex() < 0 ? state.CurOwnerName : ownerBox_->currentText());
}

// A grid cell of the window whose text was refused keeps its owner and
// horse shown until the user has corrected it.
bool CarePickerBar::keepsShown()
{
    // True means the grid accepted its edits and the pick may go ahead; otherwise both boxes are
    // set back silently and the pick is dropped.
    if (window_.settleGridEdits())
        return false;
    const QSignalBlocker quietOwners(ownerBox_);
    const QSignalBlocker quietHorses(horseBox_);
    owners_->choose(shownOwner_);
    // Finds where the shown horse sits in horses_: with IDs {7, 9, 12} and horseId_ 9 the box
    // returns to index 1; no match, as after an unknown horse, leaves the box empty at -1.
    const auto shown = std::find_if(horses_.cbegin(), horses_.cend(),
                                    [this](const carepicker::Horse& horse) { return horse.id == horseId_; });
    horseBox_->setCurrentIndex(shown == horses_.cend() ? -1 : int(shown - horses_.cbegin()));
    return true;
}

void CarePickerBar::ownerPicked(const QString& ownerName)
{
    // Remembered before the horses load, so a later refused pick can restore this owner even when
    // it holds no horse.
    shownOwner_ = ownerName;
    window_.state().CurOwnerName = ownerName;
    horses_ = carepicker::horsesOf(ownerName);
    {
        const QSignalBlocker quiet(horseBox_);
        horseBox_->clear();
        // Items follow horses_ in order and carry each horse's ID, so one index names the same
        // horse in the box and in the list.
        for (const carepicker::Horse& horse : horses_)
            horseBox_->addItem(horse.name, horse.id);
    }
    const carepicker::PickRules::Pick pick = rules_->ownerPicked(horses_);
    switch (pick.outcome) {
    case carepicker::PickRules::Outcome::NoHorses:
        // Only the name is cleared; CurHorseID and horseId_ keep their previous values.
        window_.state().CurHorseName.clear();
        emit ownerWithoutHorses();
        break;
    case carepicker::PickRules::Outcome::UnknownHorse:
        showUnknownHorse();
        break;
    case carepicker::PickRules::Outcome::Horse:
        showHorse(pick.index);
        break;
    }
}

void CarePickerBar::horsePicked(int index)
{
    if (index >= 0 && index < horses_.size())
        showHorse(index);
}

void CarePickerBar::showHorse(int index)
{
    // Callers pass an index within horses_: horsePicked checks it, and ownerPicked takes it from
    // PickRules.
    const carepicker::Horse& horse = horses_.at(index);
    {
        const QSignalBlocker quiet(horseBox_);
        horseBox_->setCurrentIndex(index);
    }
    AppState& state = window_.state();
    state.CurHorseName = horse.name;
    state.CurHorseID = horse.id;
    horseId_ = horse.id;
    emit horseChosen(horseId_);
}

// The opener named a horse the owner does not hold: its name stays in the
// box, and no other horse's records are shown in its place.
void CarePickerBar::showUnknownHorse()
{
    {
        const QSignalBlocker quiet(horseBox_);
        horseBox_->setCurrentIndex(-1);
        horseBox_->setPlaceholderText(window_.state().CurHorseName);
    }
    // Clearing horseId_ makes keepsShown restore the empty box and tells listeners that no horse
    // is shown.
    horseId_.reset();
    emit horseChosen(horseId_);
}
