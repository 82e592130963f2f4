/*
 * Exercises the controls that belong to single tabs of the health window, driven through a
 * HealthFarm f. Each test seeds its rows with sql::insert before f.open(), switches tabs with
 * showTab, and then works the lists, grids and buttons as a user would. Results are read back in
 * two places: on screen, through HealthFarm::shown and the widgets that control<> finds, and in
 * the tables, through stored() queries. A passing case therefore shows that a choice was both
 * displayed and written. The vaccination list and grid, the schedule buttons, the grid drop lists,
 * the close box and the Coggins list each get their own case.
 */
#include "HealthFarm.h"
#include "TestMain.h"

#include "gui/GridDropList.h"
#include "gui/WindowRegistry.h"
#include "health_performance/ui/HealthWindow.h"
#include "main_window/ui/MainWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace healthfarm;

// Each private slot is one QtTest case and builds its own HealthFarm f. Its star, dusty and blaze
// members are the HorseID values that the seeded rows point at.
class HealthTabsTest : public QObject {
    Q_OBJECT

private slots:
    // The vaccination grid and its add button cmdUpdate(8) stay hidden until a type is picked.
    // After that the grid lists only that type's rows for the current horse, newest first.
    void theVaccinationGridWaitsForAType()
    {
        HealthFarm f;
        sql::insert(QStringLiteral("tblMedType"), {{QStringLiteral("MedType"), QStringLiteral("Anthrax")}});
        for (const char* date : {"2026-01-01", "2026-06-01"})
            sql::insert(QStringLiteral("tblVaccination"),
                        {{QStringLiteral("HorseID"), f.star}, {QStringLiteral("Vaccination_Type"), QStringLiteral("Rabies")},
                         {QStringLiteral("Date_Administered"), QString::fromLatin1(date)}});
        sql::insert(QStringLiteral("tblVaccination"),
                    {{QStringLiteral("HorseID"), f.dusty}, {QStringLiteral("Vaccination_Type"), QStringLiteral("Rabies")},
                     {QStringLiteral("Date_Administered"), QStringLiteral("2026-03-01")}});
        f.open();
        f.showTab(HealthWindow::VaccinationsTab);
        auto* list = control<QListWidget>(f.window, QStringLiteral("dbLstVacc"));
        // The farm's types by name, the one added last among them.
        QStringList types;
        for (int i = 0; i < list->count(); ++i)
            types << list->item(i)->text();
        // The list order is checked in two ways: the exact first entry, and a match against a
        // case-insensitively sorted copy. Together they prove the order and not just the contents.
        QCOMPARE(types.first(), QStringLiteral("Anthrax"));
        QVERIFY(types.contains(QStringLiteral("Rabies")));
        QStringList sorted = types;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(types, sorted);
        RecordGrid* grid = f.grid("dbGrdVaccInfo");
        // Before any choice, both the grid and the add button must be hidden.
        QVERIFY(!grid->isVisible());
        QVERIFY(!control<QPushButton>(f.window, QStringLiteral("cmdUpdate(8)"))->isVisible());

        f.chooseVaccination(QStringLiteral("Rabies"));
        QVERIFY(grid->isVisible());
        QCOMPARE(control<QLabel>(f.window, QStringLiteral("lblVacName"))->text(), QStringLiteral("Rabies"));
        // Only Star's two Rabies rows show, not Dusty's, in month/day/year form with the later day
        // first.
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Date_Administered")), (QStringList{"6/1/2026", "1/1/2026"}));

        f.pick("dCboHorse", QStringLiteral("Dusty"));
        // Changing horse refilters the type already chosen, so Dusty's single row replaces Star's
        // two.
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Date_Administered")), QStringList{"3/1/2026"});

        // A type with no rows stays chosen across a tab change.
        f.chooseVaccination(QStringLiteral("Tetanus"));
        // Going to another tab and back must not drop the chosen type, even one with no rows.
        // Dropping it would hide the grid again.
        f.showTab(HealthWindow::WormingTab);
        f.showTab(HealthWindow::VaccinationsTab);
        QVERIFY(grid->isVisible());
        QCOMPARE(control<QLabel>(f.window, QStringLiteral("lblVacName"))->text(), QStringLiteral("Tetanus"));
    }

