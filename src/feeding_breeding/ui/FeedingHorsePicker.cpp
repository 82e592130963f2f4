/*
 * Drives the owner and horse combo boxes of a feeding form and writes each pick into the form's
 * AppState (CurOwnerName, CurHorseName, CurHorseID). start fills the owner box and replays the
 * handed-over owner through pickOwner. pickOwner refills the horse box from
 * feeding::horsesOfOwner, then either signals ownerWithoutHorses or goes on to showHorse, which
 * selects a row and calls pickHorse. pickHorse stores the shown text and, when the row is in
 * range, the identifier, then emits horsePicked. User choices run through the form's guard,
 * labelled "OWNER" or "HORSE".
 */
#include "feeding_breeding/ui/FeedingHorsePicker.h"

#include "feeding_breeding/ui/FeedingWidgets.h"
#include "gui/Form.h"
#include "owners_horses/Ownership.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

using feedingwidgets::label;
using feedingwidgets::named;

namespace {

QComboBox* pickerBox(QWidget* parent, const QString& name)
{
    auto* box = named<QComboBox>(parent, name);
    // Editable so that a handed-over name shows even when it is not listed.
    box->setEditable(true);
    // NoInsert keeps typed text out of the item list, so horse box indices stay aligned with
    // horses_.
    box->setInsertPolicy(QComboBox::NoInsert);
    // Sized by a fixed length, not by measuring every owner's name.
    box->setMinimumContentsLength(18);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

} // namespace

FeedingHorsePicker::FeedingHorsePicker(Form& window)
    : QObject(&window), window_(window)
{
    ownerBox = pickerBox(&window, QStringLiteral("dCboOwner"));
    horseBox = pickerBox(&window, QStringLiteral("dCboHorse"));
    // activated fires only on a user choice, not on the setCurrentIndex calls below, so start and
    // showHorse do not re-enter these handlers.
    connect(ownerBox, &QComboBox::activated, this, [this](int index) {
        window_.guard(QStringLiteral("OWNER"), [this, index] { pickOwner(ownerBox->itemText(index)); });
    });
    connect(horseBox, &QComboBox::activated, this, [this](int index) {
        window_.guard(QStringLiteral("HORSE"), [this, index] { pickHorse(index); });
    });
}

void FeedingHorsePicker::addTo(QGridLayout& layout, int row)
{
    layout.addWidget(label(&window_, QStringLiteral("lblOwner"), QStringLiteral("OWNER")), row, 0);
    layout.addWidget(ownerBox, row, 1);
    layout.addWidget(label(&window_, QStringLiteral("lblHorse"), QStringLiteral("HORSE")), row, 2);
    layout.addWidget(horseBox, row, 3);
}

void FeedingHorsePicker::start()
{
    // Reset so that each start, not only the first, honours the handed-over horse once.
    firstPick_ = true;
    ownerBox->addItems(ownership::ownerNames());
    const QString handedOver = window_.state().CurOwnerName;
    // The match ignores case; findText gives -1 for an unlisted owner, which clears the selection,
    // and setEditText still shows the name.
    ownerBox->setCurrentIndex(int(ownerBox->findText(handedOver, Qt::MatchFixedString)));
    ownerBox->setEditText(handedOver);
    pickOwner(handedOver);
}

void FeedingHorsePicker::pickOwner(const QString& ownerName)
{
    AppState& state = window_.state();
    // Written before the lookup, so an owner with no horses is still left as the current owner.
    state.CurOwnerName = ownerName;
    horses_ = feeding::horsesOfOwner(ownerName);
    horseBox->clear();
    for (const feeding::OwnedHorse& horse : horses_)
        horseBox->addItem(horse.name);
    if (horses_.isEmpty()) {
        state.CurHorseName.clear();
        emit ownerWithoutHorses();
        return;
    }
    // Only the first pick after start asks handedOverHorse, which may give no index; later picks
    // go to row 0, which exists because the empty case returned above.
    if (firstPick_) {
        firstPick_ = false;
        showHorse(feeding::handedOverHorse(horses_, state.CurHorseName, state.CurHorseID), state.CurHorseName);
        return;
    }
    showHorse(0, horses_.first().name);
}

void FeedingHorsePicker::showHorse(std::optional<qsizetype> index, const QString& name)
{
    // With no index the box is deselected but shows the handed-over name, so pickHorse stores that
    // name and leaves horseId_ empty.
    horseBox->setCurrentIndex(index ? int(*index) : -1);
    horseBox->setEditText(index ? horses_[*index].name : name);
    pickHorse(index ? int(*index) : -1);
}

void FeedingHorsePicker::pickHorse(int index)
{
    AppState& state = window_.state();
    // For an editable box currentText is the edit text, so an unlisted name is what gets stored.
    state.CurHorseName = horseBox->currentText();
    horseId_.reset();
    // Rejects the -1 passed from showHorse as well as any row beyond horses_.
    if (index >= 0 && index < horses_.size()) {
        horseId_ = horses_[index].horseId;
        // Kept as it was when the horse is not found.
        state.CurHorseID = *horseId_;
    }
    emit horsePicked();
}
