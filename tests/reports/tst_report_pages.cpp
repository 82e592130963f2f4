/*
 * Checks how reports are laid out, paged, previewed, saved and refused, mostly through the owners
 * report whose template `writeOwnersTemplate` writes into each test's own `FarmFixture`. In most
 * tests the data goes the same way: `stageOwners` puts owner rows into `rptHorseExp`, then
 * `buildReport` or `RunReport` reads them back with a catalogue that names the template and its
 * tables. The printed result is checked through the PDF's text (`pdfText`, `pdfPages`), its page
 * size (`pdfinfo`), a painted image of one page, or the preview's own buttons and labels. The
 * preview tests rely on the build running on a `QThread` child of the preview, which is gone when
 * the build ends or the window closes.
 */
#include "ManagerSteps.h"
#include "ReportFixtures.h"
#include "TestMain.h"

#include "main_window/ui/MainWindow.h"
#include "reports/ReportBuild.h"
#include "widgets/PageView.h"
#include "widgets/ReportPreview.h"
#include "widgets/ReportRunner.h"

#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QThread>

using namespace reporttest;

namespace {

// Paper is fixed at Letter, whatever the desk's locale, so the page sizes the tests expect (612 x
// 792 points) hold. The catalogue is kept by pointer, so the caller's catalogue must outlive the
// parameters; each test keeps it as a local for its whole length.
reports::ReportParameters parametersFor(const FarmFixture& farm, const reports::ReportCatalogue& catalogue)
{
    return {farm.folder(), FarmFixture::today(), QPageSize(QPageSize::Letter), &catalogue};
}

// Whether the preview's report was built (or the preview went) before the
// test would otherwise hang.
bool waitForBuild(const QPointer<reports::ReportPreview>& preview)
{
    // `qWaitFor` polls for up to 60 seconds until the preview is gone or holds its report. The
    // trailing `&& preview` makes a preview that closed during the wait count as a failure rather
    // than a finished build.
    return QTest::qWaitFor([&] { return !preview || preview->report(); }, 60000) && preview;
}

// Ann's and Bob's rows, `perOwner` each, staged in one transaction.
void stageManyRows(int perOwner)
{
    // Two owners of `perOwner` rows each go in under one commit: 5000 gives 10000 rows, 2000 gives
    // 4000.
    db::Transaction transaction;
    stageOwners({QStringLiteral("Ann"), QStringLiteral("Bob")}, perOwner);
    transaction.commit();
}

// The PDF's pages, as pdftotext splits them with form feeds.
QStringList pdfPages(const QString& path)
{
    // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the last
    // page. For a 3-page PDF the split gives 4 pieces, and dropping the blank last one gives 3.
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfPageSize(const QString& path)
{
    // Returns the page size as "<width>x<height>" in points, read from pdfinfo's "Page size: 612 x
    // 792 pts" line. If pdfinfo fails or prints no such line, both captures are empty and the
    // result is just "x", so any comparison fails.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    info.waitForFinished(30000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+(\\S+) x (\\S+) pts")).match(text);
    return size.captured(1) + QLatin1Char('x') + size.captured(2);
}

} // namespace

class ReportPagesTest : public QObject {
    Q_OBJECT

private slots:
    void paperFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("paper");
        // Only the United States desk gets Letter; the British and German desks both get A4.
        QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
        QTest::newRow("Britain") << "en_GB" << int(QPageSize::A4);
        QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    }
    void paperFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, paper);
        QCOMPARE(int(reports::paperForLocale(QLocale(locale)).id()), paper);
    }

    void ownersPrintTheirMoneyTotalsAndPages_data()
    {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<QString>("pageSize");
        // Letter is 8.5 x 11 inches, which is 612 x 792 points; landscape swaps the two, giving
        // 792 x 612.
        QTest::newRow("landscape") << QPageLayout::Landscape << "792x612";
        QTest::newRow("portrait") << QPageLayout::Portrait << "612x792";
    }
    void ownersPrintTheirMoneyTotalsAndPages()
    {
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(QString, pageSize);
        FarmFixture farm;
        writeOwnersTemplate(farm);
        // The owner name holds markup characters, and the checks below expect it printed exactly
        // as written. Three rows per owner make six in all.
        stageOwners({QStringLiteral("Ann <A&B>"), QStringLiteral("Bob")}, 3);
        const reports::ReportCatalogue catalogue = ownersCatalogue(orientation);
        const auto report = reports::buildReport(OwnersReport, parametersFor(farm, catalogue));
        QVERIFY(report);
        const QString pdf = farm.path(QStringLiteral("owners.pdf"));
        QVERIFY(report->writePdf(pdf));
        QCOMPARE(pdfPageSize(pdf), pageSize);

        const QString text = pdfText(pdf);
        // "6 expenses" is 2 owners times 3 rows; all of them fit on a single page, so the footer
        // reads "Page 1 of 1".
        for (const QString& expected : {QStringLiteral("Horse Expenses by Owner"), QStringLiteral("Printed 12/14/2026"),
                                        QStringLiteral("6 expenses of Ann <A&B> and others"),
                                        QStringLiteral("Owner: Ann <A&B>"), QStringLiteral("Owner: Bob"),
                                        QStringLiteral("Bob's horse 3"), QStringLiteral("12/31/2026"),
                                        QStringLiteral("$1,234.50"), QStringLiteral("Page 1 of 1")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        // Each row costs $1,234.50, so one owner's total is 3 x 1,234.50 = 3,703.50 and the grand
        // total is 2 x 3,703.50 = 7,407.00. The " +" in the pattern allows whatever run of spaces
        // pdftotext puts between a label and its amount.
        QVERIFY(QRegularExpression(QStringLiteral("Total for Ann <A&B> +\\$3,703.50")).match(text).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("Total for Bob +\\$3,703.50")).match(text).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("Grand Total +\\$7,407.00")).match(text).hasMatch());
        // The totals differ from a single row's cost, so exactly six matches means each detail row
        // is printed once and no more.
        QCOMPARE(text.count(QStringLiteral("$1,234.50")), 6);
    }

    void everyPageCarriesItsNumberAndTheHeadings()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        stageOwners({QStringLiteral("Ann"), QStringLiteral("Bob")}, 40);
        const reports::ReportCatalogue catalogue = ownersCatalogue();
        const auto report = reports::buildReport(OwnersReport, parametersFor(farm, catalogue));
        // 80 rows run to 3 Letter pages in the catalogue's default orientation. The PDF is then
        // checked to have the same count.
        QCOMPARE(report->pageCount(), 3);
        const QString pdf = farm.path(QStringLiteral("owners.pdf"));
        QVERIFY(report->writePdf(pdf));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 3);
        for (int page = 0; page < 3; ++page) {
            QVERIFY2(pages[page].contains(QStringLiteral("Page %1 of 3").arg(page + 1)), qPrintable(pages[page]));
            QVERIFY(pages[page].contains(QStringLiteral("Horse Expenses by Owner")));
            QVERIFY(QRegularExpression(QStringLiteral("Horse +Activity +Date +Cost")).match(pages[page]).hasMatch());
        }
        // Every row is printed once, none lost at a page break.
        QCOMPARE(pdfText(pdf).count(QStringLiteral("$1,234.50")), 80);
    }

    // A report of a period names it under its title on every page, above
    // the headings, and no row is lost for the room it takes.
    void thePeriodStandsUnderTheTitleOnEveryPage()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        stageOwners({QStringLiteral("Ann"), QStringLiteral("Bob")}, 40);
        const reports::ReportCatalogue catalogue = ownersCatalogue();
        reports::ReportParameters parameters = parametersFor(farm, catalogue);
        parameters.period = QStringLiteral("From 1/1/2026 to 6/30/2026");
        const auto report = reports::buildReport(OwnersReport, parameters);
        const QString pdf = farm.path(QStringLiteral("owners.pdf"));
        QVERIFY(report->writePdf(pdf));
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), report->pageCount());
        for (const QString& page : pages) {
            const QStringList lines = page.split(QLatin1Char('\n'));
            // Gives the index of the first line on the page that contains `text`, or -1 if no line
            // does.
            const auto lineOf = [&](const QString& text) {
                for (int i = 0; i < lines.size(); ++i)
                    if (lines[i].contains(text))
                        return i;
                return -1;
            };
            const int title = lineOf(QStringLiteral("Horse Expenses by Owner"));
            const int period = lineOf(parameters.period);
            // The `title >= 0` check is needed: with the title missing, -1 + 1 = 0 would accept a
            // period found on the page's first line.
            QVERIFY2(title >= 0 && period == title + 1, qPrintable(page));
            QVERIFY2(lineOf(QStringLiteral("Activity")) > period, qPrintable(page));
        }
        QCOMPARE(pdfText(pdf).count(QStringLiteral("$1,234.50")), 80);
    }

    // A grand total wider than its narrow column is printed whole: its
    // letters reach left of the column, where a total cut at the column's
    // edge leaves none (nothing else is written there: the horses' names
    // stand at the left of their wide column).
    void aTotalWiderThanItsColumnIsPrintedWhole()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        // The costs are staged as text. The two rows together sum to 1,999,999.00, which is too
        // wide for the cost column set up below.
        db::run(QStringLiteral("INSERT INTO rptHorseExp (Activity, Cost, HorseName) "
                               "VALUES ('Board', '999999.5', 'Star'), ('Board', '999999.5', 'Rex')"));
        using reports::ColumnKind;
        reports::ReportCatalogue catalogue;
        // The widths 12 and 1 give the cost column a thirteenth of the body's width, so the
        // printed total cannot fit inside it.
        catalogue.add({.file = OwnersReport,
                       .title = QStringLiteral("Costs"),
                       .tables = {{QStringLiteral("rptHorseExp"),
                                   {{QStringLiteral("HorseName"), QStringLiteral("Horse"), ColumnKind::Text, 12},
                                    {QStringLiteral("Cost"), QStringLiteral("Cost"), ColumnKind::Money, 1}}}},
                       .sums = {QStringLiteral("Cost")}});
        const auto report = reports::buildReport(OwnersReport, parametersFor(farm, catalogue));
        QCOMPARE(report->pageCount(), 1);

        // The page is painted at a tenth of its size, which is enough to see ink while keeping the
        // image small. Every page unit is multiplied by `Scale` before it is used as a pixel.
        constexpr double Scale = 0.1;
        const reports::PageSetup& page = report->pageSetup();
        QImage image((page.printableSize() * Scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(Scale, Scale);
            // Painting happens inside the inner scope so the painter ends before the pixels are
            // read.
            report->paintPage(painter, 0);
        }
        const QRectF body = page.body();
        // This is the cost column's left edge: 12/13 of the body's width, taken from the column
        // widths 12 and 1.
        const double costColumn = body.width() * 12 / 13;
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        // Letters, not the rules drawn across the whole width above a total.
        const auto inkLeftOfCosts = [&] {
            for (int y = int(body.top() * Scale); y < int(body.bottom() * Scale); ++y) {
                // A row that is dark at both edges of the image is taken to be a rule drawn across
                // the full width, and is skipped.
                if (dark(0, y) && dark(image.width() - 1, y))
                    continue;
                // Only a strip half an inch wide (`DotsPerInch / 2` page units), just left of the
                // cost column, is searched for ink.
                for (int x = int((costColumn - reports::DotsPerInch / 2) * Scale); x < int(costColumn * Scale); ++x)
                    if (dark(x, y))
                        return true;
            }
            return false;
        };
        QVERIFY(inkLeftOfCosts());
        // The lambda writes the PDF and returns its path, and it is called at once. The text must
        // then show the total in full: $1,999,999.00.
        QVERIFY(pdfText([&] {
                    const QString pdf = farm.path(QStringLiteral("costs.pdf"));
                    report->writePdf(pdf);
                    return pdf;
                }())
                    .contains(QStringLiteral("$1,999,999.00")));
    }

    void thePreviewOpensAtOnceAndPagesThrough()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        stageOwners({QStringLiteral("Ann"), QStringLiteral("Bob")}, 40);
        const reports::ReportCatalogue catalogue = ownersCatalogue();
        // `RunReport` shows the preview at once, before its build has ended. That is why the test
        // waits for the build below.
        QPointer<reports::ReportPreview> preview =
            reports::RunReport(OwnersReport, farm.services, &farm.mainWindow(), catalogue);
        QVERIFY(preview && preview->isVisible());
        // Within the screen, however small.
        const QSize screen = preview->screen()->availableGeometry().size();
        QVERIFY2(preview->width() <= screen.width() && preview->height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                                .arg(preview->width()).arg(preview->height()).arg(screen.width()).arg(screen.height())));
        QVERIFY(waitForBuild(preview));
        auto* label = preview->findChild<QLabel*>(QStringLiteral("pageLabel"));
        QCOMPARE(label->text(), QStringLiteral("Page 1 of 3"));
        preview->findChild<QPushButton*>(QStringLiteral("nextPage"))->click();
        QCOMPARE(label->text(), QStringLiteral("Page 2 of 3"));
        preview->findChild<QPushButton*>(QStringLiteral("lastPage"))->click();
        // `currentPage` counts from zero, so the last of 3 pages is 2.
        QCOMPARE(preview->currentPage(), 2);
        QVERIFY(!preview->findChild<QPushButton*>(QStringLiteral("nextPage"))->isEnabled());

        const QString pdf = farm.path(QStringLiteral("saved.pdf"));
        // The queued path answers the save dialog that the PDF button opens. That file dialog is
        // the one shown dialog counted below.
        farm.dialogs.queueFile(pdf);
        preview->findChild<QPushButton*>(QStringLiteral("pdfButton"))->click();
        QCOMPARE(pdfPages(pdf).size(), 3);
        QCOMPARE(farm.dialogs.shown().size(), 1);
        preview->close();
        // The preview is deleted after `close`, not during it, so the `QPointer` is polled until
        // it is null.
        QTRY_VERIFY(!preview);
    }

    // The build is held as it lays out its first rows while the preview is
    // closed: it sees the stop at once, ends short of the whole report, and
    // its thread is gone with the window.
    void closingThePreviewWhileItBuildsStopsTheBuild()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        // 10000 rows keep the build long enough for it to be caught while it lays out pages.
        stageManyRows(5000);
        const reports::ReportCatalogue catalogue = ownersCatalogue();
        const reports::ReportParameters parameters = parametersFor(farm, catalogue);

        QSemaphore layingOut;
        QSemaphore mayGoOn;
        // These are atomic because the watch's callbacks run on the build's thread while the test
        // reads them on its own.
        std::atomic_bool held = false;
        std::atomic_int ends = 0;
        std::atomic_bool stopped = false;
        std::atomic_int stoppedAt = -1;
        reports::ReportPreview::BuildWatch watch;
        // Past half way the rows are being laid out on pages.
        watch.progressed = [&](int percent) {
            // `exchange` lets only the first report past 50% hold the build; later reports pass
            // through. The build thread then blocks on `mayGoOn` until the test has closed the
            // preview.
            if (percent > 50 && !held.exchange(true)) {
                layingOut.release();
                mayGoOn.acquire();
            }
        };
        // `ends` counts how often the build ended; it must end exactly once, and by a stop.
        watch.ended = [&](bool wasStopped, int percent) {
            stopped = wasStopped;
            stoppedAt = percent;
            ++ends;
        };
        // The preview is made by hand rather than through `RunReport` so the watch is attached
        // before the build starts.
        QPointer<reports::ReportPreview> preview = new reports::ReportPreview(
            reports::reportEntry(OwnersReport, parameters), parameters, farm.services, &farm.mainWindow());
        preview->watchBuild(watch);
        preview->show();
        preview->build(reports::readReport(OwnersReport, parameters));
        QPointer<QThread> build = preview->findChild<QThread*>();
        QVERIFY(build);
        std::atomic_bool finished = false;
        // With a direct connection, the flag is set on the thread that finishes, without waiting
        // on the test's event loop. Using `build` as the context drops the connection along with
        // the thread.
        connect(build, &QThread::finished, build, [&finished] { finished = true; }, Qt::DirectConnection);
        // The order matters: the preview closes while the build is still held, and only then is
        // the build let go. Releasing first would let the build run on to 100%.
        const bool underWay = layingOut.tryAcquire(1, 60000);
        preview->close();
        mayGoOn.release();
        // This is checked only after `mayGoOn` is released, so a failure never leaves the build
        // thread blocked.
        QVERIFY2(underWay, "the build never reached its pages");

        QTRY_VERIFY(!preview);
        QVERIFY(!build);
        QVERIFY(finished);
        QCOMPARE(ends.load(), 1);
        QVERIFY(stopped);
        // A stop seen during layout leaves the percentage strictly between 50 and 100.
        QVERIFY2(stoppedAt > 50 && stoppedAt < 100, qPrintable(QString::number(stoppedAt)));
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    // Each showing of a long report lets go of all it held: once built, the
    // build's thread with the rows it read; once closed, the window with its
    // pages. No showing leaves anything behind for the next.
    void aClosedPreviewLetsGoOfAllItHeld()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        stageManyRows(2000);
        const reports::ReportCatalogue catalogue = ownersCatalogue();
        // Three showings in a row: anything one showing left behind would show up in the next as a
        // second preview child.
        for (int showing = 1; showing <= 3; ++showing) {
            QPointer<reports::ReportPreview> preview =
                reports::RunReport(OwnersReport, farm.services, &farm.mainWindow(), catalogue);
            QVERIFY(preview);
            // The thread and page view are caught before the build ends. The thread must already
            // be gone once the build is done.
            const QPointer<QThread> build = preview->findChild<QThread*>();
            const QPointer<reports::PageView> pages = preview->findChild<reports::PageView*>();
            QVERIFY(build && pages);
            QVERIFY(waitForBuild(preview));
            QVERIFY(!build);
            QVERIFY(preview->report()->pageCount() > 1);
            QCOMPARE(farm.mainWindow().findChildren<reports::ReportPreview*>().size(), 1);

            preview->close();
            QTRY_VERIFY(!preview);
            QVERIFY(!pages);
            QVERIFY(farm.mainWindow().findChildren<reports::ReportPreview*>().isEmpty());
        }
        QVERIFY(farm.dialogs.shown().isEmpty());
    }

    void reportsThatCannotBeMadeAreReported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("templateText");
        QTest::addColumn<QString>("detail");
        // The three failures are: a name the catalogue lacks, a template file never written, and a
        // template with an unclosed section.
        QTest::newRow("not in the catalogue") << "nothing.rpt" << QByteArray() << "there is no report nothing.rpt";
        QTest::newRow("no template") << OwnersReport << QByteArray() << "template ownerexpenses.rpt is missing";
        QTest::newRow("broken template") << OwnersReport << QByteArray("{{#first}}unclosed") << "ownerexpenses.rpt:";
    }
    void reportsThatCannotBeMadeAreReported()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, templateText);
        QFETCH(QString, detail);
        FarmFixture farm;
        // Empty template text writes no template, so the first two rows find no file.
        if (!templateText.isEmpty())
            writeFile(farm.path(OwnersReport), templateText);
        const reports::ReportCatalogue catalogue = ownersCatalogue();
        // `RunReport` returns no preview on failure, and shows exactly one critical message naming
        // the cause.
        QVERIFY(!reports::RunReport(file, farm.services, &farm.mainWindow(), catalogue));
        // No window is left of a report that could not be read.
        QVERIFY(farm.mainWindow().findChildren<reports::ReportPreview*>().isEmpty());
        QCOMPARE(farm.dialogs.shown().size(), 1);
        QVERIFY2(farm.dialogs.lastMessage()->text.contains(detail), qPrintable(farm.dialogs.lastMessage()->text));
        QCOMPARE(farm.dialogs.lastMessage()->icon, dialogs::Icon::Critical);
    }

    // The staging and the read of what it staged are one: a report refused
    // as it is read (a summed cell that is no amount, named by what the
    // report prints of its row, where the fill could not name its record)
    // leaves the staging table as it was and says that nothing changed.
    void aReportRefusedAsItIsReadKeepsNothingStaged()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        stageManyRows(1);
        const reports::ReportCatalogue catalogue = ownersCatalogue();
        const QPointer<reports::ReportPreview> preview =
            reports::RunReport(OwnersReport, farm.services, &farm.mainWindow(), catalogue, [] {
                stageOwners({QStringLiteral("Cleo")}, 2);
                db::run(QStringLiteral("UPDATE rptHorseExp SET Cost = '12;50' WHERE HorseName = 'Cleo''s horse 2'"));
                return true;
            });
        QVERIFY(!preview);
        QVERIFY(farm.mainWindow().findChildren<reports::ReportPreview*>().isEmpty());
        // The message names the row by its printed cells, and its lines are separated by "\r\n".
        QCOMPARE(farm.dialogs.messageTexts(),
                 QStringList{QStringLiteral("The report \"ownerexpenses.rpt\" could not be made:\r\nThe Cost of the "
                                            "report's row \"Board, 12/31/2026, Cleo, Cleo's horse 2\" is stored as "
                                            "\"12;50\", which is no amount of money.\r\nNothing was changed; the "
                                            "window is kept as it was.")});
        // `stageManyRows(1)` left one row each for Ann and Bob. With Cleo's rows gone, the staging
        // was undone along with the refused read.
        QCOMPARE(column(QStringLiteral("SELECT OwnerID FROM rptHorseExp ORDER BY rowid")),
                 (QStringList{"Ann", "Bob"}));
    }

    // A staging that finds no report to make keeps what it did; the report
    // is not read.
    void aStagingWithoutAReportKeepsWhatItDid()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        stageManyRows(1);
        const reports::ReportCatalogue catalogue = ownersCatalogue();
        // A staging step returning false means there is no report to make: no read and no message,
        // and its delete is kept.
        QVERIFY(!reports::RunReport(OwnersReport, farm.services, &farm.mainWindow(), catalogue, [] {
            db::run(QStringLiteral("DELETE FROM rptHorseExp"));
            return false;
        }));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM rptHorseExp")), 0);
    }

    void aMissingStagingTableIsReported()
    {
        FarmFixture farm;
        writeOwnersTemplate(farm);
        reports::ReportCatalogue catalogue;
        // The table has no columns and is not in the database; the message must name it.
        catalogue.add({.file = OwnersReport, .tables = {{QStringLiteral("rptNothing"), {}}}});
        QVERIFY(!reports::RunReport(OwnersReport, farm.services, &farm.mainWindow(), catalogue));
        QVERIFY(farm.mainWindow().findChildren<reports::ReportPreview*>().isEmpty());
        QVERIFY(farm.dialogs.lastMessage()->text.contains(QStringLiteral("rptNothing")));
    }
};

BRINDLEWICK_TEST_CLASS(ReportPagesTest)
#include "tst_report_pages.moc"
