#include "platform/DialogService.h"

namespace dialogs {

Answer DialogService::message(const QString& text, Buttons buttons, Icon icon, const QString& title)
{
    return showMessage({text, title.isEmpty() ? ProgramTitle : title, buttons, icon});
}

QString DialogService::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    return showInput({prompt, title.isEmpty() ? ProgramTitle : title, defaultText});
}

} // namespace dialogs
