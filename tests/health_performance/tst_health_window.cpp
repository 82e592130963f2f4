/*
 * Exercises the health window as a whole. The cases cover which owner and horse it opens on, and
 * how picking another owner or horse refreshes every tab. They also cover how the add buttons
 * create rows and take fees from the service catalogue, and how the farrier dialog, the sort
 * boxes, delete, refused edits and failed writes behave. Data is seeded with sql::insert, addLeg
 * and setFee before f.open(). Answers to message boxes are queued on f.farm.dialogs before the
 * click that asks, and what was shown is read back from the same object. Rows added through the
 * window all carry the same day, so the dates the cases expect stay fixed.
 */
#include "DeskLocale.h"
#include "HealthFarm.h"
#include "TestMain.h"

#include "gui/ErrorBoundary.h"
#include "gui/RecordGrid.h"
#include "gui/WindowRegistry.h"
#include "health_performance/ui/HealthWindow.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/ui/StartPage.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using farmbuilder::count;

using namespace healthfarm;

// Each slot is one case with its own HealthFarm. Every _data slot feeds its namesake one row at a
// time through QFETCH.
class HealthWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window opens on the owner and horse passed to f.open(). The worming summary fields on
    // the first tab are filled from that horse's row.
    void opensOnTheHandedOverHorse()
    {
        HealthFarm f;
        sql::insert(QStringLiteral("tblWorming"), {{QStringLiteral("HorseID"), f.star},
                                                   {QStringLiteral("Worm_Date"), QStringLiteral("2026-06-01")},
                                                   {QStringLiteral("Worming_Brand"), QStringLiteral("Ivermectin")}});
        Form* window = f.open();
        QVERIFY(qobject_cast<HealthWindow*>(window));
        // The title is compared as the window sets it.
        QCOMPARE(window->windowTitle(), QStringLiteral("Horse Health Infomation"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboOwner"))->currentText(), QStringLiteral("Ann"));
        // Not the owner's first horse: the one handed over.
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboHorse"))->currentText(), QStringLiteral("Star"));
        QCOMPARE(f.farm.state.CurHorseID, f.star);
        QCOMPARE(control<QTabWidget>(window, QStringLiteral("HealthTabs"))->currentIndex(), 0);
        QCOMPARE(f.line("txtBrand")->text(), QStringLiteral("Ivermectin"));
        QCOMPARE(f.line("txtDateGiven")->text(), QStringLiteral("6/1/2026"));

        // A later owner pick shows that owner's first horse.
        f.pick("dCboOwner", QStringLiteral("Bob"));
        QCOMPARE(control<QComboBox>(window, QStringLiteral("dCboHorse"))->currentText(), QStringLiteral("Blaze"));
        QCOMPARE(f.farm.state.CurHorseID, f.blaze);
        QCOMPARE(f.farm.state.CurOwnerName, QStringLiteral("Bob"));
        // Blaze has no worming row, so the brand field is cleared and does not keep Star's brand.
        QVERIFY(f.line("txtBrand")->text().isEmpty());
    }

    // The start page hands its chosen owner and horse to the window: the owner through the combo's
    // edit text and the horse through lstHorse's current item. The HorsesHealth show button then
    // opens the window.
    void theStartPageOpensTheWindowOnItsHorse()
    {
        HealthFarm f;
        Form* page = f.farm.open(WindowKey::StartPage);
        control<QComboBox>(page, QStringLiteral("ComboOwner"))->setEditText(QStringLiteral("Ann"));
        auto* horses = control<QListWidget>(page, QStringLiteral("lstHorse"));
        horses->setCurrentItem(horses->findItems(QStringLiteral("Star"), Qt::MatchExactly).value(0));
        QTest::mouseClick(control<QPushButton>(page, QStringLiteral("cmdshow(%1)").arg(StartPage::HorsesHealth)),
                          Qt::LeftButton);
        auto* health = f.farm.mainWindow().windows().find<HealthWindow>();
        QVERIFY(health);
        QCOMPARE(control<QComboBox>(health, QStringLiteral("dCboHorse"))->currentText(), QStringLiteral("Star"));
        QCOMPARE(f.farm.state.CurHorseID, f.star);
    }

    // Cy owns no horses. Opening the window on Cy, or picking Cy once it is open, closes the
    // window. The first way also clears CurHorseName.
    void anOwnerWithoutHorsesClosesTheWindow()
    {
        HealthFarm f;
        f.open(QStringLiteral("Cy"), QStringLiteral("Star"));
        // QTRY_VERIFY keeps processing events until the condition holds or it times out, which
        // allows a close that happens after the call returns.
        QTRY_VERIFY(!f.farm.mainWindow().windows().isLoaded(WindowKey::Health));
        QVERIFY(f.farm.state.CurHorseName.isEmpty());

        f.open();
        f.pick("dCboOwner", QStringLiteral("Cy"));
        QTRY_VERIFY(!f.farm.mainWindow().windows().isLoaded(WindowKey::Health));
    }

    // After a horse or owner pick, each tab's grid shows only the new horse's rows. This includes
    // grids on tabs that are not currently shown.
    void aHorseSwitchNeverShowsThePreviousHorsesRows()
    {
        HealthFarm f;
        addLeg(f.star, "2026-03-01", "Star's swelling");
        sql::insert(QStringLiteral("tblHoofCare"), {{QStringLiteral("HorseID"), f.star},
                                                    {QStringLiteral("HoofDate"), QStringLiteral("2026-04-01")}});
        sql::insert(QStringLiteral("tblHoofCare"), {{QStringLiteral("HorseID"), f.blaze},
                                                    {QStringLiteral("HoofDate"), QStringLiteral("2026-05-01")}});
        f.open();
        f.showTab(HealthWindow::LegTab);
        QCOMPARE(HealthFarm::shown(f.grid("dbgridleg"), QStringLiteral("Description")), QStringList{"Star's swelling"});
        f.showTab(HealthWindow::HoofTab);
        QCOMPARE(f.grid("dbgridHoofShoes")->records().rowCount(), 1);

        f.pick("dCboHorse", QStringLiteral("Dusty"));
        // Dusty has no hoof rows, so the grid empties and does not keep Star's visit.
        QCOMPARE(f.grid("dbgridHoofShoes")->records().rowCount(), 0);
        // Nor does a grid of another tab keep them until it is shown again.
        QCOMPARE(f.grid("dbgridleg")->records().rowCount(), 0);

        f.pick("dCboOwner", QStringLiteral("Bob"));
        // Picking Bob brings up his first horse Blaze with its single visit.
        QCOMPARE(HealthFarm::shown(f.grid("dbgridHoofShoes"), QStringLiteral("HoofDate")), QStringList{"5/1/2026"});
    }

    // Star Dust is not one of Ann's horses. The horse combo therefore shows nothing, the tabs stay
    // disabled, and no grid or summary loads.
    void aHorseTheOwnerLacksShowsNoRecords()
    {
        HealthFarm f;
        addLeg(f.star, "2026-03-01");
        addLeg(f.dusty, "2026-03-02");
        // CurHorseID is set to Star beforehand, which shows the window does not fall back to it
        // when the named horse is missing.
        f.farm.state.CurHorseID = f.star;
        f.open(QStringLiteral("Ann"), QStringLiteral("Star Dust"));
        QVERIFY(!control<QTabWidget>(f.window, QStringLiteral("HealthTabs"))->isEnabled());
        QCOMPARE(control<QComboBox>(f.window, QStringLiteral("dCboHorse"))->currentIndex(), -1);
        QCOMPARE(f.grid("dbgridleg")->records().rowCount(), 0);
        QVERIFY(f.line("txtLegDate")->text().isEmpty());

        f.pick("dCboHorse", QStringLiteral("Dusty"));
        QVERIFY(control<QTabWidget>(f.window, QStringLiteral("HealthTabs"))->isEnabled());
        // Picking a real horse enables the tabs and loads that horse's leg summary.
        QCOMPARE(f.line("txtLegDate")->text(), QStringLiteral("3/2/2026"));
    }

    // The rows cover a numeric fee answered Yes or No, a fee stored as N/A, and a service with no
    // catalogue row at all. The cost is the number the new row should hold.
    void addNewTakesTheCatalogueFee_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("fee");        // empty: no catalogue row
        QTest::addColumn<int>("answer");         // -1: no question
        QTest::addColumn<QVariant>("cost");
        QTest::addColumn<QVariant>("notes");
        const int yes = int(dialogs::Answer::Yes);
        const int no = int(dialogs::Answer::No);
        const QVariant billable = QStringLiteral("(Billable)");
        const int vacc = HealthWindow::VaccinationsTab;
        const int worm = HealthWindow::WormingTab;
        // Yes marks Notes as "(Billable)", while No keeps the cost but leaves Notes NULL.
        QTest::newRow("vaccination, Yes") << vacc << "25" << yes << QVariant(25) << billable;
        QTest::newRow("vaccination, No") << vacc << "25" << no << QVariant(25) << QVariant();
        // N/A and a missing service both ask nothing and leave Cost NULL.
        QTest::newRow("vaccination, N/A") << vacc << "N/A" << -1 << QVariant() << QVariant();
        QTest::newRow("worming, Yes") << worm << "12.50" << yes << QVariant(12.5) << billable;
        QTest::newRow("worming, no such service") << worm << "" << -1 << QVariant() << QVariant();
    }
    void addNewTakesTheCatalogueFee()
    {
        QFETCH(int, tab);
        QFETCH(QString, fee);
        QFETCH(int, answer);
        QFETCH(QVariant, cost);
        QFETCH(QVariant, notes);
        HealthFarm f;
        const bool vaccination = tab == HealthWindow::VaccinationsTab;
        if (!fee.isEmpty())
            setFee(vaccination ? QStringLiteral("Vaccination") : QStringLiteral("Worming"), fee);
        f.open();
        f.showTab(tab);
        if (vaccination)
            f.chooseVaccination(QStringLiteral("Rabies"));
        // An answer is queued only when the Billable question is expected. With -1 nothing is
        // queued, and no dialog may appear.
        if (answer >= 0)
            f.farm.dialogs.queueAnswer(dialogs::Answer(answer));
        // cmdUpdate(8) is the vaccinations add button and cmdUpdate(9) the worming one.
        f.click(vaccination ? QStringLiteral("cmdUpdate(8)") : QStringLiteral("cmdUpdate(9)"));

        if (answer >= 0) {
            const auto* asked = f.farm.dialogs.lastMessage();
            QVERIFY(asked);
            QCOMPARE(asked->title, QStringLiteral("Billable?"));
            QCOMPARE(asked->text, QStringLiteral("Is this billable?\r\nIn other words, will you want it to apear on an Invoice?"));
        } else {
            QVERIFY(f.farm.dialogs.shown().isEmpty());
        }
        const QString table = vaccination ? QStringLiteral("tblVaccination") : QStringLiteral("tblWorming");
        const QString day = vaccination ? QStringLiteral("Date_Administered") : QStringLiteral("Worm_Date");
        // The identifiers go through sql::quoteIdentifier before arg() splices them into the SQL
        // text.
        QSqlQuery row = db::run(QStringLiteral("SELECT HorseID, %1, Cost, Notes FROM %2").arg(sql::quoteIdentifier(day), sql::quoteIdentifier(table)));
        QVERIFY(row.next());
        QCOMPARE(row.value(0).toInt(), f.star);
        QCOMPARE(row.value(1).toString(), QStringLiteral("2026-12-14"));
        QCOMPARE(row.value(2).isNull(), cost.isNull());
        if (!cost.isNull())
            QCOMPARE(row.value(2).toDouble(), cost.toDouble());
        QCOMPARE(row.value(3).isNull(), notes.isNull());
        // toString of a null QVariant is empty, so this holds when both values are null, and it
        // checks the text otherwise.
        QCOMPARE(row.value(3).toString(), notes.toString());
        // The add must create exactly one row.
        QVERIFY(!row.next());
        // The new vaccination row takes the type chosen in the list.
        if (vaccination)
            QCOMPARE(stored(QStringLiteral("SELECT Vaccination_Type FROM tblVaccination")).toString(),
                     QStringLiteral("Rabies"));
    }

    // Trim at 25 and Reset at 30 are ticked, while New Shoes at N/A is not. The visit should store
    // Yes, Yes, NULL and a cost of 25 + 30 = 55, marked billable.
    void aFarrierVisitIsCompletedByTheServiceDialog()
    {
        HealthFarm f;
        setFee(QStringLiteral("Trim"), QStringLiteral("25"));
        setFee(QStringLiteral("Reset"), QStringLiteral("30"));
        setFee(QStringLiteral("New Shoes"), QStringLiteral("N/A"));
        // A visit of a later day sorts first: the dialog still completes the new one.
        sql::insert(QStringLiteral("tblHoofCare"), {{QStringLiteral("HorseID"), f.star},
                                                    {QStringLiteral("HoofDate"), QStringLiteral("2027-01-10")}});
        f.open();
        f.showTab(HealthWindow::HoofTab);
        // cmdUpdate(7) is the hoof tab's add button. With any fee on record it opens frmHoof and
        // disables the health window.
        f.click(QStringLiteral("cmdUpdate(7)"));

        Form* dialog = f.farm.find(QStringLiteral("frmHoof"));
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Service Provided"));
        QVERIFY(!f.window->isEnabled());
        QVERIFY(control<QCheckBox>(dialog, QStringLiteral("Check1(3)"))->isChecked());
        // Each service's fee stands beside its box; the dialog is as large as
        // what it holds and stands over the health window.
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblFee(0)"))->text(), QStringLiteral("$25.00"));
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblFee(1)"))->text(), QStringLiteral("$30.00"));
        // A fee of N/A shows as an empty label.
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblFee(2)"))->text(), QString());
        QCOMPARE(dialog->size(), dialog->sizeHint());
        QVERIFY(dialog->width() < 320);
        const QRect over = f.window->parentWidget()->geometry();
        // The centres of the two forms' parent widgets may differ by less than 8 pixels in
        // Manhattan length.
        QVERIFY2((dialog->parentWidget()->geometry().center() - over.center()).manhattanLength() < 8,
                 "the dialog is not centred over the health window");
        control<QCheckBox>(dialog, QStringLiteral("Check1(0)"))->setChecked(true);
        control<QCheckBox>(dialog, QStringLiteral("Check1(1)"))->setChecked(true);
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);

        // The dialog closes after OK, and the health window is usable again.
        QTRY_VERIFY(!f.farm.mainWindow().windows().isLoaded(WindowKey::Hoof));
        QVERIFY(f.window->isEnabled());
        QSqlQuery visit = db::run(QStringLiteral("SELECT Trim, Reset, NewShoes, Cost, Notes FROM tblHoofCare "
                                                 "WHERE HoofDate = '2026-12-14'"));
        QVERIFY(visit.next());
        QCOMPARE(visit.value(0).toString(), QStringLiteral("Yes"));
        QCOMPARE(visit.value(1).toString(), QStringLiteral("Yes"));
        // NewShoes stays NULL, not "No", because its box was left unticked.
        QVERIFY(visit.value(2).isNull());
        QCOMPARE(visit.value(3).toDouble(), 55.0);
        QCOMPARE(visit.value(4).toString(), QStringLiteral("(Billable)"));
        // The seeded visit has a later day, so it shows first with no cost, and the new visit
        // follows at $55.00.
        QCOMPARE(HealthFarm::shown(f.grid("dbgridHoofShoes"), QStringLiteral("Cost")),
                 (QStringList{QString(), QStringLiteral("$55.00")}));
    }

    // With every farrier service at N/A, the add button makes a bare visit. No frmHoof opens, the
    // window stays enabled, and Trim, Cost and Notes stay NULL.
    void aFarrierVisitWithoutFeesOpensNoDialog()
    {
        HealthFarm f;
        for (const char* service : {"Trim", "Reset", "New Shoes"})
            setFee(QString::fromLatin1(service), QStringLiteral("N/A"));
        f.open();
        f.showTab(HealthWindow::HoofTab);
        f.click(QStringLiteral("cmdUpdate(7)"));
        QVERIFY(!f.farm.mainWindow().windows().isLoaded(WindowKey::Hoof));
        QVERIFY(f.window->isEnabled());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblHoofCare WHERE HorseID = ? AND HoofDate = ? "
                                      "AND Trim IS NULL AND Cost IS NULL AND Notes IS NULL"),
                       {f.star, QStringLiteral("2026-12-14")}),
                 1);
    }

    // A farrier's fee that is no amount keeps none of the others from being
    // charged: the dialog opens, shows it as stored and marked, and charges
    // it to no visit; ticked, it is named and the dialog waits to be changed.
    void aFeeOfNoAmountIsShownButChargedToNoVisit_data()
    {
        // Trim's fee is "2K" in every row. Only Reset's fee and the ticked boxes vary.
        QTest::addColumn<QString>("resetFee");
        QTest::addColumn<QStringList>("ticked");   // the boxes ticked before OK
        QTest::addColumn<bool>("named");           // refused, naming the trim's fee
        QTest::addColumn<QVariant>("cost");
        // Reset alone is ticked, so the visit is charged 30 and the unreadable Trim fee plays no
        // part.
        QTest::newRow("another service provided") << "30" << QStringList{"Check1(1)"} << false << QVariant(30);
        // Ticking Trim refuses OK. The message names Trim's fee, the dialog stays loaded, and the
        // visit keeps Reset empty.
        QTest::newRow("the one of no amount provided")
            << "30" << QStringList{"Check1(0)", "Check1(1)"} << true << QVariant();
        // With Reset at N/A, no ticked service has an amount, so Cost stays NULL even though Reset
        // is marked Yes.
        QTest::newRow("beside services without fees") << "N/A" << QStringList{"Check1(1)"} << false << QVariant();
    }
    void aFeeOfNoAmountIsShownButChargedToNoVisit()
    {
        QFETCH(QString, resetFee);
        QFETCH(QStringList, ticked);
        QFETCH(bool, named);
        QFETCH(QVariant, cost);
        HealthFarm f;
        setFee(QStringLiteral("Trim"), QStringLiteral("2K"));
        setFee(QStringLiteral("Reset"), resetFee);
        setFee(QStringLiteral("New Shoes"), QStringLiteral("N/A"));
        f.open();
        f.showTab(HealthWindow::HoofTab);
        f.click(QStringLiteral("cmdUpdate(7)"));

        Form* dialog = f.farm.find(QStringLiteral("frmHoof"));
        QVERIFY(dialog);
        const QString trimFee =
            QStringLiteral("The standard fee of the service \"Trim\" is stored as \"2K\", which is no amount of money.");
        const QLabel* trim = control<QLabel>(dialog, QStringLiteral("lblFee(0)"));
        // The label shows the stored text as it is, with a tooltip saying why it is no amount. A
        // readable fee gets no tooltip.
        QCOMPARE(trim->text(), QStringLiteral("2K"));
        QCOMPARE(trim->toolTip(), trimFee);
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblFee(1)"))->toolTip(), QString());
        for (const QString& box : ticked)
            control<QCheckBox>(dialog, box)->setChecked(true);
        QTest::mouseClick(control<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);

        // The refusal message is the tooltip text, then a carriage return and the instruction.
        // When nothing is refused, no message at all may appear.
        QCOMPARE(f.farm.dialogs.messageTexts(),
                 named ? QStringList{trimFee + "\rUntick it, or correct it in the Services window first."}
                       : QStringList{});
        QCOMPARE(f.farm.mainWindow().windows().isLoaded(WindowKey::Hoof), named);
        QSqlQuery visit = db::run(QStringLiteral("SELECT Trim, Reset, Cost FROM tblHoofCare"));
        QVERIFY(visit.next());
        // Trim stays NULL in every row, because it is either unticked or refused.
        QVERIFY(visit.value(0).isNull());
        QCOMPARE(visit.value(1).toString(), named ? QString() : QStringLiteral("Yes"));
        QCOMPARE(visit.value(2).isNull(), cost.isNull());
        // toInt of a null QVariant is 0, so this compares 0 with 0 when no cost is expected.
        QCOMPARE(visit.value(2).toInt(), cost.toInt());
    }

    // Add New on the leg tab creates a row for the horse shown and puts the cursor, with its
    // editor open, in the new row's date column. Text typed into that row is then saved to Star's
    // row, not Dusty's.
    void aRowTypedIntoTheGridBelongsToTheHorseShown()
    {
        HealthFarm f;
        addLeg(f.dusty, "2026-01-01", "Dusty's");
        // A later day than the new row's: the cursor still goes to the new row.
        addLeg(f.star, "2027-02-01", "Planned check");
        f.open();
        f.showTab(HealthWindow::LegTab);
        f.click(QStringLiteral("cmdUpdate(6)"));
        RecordGrid* grid = f.grid("dbgridleg");
        const QModelIndex current = grid->currentIndex();
        // In dbgridleg, column 1 holds the date and column 2 the description.
        QCOMPARE(grid->records().index(current.row(), 1).data().toString(), QStringLiteral("12/14/2026"));
        QCOMPARE(current.column(), 1);
        // An index widget on the current cell means its editor is already open.
        QVERIFY(grid->indexWidget(current));

        // Typed into the new row and written by Save without leaving the cell.
        grid->commitPendingEdit();
        const QModelIndex description = grid->records().index(current.row(), 2);
        grid->editCell(description);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(description));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("Heat in left fore"));
        // Save is clicked with the description editor still open, and the typed text must still
        // reach the table.
        f.click(QStringLiteral("cmdUpdate(0)"));

        QCOMPARE(stored(QStringLiteral("SELECT HorseID FROM tblLegWatch WHERE Description = ?"),
                        {QStringLiteral("Heat in left fore")}).toInt(),
                 f.star);
        // Dusty's own row is untouched.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblLegWatch WHERE HorseID = ?"), {f.dusty}), 1);

        f.pick("dCboHorse", QStringLiteral("Dusty"));
        f.click(QStringLiteral("cmdUpdate(6)"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblLegWatch WHERE HorseID = ?"), {f.dusty}), 2);
        // For Dusty, the new blank row shows above Dusty's older one, since the grid lists newest
        // first.
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Description")), (QStringList{QString(), "Dusty's"}));
    }

    // A whole date typed over the date a cell shows, selected, or into a
    // cell without one, is the day stored.
    void aWholeDateTypedIntoAGridIsStored_data()
    {
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("selectAll");
        // With a date already shown, Ctrl+A selects it so the typed date replaces it rather than
        // adding to it. An empty cell needs no selection.
        QTest::newRow("over 12/30/2026") << QVariant(QStringLiteral("2026-12-30")) << "12/30/2026" << true;
        QTest::newRow("into a cell without a date") << QVariant() << "" << false;
    }
    void aWholeDateTypedIntoAGridIsStored()
    {
        QFETCH(QVariant, before);
        QFETCH(QString, shown);
        QFETCH(bool, selectAll);
        HealthFarm f;
        // sql::insert returns the new row's id, which is used later to read back that exact row.
        const qint64 id = sql::insert(QStringLiteral("tblWorming"), {{QStringLiteral("HorseID"), f.star},
                                                                      {QStringLiteral("Worm_Date"), before},
                                                                      {QStringLiteral("Dose"), QStringLiteral("1 tube")}});
        f.open();
        f.showTab(HealthWindow::WormingTab);
        RecordGrid* grid = f.grid("dbgridWorming");
        const QModelIndex day = grid->records().index(0, grid->records().columnIndex(QStringLiteral("Worm_Date")));
        QCOMPARE(day.data().toString(), shown);
        grid->editCell(day);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(day));
        QVERIFY(editor);
        if (selectAll)
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("11/30/2026"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Return commits the date and closes the editor, and QTRY_VERIFY waits for that close.
        QTRY_VERIFY(!grid->indexWidget(day));
        // The day is stored in year-month-day form while the cell shows month/day/year. No message
        // may appear.
        QCOMPARE(stored(QStringLiteral("SELECT Worm_Date FROM tblWorming WHERE WormingID = ?"), {id}).toString(),
                 QStringLiteral("2026-11-30"));
        QCOMPARE(day.data().toString(), QStringLiteral("11/30/2026"));
        QVERIFY(f.farm.dialogs.shown().isEmpty());
    }

    // A text the grid refuses keeps its cell open: closing the window, or
    // choosing another horse, waits until the user has corrected it.
    void aRefusedCellKeepsTheWindowAndHorse()
    {
        HealthFarm f;
        // addLeg returns the new LegWatch id, which is used to read back the cost.
        const qint64 id = addLeg(f.star, "2026-06-01", "Swelling");
        f.open();
        f.showTab(HealthWindow::LegTab);
        RecordGrid* grid = f.grid("dbgridleg");
        const QModelIndex cost = grid->records().index(0, grid->records().columnIndex(QStringLiteral("Cost")));
        grid->editCell(cost);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cost));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("ten dollars"));

        // The text in the Cost cell is not an amount. So unload returns false, shows the refusal
        // message, and leaves the same editor open on the cell.
        QVERIFY(!f.farm.mainWindow().windows().unload(WindowKey::Health));
        QCOMPARE(f.farm.dialogs.messageTexts(), QStringList{desk::refusedAmount("\"ten dollars\" is not an amount of money.")});
        QVERIFY(f.farm.mainWindow().windows().isLoaded(WindowKey::Health));
        QCOMPARE(grid->indexWidget(cost), editor);

        QCoreApplication::processEvents();
        f.pick("dCboHorse", QStringLiteral("Dusty"));
        // The horse combo goes back to Star and the grid keeps Star's row. The second refusal
        // makes two messages in all.
        QCOMPARE(control<QComboBox>(f.window, QStringLiteral("dCboHorse"))->currentText(), QStringLiteral("Star"));
        QCOMPARE(f.farm.state.CurHorseID, f.star);
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Description")), QStringList{"Swelling"});
        QCOMPARE(editor->text(), QStringLiteral("ten dollars"));
        QCOMPARE(f.farm.dialogs.shown().size(), 2);

        // Replacing the text with a number lets unload commit it as 10 and close the window.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("10"));
        QVERIFY(f.farm.mainWindow().windows().unload(WindowKey::Health));
        QCOMPARE(stored(QStringLiteral("SELECT Cost FROM tblLegWatch WHERE LegID = ?"), {id}).toInt(), 10);
    }

    // When a write fails during Add New, the open editor and its text stay in place and no row is
    // added. Once writes are allowed again, the same click stores the text once and adds the next
    // row.
    void addNewStopsAtACellThatCannotBeStored()
    {
        HealthFarm f;
        f.open();
        f.showTab(HealthWindow::LegTab);
        f.click(QStringLiteral("cmdUpdate(6)"));
        RecordGrid* grid = f.grid("dbgridleg");
        grid->commitPendingEdit();
        const QModelIndex description = grid->records().index(grid->currentIndex().row(), 2);
        grid->editCell(description);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(description));
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("Heat in left fore"));
        const auto rows = [&f] { return count(QStringLiteral("SELECT count(*) FROM tblLegWatch WHERE HorseID = ?"), {f.star}); };

        // refuseWrites makes UPDATE on tblLegWatch fail, so committing the typed description
        // fails.
        farmbuilder::refuseWrites(QStringLiteral("UPDATE"), QStringLiteral("tblLegWatch"));
        f.click(QStringLiteral("cmdUpdate(6)"));
        QCOMPARE(f.farm.dialogs.lastMessage()->text, errorboundary::messageFor(QStringLiteral("Add New Record")));
        // Only the row from the first add exists.
        QCOMPARE(rows(), 1);
        QCOMPARE(grid->indexWidget(description), editor);
        QCOMPARE(editor->text(), QStringLiteral("Heat in left fore"));

        farmbuilder::allowWrites(QStringLiteral("tblLegWatch"));
        f.click(QStringLiteral("cmdUpdate(6)"));
        QCOMPARE(rows(), 2);
        // The text is written exactly once, despite the earlier failed attempt.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblLegWatch WHERE Description = ?"),
                       {QStringLiteral("Heat in left fore")}),
                 1);
    }

    // Star has two rows in each of two years. The rows marked "this year" keep only the later
    // year's two, and ascending reverses the newest-first default.
    void sortBoxesChooseOrderAndYear_data()
    {
        QTest::addColumn<bool>("thisYear");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("dates");
        QTest::newRow("newest first") << false << false
                                      << QStringList{"11/1/2026", "2/1/2026", "12/31/2025", "3/1/2025"};
        QTest::newRow("oldest first") << false << true
                                      << QStringList{"3/1/2025", "12/31/2025", "2/1/2026", "11/1/2026"};
        QTest::newRow("this year, newest first") << true << false << QStringList{"11/1/2026", "2/1/2026"};
        QTest::newRow("this year, oldest first") << true << true << QStringList{"2/1/2026", "11/1/2026"};
    }
    // LameSort(0) limits the leg grid to this year's rows and LameSort(1) turns it to oldest
    // first. Dusty's row never shows, because Star is the horse shown.
    void sortBoxesChooseOrderAndYear()
    {
        QFETCH(bool, thisYear);
        QFETCH(bool, ascending);
        QFETCH(QStringList, dates);
        HealthFarm f;
        for (const char* date : {"2025-03-01", "2026-02-01", "2026-11-01", "2025-12-31"})
            addLeg(f.star, date);
        addLeg(f.dusty, "2026-05-05");
        f.open();
        f.showTab(HealthWindow::LegTab);
        RecordGrid* grid = f.grid("dbgridleg");
        f.box(QStringLiteral("LameSort(0)"))->setChecked(thisYear);
        f.box(QStringLiteral("LameSort(1)"))->setChecked(ascending);
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Date")), dates);

        // Save keeps the choice; so does Add New, with the new row in its place.
        f.click(QStringLiteral("cmdUpdate(0)"));
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Date")), dates);
        f.click(QStringLiteral("cmdUpdate(6)"));
        QStringList withNew = dates;
        // The new row carries the latest day of all, so it lands last when ascending and first
        // otherwise.
        if (ascending)
            withNew.append(QStringLiteral("12/14/2026"));
        else
            withNew.prepend(QStringLiteral("12/14/2026"));
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Date")), withNew);

        // Leaving the tab clears the boxes: back to newest first, every year.
        f.showTab(HealthWindow::HoofTab);
        f.showTab(HealthWindow::LegTab);
        QVERIFY(!f.box(QStringLiteral("LameSort(0)"))->isChecked());
        QVERIFY(!f.box(QStringLiteral("LameSort(1)"))->isChecked());
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Date")),
                 (QStringList{"12/14/2026", "11/1/2026", "2/1/2026", "12/31/2025", "3/1/2025"}));
    }

    // Checking CogginsSort(0) turns the Coggins grid from newest first to oldest first.
    void theCogginsBoxTurnsTheOrder()
    {
        HealthFarm f;
        for (const char* date : {"2026-02-01", "2024-06-01"})
            sql::insert(QStringLiteral("tblCoggins"), {{QStringLiteral("HorseID"), f.star},
                                                       {QStringLiteral("CogginsDate"), QString::fromLatin1(date)}});
        f.open();
        f.showTab(HealthWindow::OtherHealthTab);
        RecordGrid* grid = f.grid("dbgCoggins");
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("CogginsDate")), (QStringList{"2/1/2026", "6/1/2024"}));
        f.box(QStringLiteral("CogginsSort(0)"))->setChecked(true);
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("CogginsDate")), (QStringList{"6/1/2024", "2/1/2026"}));
    }

    // Delete asks with a box titled Delete. No keeps both rows, while Yes deletes the current one.
    void deleteAsksFirst()
    {
        HealthFarm f;
        addLeg(f.star, "2026-01-01", "older");
        addLeg(f.star, "2026-02-01", "newer");
        f.open();
        f.showTab(HealthWindow::LegTab);
        RecordGrid* grid = f.grid("dbgridleg");
        // Row 1 is the older record, because the grid lists newest first. It is the row that Yes
        // removes.
        grid->setCurrentIndex(grid->records().index(1, 2));
        f.farm.dialogs.queueAnswer(dialogs::Answer::No);
        f.click(QStringLiteral("cmdDelete(0)"));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblLegWatch")), 2);
        QCOMPARE(f.farm.dialogs.lastMessage()->text, QStringLiteral("Are you sure you wish to delete this record?"));
        QCOMPARE(f.farm.dialogs.lastMessage()->title, QStringLiteral("Delete"));

        f.farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        f.click(QStringLiteral("cmdDelete(0)"));
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Description")), QStringList{"newer"});
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblLegWatch")), 1);
    }

    // When a summary cannot be read, here because tblCoggins is dropped, the fields are cleared
    // and a message is shown. The window stays enabled.
    void aSummaryThatCannotBeReadShowsNothing()
    {
        HealthFarm f;
        sql::insert(QStringLiteral("tblWorming"), {{QStringLiteral("HorseID"), f.star},
                                                   {QStringLiteral("Worm_Date"), QStringLiteral("2026-06-01")},
                                                   {QStringLiteral("Worming_Brand"), QStringLiteral("Ivermectin")}});
        f.open();
        QCOMPARE(f.line("txtBrand")->text(), QStringLiteral("Ivermectin"));
        db::run(QStringLiteral("DROP TABLE tblCoggins"));
        // Earlier messages are forgotten, so lastMessage can only be one raised by the failed
        // read.
        f.farm.dialogs.forgetShown();
        // Switching away and back makes the window read Star's summary again.
        f.pick("dCboHorse", QStringLiteral("Dusty"));
        f.pick("dCboHorse", QStringLiteral("Star"));
        QVERIFY(f.line("txtBrand")->text().isEmpty());
        QVERIFY(f.farm.dialogs.lastMessage());
        QVERIFY(f.window->isEnabled());
    }
};

BRINDLEWICK_TEST_CLASS(HealthWindowTest)
#include "tst_health_window.moc"
