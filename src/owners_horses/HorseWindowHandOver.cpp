#include "owners_horses/HorseWindowHandOver.h"

#include "common/General.h"
#include "main_window/WindowRegistry.h"
#include "owners_horses/PictureBoxes.h"
#include "platform/Services.h"
#include "standins/StartPageStandIns.h"

#include <QLineEdit>

namespace horsewindow {

namespace {

void fillBox(Form& window, const QString& name, const QString& text)
{
    if (auto* box = window.findChild<QLineEdit*>(name))
        box->setText(text);
}

} // namespace

void beginNewHorse(WindowRegistry& windows, const QString& ownerName)
{
    Form* window = windows.show(QStringLiteral("frmAddHorse"));
    if (!window)
        return;
    General::NewHorseFlag = true;
    fillBox(*window, QStringLiteral("txtPercent"), QStringLiteral("100"));
    fillBox(*window, QStringLiteral("txtOwner"), ownerName);
}

void showHorseOf(WindowRegistry& windows, const QString& horseName, const QString& ownerName)
{
    auto* window = windows.show<frmAddHorse>();
    if (!window || horseName.isEmpty())
        return;
    const auto found = ownerhorse::findEntry(window->entries(), horseName, ownerName);
    General::FoundFlag = found.has_value();
    if (found) {
        window->showEntry(*found);
    } else {
        windows.services().dialogs.message(
            QStringLiteral("Error!! Unable to locate requested Owner and Horse combination."),
            dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Not Found"));
        window->showEntry(int(window->entries().size()) - 1);
    }
    pictureboxes::showHorsePicture(window->pictureBox(), window->currentPicture(), windows.services());
}

} // namespace horsewindow
