/*
 * UI tests of the feeding window and its two child forms, the feed-time editor and the
 * apply-schedule form, driven through the click, pick, control, listed, boxText, labelText and
 * find helpers. Each test builds a fresh FarmFixture with the stable's horses and opens the
 * feeding window for an owner and a horse. It then reaches a child form by clicking a meal button
 * or Command2, and the window stays disabled until that child closes. Results are checked in the
 * database through feedTimesOf, linesOf and linksOf, and on screen through the window's lists,
 * labels and boxes. farm.dialogs supplies queued input answers and records every message shown.
 */
#include "FeedingDriving.h"
#include "FeedingFarm.h"

#include "feeding_breeding/ui/FeedingWindow.h"

#include <QLabel>
#include <QtTest>

using namespace feedingdriving;
using namespace feedingfarm;

namespace {

// Dusty's schedule is linked from this date, which differs from the 14 December date that Apply
// gives other horses.
const QDate Dec20(2026, 12, 20);

// Fills the hay, grain and supplement tables that the editor's pickers offer. The supplement name
// contains " -- ", the same text the lists put between a feed and its amount.
void lookupLists()
{
    for (const char* hay : {"Alfalfa", "Timothy"})
        sql::insert(QStringLiteral("tblHayType"), {{QStringLiteral("HayType"), QString::fromLatin1(hay)}});
    sql::insert(QStringLiteral("tblGrainTypes"), {{QStringLiteral("GrainType"), QStringLiteral("Oats")}});
    sql::insert(QStringLiteral("tblSupType"), {{QStringLiteral("SupType"), QStringLiteral("Vitamin E -- Selenium")}});
}

// Dusty's schedule 1 from 20 December, its morning lines as given; returns
// the morning's TimeID.
qint64 dustysMorning(const Horses& horses, const QStringList& lines)
{
    // Schedule 1, meal A, is linked to Dusty, so linksOf(dusty) reads "1@2026-12-20".
    const qint64 morning = addMeal(1, QStringLiteral("A"), QStringLiteral("7 AM"), lines);
    feeding::addLink(horses.dusty, 1, Dec20);
    return morning;
}

// The feed is picked and the amount typed before the add button is clicked, because the button
// reads both.
void addLine(Form* editor, const QString& picker, const QString& feed, const QString& amountBox,
             const QString& amount, const QString& button)
{
    pick(editor, picker, feed);
    control<QLineEdit>(editor, amountBox)->setText(amount);
    click(editor, button);
}

// On failure this records the test failure and returns null, so callers that go on should check
// the editor.
Form* openEditor(FarmFixture& farm, Form* feedingWindow, const QString& mealButton)
{
    click(feedingWindow, mealButton);
    Form* editor = find(farm, WindowKey::EditFeedTime);
    if (!editor)
        QTest::qFail("the feed-time editor did not open", __FILE__, __LINE__);
    return editor;
}

} // namespace

class FeedingDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Rex has no schedule yet, so the meal button first asks for a start date through an input box
    // titled "Feeding", answered by the queued text. The editor then opens with the placeholder
    // time and no lines, and the feeding window is disabled.
    void aNewScheduleIsMadeThroughTheEditor()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        lookupLists();
        auto* window = qobject_cast<FeedingWindow*>(openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Rex")));
        farm.dialogs.queueInput(QStringLiteral("12/20/2026"));
        Form* editor = openEditor(farm, window, QStringLiteral("cmdAfternoon"));
        QVERIFY(editor);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Edit Feeding Time"));
        QVERIFY(!window->isEnabled());
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Feeding"));
        QCOMPARE(boxText(editor, QStringLiteral("txtFeedTime")), QStringLiteral("Insert Time Of Feed"));
        QVERIFY(listed(editor, QStringLiteral("listDetails")).isEmpty());

        control<QLineEdit>(editor, QStringLiteral("txtFeedTime"))->setText(QStringLiteral("Noon"));
        addLine(editor, QStringLiteral("dbcHay"), QStringLiteral("Timothy"), QStringLiteral("txtHay"),
                QStringLiteral("2 flakes"), QStringLiteral("cmdaddHay"));
        addLine(editor, QStringLiteral("dbcGrain"), QStringLiteral("Oats"), QStringLiteral("txtGrain"),
                QStringLiteral("1 qt"), QStringLiteral("cmdaddGrain"));
        QCOMPARE(listed(editor, QStringLiteral("listDetails")),
                 (QStringList{QStringLiteral("Timothy -- 2 flakes"), QStringLiteral("Oats -- 1 qt")}));
        // Done writes the new schedule: Rex is linked from the given date, all three meals exist
        // with the afternoon first, the lines are numbered from 0, and the window's afternoon
        // list, label and date box show what was saved.
        click(editor, QStringLiteral("cmdDone"));

        QVERIFY(!find(farm, WindowKey::EditFeedTime));
        QVERIFY(window->isEnabled());
        QVERIFY(!window->session().pending());
        QCOMPARE(linksOf(horses.rex), QStringList{QStringLiteral("1@2026-12-20")});
        QCOMPARE(feedTimesOf(1), (QStringList{QStringLiteral("B:Noon"), QStringLiteral("A:Insert Time"),
                                              QStringLiteral("C:Insert Time")}));
        // The afternoon feed time is first among Rex's current feed times, matching the
        // feedTimesOf order above.
        const qint64 afternoon = feeding::currentFeedTimes(horses.rex).first().timeId;
        QCOMPARE(linesOf(afternoon), (QStringList{QStringLiteral("0:Timothy=2 flakes"), QStringLiteral("1:Oats=1 qt")}));
        QCOMPARE(listed(window, QStringLiteral("lstDetailB")),
                 (QStringList{QStringLiteral("Timothy -- 2 flakes"), QStringLiteral("Oats -- 1 qt")}));
        QCOMPARE(labelText(window, QStringLiteral("lblAfternoon")), QStringLiteral("Noon"));
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("12/20/2026"));

        // The next meal edits the feed time already made.
        editor = openEditor(farm, window, QStringLiteral("cmdMorning"));
        // The morning already exists from the first save and carries "Insert Time". Saving it adds
        // no fourth feed time.
        QCOMPARE(boxText(editor, QStringLiteral("txtFeedTime")), QStringLiteral("Insert Time"));
        addLine(editor, QStringLiteral("dbcHay"), QStringLiteral("Alfalfa"), QStringLiteral("txtHay"),
                QStringLiteral("1 flake"), QStringLiteral("cmdaddHay"));
        click(editor, QStringLiteral("cmdDone"));
        QCOMPARE(feedTimesOf(1).size(), 3);
        QCOMPARE(listed(window, QStringLiteral("lstDetailA")), QStringList{QStringLiteral("Alfalfa -- 1 flake")});
    }

    // From Hay, Oats, Salt, Beet: two moves up on row 2 give Salt, Hay, Oats, Beet. Moving row 1
    // down gives Salt, Oats, Hay, Beet. Command1 on row 3 removes Beet. Done stores the result as
    // orders 0 to 2, and reopening the editor shows the same order.
    void movedLinesAreWrittenInTheirNewOrder()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        const qint64 morning = dustysMorning(horses, {QStringLiteral("Hay=1"), QStringLiteral("Oats=2"),
                                                      QStringLiteral("Salt=3"), QStringLiteral("Beet=4")});
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        Form* editor = openEditor(farm, window, QStringLiteral("cmdMorning"));
        auto* list = control<QListWidget>(editor, QStringLiteral("listDetails"));
        list->setCurrentRow(2);
        click(editor, QStringLiteral("cmdMoveUp"));
        click(editor, QStringLiteral("cmdMoveUp"));
        // The chosen row follows Salt up to the top.
        QCOMPARE(list->currentRow(), 0);
        list->setCurrentRow(1);
        click(editor, QStringLiteral("cmdMoveDown"));
        list->setCurrentRow(3);
        click(editor, QStringLiteral("Command1"));
        click(editor, QStringLiteral("cmdDone"));

        QCOMPARE(linesOf(morning), (QStringList{QStringLiteral("0:Salt=3"), QStringLiteral("1:Oats=2"),
                                                QStringLiteral("2:Hay=1")}));
        editor = openEditor(farm, window, QStringLiteral("cmdMorning"));
        QCOMPARE(listed(editor, QStringLiteral("listDetails")),
                 (QStringList{QStringLiteral("Salt -- 3"), QStringLiteral("Oats -- 2"), QStringLiteral("Hay -- 1")}));
    }

    // The stored line keeps the whole supplement name and only "1 scoop" as its amount, although
    // the name contains the same separator the list uses.
    void aFeedNameWithTheSeparatorIsKeptWhole()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        lookupLists();
        const qint64 morning = dustysMorning(horses, {});
        Form* editor = openEditor(farm, openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty")),
                                  QStringLiteral("cmdMorning"));
        addLine(editor, QStringLiteral("dbcSup"), QStringLiteral("Vitamin E -- Selenium"), QStringLiteral("txtSup"),
                QStringLiteral("1 scoop"), QStringLiteral("cmdaddsup"));
        click(editor, QStringLiteral("cmdDone"));
        QCOMPARE(linesOf(morning), QStringList{QStringLiteral("0:Vitamin E -- Selenium=1 scoop")});
    }

    // An empty feed means the picker is left untouched. Each kind of feed has its own
    // required-field message.
    void aLineNeedsAFeedAndAnAmount_data()
    {
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("feed");
        QTest::addColumn<QString>("amountBox");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("hay without amount") << "dbcHay" << "Timothy" << "txtHay" << "" << "cmdaddHay"
                                            << "Hay and Amount is Required";
        QTest::newRow("hay without feed") << "dbcHay" << "" << "txtHay" << "2" << "cmdaddHay"
                                          << "Hay and Amount is Required";
        QTest::newRow("grain") << "dbcGrain" << "" << "txtGrain" << "2" << "cmdaddGrain"
                               << "Grain and Amount is Required";
        QTest::newRow("supplement") << "dbcSup" << "Vitamin E -- Selenium" << "txtSup" << "" << "cmdaddsup"
                                    << "Supplement and Amount is Required";
    }
    void aLineNeedsAFeedAndAnAmount()
    {
        QFETCH(QString, picker);
        QFETCH(QString, feed);
        QFETCH(QString, amountBox);
        QFETCH(QString, amount);
        QFETCH(QString, button);
        FarmFixture farm;
        const Horses horses = stable(farm);
        lookupLists();
        dustysMorning(horses, {});
        Form* editor = openEditor(farm, openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty")),
                                  QStringLiteral("cmdMorning"));
        if (!feed.isEmpty())
            pick(editor, picker, feed);
        control<QLineEdit>(editor, amountBox)->setText(amount);
        click(editor, button);
        QTEST(farm.dialogs.lastMessage()->text, "message");
        // The message carries the program title, not the "Error" title used for print failures.
        QCOMPARE(farm.dialogs.lastMessage()->title, dialogs::ProgramTitle);
        // Nothing is added to the list, and the amount box keeps whatever was typed.
        QVERIFY(listed(editor, QStringLiteral("listDetails")).isEmpty());
        QCOMPARE(boxText(editor, amountBox), amount);
    }

    // A new time text, a move and an added line are all discarded by Cancel. The stored lines and
    // the stored time stay as they were.
    void cancelWritesNothing()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        lookupLists();
        const qint64 morning = dustysMorning(horses, {QStringLiteral("Hay=1"), QStringLiteral("Oats=2")});
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        Form* editor = openEditor(farm, window, QStringLiteral("cmdMorning"));
        control<QLineEdit>(editor, QStringLiteral("txtFeedTime"))->setText(QStringLiteral("8 AM"));
        click(editor, QStringLiteral("cmdMoveDown"));
        addLine(editor, QStringLiteral("dbcGrain"), QStringLiteral("Oats"), QStringLiteral("txtGrain"),
                QStringLiteral("1 qt"), QStringLiteral("cmdaddGrain"));
        click(editor, QStringLiteral("cmdCancel"));
        QVERIFY(!find(farm, WindowKey::EditFeedTime));
        QVERIFY(window->isEnabled());
        QCOMPARE(linesOf(morning), (QStringList{QStringLiteral("0:Hay=1"), QStringLiteral("1:Oats=2")}));
        QCOMPARE(feedTimesOf(1), QStringList{QStringLiteral("A:7 AM")});
    }

    // The stored time changes to 6:30 AM while the editor still shows 7 AM. Done without touching
    // the time box must not write 7 AM back.
    void anUnchangedTimeIsNotWrittenBack()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        const qint64 morning = dustysMorning(horses, {QStringLiteral("Hay=1")});
        Form* editor = openEditor(farm, openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty")),
                                  QStringLiteral("cmdMorning"));
        db::run(QStringLiteral("UPDATE tblFeedingScheduleTime SET FeedTime = '6:30 AM' WHERE TimeID = ?"), {morning});
        click(editor, QStringLiteral("Command1"));   // no line chosen: nothing goes
        click(editor, QStringLiteral("cmdDone"));
        QCOMPARE(feedTimesOf(1), QStringList{QStringLiteral("A:6:30 AM")});
        QCOMPARE(linesOf(morning), QStringList{QStringLiteral("0:Hay=1")});
    }

    // rows are the horses chosen in the list, and applications is how many times the form is
    // opened and applied. Chosen horses are linked to schedule 1 from 14 December. Applying to Rex
    // twice still leaves a single link. With no horse chosen, a message is shown and the form
    // stays open until Cancel.
    void applyingTheSchedule_data()
    {
        QTest::addColumn<QList<int>>("rows");      // chosen rows of the list
        QTest::addColumn<int>("applications");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("rexLinks");
        QTest::addColumn<QStringList>("starLinks");
        QTest::addColumn<QStringList>("belleLinks");
        const QStringList linked{QStringLiteral("1@2026-12-14")};
        QTest::newRow("three horses") << QList<int>{0, 1, 2} << 1 << "Completed" << linked << linked << linked;
        QTest::newRow("twice") << QList<int>{0} << 2 << "Completed" << linked << QStringList() << QStringList();
        QTest::newRow("none") << QList<int>{} << 1 << "No horse was chosen to apply the schedule to."
                              << QStringList() << QStringList() << QStringList();
    }
    void applyingTheSchedule()
    {
        QFETCH(QList<int>, rows);
        QFETCH(int, applications);
        FarmFixture farm;
        const Horses horses = stable(farm);
        dustysMorning(horses, {QStringLiteral("Hay=1")});
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        for (int time = 0; time < applications; ++time) {
            click(window, QStringLiteral("Command2"));
            Form* apply = find(farm, WindowKey::FeedingApply);
            QVERIFY(apply);
            QVERIFY(!window->isEnabled());
            QCOMPARE(labelText(apply, QStringLiteral("Label1")),
                     QStringLiteral("Apply the Feeding schedule for \"Dusty\" to other horses."));
            // The list offers every other horse with its owner after a tab, leaving out Dusty.
            // lstHorseID holds each horse's id in the same row.
            QCOMPARE(listed(apply, QStringLiteral("lstHorses")),
                     (QStringList{QStringLiteral("Rex\tAnn"), QStringLiteral("Star\tBob"), QStringLiteral("Belle\tCy")}));
            QCOMPARE(listed(apply, QStringLiteral("lstHorseID")),
                     (QStringList{QString::number(horses.rex), QString::number(horses.star),
                                  QString::number(horses.belle)}));
            for (int row : rows)
                control<QListWidget>(apply, QStringLiteral("lstHorses"))->item(row)->setSelected(true);
            click(apply, QStringLiteral("cmdApply"));
            QTEST(farm.dialogs.lastMessage()->text, "message");
            // With nothing chosen the form stays open, so it is closed here with Cancel before the
            // checks that follow.
            if (rows.isEmpty()) {
                QVERIFY(find(farm, WindowKey::FeedingApply));
                click(apply, QStringLiteral("cmdCancel"));
            }
            QVERIFY(!find(farm, WindowKey::FeedingApply));
            QVERIFY(window->isEnabled());
        }
        QTEST(linksOf(horses.rex), "rexLinks");
        QTEST(linksOf(horses.star), "starLinks");
        QTEST(linksOf(horses.belle), "belleLinks");
        // Applying never changes the link of the horse the schedule came from.
        QCOMPARE(linksOf(horses.dusty), QStringList{QStringLiteral("1@2026-12-20")});
    }

    // Row 1 is Star. After Bob is chosen in the owner box, the window shows the applied start date
    // and Dusty's morning line.
    void anAppliedScheduleShowsForTheOtherHorse()
    {
        FarmFixture farm;
        const Horses horses = stable(farm);
        dustysMorning(horses, {QStringLiteral("Hay=1")});
        Form* window = openFeeding(farm, QStringLiteral("Ann"), QStringLiteral("Dusty"));
        click(window, QStringLiteral("Command2"));
        Form* apply = find(farm, WindowKey::FeedingApply);
        control<QListWidget>(apply, QStringLiteral("lstHorses"))->item(1)->setSelected(true);
        click(apply, QStringLiteral("cmdApply"));
        pick(window, QStringLiteral("dCboOwner"), QStringLiteral("Bob"));
        QCOMPARE(boxText(window, QStringLiteral("txtDate")), QStringLiteral("12/14/2026"));
        QCOMPARE(listed(window, QStringLiteral("lstDetailA")), QStringList{QStringLiteral("Hay -- 1")});
    }
};

BRINDLEWICK_TEST_CLASS(FeedingDialogsTest)
#include "tst_feeding_dialogs.moc"
