/*
 * Horse windows that work on the current owner and horse. HorseBoxesStandIn fills an owner box and
 * a horse box from General's current names. Whenever the horse text changes, it looks the horse's
 * ID up from both names into General::CurHorseID. The health, performance and feeding windows only
 * add captions, and feeding also enables the start page on unload. The breeding window finds the
 * current horse's sex, checks the matching option and lists every horse of that sex with each of
 * its owners.
 */
#include "standins/HorseLookupStandIns.h"

#include "common/General.h"
#include "main_window/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

HorseBoxesStandIn::HorseBoxesStandIn(WindowRegistry& windows, const QString& className,
                                     const QString& caption)
    : StandInForm(windows, className, caption)
{
    dCboOwner = addNamed<QComboBox>(QStringLiteral("dCboOwner"), tr("Owner"));
    dCboHorse = addNamed<QComboBox>(QStringLiteral("dCboHorse"), tr("Horse"));
    dCboOwner->setEditable(true);
    dCboHorse->setEditable(true);
    body().addStretch();
}

void HorseBoxesStandIn::load()
{
    dCboOwner->setEditText(General::CurOwnerName);
    // The horse names are added before the signal is connected, so filling the box does not run
    // horseChanged.
    dCboHorse->addItems(ownerhorse::horseNamesOf(General::CurOwnerName));
    connect(dCboHorse, &QComboBox::currentTextChanged, this, &HorseBoxesStandIn::horseChanged);
    dCboHorse->setEditText(General::CurHorseName);
    // Called outright so the ID is looked up once on every load, whatever setEditText did or did
    // not emit.
    horseChanged(General::CurHorseName);
}

void HorseBoxesStandIn::horseChanged(const QString& horseName)
{
    // When the two names match no horse, CurHorseID keeps its old value.
    if (const auto id = ownerhorse::findHorseId(dCboOwner->currentText(), horseName))
        General::CurHorseID = *id;
}

frmHealth::frmHealth(WindowRegistry& windows)
    : HorseBoxesStandIn(windows, QStringLiteral("frmHealth"), QStringLiteral("Horse Health Infomation"))
{
}

frmPerformance::frmPerformance(WindowRegistry& windows)
    : HorseBoxesStandIn(windows, QStringLiteral("frmPerformance"), QStringLiteral("Horse Performance"))
{
}

frmFeeding1::frmFeeding1(WindowRegistry& windows)
    : HorseBoxesStandIn(windows, QStringLiteral("frmFeeding1"), QStringLiteral("Feeding Schedule"))
{
}

void frmFeeding1::unload()
{
    windows().enable(QStringLiteral("frmStart"));
}

frmBreeding::frmBreeding(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmBreeding"), QStringLiteral(" Horse Breeding"))
{
    // Index 0 is the stallion and index 1 the mare; load picks the index from the horse's sex.
    optSex[0] = addNamed<QRadioButton>(QStringLiteral("optSex(0)"));
    optSex[0]->setText(tr("Stallion"));
    optSex[1] = addNamed<QRadioButton>(QStringLiteral("optSex(1)"));
    optSex[1]->setText(tr("Mare"));
    lstHorses = addNamed<QListWidget>(QStringLiteral("lstHorses"));
}

QString frmBreeding::listEntry(const QString& horseName, const QString& ownerName)
{
    // load builds both the list lines and the search text with this, so the current horse is found
    // only while the two agree.
    return horseName + QStringLiteral("          --          ") + ownerName;
}

void frmBreeding::load()
{
    // Cleared on every load, before either early return.
    General::ChartChangedFlag = false;
    // The owner's name is matched against OwnerID, and only the first matching share row by rowid
    // is taken.
    QSqlQuery horse = db::run(QStringLiteral(
        "SELECT tblHorseInfo.HorseID, tblHorseInfo.Sex, tblHorseInfo.HorseName "
        "FROM tblHorseInfo, tblMultiOwner WHERE tblMultiOwner.OwnerID = ? "
        "AND tblMultiOwner.HorseID = tblHorseInfo.HorseID AND tblHorseInfo.HorseName = ? "
        "ORDER BY tblMultiOwner.rowid LIMIT 1"), {General::CurOwnerName, General::CurHorseName});
    // No such horse leaves CurHorseID as it was, no option checked and the list empty.
    if (!horse.next())
        return;
    General::CurHorseID = horse.value(0).toInt();
    const QString sex = horse.value(1).toString();
    // Any sex other than the two, empty included, leaves both options unchecked and the list
    // empty.
    if (sex != QLatin1String("Mare") && sex != QLatin1String("Stallion"))
        return;
    optSex[sex == QLatin1String("Mare") ? 1 : 0]->setChecked(true);

    // A horse with two owners gives two lines, ordered by horse name and then by owner row.
    QSqlQuery list = db::run(QStringLiteral(
        "SELECT tblHorseInfo.HorseName, tblMultiOwner.OwnerID FROM tblHorseInfo, tblMultiOwner "
        "WHERE tblMultiOwner.HorseID = tblHorseInfo.HorseID AND tblHorseInfo.Sex = ? "
        "ORDER BY tblHorseInfo.HorseName, tblMultiOwner.rowid"), {sex});
    while (list.next())
        lstHorses->addItem(listEntry(list.value(0).toString(), list.value(1).toString()));
    // Only an exact match of the current horse and owner is selected; without one, no line is.
    const auto matches = lstHorses->findItems(listEntry(General::CurHorseName, General::CurOwnerName),
                                              Qt::MatchExactly);
    if (!matches.isEmpty())
        lstHorses->setCurrentItem(matches.first());
}