    // This is a layout check. The longest type name fits the list, each visible column except
    // Notes is wider than its caption and its first cell, and the key columns are hidden.
    void theVaccinationGridShowsWhatAUserReads()
    {
        HealthFarm f;
        sql::insert(QStringLiteral("tblMedType"),
                    {{QStringLiteral("MedType"), QStringLiteral("Eastern/Western Encephalomyelitis")}});
        sql::insert(QStringLiteral("tblVaccination"),
                    {{QStringLiteral("HorseID"), f.star},
                     {QStringLiteral("Vaccination_Type"), QStringLiteral("Eastern/Western Encephalomyelitis")},
                     {QStringLiteral("Date_Administered"), QStringLiteral("2026-12-31")},
                     {QStringLiteral("Administered_By"), QStringLiteral("Dr. Hill")}, {QStringLiteral("Cost"), 2500}});
        f.open();
        f.showTab(HealthWindow::VaccinationsTab);
        auto* list = control<QListWidget>(f.window, QStringLiteral("dbLstVacc"));
        const QList<QListWidgetItem*> longest = list->findItems(QStringLiteral("Eastern/Western Encephalomyelitis"),
                                                                Qt::MatchExactly);
        QVERIFY(!longest.isEmpty());
        // The viewport is what the items actually get once the frame and any scroll bar are taken
        // away. So both the item rectangle and the text's pixel advance are compared against its
        // width.
        QVERIFY(list->viewport()->width() >= list->visualItemRect(longest.first()).width());
        QVERIFY(list->viewport()->width() >= list->fontMetrics().horizontalAdvance(longest.first()->text()));
        f.chooseVaccination(QStringLiteral("Eastern/Western Encephalomyelitis"));

        RecordGrid* grid = f.grid("dbGrdVaccInfo");
        const RecordGridModel& records = grid->records();
        QHeaderView* header = grid->horizontalHeader();
        for (const char* key : {"VaccinationID", "HorseID"})
            QVERIFY2(grid->isColumnHidden(records.columnIndex(QString::fromLatin1(key))), key);
        const int notes = records.columnIndex(QStringLiteral("Notes"));
        // Notes stretches to take the leftover width, so it is skipped in the width loop below.
        QCOMPARE(header->sectionResizeMode(notes), QHeaderView::Stretch);
        for (int column = 0; column < records.columnCount(); ++column) {
            if (grid->isColumnHidden(column) || column == notes)
                continue;
            const QString caption = records.headerData(column, Qt::Horizontal).toString();
            // The caption is measured in the header's font, and the first row's cell text in the
            // grid's font, since the two can differ.
            QVERIFY2(header->sectionSize(column) > header->fontMetrics().horizontalAdvance(caption), qPrintable(caption));
            QVERIFY2(header->sectionSize(column) > grid->fontMetrics().horizontalAdvance(
                                                       records.index(0, column).data().toString()),
                     qPrintable(caption));
        }
        // Stored names head their columns as words.
        for (const auto& [column, heading] : {std::pair{"Vaccination_Type", "Vaccination Type"},
                                              {"Date_Administered", "Date Administered"},
                                              {"Administered_By", "Administered By"}})
            QCOMPARE(records.headerData(records.columnIndex(QString::fromLatin1(column)), Qt::Horizontal).toString(),
                     QString::fromLatin1(heading));
        // A Cost stored as the integer 2500 shows as "$2,500.00", with two decimals and a
        // thousands separator.
        const QModelIndex cost = records.index(0, records.columnIndex(QStringLiteral("Cost")));
        QCOMPARE(cost.data().toString(), QStringLiteral("$2,500.00"));
        // Only the horizontal bits of the alignment are compared, so any vertical flag the model
        // adds does not matter.
        QCOMPARE(cost.data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignRight));
    }

    // Each row pairs a tab with its schedule button and the OpenMode the reminder should receive.
    void scheduleButtonsHandTheKindToTheReminder_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<OpenMode>("mode");
        QTest::newRow("farrier") << int(HealthWindow::HoofTab) << "cmdScheduleFarrier" << OpenMode::Shoeing;
        QTest::newRow("vaccination") << int(HealthWindow::VaccinationsTab) << "cmdScheduleVacc" << OpenMode::Vaccination;
        QTest::newRow("worming") << int(HealthWindow::WormingTab) << "cmdScheduleWorming" << OpenMode::Worming;
    }
    // A schedule button opens frmReminder and disables the health window behind it. It also leaves
    // the kind of reminder in farm.state.ModeStr for the reminder to read.
    void scheduleButtonsHandTheKindToTheReminder()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(OpenMode, mode);
        HealthFarm f;
        f.open();
        f.showTab(tab);
        // On the vaccinations tab a type is chosen first, as that tab's grid and add button wait
        // for one.
        if (tab == HealthWindow::VaccinationsTab)
            f.chooseVaccination(QStringLiteral("Rabies"));
        f.click(button);
        QCOMPARE(f.farm.state.ModeStr, mode);
        QVERIFY(f.farm.find(QStringLiteral("frmReminder")));
        QVERIFY(!f.window->isEnabled());
    }

    // Each cell of the hoof grid's drop-down columns opens GridDropList List1 under itself. Escape
    // writes nothing, and a click on an item stores its text in that cell's column.
    void dropListsWriteTheChosenText()
    {
        HealthFarm f;
        for (const char* date : {"2026-05-01", "2026-03-01"})
            sql::insert(QStringLiteral("tblHoofCare"), {{QStringLiteral("HorseID"), f.star},
                                                        {QStringLiteral("HoofDate"), QString::fromLatin1(date)}});
        f.open();
        f.showTab(HealthWindow::HoofTab);
        RecordGrid* grid = f.grid("dbgridHoofShoes");
        auto* list = control<GridDropList>(grid, QStringLiteral("List1"));
        const RecordGridModel& records = grid->records();

        // Down in a column the list does not serve moves as always.
        grid->setCurrentIndex(records.index(0, records.columnIndex(QStringLiteral("Farrier"))));
        // The Farrier column has no list, so Down here must move the cursor and open nothing.
        QTest::keyClick(grid, Qt::Key_Down);
        QVERIFY(!list->isVisible());

        // The cell's button opens it under the cell.
        const QModelIndex trim = records.index(1, records.columnIndex(QStringLiteral("Trim")));
        const QRect cell = grid->visualRect(trim);
        // DropButtonDelegate::buttonRect gives where the cell's button is drawn, so the click
        // lands on the button and not on the cell text.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, DropButtonDelegate::buttonRect(cell).center());
        QVERIFY(list->isVisible());
        // The list's geometry is in grid coordinates, so the cell corner is mapped from the
        // viewport first. QRect::bottom() is the cell's last pixel row, so +1 puts the list's top
        // just below the cell.
        QCOMPARE(list->geometry().top(), grid->viewport()->mapTo(grid, cell.bottomLeft()).y() + 1);
        QCOMPARE(list->geometry().left(), grid->viewport()->mapTo(grid, cell.bottomLeft()).x());
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        // Row 1 is the older visit, because the grid lists newest first. Escape leaves its Trim
        // NULL.
        QVERIFY(stored(QStringLiteral("SELECT Trim FROM tblHoofCare WHERE HoofDate = '2026-03-01'")).isNull());

        // The Down key opens it too; a click on an item writes it.
        const QModelIndex reset = records.index(1, records.columnIndex(QStringLiteral("Reset")));
        grid->setCurrentIndex(reset);
        QTest::keyClick(grid, Qt::Key_Down);
        QVERIFY(list->isVisible());
        // cell() is the index the list will write to. It must be the Reset cell where Down was
        // pressed, not the Trim cell used before.
        QCOMPARE(list->cell(), QModelIndex(reset));
        QListWidgetItem* no = list->findItems(QStringLiteral("No"), Qt::MatchExactly).value(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(no).center());
        QVERIFY(!list->isVisible());
        // The click both closes the list and writes "No" to the older visit's Reset column.
        QCOMPARE(stored(QStringLiteral("SELECT Reset FROM tblHoofCare WHERE HoofDate = '2026-03-01'")).toString(),
                 QStringLiteral("No"));
    }

    // Text still sitting in an open cell editor must be written when the window is unloaded, not
    // dropped. unload returns true once the window has closed.
    void theCloseBoxStoresTheCellBeingTyped()
    {
        HealthFarm f;
        sql::insert(QStringLiteral("tblHoofCare"), {{QStringLiteral("HorseID"), f.star},
                                                    {QStringLiteral("HoofDate"), QStringLiteral("2026-03-01")}});
        f.open();
        f.showTab(HealthWindow::HoofTab);
        RecordGrid* grid = f.grid("dbgridHoofShoes");
        const QModelIndex farrier = grid->records().index(0, grid->records().columnIndex(QStringLiteral("Farrier")));
        grid->setCurrentIndex(farrier);
        grid->edit(farrier);
        // edit() makes a QLineEdit the cell's index widget. setText only changes the editor, so
        // nothing is committed until the window is closed.
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(farrier));
        QVERIFY(editor);
        editor->setText(QStringLiteral("Joe Banks"));
        QVERIFY(f.farm.mainWindow().windows().unload(WindowKey::Health));
        QCOMPARE(stored(QStringLiteral("SELECT Farrier FROM tblHoofCare")).toString(), QStringLiteral("Joe Banks"));
    }

    // On the Other Health tab, Down in the Results cell opens lstCoggins. Return writes the
    // highlighted item and closes the list.
    void theCogginsListWritesTheResultOnEnter()
    {
        HealthFarm f;
        sql::insert(QStringLiteral("tblCoggins"), {{QStringLiteral("HorseID"), f.star},
                                                   {QStringLiteral("CogginsDate"), QStringLiteral("2026-02-01")}});
        f.open();
        f.showTab(HealthWindow::OtherHealthTab);
        RecordGrid* grid = f.grid("dbgCoggins");
        auto* list = control<GridDropList>(grid, QStringLiteral("lstCoggins"));
        grid->setCurrentIndex(grid->records().index(0, grid->records().columnIndex(QStringLiteral("Results"))));
        QTest::keyClick(grid, Qt::Key_Down);
        QVERIFY(list->isVisible());
        QCOMPARE(list->item(0)->text(), QStringLiteral("Negitive"));
        // Row 1 is highlighted before Return, so the stored result is that row's text and not the
        // first item's.
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(stored(QStringLiteral("SELECT Results FROM tblCoggins")).toString(), QStringLiteral("Positive"));
    }
};

BRINDLEWICK_TEST_CLASS(HealthTabsTest)
#include "tst_health_tabs.moc"
