/*
 * Opens the horse window for another window's owner or horse, either on a new horse owned wholly
 * by one owner or on a stated horse and owner share. Both do nothing more when the window cannot
 * be shown.
 */
#include "owners_horses/ui/HorseWindowHandOver.h"

#include "gui/WindowRegistry.h"
#include "owners_horses/ui/HorseWindow.h"
#include "common/Services.h"

namespace horsewindow {

void beginNewHorse(WindowRegistry& windows, const QString& ownerName)
{
    auto* window = windows.show<HorseWindow>();
    if (!window)
        return;
    // NewHorseFlag is raised here because beginNewHorse leaves the flag and the owner to its
    // caller.
    windows.services().state.NewHorseFlag = true;
    window->beginNewHorse();
    window->handOverNewHorseOwner(ownerName);
}

void showHorseOf(WindowRegistry& windows, const QString& horseName, const QString& ownerName)
{
    auto* window = windows.show<HorseWindow>();
    if (!window || horseName.isEmpty())
        return;
    windows.services().state.FoundFlag = window->showShare(horseName, ownerName);
    if (!windows.services().state.FoundFlag)
        windows.services().dialogs.message(
            QStringLiteral("Error!! Unable to locate requested Owner and Horse combination."),
            dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Not Found"));
    window->updatePicture();
}

} // namespace horsewindow
