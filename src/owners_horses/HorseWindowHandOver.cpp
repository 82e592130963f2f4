/*
 * Opens the horse window through the registry and passes it either a new horse to begin for an
 * owner or a horse and owner to show; nothing more is done when the registry gives no window.
 */
#include "owners_horses/HorseWindowHandOver.h"

#include "common/General.h"
#include "main_window/WindowRegistry.h"
#include "owners_horses/frmAddHorse.h"
#include "platform/Services.h"

namespace horsewindow {

void beginNewHorse(WindowRegistry& windows, const QString& ownerName)
{
    auto* window = windows.show<frmAddHorse>();
    if (!window)
        return;
    General::NewHorseFlag = true;
    General::NewHorseRecord(windows);
    window->handOverNewHorseOwner(ownerName);
}

void showHorseOf(WindowRegistry& windows, const QString& horseName, const QString& ownerName)
{
    auto* window = windows.show<frmAddHorse>();
    if (!window || horseName.isEmpty())
        return;
    // An empty horse name has returned above with FoundFlag untouched; once a search runs, the
    // picture is refreshed whether or not the share was found.
    General::FoundFlag = window->showShare(horseName, ownerName);
    if (!General::FoundFlag)
        windows.services().dialogs.message(
            QStringLiteral("Error!! Unable to locate requested Owner and Horse combination."),
            dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Not Found"));
    window->updatepicture();
}

} // namespace horsewindow
