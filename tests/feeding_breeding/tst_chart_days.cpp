/*
 * Tests the teasing chart tab of the breeding window and the day dialog it opens. The chart is a
 * 13 by 32 grid: row 0 holds day numbers, column 0 holds month names, and each other cell is one
 * day of the shown year. Each test builds a fresh FarmFixture, opens the chart on a mare, and acts
 * through ChartTab: press a cell, fill the dialog's code combo and days field, then click a
 * button. It then checks two things: the rows in tblMareTeasingChart, counted by SQL, and the
 * letters the grid shows.
 */
#include "ChartFarm.h"
#include "TestMain.h"

#include "feeding_breeding/TeasingChart.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

using chartfarm::ChartTab;
using farmbuilder::count;

namespace {

// Counts every stored chart row for the horse, across all years, months and days.
int rowsOf(int mare)
{
    return count(QStringLiteral("SELECT count(*) FROM tblMareTeasingChart WHERE HorseID = ?"), {mare});
}

// Opens the day's dialog, picks or types the code, asks for the days and saves.
void codeDays(const ChartTab& chart, int month, int day, const QString& code, const QString& days)
{
    // The dialog has to be open before its controls can be found, so the press comes first.
    chart.press(month, day);
    Form* dialog = chart.dayDialog();
    // On failure QVERIFY returns from this helper only, and the calling test goes on after the
    // failure is recorded.
    QVERIFY(dialog);
    control<QComboBox>(dialog, QStringLiteral("cboValues"))->setCurrentText(code);
    // An empty days argument leaves the field as the dialog filled it, which is "1" for a day with
    // no code.
    if (!days.isEmpty())
        control<QLineEdit>(dialog, QStringLiteral("txtDays"))->setText(days);
    ChartTab::clickIn(dialog, QStringLiteral("cmdSave"));
}

} // namespace

class ChartDaysTest : public QObject {
    Q_OBJECT

private slots:
    void theChartShowsTheYearsDaysAndCodes()
    {
        FarmFixture farm;
        // Setting the current owner and horse names before opening the breeding window makes the
        // chart load Belle's rows. The two codes fall in different years, so only one of them
        // shows at a time.
        farm.upgradeOwnership();
        const int belle = farmbuilder::addHorse({.name = QStringLiteral("Belle"), .creator = QStringLiteral("Ann")});
        teasingchart::setCode(belle, QDate(2026, 4, 12), 1, QStringLiteral("H = In Heat"));
        teasingchart::setCode(belle, QDate(2025, 4, 13), 1, QStringLiteral("O = Open"));
        farm.state.CurOwnerName = QStringLiteral("Ann");
        farm.state.CurHorseName = QStringLiteral("Belle");
        const ChartTab chart{farm, farm.open(WindowKey::Breeding), belle};

        QCOMPARE(chart.year(), QStringLiteral("2026"));
        // 13 rows are the header plus twelve months. 32 columns are the month names plus days 1 to
        // 31.
        QCOMPARE(chart.grid()->rowCount(), 13);
        QCOMPARE(chart.grid()->columnCount(), 32);
        // Header and month texts are matched character for character as the grid holds them,
        // trailing spaces included.
        QCOMPARE(chart.cell(0, 0), QStringLiteral("Month       "));
        QCOMPARE(chart.cell(0, 12), QStringLiteral("12"));
        QCOMPARE(chart.cell(2, 0), QStringLiteral("Febuary"));
        // Row 4, column 12 is 12 April 2026, and the cell shows only the code's first character.
        QCOMPARE(chart.cell(4, 12), QStringLiteral("H"));
        QCOMPARE(chart.cell(4, 13), QString());
        // Days a month lacks are filled with the palette's Button colour. 2026 is a common year,
        // so 29 February (2, 29) is greyed, and so is 31 April (4, 31). 31 March (3, 31) exists
        // and has no brush.
        const QColor greyed = chart.grid()->palette().color(QPalette::Button);
        QCOMPARE(chart.grid()->item(2, 29)->background().color(), greyed);
        QCOMPARE(chart.grid()->item(4, 31)->background().color(), greyed);
        QVERIFY(chart.grid()->item(3, 31)->background().style() == Qt::NoBrush);

        // Changing year reloads the grid: 12 April 2026 empties and the 2025 code appears on 13
        // April.
        chart.click(QStringLiteral("cmdPreviousYear"));
        QCOMPARE(chart.year(), QStringLiteral("2025"));
        QCOMPARE(chart.cell(4, 12), QString());
        QCOMPARE(chart.cell(4, 13), QStringLiteral("O"));
        // Two more steps reach 2023, a common year with 29 February greyed. One step forward to
        // the 2024 leap year must clear that cell's brush, so greying is redone on each change of
        // year.
        chart.click(QStringLiteral("cmdPreviousYear"));
        chart.click(QStringLiteral("cmdPreviousYear"));
        QCOMPARE(chart.year(), QStringLiteral("2023"));
        QVERIFY(chart.grid()->item(2, 29)->background().color() == greyed);
        chart.click(QStringLiteral("cmdNextYear"));
        QCOMPARE(chart.year(), QStringLiteral("2024"));
        QVERIFY(chart.grid()->item(2, 29)->background().style() == Qt::NoBrush);
    }

