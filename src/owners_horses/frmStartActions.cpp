// The start page's buttons: their checks, and the windows they open with
// the owner and horse handed on.
#include "owners_horses/frmStart.h"

#include "common/General.h"
#include "main_window/WindowRegistry.h"
#include "owners_horses/HorsePictures.h"
#include "owners_horses/HorseWindowHandOver.h"
#include "owners_horses/PictureBoxes.h"
#include "owners_horses/frmEmergenyContact.h"
#include "owners_horses/frmOwner.h"
#include "platform/Database.h"
#include "platform/Services.h"

#include <QLabel>
#include <QListWidget>

void frmStart::guarded(const std::function<void()>& action)
{
    // Only db::DbError is turned into a critical message; any other exception passes on.
    try {
        action();
    } catch (const db::DbError& e) {
        services().dialogs.message(QStringLiteral("The farm data base could not be read or written:\r%1")
                                       .arg(QString::fromUtf8(e.what())),
                                   dialogs::Buttons::Ok, dialogs::Icon::Critical);
    }
}

bool frmStart::ownerCheck()
{
    // Only a failed check shows the owner message.
    if (OwnerValid)
        return true;
    services().dialogs.message(startpage::OwnerCheckText);
    return false;
}

bool frmStart::horseChecks()
{
    // The choice carries the listed horse, whether the owner's horse list has any entry, and
    // whether a horse row is loaded.
    const startpage::HorseRefusal refusal = startpage::horseCheck(
        {General::CurOwnerName, General::CurHorseName, OwnerValid, listedHorse(), !horses_.isEmpty(),
         horse_.has_value()});
    if (refusal == startpage::HorseRefusal::None) {
        // horse_ holds a value here, since None requires horseRowShown.
        General::CurHorseID = horse_->horseId;
        return true;
    }
    const startpage::Refusal message = startpage::refusalMessage(refusal);
    if (!message.text.isEmpty())
        services().dialogs.message(message.text, dialogs::Buttons::Ok, dialogs::Icon::None, message.title);
    return false;
}

void frmStart::cmdshow_Click(int index)
{
    // The four owner buttons are handled first and return. Every other index must pass
    // horseChecks.
    switch (index) {
    case AddNewOwner:
        windows().show<frmOwner>()->NewOwnerRecord();
        return;
    case UpdateOwner:
        if (ownerCheck())
            windows().show<frmOwner>()->FindOwner(QString(General::CurOwnerName));
        return;
    case EmergencyInfo:
        if (ownerCheck())
            frmEmergenyContact::showFor(windows(), General::CurOwnerName);
        return;
    case AddAHorse:
        // Set before the check, and left so when it fails.
        General::ModeStr = QStringLiteral("Add Horse");
        if (ownerCheck())
            horsewindow::beginNewHorse(windows(), General::CurOwnerName);
        return;
    default:
        break;
    }
    // A refusal has already been shown to the user by horseChecks.
    if (!horseChecks())
        return;
    switch (index) {
    case EditHorseInfo:
        horsewindow::showHorseOf(windows(), General::CurHorseName, General::CurOwnerName);
        break;
    case HorsesHealth:
        windows().show(QStringLiteral("frmHealth"));
        break;
    case FeedingSchedule:
        // The feeding window enables the start page again when it closes.
        windows().show(QStringLiteral("frmFeeding1"));
        setEnabled(false);
        break;
    case HorseBreeding:
        windows().show(QStringLiteral("frmBreeding"));
        break;
    case Performance:
        windows().show(QStringLiteral("frmPerformance"));
        break;
    case EnterPicture:
        enterPicture();
        break;
    default:
        break;
    }
}

void frmStart::enterPicture()
{
    dialogs::DialogService& dialogs = services().dialogs;
    const QString path = dialogs.openFile(horsepictures::fileChoice());
    // An empty path means the file choice was cancelled.
    if (path.isEmpty())
        return;
    const QString description = dialogs.input(horsepictures::DescriptionPrompt);
    try {
        // Reached only after horseChecks passed, so horse_ holds a value.
        horsepictures::storePicture(horse_->horseId, path, description);
    } catch (const db::DbError&) {
        // Ignored: the picture is shown all the same.
    }
    // The panel keeps the new picture and description even when storing them failed.
    horse_->picture = path;
    horse_->picDesc = description;
    Label10->setText(description);
    pictureboxes::showFile(*Image1, path);
}

void frmStart::openFacilityReports()
{
    // Always freshly loaded.
    if (windows().isLoaded(QStringLiteral("frmFacilityReports")))
        windows().unload(QStringLiteral("frmFacilityReports"));
    windows().show(QStringLiteral("frmFacilityReports"));
}
