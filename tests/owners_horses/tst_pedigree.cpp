/*
 * Tests the pedigree chart window and the pedigree modules behind it: the order of the 60 text
 * columns, the connector lines between chart boxes, layout and focus order, and how the one
 * tblPedigree row is created, saved, printed and staged. The helpers at the top insert a horse
 * "Star" with parents and make it the fixture's current horse. They open the chart as a dialog
 * over the horse window and read tblPedigree back. Each test builds its own FarmFixture and calls
 * addStar before openPedigree, because the opened chart shows that current horse and keys its row
 * by its id. The failure tests rename tables, lock the data base or refuse writes, then check that
 * the window stays open with what was typed.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "FarmBuilder.h"
#include "main_window/ui/MainWindow.h"
#include "gui/ErrorBoundary.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/ui/HorseWindow.h"
#include "owners_horses/Pedigree.h"
#include "owners_horses/PedigreeLines.h"
#include "platform/Database.h"
#include "platform/Sql.h"
#include "reports/ReportBuild.h"
#include "reports/ReportFill.h"
#include "widgets/ReportPreview.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Inserts Star, created by Ann, with Father "Big Red" and Mother "Belle", and records its id and
// name as the fixture's current horse. Later tests compare the chart's sire box and
// tblHorseInfo.Mother against these two parents.
int addStar(FarmFixture& farm)
{
    const QVariantMap parents{{QStringLiteral("Father"), QStringLiteral("Big Red")},
                              {QStringLiteral("Mother"), QStringLiteral("Belle")}};
    // The returned id is the HorseID the pedigree row must carry, and the key the Mother checks
    // query by.
    farm.state.CurHorseID = farmbuilder::addHorseRow(
        {.name = QStringLiteral("Star"), .creator = QStringLiteral("Ann"), .columns = parents});
    farm.state.CurHorseName = QStringLiteral("Star");
    return farm.state.CurHorseID;
}

Form* openPedigree(FarmFixture& farm)
{
    // Opens the chart as a dialog keyed to the horse window and returns its Form, so each test
    // reaches controls by object name.
    return farm.mainWindow().windows().showAsDialog(WindowKey::Pedigree, WindowKey::Horse);
}

void leave(QWidget* box)
{
    // A synthetic FocusOut sent straight to the widget runs its focus-out handling without moving
    // the real focus. The tests use it to mark a box as one that had the focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
}

int pedigreeRows()
{
    // Counts every row in tblPedigree; a horse's chart must keep exactly one.
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblPedigree")).toInt();
}

QVariant stored(const QString& column)
{
    // Reads a column with no WHERE clause, which relies on the table holding a single row. The
    // name is quoted because names such as "SirReg#" contain a "#".
    return db::scalar(QStringLiteral("SELECT %1 FROM tblPedigree").arg(sql::quoteIdentifier(column)));
}

// Every control of the chart that the user reads or fills.
QList<QWidget*> chartControls(Form* window)
{
    // The 60 boxes txtFix(0) to txtFix(59), one per text column, then the sire and dam boxes, the
    // labels and the three buttons.
    QList<QWidget*> controls;
    for (int i = 0; i < 60; ++i)
        controls << control<QWidget>(window, QStringLiteral("txtFix(%1)").arg(i));
    for (const char* name : {"txtSir", "txtDam", "lblHorse", "Label2", "Label3", "Label4", "cmdSave", "cmdPrint",
                             "cmdClose"})
        controls << control<QWidget>(window, QString::fromLatin1(name));
    return controls;
}

QRect placeIn(const QWidget* window, const QWidget* control)
{
    // Maps the control's top-left corner into window coordinates, so controls nested inside the
    // scroll area are checked against the window's own rect.
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The chart's boxes in columns 100 points apart, each generation's boxes
// spread evenly over 800 points of height.
QList<pedigreelines::Box> chartBoxes()
{
    // The horse's box sits at x 0 with height 40, so its centre is near y 400 of the 800. Each
    // ancestor gets height 800 >> generation, a column at generation × 100 and a width of 80,
    // leaving a gap of 20 before the next column. For generation 1 the height is 400, so the boxes
    // sit at y 100 and 500 with height 200. In generation 2 the third box has row 2, so y = 2 ×
    // 200 + 50 = 450, with height 100.
    QList<pedigreelines::Box> boxes{{QString(), QRect(0, 380, 80, 40)}};
    int rowInGeneration[4] = {0, 0, 0, 0};
    for (const pedigree::Ancestor& ancestor : pedigree::ancestors()) {
        const int height = 800 >> ancestor.generation;
        // Counts the boxes already placed in this generation, so the next one goes one slot lower.
        const int row = rowInGeneration[ancestor.generation]++;
        boxes.append({ancestor.path, QRect(ancestor.generation * 100, row * height + height / 4, 80, height / 2)});
    }
    return boxes;
}

int linesEndingAt(const QList<QLine>& lines, const QPoint& point)
{
    int count = 0;
    for (const QLine& line : lines)
        count += (line.p1() == point) + (line.p2() == point);
    return count;
}

} // namespace

class PedigreeTest : public QObject {
    Q_OBJECT

private slots:
    void columnsFollowTheNamingRule()
    {
        // The checked indices fix the first four sire columns, the first grandparent name at 8,
        // the first great-grandparent name at 28 and the last column.
        const QStringList columns = pedigree::textColumns();
        QCOMPARE(columns.size(), 60);
        QCOMPARE(columns.mid(0, 4), (QStringList{"SirReg#", "SirOwnerBreeder", "SirColor", "SirNote"}));
        QCOMPARE(columns.at(8), QStringLiteral("SirSir"));
        QCOMPARE(columns.at(28), QStringLiteral("SirSirSir"));
        QCOMPARE(columns.last(), QStringLiteral("DameDameDameNote"));
        FarmFixture farm;
        // The data base table's columns, after its first two, must equal the list in the same
        // order, since the chart saves by these names.
        QCOMPARE(db::columnNames(QStringLiteral("tblPedigree")).mid(2), columns);
    }

    void linesJoinEachHorseToItsSireAndDam()
    {
        const QList<pedigreelines::Box> boxes = chartBoxes();
        const QList<QLine> lines = pedigreelines::connectors(boxes);
        // Seven boxes have ancestors drawn (the horse, two parents and four grandparents), and
        // each of their brackets is four lines, so 28 in all.
        QCOMPARE(lines.size(), 7 * 4);   // the horse, parents and grandparents each have a bracket
        for (const pedigreelines::Box& box : boxes) {
            // Every box except the horse has one line arriving at the middle of its left edge.
            // Every box except a great-grandparent has one line leaving the middle of its right
            // edge.
            const QPoint in(box.rect.left(), box.rect.center().y());
            const QPoint out(box.rect.right(), box.rect.center().y());
            QCOMPARE(linesEndingAt(lines, in), box.path.isEmpty() ? 0 : 1);
            // A great-grandparent is told apart by a path at least as long as a three-step path.
            const bool greatGrandparent = box.path.size() >= QStringLiteral("SirSirSir").size();
            QCOMPARE(linesEndingAt(lines, out), greatGrandparent ? 0 : 1);
        }
        // The sire's and dam's lines meet on one upright between the columns.
        const QList<pedigreelines::Box> horseAndParents = boxes.mid(0, 3);
        // The horse, sire and dam alone give one bracket, and its second line is the upright.
        const QList<QLine> bracket = pedigreelines::connectors(horseAndParents);
        QCOMPARE(bracket.size(), 4);
        const QLine upright = bracket.at(1);
        QCOMPARE(upright.x1(), upright.x2());
        // The upright must fall strictly in the gap. The horse's right edge is 79, since
        // QRect::right is left + width − 1, and the sire's left edge is 100.
        QVERIFY(upright.x1() > boxes.at(0).rect.right() && upright.x1() < boxes.at(1).rect.left());
        // With chartBoxes, the sire's centre y is (100 + 299) / 2 = 199 and the dam's is (500 +
        // 699) / 2 = 599. These are the upright's two ends.
        QCOMPARE(upright.y1(), boxes.at(1).rect.center().y());
        QCOMPARE(upright.y2(), boxes.at(2).rect.center().y());
    }

    void theChartFitsItsFirstSizeWithoutScrolling()
    {
        FarmFixture farm;
        addStar(farm);
        // The chart must fit this first size with nothing scrolled or clipped.
        farm.mainWindow().resize(1024, 740);   // as the main window opens on a 1280 × 800 screen
        Form* window = openPedigree(farm);
        // Lets pending show and layout events run before anything is measured.
        QCoreApplication::processEvents();
        auto* scroll = window->findChild<QScrollArea*>();
        QVERIFY(scroll);
        // QTRY polls while the layout settles, until neither scroll bar has any range left.
        QTRY_COMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        for (QWidget* control : chartControls(window)) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            QVERIFY2(window->rect().contains(placeIn(window, control)), qPrintable(control->objectName()));
        }
        // The window's parent frame must also lie fully inside its own parent.
        QWidget* frame = window->parentWidget();
        QVERIFY(frame->parentWidget()->rect().contains(frame->geometry()));
    }

    void theFocusMovesThroughTheChartInOrder()
    {
        FarmFixture farm;
        addStar(farm);
        Form* window = openPedigree(farm);
        // The expected order is txtSir, the four sire fields txtFix(0) to txtFix(3), then txtDam,
        // then txtFix(4) to txtFix(59).
        QStringList expected{QStringLiteral("txtSir")};
        for (int i = 0; i < 60; ++i) {
            if (i == 4)
                expected << QStringLiteral("txtDam");
            expected << QStringLiteral("txtFix(%1)").arg(i);
        }
        QStringList chain;
        QWidget* start = control<QWidget>(window, QStringLiteral("txtSir"));
        QWidget* widget = start;
        // Walks the focus chain from txtSir and keeps only the expected names, in the order met.
        // It stops on wrapping back to the start, or once as many names as expected are collected.
        do {
            if (expected.contains(widget->objectName()))
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != start && chain.size() < expected.size());
        QCOMPARE(chain, expected);
    }

    void theChartGrowsWithTheWindow()
    {
        FarmFixture farm;
        addStar(farm);
        farm.mainWindow().resize(1024, 740);
        Form* window = openPedigree(farm);
        QCoreApplication::processEvents();
        QWidget* greatGrandparent = control<QWidget>(window, QStringLiteral("txtFix(59)"));
        QWidget* sireNote = control<QWidget>(window, QStringLiteral("txtFix(3)"));
        const QSize before[] = {greatGrandparent->size(), sireNote->size()};
        // Grows the window's parent frame by 200 × 150. A great-grandparent box must widen, the
        // sire's note box must get taller, and the last box must still fit.
        window->parentWidget()->resize(window->parentWidget()->size() + QSize(200, 150));
        QCoreApplication::processEvents();
        QVERIFY(greatGrandparent->width() > before[0].width());
        QVERIFY(sireNote->height() > before[1].height());
        QVERIFY(window->rect().contains(placeIn(window, control<QWidget>(window, QStringLiteral("txtFix(59)")))));
    }

    void openingCreatesOneRowOnce()
    {
        FarmFixture farm;
        const int star = addStar(farm);
        Form* window = openPedigree(farm);
        // Opening creates the row for the current horse with its text columns NULL.
        QCOMPARE(pedigreeRows(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT HorseID FROM tblPedigree")).toInt(), star);
        QVERIFY(stored(QStringLiteral("SirReg#")).isNull());
        QCOMPARE(control<QLabel>(window, QStringLiteral("lblHorse"))->text(), QStringLiteral("Star"));
        // The sire box is filled from the horse record's Father, not from tblPedigree.
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtSir"))->text(), QStringLiteral("Big Red"));
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Pedigree));
        // A second opening after unload must find the existing row and not insert another.
        openPedigree(farm);
        QCOMPARE(pedigreeRows(), 1);
    }

    void aBoxLeftEmptyHoldsOneBlank()
    {
        FarmFixture farm;
        addStar(farm);
        Form* window = openPedigree(farm);
        auto* reg = control<QLineEdit>(window, QStringLiteral("txtFix(0)"));
        auto* note = control<QPlainTextEdit>(window, QStringLiteral("txtFix(3)"));
        // The registration box is filled and then cleared, so it had an edit but ends empty.
        reg->setText(QStringLiteral("AQHA 123"));
        reg->clear();
        // Both emptied boxes lose the focus. Each one that had the focus and is empty is stored as
        // a single space, as the next lines assert.
        leave(reg);
        leave(note);
        control<QLineEdit>(window, QStringLiteral("txtFix(1)"))->setText(QStringLiteral("Hill Farm"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdSave")), Qt::LeftButton);
        QCOMPARE(stored(QStringLiteral("SirReg#")).toString(), QStringLiteral(" "));
        QCOMPARE(stored(QStringLiteral("SirNote")).toString(), QStringLiteral(" "));
        QCOMPARE(stored(QStringLiteral("SirOwnerBreeder")).toString(), QStringLiteral("Hill Farm"));
        // SirColor never got a focus-out, so the save leaves it NULL rather than a space.
        QVERIFY(stored(QStringLiteral("SirColor")).isNull());   // never had the focus
        // An empty box that had the focus must not raise the blank-value message.
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void theCloseBoxStoresTheBoxesAsCloseDoes()
    {
        FarmFixture farm;
        addStar(farm);
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtFix(1)"))->setText(QStringLiteral("Hill Farm"));
        // Unloading, as the window's close box does, must save the typed text just as cmdClose
        // does.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Pedigree));
        QCOMPARE(stored(QStringLiteral("SirOwnerBreeder")).toString(), QStringLiteral("Hill Farm"));
    }

    void closingHandsSireAndDamToTheHorseWindow()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        farmbuilder::addOwner(QStringLiteral("Ann"));
        const int star = farmbuilder::addHorse(QStringLiteral("Star"), QStringLiteral("Ann"));
        auto* horse = farm.mainWindow().windows().show<HorseWindow>();
        QVERIFY(horse);
        // Opening the chart from the horse window's own button disables that window until the
        // chart closes.
        QTest::mouseClick(control<QPushButton>(horse, QStringLiteral("cmdPedegree")), Qt::LeftButton);
        Form* window = farm.mainWindow().windows().find(WindowKey::Pedigree);
        QVERIFY(window);
        QVERIFY(!horse->isEnabled());
        control<QLineEdit>(window, QStringLiteral("txtSir"))->setText(QStringLiteral("Doc Bar"));
        control<QLineEdit>(window, QStringLiteral("txtDam"))->setText(QStringLiteral("Miss Lou"));
        // Closing passes the sire and dam text into the horse window's boxes, and the horse window
        // then stores them and is enabled again.
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdClose")), Qt::LeftButton);
        QVERIFY(!farm.mainWindow().windows().isLoaded(WindowKey::Pedigree));
        QCOMPARE(horse->sireText(), QStringLiteral("Doc Bar"));
        QCOMPARE(horse->damText(), QStringLiteral("Miss Lou"));
        // The horse window's own save stored them.
        QCOMPARE(db::scalar(QStringLiteral("SELECT Father || '/' || Mother FROM tblHorseInfo WHERE HorseID = ?"), {star})
                     .toString(), QStringLiteral("Doc Bar/Miss Lou"));
        QVERIFY(horse->isEnabled());
    }

    void withoutAHorseWindowTheRecordTakesSireAndDam()
    {
        FarmFixture farm;
        const int star = addStar(farm);
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtDam"))->setText(QStringLiteral("Miss Lou"));
        // With no horse window open, the chart writes Mother into tblHorseInfo itself when it
        // unloads.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Pedigree));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Mother FROM tblHorseInfo WHERE HorseID = ?"), {star}).toString(),
                 QStringLiteral("Miss Lou"));
    }

    void sireAndDamThatCannotBeStoredKeepTheWindowOpen()
    {
        FarmFixture farm;
        const int star = addStar(farm);
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtDam"))->setText(QStringLiteral("Miss Lou"));
        // Another program holds the data base past the wait.
        db::run(QStringLiteral("PRAGMA busy_timeout = 20"));
        db::SideConnection other(farm.state.ConnStr, db::SideConnection::Mode::ReadWrite);
        QSqlQuery hold(other.connection());
        // BEGIN IMMEDIATE on a second connection takes the write lock and holds it until ROLLBACK.
        QVERIFY(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        // The blocked write makes the unload fail, shows the busy text, and leaves the window
        // loaded with the dam box as typed.
        QVERIFY(!farm.mainWindow().windows().unload(WindowKey::Pedigree));
        QCOMPARE(farm.dialogs.lastMessage()->text, errorboundary::BusyText);
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Pedigree));
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtDam"))->text(), QStringLiteral("Miss Lou"));

        QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
        // Once the lock is released, the same unload succeeds and stores Mother.
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Pedigree));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Mother FROM tblHorseInfo WHERE HorseID = ?"), {star}).toString(),
                 QStringLiteral("Miss Lou"));
    }

    void aRefusedSaveKeepsTheWindowOpen()
    {
        FarmFixture farm;
        addStar(farm);
        Form* window = openPedigree(farm);
        // With tblPedigree renamed away, the save on close fails. The table is renamed back right
        // after the click, before anything is asserted.
        db::run(QStringLiteral("ALTER TABLE tblPedigree RENAME TO tblPedigreeAway"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdClose")), Qt::LeftButton);
        db::run(QStringLiteral("ALTER TABLE tblPedigreeAway RENAME TO tblPedigree"));
        // A failed save here is reported with the blank-value title and text, and the window stays
        // loaded.
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Blank Value"));
        QCOMPARE(farm.dialogs.lastMessage()->text, QStringLiteral("Pedigree can not contain blank values.\r\n"
                                                                  "Enter a space if you wish to enter a blank value."));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Pedigree));
    }

    void closingStoresTheRowAndTheParentsTogether()
    {
        FarmFixture farm;
        const int star = addStar(farm);
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtFix(1)"))->setText(QStringLiteral("Hill Farm"));
        control<QLineEdit>(window, QStringLiteral("txtDam"))->setText(QStringLiteral("Miss Lou"));
        const auto mother = [star] {
            return db::scalar(QStringLiteral("SELECT Mother FROM tblHorseInfo WHERE HorseID = ?"), {star}).toString();
        };
        // Only UPDATEs of tblHorseInfo are refused, so the pedigree save itself could succeed on
        // its own.
        farmbuilder::refuseWrites(QStringLiteral("UPDATE"), QStringLiteral("tblHorseInfo"));
        QVERIFY(!farm.mainWindow().windows().unload(WindowKey::Pedigree));
        QCOMPARE(farm.dialogs.lastMessage()->text, errorboundary::messageFor(QStringLiteral("Closing Pedigree Chart")));
        // The refused parent update must also undo the pedigree column. SirOwnerBreeder stays NULL
        // and Mother stays Belle, so both writes stand or fall together.
        QVERIFY(stored(QStringLiteral("SirOwnerBreeder")).isNull());
        QCOMPARE(mother(), QStringLiteral("Belle"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Pedigree));

        // Once writes are allowed again, the same unload stores both the pedigree column and
        // Mother.
        farmbuilder::allowWrites(QStringLiteral("tblHorseInfo"));
        QVERIFY(farm.mainWindow().windows().unload(WindowKey::Pedigree));
        QCOMPARE(stored(QStringLiteral("SirOwnerBreeder")).toString(), QStringLiteral("Hill Farm"));
        QCOMPARE(mother(), QStringLiteral("Miss Lou"));
    }

    void aRefusedRowIsNotPrinted()
    {
        FarmFixture farm;
        addStar(farm);
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtFix(8)"))->setText(QStringLiteral("Three Bars"));
        // A refused update of tblPedigree makes the print's save fail before anything is staged.
        farmbuilder::refuseWrites(QStringLiteral("UPDATE"), QStringLiteral("tblPedigree"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdPrint")), Qt::LeftButton);
        // Exactly one message is shown, the blank-value one, and no rptPedigree row or preview
        // follows.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{QStringLiteral("Pedigree can not contain blank values.\r\n"
                                                                         "Enter a space if you wish to enter a blank value.")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM rptPedigree")).toInt(), 0);
        QVERIFY(!farm.mainWindow().findChild<reports::ReportPreview*>());
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Pedigree));
    }

    // The print stores the row, then stages it in the farm data base: on a
    // farm that can only be read no report is made, and the message says
    // why. The window keeps what was typed.
    void aPrintOnAFarmThatCanOnlyBeReadSaysNoReportCanBeMade()
    {
        FarmFixture farm;
        addStar(farm);
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtFix(8)"))->setText(QStringLiteral("Three Bars"));
        // query_only makes the connection refuse writes until it is turned off, right after the
        // click.
        db::run(QStringLiteral("PRAGMA query_only = ON"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdPrint")), Qt::LeftButton);
        db::run(QStringLiteral("PRAGMA query_only = OFF"));
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{reports::ReadOnlyFarmText});
        QVERIFY(!farm.mainWindow().findChild<reports::ReportPreview*>());
        // The typed text survives the failed print, and rptPedigree stays empty.
        QCOMPARE(control<QLineEdit>(window, QStringLiteral("txtFix(8)"))->text(), QStringLiteral("Three Bars"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM rptPedigree")).toInt(), 0);
    }

    void aPrintThatCannotBeStagedShowsNoPreview()
    {
        FarmFixture farm;
        addStar(farm);
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtFix(8)"))->setText(QStringLiteral("Three Bars"));
        // With rptPedigree renamed away, the print's save succeeds but its staging fails. The
        // table is put back right after the click.
        db::run(QStringLiteral("ALTER TABLE rptPedigree RENAME TO rptPedigreeAway"));
        QTest::mouseClick(control<QPushButton>(window, QStringLiteral("cmdPrint")), Qt::LeftButton);
        db::run(QStringLiteral("ALTER TABLE rptPedigreeAway RENAME TO rptPedigree"));

        // The fill's message, once; no report is made.
        QCOMPARE(farm.dialogs.messageTexts(), QStringList{reports::FillErrorText});
        QVERIFY(!farm.mainWindow().findChild<reports::ReportPreview*>());
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Pedigree));
        QCOMPARE(stored(QStringLiteral("SirSir")).toString(), QStringLiteral("Three Bars"));   // saved before
    }

    void thePrintedChartFillsOnePage_data()
    {
        // One row leaves every text column NULL; the other fills all 60 with the same fairly long
        // text. Both must print on one page.
        QTest::addColumn<QString>("value");
        QTest::newRow("nothing filled in") << QString();
        QTest::newRow("every box filled in") << QStringLiteral("Hollis Farm, Kentucky");
    }
    void thePrintedChartFillsOnePage()
    {
        QFETCH(QString, value);
        FarmFixture farm;
        const int star = addStar(farm);
        // openRow creates the row, and save runs only when there is text. The empty case therefore
        // prints the row exactly as opening left it.
        pedigree::openRow(star);
        QVariantMap texts;
        for (const QString& column : pedigree::textColumns())
            texts.insert(column, value.isEmpty() ? QVariant() : QVariant(value));
        if (!value.isEmpty())
            pedigree::save(star, texts);
        // The staged horse, sire and dam names are passed in, not read from the window.
        pedigree::stagePrint(star, {QStringLiteral("Star"), QStringLiteral("Big Red"), QStringLiteral("Belle")});
        // The report is built from the fixture's folder and its fixed date, so the page count does
        // not depend on the clock.
        const auto report = reports::buildReport(QStringLiteral("pedigree.rpt"), {farm.folder(), FarmFixture::today()});
        QCOMPARE(report->pageCount(), 1);
    }

    void printingTwiceStagesOneRow()
    {
        FarmFixture farm;
        addStar(farm);
        Form* window = openPedigree(farm);
        control<QLineEdit>(window, QStringLiteral("txtFix(8)"))->setText(QStringLiteral("Three Bars"));
        auto* print = control<QPushButton>(window, QStringLiteral("cmdPrint"));
        QTest::mouseClick(print, Qt::LeftButton);
        control<QLineEdit>(window, QStringLiteral("txtSir"))->setText(QStringLiteral("Doc Bar"));
        // The second print follows a change to the sire box and must pick that change up.
        QTest::mouseClick(print, Qt::LeftButton);

        // A print replaces the staged row rather than adding one, so two prints leave a single
        // row.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM rptPedigree")).toInt(), 1);
        QSqlQuery staged = db::run(QStringLiteral("SELECT PedigreeHorse, PedigreeSire, PedigreeDam, SirSir FROM rptPedigree"));
        QVERIFY(staged.next());
        // The staged horse, sire and dam names gain a trailing space, while pedigree columns such
        // as SirSir are staged as stored.
        QCOMPARE(staged.value(0).toString(), QStringLiteral("Star "));
        QCOMPARE(staged.value(1).toString(), QStringLiteral("Doc Bar "));
        // The dam is still the record's Belle, because only the sire box changed between the
        // prints.
        QCOMPARE(staged.value(2).toString(), QStringLiteral("Belle "));
        QCOMPARE(staged.value(3).toString(), QStringLiteral("Three Bars"));
        QVERIFY(farm.mainWindow().windows().isLoaded(WindowKey::Pedigree));
        const QList<reports::ReportPreview*> previews = farm.mainWindow().findChildren<reports::ReportPreview*>();
        // Each print opens its own preview, so two exist.
        QCOMPARE(previews.size(), 2);
        // The preview builds its report in the background, so the test waits up to 60 s for it
        // before counting pages.
        QTRY_VERIFY_WITH_TIMEOUT(previews.last()->report(), 60000);
        QCOMPARE(previews.last()->report()->pageCount(), 1);
        QVERIFY(farm.dialogs.shown().isEmpty());
    }
};

BRINDLEWICK_TEST_CLASS(PedigreeTest)
#include "tst_pedigree.moc"
