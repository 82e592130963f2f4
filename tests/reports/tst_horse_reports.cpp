// The horse report manager: its lists and selection rules, its dates and
// options, and the general and expense reports it fills and prints.
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "ManagerSteps.h"
#include "ReportFixtures.h"

#include "gui/DateBox.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Sql.h"
#include "reports/BuiltReport.h"
#include "reports/HorseReportLists.h"
#include "reports/ReportBuild.h"
#include "reports/ReportFill.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QListView>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

using namespace reporttest;

namespace {

// Inserts one tblVaccination row for the horse; the date is taken as a QVariant so that a null
// QVariant stores an undated record, and the cost is 30 unless given.
void addVaccination(int horse, const QVariant& date, const QString& type, double cost = 30)
{
    sql::insert(QStringLiteral("tblVaccination"), {{QStringLiteral("HorseID"), horse},
                                                  {QStringLiteral("Date_Administered"), date},
                                                  {QStringLiteral("Vaccination_Type"), type},
                                                  {QStringLiteral("Cost"), cost}});
}

// A $100 record of every kind for the horse, each in its cost column.
void addHundredOfEveryKind(int horse)
{
    // Each triple names a table, its date column and its cost column. The cost column is EntryFee
    // for shows and races and Costs for general health, so the nine inserts give a horse nine $100
    // records, all dated 2026-03-01.
    const QList<std::tuple<const char*, const char*, const char*>> kinds{
        {"tblCoggins", "CogginsDate", "Cost"},          {"tblDetailedTrainingLog", "TrainingDate", "Cost"},
        {"tblPerformance", "PerformanceDate", "EntryFee"}, {"tblRaceRecords", "RaceDate", "EntryFee"},
        {"tblGeneralHealth", "HealthDate", "Costs"},    {"tblVaccination", "Date_Administered", "Cost"},
        {"tblWorming", "Worm_Date", "Cost"},            {"tblHoofCare", "HoofDate", "Cost"},
        {"tblLegWatch", "Date", "Cost"}};
    // Each row gets only the horse, the date and the cost; every other column is left to the
    // table.
    for (const auto& [table, date, cost] : kinds)
        sql::insert(QString::fromLatin1(table), {{QStringLiteral("HorseID"), horse},
                                                 {QString::fromLatin1(date), QStringLiteral("2026-03-01")},
                                                 {QString::fromLatin1(cost), 100}});
}

// The option must be clicked before the view button, since a view with no option chosen does
// nothing.
void viewGeneral(Form* manager, const QString& option)
{
    control<QRadioButton>(manager, option)->click();
    control<QPushButton>(manager, QStringLiteral("cmdGenView"))->click();
}

// Co-owned horse Apollo of X and Y, and Bolt of Y alone, each with one
// vaccination and one worming.
struct CrossFarm {
    // Filled by the constructor with the row id that addHorse returns; zero only before
    // construction.
    int apollo = 0;
    int bolt = 0;
    explicit CrossFarm(FarmFixture& farm)
    {
        // The ownership upgrade comes before any horse or share is added.
        farm.upgradeOwnership();
        apollo = addHorse(QStringLiteral("Apollo"), QStringLiteral("X"));
        bolt = addHorse(QStringLiteral("Bolt"), QStringLiteral("Y"));
        // Y's 50 share of Apollo gives Apollo two list lines, "Apollo -- X" and "Apollo -- Y",
        // while Bolt has one line under Y.
        ownerhorse::addShare(QStringLiteral("Y"), apollo, 50);
        for (int horse : {apollo, bolt}) {
            // Each horse gets a $100 Rabies vaccination on 2026-03-01 and a $10 worming on
            // 2026-04-01, the four expense rows the expense test expects.
            addVaccination(horse, QStringLiteral("2026-03-01"), QStringLiteral("Rabies"), 100);
            sql::insert(QStringLiteral("tblWorming"), {{QStringLiteral("HorseID"), horse},
                                                      {QStringLiteral("Worm_Date"), QStringLiteral("2026-04-01")},
                                                      {QStringLiteral("Cost"), 10}});
        }
    }
};

// One record of every kind for Star of Ann O'Hara, each cost its own.
void addEveryRecord(int horse)
{
    // The costs add up to 25.5 + 40 + 45 + 150 + 85 + 30 + 12.5 + 45 + 22.5 = 455.5. Winnings are
    // not among them, and $455.50 is the total the expense report is expected to print.
    const QList<std::pair<QString, QVariantMap>> records{
        {QStringLiteral("tblCoggins"), {{"CogginsDate", "2026-03-01"}, {"Laboritory", "Coggins Lab"}, {"Cost", 25.5}}},
        {QStringLiteral("tblDetailedTrainingLog"), {{"TrainingDate", "2026-03-02"}, {"Activity", "Lunging drill"}, {"Cost", 40}}},
        {QStringLiteral("tblPerformance"), {{"PerformanceDate", "2026-03-03"}, {"ShowName", "Spring Classic"}, {"EntryFee", 45}, {"WinningsValue", 500}}},
        {QStringLiteral("tblRaceRecords"), {{"RaceDate", "2026-03-04"}, {"RaceTime", "2:05 PM"}, {"Racetrack", "Keeneland"}, {"EntryFee", 150}, {"Winnings", 900}}},
        {QStringLiteral("tblGeneralHealth"), {{"HealthDate", "2026-03-05"}, {"Condition", "Dry cough"}, {"Costs", 85}}},
        {QStringLiteral("tblVaccination"), {{"Date_Administered", "2026-03-06"}, {"Vaccination_Type", "Rabies"}, {"Cost", 30}}},
        {QStringLiteral("tblWorming"), {{"Worm_Date", "2026-03-07"}, {"Worming_Brand", "Ivermectin"}, {"Cost", 12.5}}},
        {QStringLiteral("tblHoofCare"), {{"HoofDate", "2026-03-08"}, {"Farrier", "Sam Forge"}, {"Cost", 45}}},
        {QStringLiteral("tblLegWatch"), {{"Date", "2026-03-09"}, {"Description", "Heat right fore"}, {"Cost", 22.5}}},
    };
    // The pair is bound by value, so adding HorseID changes a copy and leaves the list as written.
    for (auto [table, values] : records) {
        values.insert(QStringLiteral("HorseID"), horse);
        sql::insert(table, values);
    }
}

// Lines enough for three pages: 150 horses of five names in mixed letter
// case, three shares each, a horse's shares added apart from each other.
// Returns the lines of the plain lists, in their order.
QStringList addLongList()
{
    // "bolt" and "BOLT" differ only in letter case, so the case-blind sort must let the horse id
    // decide between them.
    const QStringList names{"bolt", "Apollo", "BOLT", "zeus", "Comet"};
    // Since 7 and 5 share no factor, the names cycle over every five horses: horse 0 is "bolt", 1
    // "BOLT", 2 "Comet", 3 "Apollo" and 4 "zeus", so each name has 30 horses.
    const auto nameOf = [&](int horse) { return names[(horse * 7) % names.size()]; };
    // Two owner names have letters beyond the first plane, the longest
    // and a short one: each such letter counts once, as on screen.
    const QString longest = QStringLiteral("Zo\u00eb \U0001F40E\U0001F40E");
    // Every other share gets its own owner "O" followed by i * 3 + round, from O0 to O449; two
    // shares take the special names instead.
    const auto ownerOf = [&](int i, int round) {
        if (i == 7 && round == 0)
            return QStringLiteral("\U0001F40E");
        return i == 42 && round == 2 ? longest : QStringLiteral("O%1").arg(i * 3 + round);
    };
    // toUcs4 joins each surrogate pair into one code point, so the longest owner counts 6 letters
    // rather than the 8 UTF-16 units its QString holds.
    const auto letters = [](const QString& owner) { return int(owner.toUcs4().size()); };
    // share is the running number of the share across all three rounds, 0 to 449, standing for the
    // order in which the shares were added.
    struct Line {
        QString name;
        int horse;
        int share;
        QString owner;
    };
    QList<int> horses;
    QList<Line> lines;
    // All 150 horses and 450 shares go in under one transaction, committed only after the last
    // share is added.
    db::Transaction transaction;
    for (int horse = 0; horse < 150; ++horse)
        horses << farmbuilder::addHorseRow({nameOf(horse), QStringLiteral("O%1").arg(horse)});
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < horses.size(); ++i) {
            // Since 61 and 150 share no factor, i visits every horse once per round, so each horse
            // gets exactly three shares. A horse's shares lie 150 inserts apart: round 0 with i =
            // 1 gives horse 61, and round 1 with i = 0 gives horse 1.
            const int horse = (i * 61 + round) % int(horses.size());
            const QString owner = ownerOf(i, round);
            ownerhorse::addShare(owner, horses[horse], 30);
            // nameOf takes the horse's index, the same index that named the horse row, so the line
            // name matches the stored name.
            lines.append({nameOf(horse), horses[horse], int(lines.size()), owner});
        }
    }
    transaction.commit();
    // The expected order is the name compared without case, then the horse id, then the share's
    // number. This makes the tie between "bolt" and "BOLT" fall to the lower horse id.
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : std::pair(a.horse, a.share) < std::pair(b.horse, b.share);
    });
    QStringList texts;
    for (const Line& line : lines)
        texts << line.name + QString(letters(longest) - letters(line.owner), QLatin1Char(' ')) + QStringLiteral(" -- ")
                     + line.owner;
    return texts;
}

} // namespace

