/*
 * The pedigree and co-owner windows that work with the horse window. Both find frmAddHorse through
 * the registry by its class name. The pedigree copies the horse's name, sire and dam in on load;
 * on unload it hands the sire and dam back and runs the horse window's save. The co-owner list
 * shows the current horse's shares and raises DataChangedFlag on unload.
 */
#include "standins/HorseWindowStandIns.h"

#include "common/General.h"
#include "main_window/WindowRegistry.h"
#include "owners_horses/HorseRecord.h"
#include "owners_horses/frmAddHorse.h"
#include "platform/Database.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

frmAddHorse* horseWindow(WindowRegistry& windows)
{
    // Null when no frmAddHorse is found, and both callers then do nothing.
    return qobject_cast<frmAddHorse*>(windows.find(QStringLiteral("frmAddHorse")));
}

} // namespace

frmPedigree::frmPedigree(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmPedigree"), QStringLiteral("Pedigree Chart"))
{
    lblHorse = addNamed<QLabel>(QStringLiteral("lblHorse"), tr("Horse"));
    txtSir = addNamed<QLineEdit>(QStringLiteral("txtSir"), tr("Sire"));
    txtDam = addNamed<QLineEdit>(QStringLiteral("txtDam"), tr("Dam"));
    body().addStretch();
}

void frmPedigree::load()
{
    if (frmAddHorse* horse = horseWindow(windows())) {
        lblHorse->setText(horse->horseNameText());
        txtSir->setText(horse->sireText());
        txtDam->setText(horse->damText());
    }
}

void frmPedigree::unload()
{
    if (frmAddHorse* horse = horseWindow(windows())) {
        // Sire and dam are set before cmdSave_Click runs, so the save carries them.
        horse->setSireAndDam(txtSir->text(), txtDam->text());
        horse->cmdSave_Click();
    }
}

frmMultipleOwners::frmMultipleOwners(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmMultipleOwners"), QStringLiteral("Multiple Owners"))
{
    useCloseOnlyFrame();
    lblHorse = addNamed<QLabel>(QStringLiteral("lbl(3)"));
    lstOwner = addNamed<QListWidget>(QStringLiteral("lstOwner"));
}

void frmMultipleOwners::load()
{
    lblHorse->setText(QStringLiteral("Ownership for ") + General::CurHorseName);
    QSqlQuery shares = db::run(QStringLiteral("SELECT OwnerID, Percent FROM tblMultiOwner WHERE HorseID = ? "
                                              "ORDER BY rowid"), {General::CurHorseID});
    while (shares.next())
        lstOwner->addItem(shares.value(0).toString() + QStringLiteral("    ")
                          + horserecord::percentText(shares.value(1)) + QStringLiteral(" %"));
}

void frmMultipleOwners::unload()
{
    // Raised on every unload, even when nothing was changed.
    General::DataChangedFlag = true;
}
