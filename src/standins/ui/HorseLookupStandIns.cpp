#include "standins/ui/HorseLookupStandIns.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

HorseBoxesStandIn::HorseBoxesStandIn(WindowRegistry& windows, WindowKey key, const QString& caption)
    : StandInForm(windows, key, caption)
{
    ownerBox = addNamed<QComboBox>(QStringLiteral("dCboOwner"), tr("Owner"));
    horseBox = addNamed<QComboBox>(QStringLiteral("dCboHorse"), tr("Horse"));
    ownerBox->setEditable(true);
    horseBox->setEditable(true);
    body().addStretch();
}

void HorseBoxesStandIn::load()
{
    ownerBox->setEditText(state().CurOwnerName);
    horseBox->addItems(ownerhorse::horseNamesOf(state().CurOwnerName));
    connect(horseBox, &QComboBox::currentTextChanged, this, &HorseBoxesStandIn::horseChanged);
    horseBox->setEditText(state().CurHorseName);
    horseChanged(state().CurHorseName);
}

void HorseBoxesStandIn::horseChanged(const QString& horseName)
{
    if (const auto id = ownerhorse::findHorseId(ownerBox->currentText(), horseName))
        state().CurHorseID = *id;
}

PerformanceWindow::PerformanceWindow(WindowRegistry& windows)
    : HorseBoxesStandIn(windows, Key, QStringLiteral("Horse Performance"))
{
}

BreedingWindow::BreedingWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral(" Horse Breeding"))
{
    sexButtons[0] = addNamed<QRadioButton>(QStringLiteral("optSex(0)"));
    sexButtons[0]->setText(tr("Stallion"));
    sexButtons[1] = addNamed<QRadioButton>(QStringLiteral("optSex(1)"));
    sexButtons[1]->setText(tr("Mare"));
    horseList = addNamed<QListWidget>(QStringLiteral("lstHorses"));
}

QString BreedingWindow::listEntry(const QString& horseName, const QString& ownerName)
{
    return horseName + QStringLiteral("          --          ") + ownerName;
}

void BreedingWindow::load()
{
    state().ChartChangedFlag = false;
    QSqlQuery horse = db::run(QStringLiteral(
        "SELECT tblHorseInfo.HorseID, tblHorseInfo.Sex, tblHorseInfo.HorseName "
        "FROM tblHorseInfo, tblMultiOwner WHERE tblMultiOwner.OwnerID = ? "
        "AND tblMultiOwner.HorseID = tblHorseInfo.HorseID AND tblHorseInfo.HorseName = ? "
        "ORDER BY tblMultiOwner.rowid LIMIT 1"), {state().CurOwnerName, state().CurHorseName});
    if (!horse.next())
        return;
    state().CurHorseID = horse.value(0).toInt();
    const QString sex = horse.value(1).toString();
    if (sex != QLatin1String("Mare") && sex != QLatin1String("Stallion"))
        return;
    sexButtons[sex == QLatin1String("Mare") ? 1 : 0]->setChecked(true);

    QSqlQuery list = db::run(QStringLiteral(
        "SELECT tblHorseInfo.HorseName, tblMultiOwner.OwnerID FROM tblHorseInfo, tblMultiOwner "
        "WHERE tblMultiOwner.HorseID = tblHorseInfo.HorseID AND tblHorseInfo.Sex = ? "
        "ORDER BY tblHorseInfo.HorseName, tblMultiOwner.rowid"), {sex});
    while (list.next())
        horseList->addItem(listEntry(list.value(0).toString(), list.value(1).toString()));
    const auto matches = horseList->findItems(listEntry(state().CurHorseName, state().CurOwnerName),
                                              Qt::MatchExactly);
    if (!matches.isEmpty())
        horseList->setCurrentItem(matches.first());
}
