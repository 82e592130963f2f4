// The start page's buttons: their checks, and the windows they open with
// the owner and horse handed on.
#include "owners_horses/ui/StartPage.h"

#include "common/General.h"
#include "common/Services.h"
#include "gui/ElidedLabel.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/HorsePictures.h"
#include "owners_horses/ui/EmergencyContactWindow.h"
#include "owners_horses/ui/HorseWindowHandOver.h"
#include "owners_horses/ui/OwnerWindow.h"
#include "widgets/PictureBoxes.h"

#include <QLabel>
#include <QListWidget>

bool StartPage::ownerCheck()
{
    if (ownerValid_)
        return true;
    services().dialogs.message(startpage::OwnerCheckText);
    return false;
}

bool StartPage::horseChecks()
{
    const startpage::HorseRefusal refusal = startpage::horseCheck(
        {state().CurOwnerName, state().CurHorseName, ownerValid_, listedHorse(), !horses_.isEmpty(),
         horse_.has_value()});
    if (refusal == startpage::HorseRefusal::None) {
        state().CurHorseID = horse_->horseId;
        return true;
    }
    const startpage::Refusal message = startpage::refusalMessage(refusal);
    services().dialogs.message(message.text, dialogs::Buttons::Ok, dialogs::Icon::None, message.title);
    return false;
}

void StartPage::act(Button button)
{
    switch (button) {
    case AddNewOwner:
        windows().show<OwnerWindow>()->beginNewOwner();
        return;
    case UpdateOwner:
        if (ownerCheck())
            windows().show<OwnerWindow>()->findOwner(QString(state().CurOwnerName));
        return;
    case EmergencyInfo:
        if (ownerCheck())
            EmergencyContactWindow::showFor(windows(), state().CurOwnerName);
        return;
    case AddAHorse:
        // Set before the check, and left so when it fails.
        state().ModeStr = OpenMode::AddHorse;
        if (ownerCheck())
            horsewindow::beginNewHorse(windows(), state().CurOwnerName);
        return;
    default:
        break;
    }
    if (!horseChecks())
        return;
    switch (button) {
    case EditHorseInfo:
        horsewindow::showHorseOf(windows(), state().CurHorseName, state().CurOwnerName);
        break;
    case HorsesHealth:
        windows().show(WindowKey::Health);
        break;
    case FeedingSchedule:
        // Disabled first: the feeding window enables the start page again
        // when it closes, also when it closes as it opens.
        setEnabled(false);
        windows().show(WindowKey::Feeding);
        break;
    case HorseBreeding:
        windows().show(WindowKey::Breeding);
        break;
    case Performance:
        windows().show(WindowKey::Performance);
        break;
    case EnterPicture:
        enterPicture();
        break;
    default:
        break;
    }
}

void StartPage::enterPicture()
{
    dialogs::DialogService& dialogs = services().dialogs;
    const QString path = dialogs.openFile(horsepictures::fileChoice());
    if (path.isEmpty())
        return;
    const QString description = dialogs.input(horsepictures::DescriptionPrompt);
    // A picture the data base does not take is not shown: the button's
    // boundary says why.
    horsepictures::storePicture(horse_->horseId, path, description);
    // An open horse window reads its entries again when it next comes
    // forward, so it shows the new picture; a closed one reads them at load.
    windows().announceDataChanged();
    horse_->picture = path;
    horse_->picDesc = description;
    pictureDescriptionLabel->setText(description);
    pictureboxes::showFile(*horsePicture, path);
}

void StartPage::openFacilityReports()
{
    // Always freshly loaded.
    if (windows().isLoaded(WindowKey::FacilityReports))
        windows().unload(WindowKey::FacilityReports);
    windows().show(WindowKey::FacilityReports);
}
