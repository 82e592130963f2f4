/*
 * Asks the shell to open a path or address and, when it cannot, shows an exclamation message
 * naming it.
 */
#include "common/DesktopOpen.h"

#include "common/Services.h"

namespace desktop {

bool open(Services& services, const QString& pathOrUrl)
{
    if (services.shell.open(pathOrUrl))
        return true;
    services.dialogs.message(NothingOpenedText.arg(pathOrUrl), dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
    return false;
}

} // namespace desktop
