// The horse window's checks and store.
#include "owners_horses/ui/HorseWindow.h"

#include "common/General.h"
#include "gui/ErrorBoundary.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QLineEdit>
#include <QPushButton>

bool HorseWindow::saveEntry()
{
    saveFailed_ = true;
    const horserecord::HorseForm form = boxes_->form();
    if (const std::optional<horserecord::Refusal> refusal = horserecord::check(form)) {
        refuse(*refusal);
        return false;
    }
    state().CurHorseName = form.texts.value(QStringLiteral("HorseName"));
    state().CurOwnerName = form.owner;
    // A fee or birth date the columns cannot hold is refused before anything is stored.
    const horserecord::ColumnValues converted = horserecord::columnValues(form, services().clock.today());
    if (converted.refusal) {
        refuse(*converted.refusal);
        return false;
    }
    const bool stored = records_.isNewPending() ? saveNewHorse(converted.values, form.owner)
                                                : storeShownEntry(converted.values, form.owner);
    saveFailed_ = !stored;
    return stored;
}

// Read again, the entry stays at its place in the list; the list is read
// again only when the entry's name or owner changed.
bool HorseWindow::storeShownEntry(const QVariantMap& values, const QString& owner)
{
    const HorseEntry* entry = records_.current();
    if (!entry) {
        services().dialogs.message(QStringLiteral("There is no horse record to save. "
                                                  "Click on \"Add New\" to begin a new horse."));
        return false;
    }
    try {
        horserecord::storeEntry(*entry, values, owner);
    } catch (const db::DbError& e) {
        errorboundary::report(services().dialogs, QStringLiteral("The horse record could not be stored."), e);
        return false;
    }
    records_.rereadShown();
    showEntry();
    return true;
}

// The horse and its first share are stored together; after that the window
// lists the entries by owner and shows the new horse's share.
bool HorseWindow::saveNewHorse(const QVariantMap& values, const QString& owner)
{
    int horseId = 0;
    try {
        horseId = horserecord::storeNewHorse(values, owner);
    } catch (const db::DbError& e) {
        errorboundary::report(services().dialogs, QStringLiteral("The new horse could not be stored."), e);
        return false;
    }
    state().CurHorseID = horseId;
    state().NewHorseFlag = false;
    records_.open(HorseRecordSet::Order::OwnerName);
    records_.moveToHorse(horseId);
    showEntry();
    return true;
}

void HorseWindow::save()
{
    if (!saveEntry())
        return;
    setBrowsing(true);
    state().CurOwnerName = boxes_->ownerBox->text();
    state().CurHorseName = boxes_->nameBox->text();
    state().ModeStr = OpenMode::None;
    boxes_->rewriteFee();
}

void HorseWindow::refuse(const horserecord::Refusal& refusal)
{
    services().dialogs.message(refusal.message);
    if (QWidget* box = boxes_->boxFor(refusal.field))
        box->setFocus();
}
