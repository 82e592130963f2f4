/*
 * Owner and horse boxes that read the current names from state() on load. Whenever the horse text
 * changes, they look the horse ID up into state().CurHorseID. The performance window only adds its
 * key and caption.
 */
#include "standins/ui/HorseLookupStandIns.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"

#include <QComboBox>
#include <QVBoxLayout>

HorseBoxesStandIn::HorseBoxesStandIn(WindowRegistry& windows, WindowKey key, const QString& caption)
    : StandInForm(windows, key, caption)
{
    ownerBox = addNamed<QComboBox>(QStringLiteral("dCboOwner"), tr("Owner"));
    horseBox = addNamed<QComboBox>(QStringLiteral("dCboHorse"), tr("Horse"));
    ownerBox->setEditable(true);
    horseBox->setEditable(true);
    body().addStretch();
}

void HorseBoxesStandIn::load()
{
    ownerBox->setEditText(state().CurOwnerName);
    horseBox->addItems(ownerhorse::horseNamesOf(state().CurOwnerName));
    // Connected after the names are added, so filling the box does not run horseChanged.
    connect(horseBox, &QComboBox::currentTextChanged, this, &HorseBoxesStandIn::horseChanged);
    horseBox->setEditText(state().CurHorseName);
    horseChanged(state().CurHorseName);
}

void HorseBoxesStandIn::horseChanged(const QString& horseName)
{
    // When the two names match no horse, CurHorseID keeps its old value.
    if (const auto id = ownerhorse::findHorseId(ownerBox->currentText(), horseName))
        state().CurHorseID = *id;
}

PerformanceWindow::PerformanceWindow(WindowRegistry& windows)
    : HorseBoxesStandIn(windows, Key, QStringLiteral("Horse Performance"))
{
}
