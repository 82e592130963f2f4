/*
 * Tests the breeding-chart workbook: clicking Print on a chart tab writes the horse's grid to an
 * .xlsx file in the farm folder, passes that path to the shell to open, and reports any failure
 * through the dialog recorder. Each test builds its own FarmFixture, so the folder, the shell
 * recorder and the dialog recorder start empty, and they are read back after the click.
 * chartworkbook::pathFor and chartworkbook::write are also called directly to check the file name
 * built from a horse's name and the page header. XlsxSheet::read parses the written file into
 * cells, column widths, the header text and tag attributes for the checks.
 */
#include "ChartFarm.h"
#include "TestMain.h"
#include "XlsxSheet.h"

#include "feeding_breeding/ChartWorkbook.h"
#include "feeding_breeding/TeasingChart.h"

#include <QDir>

using chartfarm::ChartTab;
using teasingchart::ChartGrid;

namespace {

// Tests compare this text exactly. When only the opening step fails, a sentence naming the saved
// path is appended to it.
const QString PrintFailed = QStringLiteral(
    "Either you do not have the correct version of excel installed or you do not have a printer installed.");

// The width a column shows, in characters: the file keeps it with the
// cell padding of five pixels added, in seven-pixel characters.
double shownWidth(double stored)
{
    // For example, a stored width of 10 gives (70 - 5) / 7 = 65 / 7 ≈ 9.29 shown characters.
    return (stored * 7 - 5) / 7;
}

} // namespace

class ChartWorkbookTest : public QObject {
    Q_OBJECT

private slots:
    // Column A holds the month names and columns B to AF hold days 1 to 31. Row 2 is January and
    // row 13 is December, so a day d of month m lands in column d + 1, row m + 1.
    void thePrintedChartHoldsTheGridAndItsPageSetUp()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        // The assertions below find the code set here in both AE2 and AF2, which are days 30 and
        // 31 of January.
        teasingchart::setCode(chart.belle, QDate(2026, 1, 30), 2, QStringLiteral("H = In Heat"));
        teasingchart::setCode(chart.belle, QDate(2026, 12, 31), 1, QStringLiteral("F = Foaled"));
        teasingchart::setCode(chart.belle, QDate(2025, 3, 3), 1, QStringLiteral("O = Open"));
        // After moving one year forward and back, the 2026 codes still print and the 2025 code
        // does not.
        chart.click(QStringLiteral("cmdNextYear"));
        chart.click(QStringLiteral("cmdPreviousYear"));

        chart.click(QStringLiteral("cmdPrint"));

        const QString path = QDir(farm.folder()).filePath(QStringLiteral("Belle_BreedingChart.xlsx"));
        // The workbook is handed to the shell exactly once, under the horse's name in the farm
        // folder.
        QCOMPARE(farm.shell.opened, QStringList{path});
        QVERIFY(farm.dialogs.messageTexts().isEmpty());
        const XlsxSheet sheet = XlsxSheet::read(path);
        QVERIFY(sheet.readable);
        QCOMPARE(sheet.cells.value("A1"), QStringLiteral("Month       "));
        QCOMPARE(sheet.cells.value("B1"), QStringLiteral(" 1 "));
        QCOMPARE(sheet.cells.value("K1"), QStringLiteral("10"));
        QCOMPARE(sheet.cells.value("AF1"), QStringLiteral("31"));
        QCOMPARE(sheet.cells.value("A2"), QStringLiteral("January"));
        QCOMPARE(sheet.cells.value("A3"), QStringLiteral("Febuary"));
        QCOMPARE(sheet.cells.value("A13"), QStringLiteral("December"));
        QCOMPARE(sheet.cells.value("AE2"), QStringLiteral("H"));
        QCOMPARE(sheet.cells.value("AF2"), QStringLiteral("H"));
        QCOMPARE(sheet.cells.value("AF13"), QStringLiteral("F"));
        // The rest of the days carry no text, greyed ones and other years' included.
        QCOMPARE(sheet.cells.size(), 32 + 12 + 3);
        // D4 is 3 March, the day of the 2025 "O" code, which is left off the 2026 sheet. The size
        // check above counts 32 header cells, 12 month names and the three code cells AE2, AF2 and
        // AF13.
        QVERIFY(!sheet.cells.contains("D4"));

        // Grid column c is column c + 1 in widths, because widths are keyed from one. A width of w
        // twips must show as w / 100 characters, within 0.1.
        for (int column : {0, 1, 9, 10, 31})
            QVERIFY2(qAbs(shownWidth(sheet.widths.value(column + 1)) - ChartGrid::columnWidthTwips(column) / 100.0)
                         < 0.1,
                     qPrintable(QString::number(column)));
        // There is one width entry per grid column: the month column plus 31 days.
        QCOMPARE(sheet.widths.size(), 32);