    // Every row names a day the 2026 chart greys out; 29 February is refused because 2026 is not a
    // leap year.
    void aDayThatDoesNotExistIsRefused_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("30 February") << 2 << 30;
        QTest::newRow("29 February of a common year") << 2 << 29;
        QTest::newRow("31 June") << 6 << 31;
    }
    void aDayThatDoesNotExistIsRefused()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);

        // The refusal shows exactly one message, opens no dialog and leaves the chart window
        // enabled.
        chart.press(month, day);

        QCOMPARE(farm.dialogs.messageTexts(), QStringList{"The date you selected is not a valid calendar date."});
        QVERIFY(!chart.dayDialog());
        QVERIFY(chart.window->isEnabled());
    }

    void aHeaderCellOpensNothing()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        // Row 0 holds day numbers and column 0 holds month names, so neither press names a date:
        // no dialog and no message.
        chart.press(0, 5);
        chart.press(3, 0);
        QVERIFY(!chart.dayDialog());
        QVERIFY(farm.dialogs.messageTexts().isEmpty());
    }

    void threeDaysFromTheThirtiethOfJanuary()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);

        chart.press(1, 30);
        Form* dialog = chart.dayDialog();
        QVERIFY(dialog);
        // While the day dialog is open the chart window is disabled. The pressed date is kept in
        // the shared farm state as ChartDate and shown month first.
        QVERIFY(!chart.window->isEnabled());
        QCOMPARE(farm.state.ChartDate, QDate(2026, 1, 30));
        QCOMPARE(control<QLabel>(dialog, QStringLiteral("lblDate"))->text(), QStringLiteral("1/30/2026"));
        auto* codes = control<QComboBox>(dialog, QStringLiteral("cboValues"));
        QCOMPARE(codes->currentText(), QString());
        // A day with no code opens with a blank combo, the default key lines in file order, a days
        // count of 1 and no delete button.
        QCOMPARE(codes->count(), chartkey::defaultLines().size());
        QCOMPARE(codes->itemText(0), QStringLiteral("H = In Heat"));
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("txtDays"))->text(), QStringLiteral("1"));
        QVERIFY(!control<QAbstractButton>(dialog, QStringLiteral("cmdDelete"))->isVisible());

        codes->setCurrentIndex(0);
        control<QLineEdit>(dialog, QStringLiteral("txtDays"))->setText(QStringLiteral("3"));
        ChartTab::clickIn(dialog, QStringLiteral("cmdSave"));

        QVERIFY(!chart.dayDialog());
        QVERIFY(chart.window->isEnabled());
        // Three days from 30 January runs over the month's end: 30 and 31 January and 1 February,
        // three rows, with 2 February left empty.
        QCOMPARE(rowsOf(chart.belle), 3);
        QCOMPARE(chart.cell(1, 30), QStringLiteral("H"));
        QCOMPARE(chart.cell(1, 31), QStringLiteral("H"));
        QCOMPARE(chart.cell(2, 1), QStringLiteral("H"));
        QCOMPARE(chart.cell(2, 2), QString());
    }

    void fiveDaysFromTheThirtiethOfDecember()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);

        codeDays(chart, 12, 30, QStringLiteral("/ = Out of Heat"), QStringLiteral("5"));

        // Five days from 30 December split across years: 30 and 31 December in 2026, then 1 to 3
        // January in 2027, so 2 + 3 = 5 rows.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblMareTeasingChart WHERE Year = 2026")), 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblMareTeasingChart WHERE Year = 2027")), 3);
        QCOMPARE(chart.cell(12, 31), QStringLiteral("/"));
        // Each year shows only its own rows. 2027 has the first three January days coded, and 2026
        // keeps the December ones.
        chart.click(QStringLiteral("cmdNextYear"));
        QCOMPARE(chart.year(), QStringLiteral("2027"));
        QCOMPARE((QStringList{chart.cell(1, 1), chart.cell(1, 2), chart.cell(1, 3), chart.cell(1, 4)}),
                 (QStringList{"/", "/", "/", ""}));
        QCOMPARE(chart.cell(12, 31), QString());
        chart.click(QStringLiteral("cmdPreviousYear"));
        QCOMPARE(chart.cell(12, 30), QStringLiteral("/"));
        QCOMPARE(chart.cell(1, 1), QString());
    }

    void aCodedDayOpensWithItsCodeAndIsRecoded()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        codeDays(chart, 3, 10, QStringLiteral("H = In Heat"), QStringLiteral("2"));

        chart.press(3, 10);
        Form* dialog = chart.dayDialog();
        QVERIFY(dialog);
        // A day that has a code opens with that code selected, shows delete and hides the days
        // field and its label. Recoding therefore touches that one day only.
        QCOMPARE(control<QComboBox>(dialog, QStringLiteral("cboValues"))->currentText(), QStringLiteral("H = In Heat"));
        QVERIFY(control<QAbstractButton>(dialog, QStringLiteral("cmdDelete"))->isVisible());
        QVERIFY(!control<QLineEdit>(dialog, QStringLiteral("txtDays"))->isVisible());
        QVERIFY(!control<QLabel>(dialog, QStringLiteral("lblDays"))->isVisible());
        control<QComboBox>(dialog, QStringLiteral("cboValues"))->setCurrentText(QStringLiteral("P = Pregnate"));
        ChartTab::clickIn(dialog, QStringLiteral("cmdSave"));

        // The second save replaces the 10 March row rather than adding one, so the count stays 2,
        // and 11 March keeps its H.
        QCOMPARE(rowsOf(chart.belle), 2);
        QCOMPARE(chart.cell(3, 10), QStringLiteral("P"));
        QCOMPARE(chart.cell(3, 11), QStringLiteral("H"));
    }

    // Saving with the code cleared is checked to do the same as delete.
    void aCodedDayLosesItsCode_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("saved empty") << "cmdSave";
        QTest::newRow("deleted") << "cmdDelete";
    }
    void aCodedDayLosesItsCode()
    {
        QFETCH(QString, button);
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        codeDays(chart, 3, 10, QStringLiteral("H = In Heat"), QStringLiteral("2"));

        chart.press(3, 10);
        Form* dialog = chart.dayDialog();
        QVERIFY(dialog);
        control<QComboBox>(dialog, QStringLiteral("cboValues"))->setCurrentText(QString());
        ChartTab::clickIn(dialog, button);

        // Only 10 March's row goes; 11 March from the same run stays. Reopening the day shows it
        // as uncoded, with no delete button.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM tblMareTeasingChart WHERE Month = 3 AND Day = 10")), 0);
        QCOMPARE(chart.cell(3, 10), QString());
        QCOMPARE(chart.cell(3, 11), QStringLiteral("H"));
        chart.press(3, 10);
        QVERIFY(!control<QAbstractButton>(chart.dayDialog(), QStringLiteral("cmdDelete"))->isVisible());
    }

    void cancelAndNothingToSaveWriteNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("button");
        // Cancel, an empty code and a days text that is not a number each close the dialog without
        // writing a row.
        QTest::newRow("cancel") << "H = In Heat" << "1" << "cmdCancel";
        QTest::newRow("no code") << "" << "3" << "cmdSave";
        QTest::newRow("no days") << "H = In Heat" << "none" << "cmdSave";
    }
    void cancelAndNothingToSaveWriteNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, days);
        QFETCH(QString, button);
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        chart.press(5, 5);
        Form* dialog = chart.dayDialog();
        QVERIFY(dialog);
        control<QComboBox>(dialog, QStringLiteral("cboValues"))->setCurrentText(code);
        control<QLineEdit>(dialog, QStringLiteral("txtDays"))->setText(days);

        ChartTab::clickIn(dialog, button);

        QVERIFY(!chart.dayDialog());
        QVERIFY(chart.window->isEnabled());
        QCOMPARE(rowsOf(chart.belle), 0);
        QCOMPARE(chart.cell(5, 5), QString());
    }

    void aTypedCodeIsStoredAsTyped()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        // A code typed rather than picked is stored whole, and the cell shows its first character,
        // "v".
        codeDays(chart, 6, 1, QStringLiteral("vet called"), QString());
        QCOMPARE(db::scalar(QStringLiteral("SELECT Code FROM tblMareTeasingChart WHERE HorseID = ?"), {chart.belle}),
                 QVariant(QStringLiteral("vet called")));
        QCOMPARE(chart.cell(6, 1), QStringLiteral("v"));
    }

    void aMissingKeyFileIsWrittenForTheNextOpening()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        // QFile::remove returns true only when the file existed, so this also shows that opening
        // the chart wrote the key file.
        QVERIFY(QFile::remove(chartkey::filePath(farm.folder())));

        chart.press(5, 5);
        // With the file gone, the dialog lists no codes but writes the default file again. The
        // next dialog then lists every default line.
        QCOMPARE(control<QComboBox>(chart.dayDialog(), QStringLiteral("cboValues"))->count(), 0);
        QVERIFY(QFile::exists(chartkey::filePath(farm.folder())));
        ChartTab::clickIn(chart.dayDialog(), QStringLiteral("cmdCancel"));

        chart.press(5, 5);
        QCOMPARE(control<QComboBox>(chart.dayDialog(), QStringLiteral("cboValues"))->count(),
                 chartkey::defaultLines().size());
    }
};

BRINDLEWICK_TEST_CLASS(ChartDaysTest)
#include "tst_chart_days.moc"