// Qt Test slots run in declaration order, and each builds its own FarmFixture, so no slot depends
// on another's data. A slot ending in _data supplies the rows for the slot of the same name.
class HorseReportsTest : public QObject {
    Q_OBJECT

private slots:
    void listsShowEachShareWithItsOwnerOrMarker()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addHorse(QStringLiteral("Star"), QStringLiteral("Al"));
        addHorse(QStringLiteral("Moonlight"), QStringLiteral("Elizabeth"), QStringLiteral("Gelding"));
        addHorse(QStringLiteral("Thunder"), QStringLiteral("Al"), QStringLiteral("stallion"));
        addHorse(QStringLiteral("Zeus"), QStringLiteral("Al"), QStringLiteral("Stallion"));
        // A horse row with an empty owner, given a first share under an empty owner: its line ends
        // in " -- " with 9 blanks, Elizabeth's length.
        const int nobody = farmbuilder::addHorseRow({QStringLiteral("Blank"), QString()});
        ownerhorse::addFirstShare(QString(), nobody);
        // A share of a horse no longer there has no line, nor does its owner
        // set the blanks.
        sql::insert(QStringLiteral("tblMultiOwner"), {{QStringLiteral("OwnerID"), QStringLiteral("Longest Owner Of All")},
                                                       {QStringLiteral("HorseID"), nobody + 100}});
        Form* manager = farm.open(Manager);
        // Elizabeth, the longest owner name, sets the blanks.
        const auto line = [](const char* horse, int blanks, const char* tail) {
            return QString::fromLatin1(horse) + QString(blanks, QLatin1Char(' ')) + QStringLiteral(" -- ")
                + QString::fromLatin1(tail);
        };
        // Sorted by name, Blank comes first. Star, Thunder and Zeus get 9 - 2 = 7 blanks for "Al".
        const QStringList plain{line("Blank", 9, ""), line("Moonlight", 0, "Elizabeth"), line("Star", 7, "Al"),
                                line("Thunder", 7, "Al"), line("Zeus", 7, "Al")};
        // The general, expense, feeding and stall lists all show the same plain lines.
        for (const char* name : {"lstHorse", "lstExp", "lstFeeding", "lstStall"})
            QCOMPARE(lineTexts(control<QListView>(manager, QString::fromLatin1(name))), plain);
        // Only Zeus, entered as "Stallion", keeps a plain line; Thunder's lowercase "stallion" is
        // still marked, so the stud marker goes by exact case.
        QCOMPARE(lineTexts(control<QListView>(manager, QStringLiteral("lstStud"))),
                 (QStringList{line("Blank", 9, "NOT A STALLION"), line("Moonlight", 0, "NOT A STALLION"),
                              line("Star", 7, "NOT A STALLION"), line("Thunder", 7, "NOT A STALLION"), plain[4]}));
        // The mare list marks the gelding and both stallions, while Blank and Star keep their
        // plain lines.
        QCOMPARE(lineTexts(control<QListView>(manager, QStringLiteral("lstMare"))),
                 (QStringList{plain[0], line("Moonlight", 0, "NOT A MARE"), plain[2],
                              line("Thunder", 7, "NOT A MARE"), line("Zeus", 7, "NOT A MARE")}));
        // Only the expense list is checked for the system's fixed-width family; the general list
        // keeps the form's own font.
        QCOMPARE(control<QListView>(manager, QStringLiteral("lstExp"))->font().family(),
                 QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
        QCOMPARE(control<QListView>(manager, QStringLiteral("lstHorse"))->font(), manager->font());
        // The feeding list takes one line at a time, unlike the lists where several lines are
        // clicked for one report.
        QCOMPARE(control<QListView>(manager, QStringLiteral("lstFeeding"))->selectionMode(),
                 QAbstractItemView::SingleSelection);
    }

