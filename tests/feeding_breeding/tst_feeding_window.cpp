/*
 * Drives the feeding window through its controls and checks what it shows and stores. Windows are
 * opened on an owner and horse through openFeeding, the start page or the horse window. Combo
 * picks, button clicks and queued dialog answers stand in for the user. The shared farm.state
 * current owner and horse, the link rows and the shown dialogs are then checked. Start date
 * answers are queued before the click that asks for them.
 */
#include "FeedingDriving.h"
#include "FeedingFarm.h"

#include "feeding_breeding/ui/FeedingWindow.h"
#include "owners_horses/ui/HorseWindowHandOver.h"

#include <QLabel>
#include <QtTest>

using namespace feedingdriving;
using namespace feedingfarm;

namespace {

// Dusty's schedule starts on this day.
const QDate Dec20(2026, 12, 20);

// Dusty's schedule 1 from 20 December: a morning and an evening feed time.
void dustysSchedule(const Horses& horses)
{
    // Two lines under the morning code, in this order, so the shown list also checks line order.
    addMeal(1, QStringLiteral("A"), QStringLiteral("7 AM"), {QStringLiteral("Timothy=2 flakes"),
                                                             QStringLiteral("Oats=1 qt")});
    addMeal(1, QStringLiteral("C"), QStringLiteral("6 PM"), {QStringLiteral("Alfalfa=1 flake")});
    feeding::addLink(horses.dusty, 1, Dec20);
}

// These six push buttons are disabled while no horse is chosen and enabled once one is picked.
const QStringList ActionButtons{QStringLiteral("cmdMorning"), QStringLiteral("cmdAfternoon"),
                                QStringLiteral("cmdEvening"), QStringLiteral("Command1"),
                                QStringLiteral("cmdDelete"), QStringLiteral("Command2")};

} // namespace

class FeedingWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The horse combo holds only Ann's two horses, Dusty and Rex. The afternoon list and label are
    // empty because schedule 1 has no "B" time. Picking Rex updates both the shared state and the
    // date box, which reads "No Schedule".
    void opensOnTheHandedOverHorseWithItsSchedule()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        dustysSchedule(horses);
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Feeding Schedule"));
        QCOMPARE(farm.state.CurHorseID, horses.dusty);
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboHorse"))->count(), 2);
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("12/20/2026"));
        QCOMPARE(listed(window, QStringLiteral("lstDetailA")),
                 (QStringList{QStringLiteral("Timothy -- 2 flakes"), QStringLiteral("Oats -- 1 qt")}));
        QVERIFY(listed(window, QStringLiteral("lstDetailB")).isEmpty());
        QCOMPARE(listed(window, QStringLiteral("lstDetailC")), QStringList{QStringLiteral("Alfalfa -- 1 flake")});
        QCOMPARE(labelText(window, QStringLiteral("lblMorning")), QStringLiteral("7 AM"));
        QCOMPARE(labelText(window, QStringLiteral("lblAfternoon")), QString());
        QCOMPARE(labelText(window, QStringLiteral("lblEvening")), QStringLiteral("6 PM"));

        // Rex has no schedule.
        pick(window, QStringLiteral("dCboHorse"), QStringLiteral("Rex"));
        QCOMPARE(farm.state.CurHorseName, QStringLiteral("Rex"));
        QCOMPARE(farm.state.CurHorseID, horses.rex);
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("No Schedule"));
        QVERIFY(listed(window, QStringLiteral("lstDetailA")).isEmpty());
        QCOMPARE(labelText(window, QStringLiteral("lblMorning")), QString());
    }

    // The start page's cmdshow(6) button opens the window on Ann's Dusty and keeps the start page
    // disabled until cmdClose. The horse window's cmdFeeding opens it on that horse, here Bob's
    // Star.
    void theStartPageAndTheHorseWindowOpenItOnTheirHorse()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        Form* start = farm.open(WindowKey::StartPage);
        click(start, QStringLiteral("cmdshow(6)"));
        Form* window = find(farm, WindowKey::Feeding);
        QVERIFY(window && window->isVisible());
        QVERIFY(!start->isEnabled());
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboOwner"))->currentText(), QStringLiteral("Ann"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboHorse"))->currentText(), QStringLiteral("Dusty"));
        QCOMPARE(farm.state.CurHorseID, horses.dusty);
        click(window, QStringLiteral("cmdClose"));
        QVERIFY(start->isEnabled());

        horsewindow::showHorseOf(farm.mainWindow().windows(), QStringLiteral("Star"), QStringLiteral("Bob"));
        click(find(farm, WindowKey::Horse), QStringLiteral("cmdFeeding"));
        window = find(farm, WindowKey::Feeding);
        QVERIFY(window);
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboHorse"))->currentText(), QStringLiteral("Star"));
        QCOMPARE(farm.state.CurHorseID, horses.star);
    }

    // Picking an owner shows that owner's first horse, not the one shown before. Switching back to
    // Ann gives Dusty even though Rex was the horse first opened.
    void laterOwnerPicksShowTheOwnersFirstHorse()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Rex"));
        QCOMPARE(farm.state.CurHorseID, horses.rex);
        pick(window, QStringLiteral("dCboOwner"), QStringLiteral("Bob"));
        QCOMPARE(farm.state.CurOwnerName, QStringLiteral("Bob"));
        QCOMPARE(farm.state.CurHorseID, horses.star);
        pick(window, QStringLiteral("dCboOwner"), QStringLiteral("Ann"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboHorse"))->currentText(), QStringLiteral("Dusty"));
        QCOMPARE(farm.state.CurHorseID, horses.dusty);
    }

    // Dee owns no horses, so the horse name is cleared and the window closes. QTRY_VERIFY polls
    // until the window is gone. The disabled start page is enabled again.
    void anOwnerWithoutHorsesClosesTheWindow()
    {
        FarmFixture farm;
        stable(farm);
        Form* start = farm.open(WindowKey::StartPage);
        start->setEnabled(false);
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        pick(window, QStringLiteral("dCboOwner"), QStringLiteral("Dee"));
        QVERIFY(farm.state.CurHorseName.isEmpty());
        QTRY_VERIFY(!find(farm, WindowKey::Feeding));
        QVERIFY(start->isEnabled());
    }

    // The handed-over name matches no horse of Ann's, so the combo shows it only as placeholder
    // text at index -1. The shared horse id keeps Dusty's value, while nothing is shown and every
    // action button stays off until a real horse is picked.
    void aHorseNotFoundLeavesNothingToActOn()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        dustysSchedule(horses);
        farm.state.CurHorseID = horses.dusty;
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Nobody"));
        // The name stays in the box, with no horse chosen.
        const auto* horseBox = control<QComboBox>(window, QStringLiteral("dCboHorse"));
        QCOMPARE(horseBox->currentIndex(), -1);
        QCOMPARE(horseBox->placeholderText(), QStringLiteral("Nobody"));
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("No Schedule"));
        QVERIFY(listed(window, QStringLiteral("lstDetailA")).isEmpty());
        QCOMPARE(farm.state.CurHorseID, horses.dusty);
        for (const QString& name : ActionButtons)
            QVERIFY2(!control<QPushButton>(window, name)->isEnabled(), qPrintable(name));
        pick(window, QStringLiteral("dCboHorse"), QStringLiteral("Dusty"));
        for (const QString& name : ActionButtons)
            QVERIFY2(control<QPushButton>(window, name)->isEnabled(), qPrintable(name));
    }

    // Three answers are queued. 12/20/2026 is taken by Dusty's own link. "soon" is not a date.
    // 12/21/2026 is accepted although Rex has a link that day, since dates in use are looked up
    // per horse. The re-asks use the program title. The final hint names the three meal buttons.
    // Schedule 2 is linked on the new date, stays pending, and shows no lines yet.
    void newScheduleAsksForAFreeStartDate()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        dustysSchedule(horses);
        feeding::addLink(horses.rex, 1, Dec20.addDays(1));   // another horse's date is free for Dusty
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        farm.dialogs.queueInput(QStringLiteral("12/20/2026"));
        farm.dialogs.queueInput(QStringLiteral("soon"));
        farm.dialogs.queueInput(QStringLiteral("12/21/2026"));
        click(window, QStringLiteral("Command1"));

        const auto& shown = farm.dialogs.shown();
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0].text, QStringLiteral("Enter the starting Date for the new schedule"));
        QCOMPARE(shown[0].title, QStringLiteral("New Schedule"));
        QCOMPARE(shown[1].text, QStringLiteral("12/20/2026 Is already is use, Please enter a new start date"));
        QCOMPARE(shown[1].title, dialogs::ProgramTitle);
        QCOMPARE(shown[2].text, QStringLiteral("soon is not a real date, Please enter new Date"));
        QCOMPARE(shown[3].text, QStringLiteral("Click on the buttons \"Morning Feed\", \"Afternoon Feed\", or "
                                               "\"Evening Feed\" \r\nto enter feeding details."));
        QCOMPARE(shown[3].title, QStringLiteral("Feeding"));
        QCOMPARE(linksOf(horses.dusty), (QStringList{QStringLiteral("1@2026-12-20"), QStringLiteral("2@2026-12-21")}));
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("12/21/2026"));
        QVERIFY(listed(window, QStringLiteral("lstDetailA")).isEmpty());
        auto* feeding = qobject_cast<FeedingWindow*>(window);
        QVERIFY(feeding->session().pending());
        QCOMPARE(feeding->session().pending()->scheduleId, qint64(2));
    }

    // A null answer stands for a cancelled input box. A meal button on Rex, who has no feed times,
    // asks for a start date too. The last row cancels only after one re-ask.
    void aCancelledStartDateChangesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("new schedule") << "Command1" << QStringList{QString()};
        QTest::newRow("meal button") << "cmdEvening" << QStringList{QString()};
        QTest::newRow("asked again") << "Command1" << QStringList{QStringLiteral("soon"), QString()};
    }
    // The number of dialogs shown equals the number of answers queued, so a cancel asks nothing
    // more. Nothing is linked, nothing is pending, no editor opens, and the window is left
    // enabled.
    void aCancelledStartDateChangesNothing()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        FarmFixture farm;
        const Horses horses = stable(farm);
        auto* window = qobject_cast<FeedingWindow*>(openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Rex")));
        for (const QString& answer : answers)
            farm.dialogs.queueInput(answer);
        click(window, button);
        QCOMPARE(farm.dialogs.shown().size(), answers.size());
        QVERIFY(linksOf(horses.rex).isEmpty());
        QVERIFY(!window->session().pending());
        QVERIFY(window->isEnabled());
        QVERIFY(!find(farm, WindowKey::EditFeedTime));
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("No Schedule"));
    }

    // The pending 12/24 link is removed as soon as another horse is picked. Coming back to Dusty
    // shows the older 12/20 start date again.
    void pickingAnotherHorseDropsThePendingSchedule()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        dustysSchedule(horses);
        auto* window = qobject_cast<FeedingWindow*>(openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty")));
        farm.dialogs.queueInput(QStringLiteral("12/24/2026"));
        click(window, QStringLiteral("Command1"));
        QCOMPARE(linksOf(horses.dusty).size(), 2);

        pick(window, QStringLiteral("dCboHorse"), QStringLiteral("Rex"));
        QVERIFY(!window->session().pending());
        QCOMPARE(linksOf(horses.dusty), QStringList{QStringLiteral("1@2026-12-20")});
        pick(window, QStringLiteral("dCboHorse"), QStringLiteral("Dusty"));
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("12/20/2026"));
    }

    // Delete removes both of Dusty's links to schedule 1 without asking. Star's link and the
    // schedule's two morning lines remain, so the shared schedule itself is kept.
    void deleteScheduleLeavesTheHorsesSharingIt()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        dustysSchedule(horses);
        feeding::addLink(horses.dusty, 1, Dec20.addDays(-10));
        feeding::addLink(horses.star, 1, Dec20);
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        click(window, QStringLiteral("cmdDelete"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QVERIFY(linksOf(horses.dusty).isEmpty());
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("No Schedule"));
        QVERIFY(listed(window, QStringLiteral("lstDetailA")).isEmpty());
        QCOMPARE(feeding::shownSchedule(horses.star).meals[0].lines.size(), 2);
    }

    // Command2 refuses a schedule whose feed time has no lines. It shows the "Apply" message,
    // opens no apply window, and leaves this window enabled.
    void aScheduleWithoutLinesCannotBeApplied()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        feeding::addFeedTime(3, QStringLiteral("A"));
        feeding::addLink(horses.dusty, 3, Dec20);
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        click(window, QStringLiteral("Command2"));
        const auto* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        QCOMPARE(shown->text, QStringLiteral("This horse does not have a schedule to apply to another horse."));
        QCOMPARE(shown->title, QStringLiteral("Apply"));
        QVERIFY(!find(farm, WindowKey::FeedingApply));
        QVERIFY(window->isEnabled());
    }

    // The start page is unloaded while the feeding window is open. Closing the feeding window must
    // then load a start page again, enabled and visible.
    void closingBringsBackTheStartPage()
    {
        FarmFixture farm;
        stable(farm);
        WindowRegistry& windows = farm.mainWindow().windows();
        farm.open(WindowKey::StartPage)->setEnabled(false);
        openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        QVERIFY(windows.unload(WindowKey::StartPage));
        click(find(farm, WindowKey::Feeding), QStringLiteral("cmdClose"));
        QVERIFY(!find(farm, WindowKey::Feeding));
        Form* start = windows.find(WindowKey::StartPage);
        QVERIFY(start && start->isEnabled() && start->isVisible());
    }
};

BRINDLEWICK_TEST_CLASS(FeedingWindowTest)
#include "tst_feeding_window.moc"
