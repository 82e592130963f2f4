// The start page's buttons: their checks, and the windows they open with
// the owner and horse handed on.
#include "owners_horses/ui/StartPage.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/HorsePictures.h"
#include "owners_horses/ui/HorseWindowHandOver.h"
#include "owners_horses/ui/PictureBoxes.h"
#include "owners_horses/ui/EmergencyContactWindow.h"
#include "owners_horses/ui/OwnerWindow.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QLabel>
#include <QListWidget>

void StartPage::guarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const db::DbError& e) {
        services().dialogs.message(QStringLiteral("The farm data base could not be read or written:\r%1")
                                       .arg(QString::fromUtf8(e.what())),
                                   dialogs::Buttons::Ok, dialogs::Icon::Critical);
    }
}

bool StartPage::ownerCheck()
{
    if (OwnerValid)
        return true;
    services().dialogs.message(startpage::OwnerCheckText);
    return false;
}

bool StartPage::horseChecks()
{
    const startpage::HorseRefusal refusal = startpage::horseCheck(
        {state().CurOwnerName, state().CurHorseName, OwnerValid, listedHorse(), !horses_.isEmpty(),
         horse_.has_value()});
    if (refusal == startpage::HorseRefusal::None) {
        state().CurHorseID = horse_->horseId;
        return true;
    }
    const startpage::Refusal message = startpage::refusalMessage(refusal);
    if (!message.text.isEmpty())
        services().dialogs.message(message.text, dialogs::Buttons::Ok, dialogs::Icon::None, message.title);
    return false;
}

void StartPage::cmdshow_Click(int index)
{
    switch (index) {
    case AddNewOwner:
        windows().show<OwnerWindow>()->NewOwnerRecord();
        return;
    case UpdateOwner:
        if (ownerCheck())
            windows().show<OwnerWindow>()->FindOwner(QString(state().CurOwnerName));
        return;
    case EmergencyInfo:
        if (ownerCheck())
            EmergencyContactWindow::showFor(windows(), state().CurOwnerName);
        return;
    case AddAHorse:
        // Set before the check, and left so when it fails.
        state().ModeStr = QStringLiteral("Add Horse");
        if (ownerCheck())
            horsewindow::beginNewHorse(windows(), state().CurOwnerName);
        return;
    default:
        break;
    }
    if (!horseChecks())
        return;
    switch (index) {
    case EditHorseInfo:
        horsewindow::showHorseOf(windows(), state().CurHorseName, state().CurOwnerName);
        break;
    case HorsesHealth:
        windows().show(WindowKey::Health);
        break;
    case FeedingSchedule:
        // The feeding window enables the start page again when it closes.
        windows().show(WindowKey::Feeding);
        setEnabled(false);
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
    try {
        horsepictures::storePicture(horse_->horseId, path, description);
    } catch (const db::DbError&) {
        // Ignored: the picture is shown all the same.
    }
    horse_->picture = path;
    horse_->picDesc = description;
    Label10->setText(description);
    pictureboxes::showFile(*Image1, path);
}

void StartPage::openFacilityReports()
{
    // Always freshly loaded.
    if (windows().isLoaded(WindowKey::FacilityReports))
        windows().unload(WindowKey::FacilityReports);
    windows().show(WindowKey::FacilityReports);
}