    // On a main window of 1024 x 740 the manager lies whole in its area,
    // every button on screen, and each tab's list shows ten lines or more.
    void theManagerFitsASmallScreenWithTenLines()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        // Fourteen horses, named "Horse 00" to "Horse 13", give each list more rows than the ten
        // it must show, and a first row to measure.
        for (int i = 0; i < 14; ++i)
            addHorse(QStringLiteral("Horse %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Al"));
        MainWindow& main = farm.mainWindow();
        main.resize(1024, 740);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Form* manager = farm.open(Manager);
        QTest::qWait(20);   // the window places itself once shown
        const QWidget* area = main.area().viewport();
        // The manager's parent is its window frame in the MDI area, and its geometry is in the
        // viewport's coordinates, so it can be compared with the viewport's rect.
        const QRect frame = manager->parentWidget()->geometry();
        QVERIFY2(area->rect().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(frame.x())
            .arg(frame.y()).arg(frame.width()).arg(frame.height()).arg(area->width()).arg(area->height())));
        auto* tabs = control<QTabWidget>(manager, QStringLiteral("SSTab1"));
        // Each tab is shown in turn, with events processed, so its lists and buttons get their
        // real sizes before they are measured.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            for (const QListView* list : tabs->currentWidget()->findChildren<QListView*>()) {
                // The whole lines that fit: a 200-pixel viewport with 18-pixel rows gives 200 / 18
                // = 11, which passes.
                const int lines = list->viewport()->height() / list->sizeHintForRow(0);
                QVERIFY2(lines >= 10, qPrintable(QStringLiteral("%1: %2 lines").arg(list->objectName()).arg(lines)));
            }
            // Buttons are searched across the whole manager but only visible ones count, and these
            // change with the tab. Each button's corner is mapped into the area's coordinates.
            for (const QPushButton* button : manager->findChildren<QPushButton*>()) {
                if (!button->isVisible())
                    continue;
                const QRect shown(button->mapTo(area, QPoint(0, 0)), button->size());
                QVERIFY2(area->rect().contains(shown), qPrintable(button->objectName()));
            }
        }
    }

    // The lists read their lines a page at a time: the order holds across
    // the pages, ties by horse and share, and a horse whose shares stand on
    // two pages still takes part once.
    void longListsKeepTheirOrderAcrossPages()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        const QStringList expected = addLongList();
        Form* manager = farm.open(Manager);
        // All 450 lines must match, so the order holds wherever one read of lines ends and the
        // next begins.
        QCOMPARE(lineTexts(control<QListView>(manager, QStringLiteral("lstHorse"))), expected);
        // The reads from 199 and from 200 must name the same horse first. The clicks below rely on
        // this: rows 199 and 200 are two shares of one horse.
        QCOMPARE(horsereports::readShareLines(199, 2).size(), 2);
        QCOMPARE(horsereports::readShareLines(199, 2).first().horseId, horsereports::readShareLines(200, 1).first().horseId);

        control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        auto* lines = control<QListView>(manager, QStringLiteral("lstExp"));
        // Rows 0 and 199 are taken, and row 200, a second share of row 199's horse, must be
        // refused.
        clickRow(lines, 0);
        clickRow(lines, 199);
        clickRow(lines, 200);
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{"You already have a report for this horse selected."});
        // The refused click leaves the two earlier rows selected and row 200 unselected.
        QCOMPARE(lines->selectionModel()->selectedRows().size(), 2);
        QVERIFY(!lines->selectionModel()->isRowSelected(200));
    }

    void aHorseTakesPartOnceWhereTheDuplicateRuleHolds_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("refused");
        // The general list alone lets both shares of one horse be chosen, so no message appears
        // there. Tab 2 has no row here.
        QTest::newRow("general: both owners") << "lstHorse" << 0 << false;
        QTest::newRow("expenses") << "lstExp" << 1 << true;
        QTest::newRow("stud") << "lstStud" << 3 << true;
        QTest::newRow("mares") << "lstMare" << 4 << true;
        QTest::newRow("stall cards") << "lstStall" << 5 << true;
    }
    void aHorseTakesPartOnceWhereTheDuplicateRuleHolds()
    {
        QFETCH(QString, list);
        QFETCH(int, tab);
        QFETCH(bool, refused);
        FarmFixture farm;
        CrossFarm cross(farm);
        Form* manager = farm.open(Manager);
        control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        auto* lines = control<QListView>(manager, list);
        // Apollo's two shares, then Bolt; the stud list marks all three.
        for (int row : {0, 1, 2})
            clickRow(lines, row);
        const QItemSelectionModel* selection = lines->selectionModel();
        // Rows 0 and 1 are Apollo under X and Y, and row 2 is Bolt.
        const QList<bool> selected{selection->isRowSelected(0), selection->isRowSelected(1), selection->isRowSelected(2)};
        if (refused) {
            QCOMPARE(farm.dialogs.messageTexts(), QStringList{"You already have a report for this horse selected."});
            QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Horse already selected"));
            // Only Apollo's second share is refused; Bolt, clicked after the refusal, is still
            // taken.
            QCOMPARE(selected, (QList<bool>{true, false, true}));
        } else {
            QVERIFY(farm.dialogs.messageTexts().isEmpty());
            QCOMPARE(selected, (QList<bool>{true, true, true}));
        }
    }

    // After a report the lists show the lines as they are now, from the
    // top, none chosen: whether their number and width changed or not.
    void aReportBringsTheListsBackReadAfresh_data()
    {
        QTest::addColumn<QString>("change");
        // Renaming "bolt" to "Bilt" moves those lines in the order.
        QTest::newRow("a horse renamed") << "UPDATE tblHorseInfo SET HorseName = 'Bilt' WHERE HorseName = 'bolt'";
        // "Owner Of Many Letters" is longer than the list's longest owner, so every line's blanks
        // change.
        QTest::newRow("a longer owner") << "UPDATE tblMultiOwner SET OwnerID = 'Owner Of Many Letters' WHERE OwnerID = 'O4'";
        // O5 owns one share, so one line less is shown.
        QTest::newRow("a share fewer") << "DELETE FROM tblMultiOwner WHERE OwnerID = 'O5'";
    }
    void aReportBringsTheListsBackReadAfresh()
    {
        QFETCH(QString, change);
        FarmFixture farm;
        farm.upgradeOwnership();
        addLongList();
        // The last line's horse gets a vaccination, so the report run below has a record and shows
        // no message.
        addVaccination(horsereports::readShareLines().last().horseId, QStringLiteral("2026-03-01"),
                       QStringLiteral("Rabies"));
        Form* manager = farm.open(Manager);
        auto* lines = control<QListView>(manager, QStringLiteral("lstHorse"));
        // Clicking the last row scrolls the list down, which the next check confirms before the
        // report.
        clickRow(lines, lines->model()->rowCount() - 1);
        QVERIFY(lines->verticalScrollBar()->value() > 0);
        // The change reaches the tables after the manager has read its lines.
        db::run(change);
        viewGeneral(manager, QStringLiteral("optVaccin"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QStringList now;
        // The expected lines are rebuilt with the library's own reads and line format from the
        // changed tables, using the new longest owner.
        const int longest = horsereports::countShareLines().longestOwner;
        for (const horsereports::ShareLine& line : horsereports::readShareLines())
            now << horsereports::lineText(line, longest, horsereports::ListKind::Plain);
        QCOMPARE(lineTexts(lines), now);
        QVERIFY(!lines->selectionModel()->hasSelection());
        QVERIFY(!lines->currentIndex().isValid());
        // The list is back at its top after the report.
        QCOMPARE(lines->verticalScrollBar()->value(), 0);
    }

    void aReportWantsALineClickedSinceTheTabWasShown()
    {
        FarmFixture farm;
        CrossFarm cross(farm);
        Form* manager = farm.open(Manager);
        auto* lines = control<QListView>(manager, QStringLiteral("lstHorse"));
        auto* tabs = control<QTabWidget>(manager, QStringLiteral("SSTab1"));
        control<QRadioButton>(manager, QStringLiteral("optVaccin"))->click();
        auto* view = control<QPushButton>(manager, QStringLiteral("cmdGenView"));
        // This is the first of three refused views, each giving "Select A Horse!".
        view->click();                                       // nothing clicked yet
        clickLine(lines, QStringLiteral("Bolt"));
        clickLine(lines, QStringLiteral("Bolt"));            // and unselected again
        view->click();
        clickLine(lines, QStringLiteral("Bolt"));
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);                            // the line stays, the click is forgotten
        // After the tab change the list has no current index, which is what the third view is
        // refused for.
        QVERIFY(!lines->currentIndex().isValid());
        view->click();
        QCOMPARE(farm.dialogs.messageTexts(), QStringList(3, QStringLiteral("Select A Horse!")));
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Which Horse"));
        // No refused view puts anything into the vaccination report's table.
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptVaccination")), 0);
    }

    void noOptionChosenDoesNothing()
    {
        FarmFixture farm;
        CrossFarm cross(farm);
        Form* manager = farm.open(Manager);
        // A line is clicked but no option is chosen, so the view gives neither a message nor
        // staged rows.
        clickLine(control<QListView>(manager, QStringLiteral("lstHorse")), QStringLiteral("Bolt"));
        control<QPushButton>(manager, QStringLiteral("cmdGenView"))->click();
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptVaccination")), 0);
    }

    void datesAndOptionsFollowTheirBoxes()
    {
        FarmFixture farm;
        Form* manager = farm.open(Manager);
        // All four all-dates boxes start checked.
        for (const char* box : {"chkAllDates", "chkExpAllDates", "chkStudAllDates", "chkMareAllDates"})
            QVERIFY(control<QCheckBox>(manager, QString::fromLatin1(box))->isChecked());
        auto* start = control<DateBox>(manager, QStringLiteral("dateStart"));
        auto* end = control<DateBox>(manager, QStringLiteral("DateExpEnd"));
        QCOMPARE(start->date(), QDate(2026, 1, 1));
        QCOMPARE(end->date(), FarmFixture::today());
        // While all dates is checked, the start box cannot be used.
        QVERIFY(!start->isEnabled());
        // No report option is chosen when the manager opens.
        for (QRadioButton* option : manager->findChildren<QRadioButton*>())
            QVERIFY(!option->isChecked());

        auto* allDates = control<QCheckBox>(manager, QStringLiteral("chkAllDates"));
        // Unchecking all dates makes the start box usable.
        allDates->click();
        QVERIFY(start->isEnabled());
        // Horse information checks all dates again and locks the box, which also locks the start
        // date.
        control<QRadioButton>(manager, QStringLiteral("optHorseInfo"))->click();
        QVERIFY(allDates->isChecked());
        QVERIFY(!allDates->isEnabled());
        QVERIFY(!start->isEnabled());
        // Coggins unlocks the box but leaves it checked, so the start date stays locked.
        control<QRadioButton>(manager, QStringLiteral("optCoggins"))->click();
        QVERIFY(allDates->isEnabled());
        QVERIFY(allDates->isChecked());
        QVERIFY(!start->isEnabled());
    }

    // The range is the days the boxes show, a two-digit year the one near
    // today; a box emptied runs no report and names itself.
    void theRangeTakesBothDaysAndLeavesUndatedOut_data()
    {
        QTest::addColumn<bool>("allDates");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("messages");
        const QString first = QStringLiteral("1/1/2026");
        const QString last = QStringLiteral("12/13/2026");
        const QStringList inRange{"First day", "Last day", "Last day, afternoon"};
        // Both days are included, with the afternoon record on the last day as well, and the
        // undated record is left out.
        QTest::newRow("range") << false << first << last << inRange << QStringList{};
        // All dates brings every record, the undated one among them. The expected order is the
        // fill's, not the insert order, since the vaccinations were inserted out of date order.
        QTest::newRow("all dates") << true << first << last
                                   << QStringList{"Undated", "Day before", "First day", "Last day",
                                                  "Last day, afternoon", "Day after"}
                                   << QStringList{};
        // A start after the end finds nothing: the earlier run's row is gone and "No Records" is
        // shown.
        QTest::newRow("start after end") << false << last << first << QStringList{} << QStringList{"No Records"};
        // "26" is read as 2026, so the same three records come back.
        QTest::newRow("two-digit years") << false << "1/1/26" << "12/13/26" << inRange << QStringList{};
        // With a date box emptied, the earlier run's row is kept and the message names the box
        // that was emptied.
        QTest::newRow("start emptied") << false << "" << last << QStringList{"an earlier run"}
                                       << QStringList{"The Report Start Date must be a date, for example 3/9/2004."};
        QTest::newRow("end emptied") << false << first << "" << QStringList{"an earlier run"}
                                     << QStringList{"The Report End Date must be a date, for example 3/9/2004."};
    }
    void theRangeTakesBothDaysAndLeavesUndatedOut()
    {
        QFETCH(bool, allDates);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, types);
        QFETCH(QStringList, messages);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int star = addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        addVaccination(star, QStringLiteral("2026-12-14"), QStringLiteral("Day after"));
        addVaccination(star, QStringLiteral("2026-12-13 15:30:00"), QStringLiteral("Last day, afternoon"));
        addVaccination(star, QStringLiteral("2026-12-13"), QStringLiteral("Last day"));
        addVaccination(star, QStringLiteral("2026-01-01"), QStringLiteral("First day"));
        addVaccination(star, QStringLiteral("2025-12-31"), QStringLiteral("Day before"));
        // A null QVariant stores a vaccination with no date.
        addVaccination(star, QVariant(), QStringLiteral("Undated"));
        // A row left from an earlier run shows whether a run cleared the staging table or never
        // began.
        db::run(QStringLiteral("INSERT INTO rptVaccination (Notes, Vaccination_Type) VALUES ('', 'an earlier run')"));
        Form* manager = farm.open(Manager);
        // All dates starts checked, so one click unchecks it for the rows that use a range.
        if (!allDates)
            control<QCheckBox>(manager, QStringLiteral("chkAllDates"))->click();
        control<DateBox>(manager, QStringLiteral("dateStart"))->setText(start);
        control<DateBox>(manager, QStringLiteral("dateEnd"))->setText(end);
        clickLine(control<QListView>(manager, QStringLiteral("lstHorse")), QStringLiteral("Star"));
        viewGeneral(manager, QStringLiteral("optVaccin"));
        // Ordered by RowID, the rows come out in the order the fill staged them.
        QCOMPARE(column(QStringLiteral("SELECT Vaccination_Type FROM rptVaccination ORDER BY RowID")), types);
        QCOMPARE(farm.dialogs.messageTexts(), messages);
    }

    // Each selected line brings its horse through its own share: Y's line
    // of Bolt does not bring Apollo under Y as well.
    void generalReportsTakeEachLinesOwnShare_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("rows");
        // Each option is run twice, and addRow puts the option's name into the row title through
        // "%s".
        for (const auto& [option, table] : {std::pair{"optVaccin", "rptVaccination"}, {"optHorseInfo", "rptHorseInfo"}}) {
            QTest::addRow("%s: both shares of a horse", option)
                << option << table << QStringList{"Apollo -- X", "Apollo -- Y"} << QStringList{"Apollo X", "Apollo Y"};
            QTest::addRow("%s: a line of each owner", option)
                << option << table << QStringList{"Apollo -- X", "Bolt"} << QStringList{"Apollo X", "Bolt Y"};
        }
    }
    void generalReportsTakeEachLinesOwnShare()
    {
        QFETCH(QString, option);
        QFETCH(QString, table);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, rows);
        FarmFixture farm;
        CrossFarm cross(farm);
        Form* manager = farm.open(Manager);
        for (const QString& line : lines)
            clickLine(control<QListView>(manager, QStringLiteral("lstHorse")), line);
        viewGeneral(manager, option);
        // The horse and owner of each staged row are joined and sorted, so only the set of pairs
        // is compared, not the order.
        QStringList found = column(QStringLiteral("SELECT HorseName || ' ' || OwnerID FROM %1").arg(table));
        found.sort();
        QCOMPARE(found, rows);
    }

    // Every line of the co-owned farm chosen, a $100 record of the kind for
    // each horse: X's total is Apollo's, Y's Apollo's and Bolt's, and the
    // grand total counts Apollo once.
    void careReportsCountEachRecordOnce_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::newRow("coggins") << "optCoggins" << "coggins.rpt";
        QTest::newRow("training") << "optTraining" << "training.rpt";
        QTest::newRow("shows") << "optPerformance" << "performance.rpt";
        QTest::newRow("racing") << "optRacing" << "racing.rpt";
        QTest::newRow("general health") << "optGenHealth" << "generalhealth.rpt";
        QTest::newRow("vaccinations") << "optVaccin" << "vaccinations.rpt";
        QTest::newRow("worming") << "optWorming" << "worming.rpt";
        QTest::newRow("hoof care") << "optHoofCare" << "hoofcare.rpt";
        QTest::newRow("leg watch") << "optLegWatch" << "LegWatch.rpt";
    }
    void careReportsCountEachRecordOnce()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        FarmFixture farm;
        farm.upgradeOwnership();
        const int apollo = addHorse(QStringLiteral("Apollo"), QStringLiteral("X"));
        const int bolt = addHorse(QStringLiteral("Bolt"), QStringLiteral("Y"));
        // As in CrossFarm, Y's 50 share of Apollo gives Apollo two lines, but here each horse gets
        // a $100 record of every kind.
        ownerhorse::addShare(QStringLiteral("Y"), apollo, 50);
        for (int horse : {apollo, bolt})
            addHundredOfEveryKind(horse);
        Form* manager = farm.open(Manager);
        for (const char* line : {"Apollo -- X", "Apollo -- Y", "Bolt"})
            clickLine(control<QListView>(manager, QStringLiteral("lstHorse")), QString::fromLatin1(line));
        viewGeneral(manager, option);
        // On failure, the shown messages are joined into the failure text.
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        const QString printed = printedText(farm, file);
        // The dollar signs and the parentheses are escaped, and " +" lets any run of spaces stand
        // before the amount. X's $100 is Apollo's record, Y's $200 is Apollo's and Bolt's, and the
        // grand total is $200, not $300, because Apollo's one record counts once.
        for (const char* total : {R"(Total for X +\$100\.00)", R"(Total for Y +\$200\.00)",
                                  R"(Grand Total \(each record once\) +\$200\.00)"})
            QVERIFY2(QRegularExpression(QString::fromLatin1(total)).match(printed).hasMatch(),
                     qPrintable(QString::fromLatin1(total) + QStringLiteral(" missing from\n") + printed));
    }

    void theExpenseReportTakesEachLinesOwnShare()
    {
        FarmFixture farm;
        CrossFarm cross(farm);
        Form* manager = farm.open(Manager);
        control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        for (const char* line : {"Apollo -- X", "Bolt"})
            clickLine(control<QListView>(manager, QStringLiteral("lstExp")), QString::fromLatin1(line));
        control<QPushButton>(manager, QStringLiteral("cmdExpView"))->click();
        // Apollo shows only under X and Bolt under Y. Each vaccination's Activity is its type,
        // "Rabies", and each worming's is "WORMING". The rows run vaccinations before wormings,
        // Apollo before Bolt.
        QCOMPARE(column(QStringLiteral("SELECT Activity || ' ' || HorseName || ' ' || OwnerID || ' ' || Cost "
                                       "FROM rptHorseExp ORDER BY RowID")),
                 (QStringList{"Rabies Apollo X 100", "Rabies Bolt Y 100", "WORMING Apollo X 10", "WORMING Bolt Y 10"}));
        // The manager stays on the expense tab after the report.
        QCOMPARE(control<QTabWidget>(manager, QStringLiteral("SSTab1"))->currentIndex(), 1);
    }

    void anEmptyExpenseRunEmptiesItsTable()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        // The five values fill rptHorseExp's columns in table order; only Activity, owner and
        // horse are given here.
        db::run(QStringLiteral("INSERT INTO rptHorseExp VALUES ('Old', '1', NULL, 'Ann', 'Star')"));
        Form* manager = farm.open(Manager);
        control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        clickLine(control<QListView>(manager, QStringLiteral("lstExp")), QStringLiteral("Star"));
        control<QPushButton>(manager, QStringLiteral("cmdExpView"))->click();
        // Star has no records, so the run shows "NO RECORD" under the program's title and leaves
        // the expense table empty, the old row included.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{"NO RECORD"});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Brindlewick"));
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptHorseExp")), 0);
    }

    // A query the data base refuses ends the run with the tab's own words,
    // before anything is staged.
    void aRefusedExpenseQueryLeavesTheTableAsItWas()
    {
        FarmFixture farm;
        CrossFarm cross(farm);
        // A staged row from before the run, which must still be there after the refused run.
        db::run(QStringLiteral("INSERT INTO rptHorseExp VALUES ('Old', '1', NULL, 'X', 'Apollo')"));
        db::run(QStringLiteral("DROP TABLE tblLegWatch"));   // the sixth of the nine queries
        Form* manager = farm.open(Manager);
        control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(1);
        clickLine(control<QListView>(manager, QStringLiteral("lstExp")), QStringLiteral("Bolt"));
        control<QPushButton>(manager, QStringLiteral("cmdExpView"))->click();
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{"An error has occured, try again. Contact Brindlewick if it continues"});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        // The old row survives the failed query, and no preview window is opened.
        QCOMPARE(column(QStringLiteral("SELECT Activity FROM rptHorseExp")), QStringList{"Old"});
        QVERIFY(!manager->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
    }

    // The fill's own message would say the report has wrong data: a data
    // base that can only be read is named instead, as what keeps the report
    // from being made.
    void aReportOnAFarmThatCanOnlyBeReadSaysSo_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("title");
        // The two tabs report the read-only farm under different titles, Brindlewick and Error.
        QTest::newRow("general") << 0 << "lstHorse" << "optVaccin" << "cmdGenView" << "Brindlewick";
        QTest::newRow("expenses") << 1 << "lstExp" << "" << "cmdExpView" << "Error";
    }
    void aReportOnAFarmThatCanOnlyBeReadSaysSo()
    {
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(QString, option);
        QFETCH(QString, view);
        QFETCH(QString, title);
        FarmFixture farm;
        CrossFarm cross(farm);
        Form* manager = farm.open(Manager);
        control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(tab);
        // The line and the option are chosen before the farm is made read-only.
        clickLine(control<QListView>(manager, list), QStringLiteral("Bolt"));
        if (!option.isEmpty())
            control<QRadioButton>(manager, option)->click();
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        control<QPushButton>(manager, view)->click();
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{reports::ReadOnlyFarmText});
        QCOMPARE(farm.dialogs.lastMessage()->title, title);
        QVERIFY(!manager->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
    }

    // A cost that is no amount stops a care report and the expense report,
    // naming the record as a dated record is named: nothing staged is kept,
    // and the manager keeps its tab, its choice and the line clicked, from
    // which the report is made once the cost is mended.
    void aCostThatIsNoAmountStopsTheReport_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("staging");
        // Each row names the report file that the message quotes and the staging table that must
        // keep its old row.
        QTest::newRow("vaccinations") << 0 << "lstHorse" << "optVaccin" << "cmdGenView" << "vaccinations.rpt"
                                      << "rptVaccination";
        QTest::newRow("expenses") << 1 << "lstExp" << "" << "cmdExpView" << "allhorseexpenses.rpt" << "rptHorseExp";
    }
    void aCostThatIsNoAmountStopsTheReport()
    {
        QFETCH(int, tab);
        QFETCH(QString, list);
        QFETCH(QString, option);
        QFETCH(QString, view);
        QFETCH(QString, file);
        QFETCH(QString, staging);
        FarmFixture farm;
        CrossFarm cross(farm);
        // Bolt's vaccination cost is stored as the text "abc". Its record id is read next so that
        // the expected message can name it.
        db::run(QStringLiteral("UPDATE tblVaccination SET Cost = 'abc' WHERE HorseID = ?"), {cross.bolt});
        const QString record =
            db::scalar(QStringLiteral("SELECT VaccinationID FROM tblVaccination WHERE HorseID = ?"), {cross.bolt})
                .toString();
        // The staging table holds one old row, which the refused run must leave as it is.
        db::run(QStringLiteral("INSERT INTO %1 (HorseName) VALUES ('Old')").arg(staging));
        Form* manager = farm.open(Manager);
        auto* tabs = control<QTabWidget>(manager, QStringLiteral("SSTab1"));
        tabs->setCurrentIndex(tab);
        auto* lines = control<QListView>(manager, list);
        clickLine(lines, QStringLiteral("Bolt"));
        if (!option.isEmpty())
            control<QRadioButton>(manager, option)->click();
        control<QPushButton>(manager, view)->click();

        // The message breaks its lines with \r\n, names the file and the table, and shows the
        // record's date as 3/1/2026.
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The report \"%1\" could not be made:\r\nThe Cost of the tblVaccination "
                                            "record %2 (3/1/2026) is stored as \"abc\", which is no amount of money."
                                            "\r\nNothing was changed; the window is kept as it was.")
                                 .arg(file, record)});
        QCOMPARE(column(QStringLiteral("SELECT HorseName FROM %1").arg(staging)), QStringList{"Old"});
        QVERIFY(!manager->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
        // The tab, the option and the one clicked line are all kept, so a second click of the view
        // button can run the same report.
        QCOMPARE(tabs->currentIndex(), tab);
        if (!option.isEmpty())
            QVERIFY(control<QRadioButton>(manager, option)->isChecked());
        QCOMPARE(lines->selectionModel()->selectedIndexes().size(), 1);
        // Once the cost is stored as "$30.00", the cost is read as an amount and the report goes
        // through.
        db::run(QStringLiteral("UPDATE tblVaccination SET Cost = '$30.00' WHERE HorseID = ?"), {cross.bolt});
        // Shown dialogs are forgotten first, so the next check sees only what the second run
        // shows.
        farm.dialogs.forgetShown();
        control<QPushButton>(manager, view)->click();
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        QVERIFY(manager->window()->findChild<QWidget*>(QStringLiteral("reportPreview")));
    }

    void everyReportPrintsFromViewReport_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("printed");
        // Horse information prints the horse's name together with "555-0101".
        QTest::newRow("horse information") << "optHorseInfo" << "horsereport.rpt" << QStringList{"Star", "555-0101"};
        QTest::newRow("coggins") << "optCoggins" << "coggins.rpt" << QStringList{"3/1/2026", "Coggins Lab", "$25.50"};
        QTest::newRow("training") << "optTraining" << "training.rpt" << QStringList{"3/2/2026", "Lunging drill", "$40.00"};
        // The show report prints both the $500 winnings and the $45 entry fee.
        QTest::newRow("shows") << "optPerformance" << "performance.rpt" << QStringList{"Spring Classic", "$500.00", "$45.00"};
        QTest::newRow("racing") << "optRacing" << "racing.rpt" << QStringList{"3/4/2026", "2:05 PM", "Keeneland", "$150.00"};
        QTest::newRow("general health") << "optGenHealth" << "generalhealth.rpt" << QStringList{"Dry cough", "$85.00"};
        QTest::newRow("vaccinations") << "optVaccin" << "vaccinations.rpt" << QStringList{"3/6/2026", "Rabies", "$30.00"};
        QTest::newRow("worming") << "optWorming" << "worming.rpt" << QStringList{"Ivermectin", "$12.50"};
        QTest::newRow("hoof care") << "optHoofCare" << "hoofcare.rpt" << QStringList{"Sam Forge", "$45.00"};
        QTest::newRow("leg watch") << "optLegWatch" << "LegWatch.rpt" << QStringList{"Heat right fore", "$22.50"};
        // Coggins, shows, races, worming and hoof care print as fixed labels, while training,
        // health, vaccination and leg watch print the record's own text. The $455.50 is the sum of
        // all nine costs.
        QTest::newRow("expenses") << "" << "allhorseexpenses.rpt"
                                  << QStringList{"COGGINGS TEST", "Lunging drill", "Horse Show", "Racing Fee",
                                                 "Dry cough", "Rabies", "WORMING", "Horse Shoeing",
                                                 "Heat right fore", "$455.50"};
    }
    void everyReportPrintsFromViewReport()
    {
        QFETCH(QString, option);
        QFETCH(QString, file);
        QFETCH(QStringList, printed);
        FarmFixture farm;
        farm.upgradeOwnership();
        // The owner's name carries an apostrophe, and it must appear in print as stored.
        addEveryRecord(addHorse(QStringLiteral("Star"), QStringLiteral("Ann O'Hara")));
        // Rex belongs to Bob and is never clicked, so no report may print him.
        addHorse(QStringLiteral("Rex"), QStringLiteral("Bob"));
        Form* manager = farm.open(Manager);
        if (option.isEmpty()) {
            control<QTabWidget>(manager, QStringLiteral("SSTab1"))->setCurrentIndex(1);
            clickLine(control<QListView>(manager, QStringLiteral("lstExp")), QStringLiteral("Star"));
            control<QPushButton>(manager, QStringLiteral("cmdExpView"))->click();
        } else {
            clickLine(control<QListView>(manager, QStringLiteral("lstHorse")), QStringLiteral("Star"));
            viewGeneral(manager, option);
            // After a general report, the option stays chosen and the manager stays on the first
            // tab.
            QVERIFY(control<QRadioButton>(manager, option)->isChecked());
            QCOMPARE(control<QTabWidget>(manager, QStringLiteral("SSTab1"))->currentIndex(), 0);
        }
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        // The text of the named report file as printed, in which the owner, the expected values
        // and no Rex are then sought.
        const QString text = printedText(farm, file);
        QVERIFY2(text.contains(QStringLiteral("Ann O'Hara")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Rex")));
        for (const QString& expected : printed)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing from\n") + text));
    }
};

// The class is declared in this file, so the moc output for it is included right after.
BRINDLEWICK_TEST_CLASS(HorseReportsTest)
#include "tst_horse_reports.moc"
