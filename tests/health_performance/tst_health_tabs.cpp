#include "HealthFarm.h"
#include "TestMain.h"

#include "gui/GridDropList.h"
#include "health_performance/ui/HealthWindow.h"

#include <QLabel>
#include <QtTest>

using namespace healthfarm;

class HealthTabsTest : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(types.first(), QStringLiteral("Anthrax"));
        QVERIFY(types.contains(QStringLiteral("Rabies")));
        QStringList sorted = types;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(types, sorted);
        RecordGrid* grid = f.grid("dbGrdVaccInfo");
        QVERIFY(!grid->isVisible());
        QVERIFY(!control<QPushButton>(f.window, QStringLiteral("cmdUpdate(8)"))->isVisible());

        f.chooseVaccination(QStringLiteral("Rabies"));
        QVERIFY(grid->isVisible());
        QCOMPARE(control<QLabel>(f.window, QStringLiteral("lblVacName"))->text(), QStringLiteral("Rabies"));
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Date_Administered")), (QStringList{"6/1/2026", "1/1/2026"}));

        f.pick("dCboHorse", QStringLiteral("Dusty"));
        QCOMPARE(HealthFarm::shown(grid, QStringLiteral("Date_Administered")), QStringList{"3/1/2026"});

        // A type with no rows stays chosen across a tab change.
        f.chooseVaccination(QStringLiteral("Tetanus"));
        f.showTab(HealthWindow::WormingTab);
        f.showTab(HealthWindow::VaccinationsTab);
        QVERIFY(grid->isVisible());
        QCOMPARE(control<QLabel>(f.window, QStringLiteral("lblVacName"))->text(), QStringLiteral("Tetanus"));
    }

    void scheduleButtonsHandTheKindToTheReminder_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mode");
        QTest::newRow("farrier") << int(HealthWindow::HoofTab) << "cmdScheduleFarrier" << "Shoeing";
        QTest::newRow("vaccination") << int(HealthWindow::VaccinationsTab) << "cmdScheduleVacc" << "Vaccination";
        QTest::newRow("worming") << int(HealthWindow::WormingTab) << "cmdScheduleWorming" << "Worming";
    }
    void scheduleButtonsHandTheKindToTheReminder()
    {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(QString, mode);
        HealthFarm f;
        f.open();
        f.showTab(tab);
        if (tab == HealthWindow::VaccinationsTab)
            f.chooseVaccination(QStringLiteral("Rabies"));
        f.click(button);
        QCOMPARE(f.farm.state.ModeStr, mode);
        QVERIFY(f.farm.find(QStringLiteral("frmReminder")));
        QVERIFY(!f.window->isEnabled());
    }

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
        QTest::keyClick(grid, Qt::Key_Down);
        QVERIFY(!list->isVisible());

        // The cell's button opens it under the cell.
        const QModelIndex trim = records.index(1, records.columnIndex(QStringLiteral("Trim")));
        const QRect cell = grid->visualRect(trim);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, DropButtonDelegate::buttonRect(cell).center());
        QVERIFY(list->isVisible());
        QCOMPARE(list->geometry().top(), grid->viewport()->mapTo(grid, cell.bottomLeft()).y() + 1);
        QCOMPARE(list->geometry().left(), grid->viewport()->mapTo(grid, cell.bottomLeft()).x());
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QVERIFY(stored(QStringLiteral("SELECT Trim FROM tblHoofCare WHERE HoofDate = '2026-03-01'")).isNull());

        // The Down key opens it too; a click on an item writes it.
        const QModelIndex reset = records.index(1, records.columnIndex(QStringLiteral("Reset")));
        grid->setCurrentIndex(reset);
        QTest::keyClick(grid, Qt::Key_Down);
        QVERIFY(list->isVisible());
        QCOMPARE(list->cell(), QModelIndex(reset));
        QListWidgetItem* no = list->findItems(QStringLiteral("No"), Qt::MatchExactly).value(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(no).center());
        QVERIFY(!list->isVisible());
        QCOMPARE(stored(QStringLiteral("SELECT Reset FROM tblHoofCare WHERE HoofDate = '2026-03-01'")).toString(),
                 QStringLiteral("No"));
    }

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
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
        QCOMPARE(stored(QStringLiteral("SELECT Results FROM tblCoggins")).toString(), QStringLiteral("Positive"));
    }
};

BRINDLEWICK_TEST_CLASS(HealthTabsTest)
#include "tst_health_tabs.moc"