        // The title sits in the left section (&L) and the print date, month/day/year without
        // leading zeros, sits in the right section (&R).
        QCOMPARE(sheet.header, QStringLiteral("&LBreeding Chart For Belle\n&RPrint date: 12/14/2026\n"));
        const QHash<QString, QString> page = sheet.tags.value(QStringLiteral("pageSetup"));
        QCOMPARE(page.value(QStringLiteral("orientation")), QStringLiteral("landscape"));
        QCOMPARE(page.value(QStringLiteral("paperSize")), QStringLiteral("9"));
        QCOMPARE(page.value(QStringLiteral("fitToHeight")), QStringLiteral("2"));
        // Because value() falls back to "1", this check passes whether fitToWidth is written as 1
        // or left out.
        QCOMPARE(page.value(QStringLiteral("fitToWidth"), QStringLiteral("1")), QStringLiteral("1"));
        QCOMPARE(sheet.tags.value(QStringLiteral("pageSetUpPr")).value(QStringLiteral("fitToPage")),
                 QStringLiteral("1"));
        QCOMPARE(sheet.tags.value(QStringLiteral("printOptions")).value(QStringLiteral("gridLines")),
                 QStringLiteral("1"));
    }

    // In file names, slashes and backslashes become underscores and leading dots are dropped. For
    // example, "../../up" becomes "_.._up". The header keeps the name as typed except that & is
    // doubled, since a single & starts a header code.
    void theHorsesNameIsMadeSafe_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("header");
        QTest::newRow("slash and ampersand") << "Dolly/Mae & Co" << "Dolly_Mae & Co_BreedingChart.xlsx"
                                             << "&LBreeding Chart For Dolly/Mae && Co\n";
        QTest::newRow("leading dots") << "..Hidden" << "Hidden_BreedingChart.xlsx"
                                      << "&LBreeding Chart For ..Hidden\n";
        QTest::newRow("a way up") << "../../up" << "_.._up_BreedingChart.xlsx" << "&LBreeding Chart For ../../up\n";
        QTest::newRow("backslash") << "A\\B" << "A_B_BreedingChart.xlsx" << "&LBreeding Chart For A\\B\n";
    }
    void theHorsesNameIsMadeSafe()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QFETCH(QString, header);
        FarmFixture farm;
        const QString path = chartworkbook::pathFor(farm.folder(), name);
        QCOMPARE(path, QDir(farm.folder()).filePath(fileName));

        QString error;
        // write reports failure through its return value and puts the reason in error, which is
        // shown if the check fails.
        QVERIFY2(chartworkbook::write(path, ChartGrid(2026), name, QDate(2026, 3, 9), &error), qPrintable(error));

        const XlsxSheet sheet = XlsxSheet::read(path);
        QVERIFY(sheet.readable);
        // A print date of 9 March gives "3/9/2026", with no leading zeros.
        QCOMPARE(sheet.header, header + QStringLiteral("&RPrint date: 3/9/2026\n"));
    }

    // A file that is not a workbook already sits at the target path. Printing must overwrite it
    // without raising any message.
    void anOlderWorkbookIsReplaced()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        const QString path = chartworkbook::pathFor(farm.folder(), QStringLiteral("Belle"));
        {
            // Closing the scope closes the file, so its bytes are on disk before Print is clicked.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("not a workbook");
        }
        chart.click(QStringLiteral("cmdPrint"));
        QCOMPARE(XlsxSheet::read(path).cells.value("A2"), QStringLiteral("January"));
        QVERIFY(farm.dialogs.messageTexts().isEmpty());
    }

    // With the shell unable to open the file, the workbook is still written. The critical "Error"
    // message adds "\r\n" and the saved path in native separators, and the window is enabled again
    // afterwards.
    void aWorkbookNoProgramOpenedSaysWhereItWasSaved()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        farm.shell.succeeds = false;

        chart.click(QStringLiteral("cmdPrint"));

        const QString path = chartworkbook::pathFor(farm.folder(), QStringLiteral("Belle"));
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{PrintFailed + QStringLiteral("\r\nThe chart was saved as %1.").arg(QDir::toNativeSeparators(path))});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        // The shell still records its one attempt to open the file.
        QCOMPARE(farm.shell.opened.size(), 1);
        QCOMPARE(XlsxSheet::read(path).cells.value("A2"), QStringLiteral("January"));
        QVERIFY(chart.window->isEnabled());
    }

    // A directory named like the workbook makes the write fail. The message is PrintFailed alone,
    // the reason goes into the details, and the shell is never asked to open anything.
    void aWorkbookThatCannotBeWrittenGivesTheReasonBehindDetails()
    {
        FarmFixture farm;
        const ChartTab chart = chartfarm::openOnBelle(farm);
        // A folder where the workbook would go.
        QVERIFY(QDir(farm.folder()).mkdir(QStringLiteral("Belle_BreedingChart.xlsx")));

        chart.click(QStringLiteral("cmdPrint"));

        QCOMPARE(farm.dialogs.messageTexts(), QStringList{PrintFailed});
        QCOMPARE(farm.dialogs.lastMessage()->title, QStringLiteral("Error"));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
        QVERIFY2(farm.dialogs.lastMessage()->details.contains(QStringLiteral("directory"), Qt::CaseInsensitive),
                 qPrintable(farm.dialogs.lastMessage()->details));
        QVERIFY(farm.shell.opened.isEmpty());
        QVERIFY(chart.window->isEnabled());
    }
};

BRINDLEWICK_TEST_CLASS(ChartWorkbookTest)
#include "tst_chart_workbook.moc"
