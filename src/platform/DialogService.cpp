/*
 * Each helper swaps an empty title for ProgramTitle and hands a filled Message or Input to the
 * subclass's showMessage or showInput.
 */
#include "platform/DialogService.h"

namespace dialogs {

Answer DialogService::message(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return showMessage({text, title.isEmpty() ? ProgramTitle : title, buttons, icon, {}});
}

void DialogService::failure(const QString& text, const QString& details, const QString& title)
{
    // A failure always shows only Ok with the critical icon; its details go into the details
    // field.
    showMessage({text, title.isEmpty() ? ProgramTitle : title, Buttons::Ok, Icon::Critical, details});
}

QString DialogService::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    return showInput({prompt, title.isEmpty() ? ProgramTitle : title, defaultText});
}

} // namespace dialogs
