/*
 * Carries the pedigree window's exchange with the horse window. read and handOver go through the
 * open horse window when there is one. Without one, read falls back on the tblHorseInfo row of
 * CurHorseID, and store writes sire and dam straight into that row by horse ID.
 */
#include "owners_horses/ui/HorseWindowLink.h"

#include "common/Services.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/ui/HorseWindow.h"
#include "platform/Database.h"
#include "platform/Sql.h"

namespace horsewindow {

Parents read(WindowRegistry& windows)
{
    if (const HorseWindow* horseWindow = windows.find<HorseWindow>())
        return {horseWindow->horseNameText(), horseWindow->sireText(), horseWindow->damText()};
    const AppState& state = windows.services().state;
    QSqlQuery horse = db::run(QStringLiteral("SELECT HorseName, Father, Mother FROM tblHorseInfo WHERE HorseID = ?"),
                              {state.CurHorseID});
    // With no row for CurHorseID, the remembered horse name comes back with an empty sire and dam.
    if (!horse.next())
        return {state.CurHorseName, {}, {}};
    return {horse.value(0).toString(), horse.value(1).toString(), horse.value(2).toString()};
}

bool isOpen(WindowRegistry& windows)
{
    return windows.find<HorseWindow>() != nullptr;
}

void handOver(WindowRegistry& windows, const QString& sire, const QString& dam)
{
    HorseWindow* horseWindow = windows.find<HorseWindow>();
    if (!horseWindow)
        return;
    horseWindow->setSireAndDam(sire, dam);
    // The horse window is this dialog's opener and still disabled.
    horseWindow->setEnabled(true);
    // Saving through the window applies its checks and messages; a refused entry is left unsaved.
    horseWindow->save();
}

void store(int horseId, const QString& sire, const QString& dam)
{
    sql::update(QStringLiteral("tblHorseInfo"), {{QStringLiteral("Father"), sire}, {QStringLiteral("Mother"), dam}},
                {QStringLiteral("HorseID"), horseId});
}

} // namespace horsewindow
