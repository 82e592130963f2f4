// Every report of the catalogue, built from a small farm and read back from
// its PDF, must print what its golden text says. A report's farm is
// golden/<template>.sql (statements filling its staging tables), its text
// golden/<template>.txt. After a wanted change of a report, run this test
// with BRINDLEWICK_WRITE_GOLDEN=1 to write the texts anew, and read the diff;
// it also leaves each PDF in the working folder, to be looked at as a picture.
#include "ReportFixtures.h"
#include "TestMain.h"

#include "reports/ReportBuild.h"

#include <QDir>

using namespace reporttest;

namespace {

const QString GoldenFolder = QStringLiteral(GOLDEN_DIR);

void runStatements(const QString& path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + QStringLiteral(" is missing")));
    // One statement a line; blank lines and -- comments are passed over.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString statement = line.trimmed();
        if (!statement.isEmpty() && !statement.startsWith(QLatin1String("--")))
            db::run(statement);
    }
}

QString readGolden(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void compareWithGolden(const QString& pdf, const QString& goldenPath)
{
    const QString printed = pdfText(pdf);
    if (qEnvironmentVariableIsSet("BRINDLEWICK_WRITE_GOLDEN")) {
        writeFile(goldenPath, printed.toUtf8());
        const QString kept = QDir::current().filePath(QFileInfo(goldenPath).completeBaseName() + QStringLiteral(".pdf"));
        QFile::remove(kept);
        QFile::copy(pdf, kept);
    }
    const QString golden = readGolden(goldenPath);
    QVERIFY2(!golden.isEmpty(), qPrintable(goldenPath + QStringLiteral(" is missing")));
    const QStringList got = printed.split(QLatin1Char('\n'));
    const QStringList want = golden.split(QLatin1Char('\n'));
    for (int i = 0; i < std::min(got.size(), want.size()); ++i)
        QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("line %1:\n got: %2\nwant: %3").arg(i + 1).arg(got[i], want[i])));
    QCOMPARE(got.size(), want.size());
}

} // namespace

class ReportGoldenTest : public QObject {
    Q_OBJECT

private slots:
    void everyReportPrintsItsGoldenText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ofTheProgram");
        for (const reports::ReportEntry& entry : reports::ReportCatalogue::program().entries())
            QTest::newRow(qPrintable(entry.file)) << entry.file << true;
        QTest::newRow(qPrintable(OwnersReport)) << OwnersReport << false;
    }
    void everyReportPrintsItsGoldenText()
    {
        QFETCH(QString, file);
        QFETCH(bool, ofTheProgram);
        FarmFixture farm;
        const reports::ReportCatalogue owners = ownersCatalogue();
        if (!ofTheProgram)
            writeOwnersTemplate(farm);
        runStatements(QDir(GoldenFolder).filePath(file + QStringLiteral(".sql")));
        const auto report = reports::buildReport(
            file, {farm.folder(), FarmFixture::today(), QPageSize(QPageSize::Letter),
                   ofTheProgram ? &reports::ReportCatalogue::program() : &owners});
        const QString pdf = farm.path(QStringLiteral("report.pdf"));
        QVERIFY(report->writePdf(pdf));
        compareWithGolden(pdf, QDir(GoldenFolder).filePath(file + QStringLiteral(".txt")));
    }
};

BRINDLEWICK_TEST_CLASS(ReportGoldenTest)
#include "tst_report_golden.moc"
