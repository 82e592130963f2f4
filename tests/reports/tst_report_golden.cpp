// Every report of the catalogue, built from a small farm and read back from
// its PDF, must print what its golden text says. A report's farm is
// golden/<template>.sql: rows as the report's query gives them (ISO days,
// numbers), staged through the fill as a report stages them, and a
// "-- period: " line for a report of a period. The tables their own code
// stages (the statement's, the stall cards') take their rows as they stand;
// there "{date 2026-12-01}" and "{money -5}" stand for a day and an amount
// in the desk's forms, as that code writes them. The golden text is
// golden/<template>.txt on an en_US desk, golden/<template>.<locale>.txt on
// another. The horse reports are also printed from the co-owned farm
// through their manager, as golden/<template>.coowned.txt. After a wanted
// change of a report, run this test with BRINDLEWICK_WRITE_GOLDEN=1 to write
// the texts anew, and read the diff; it also leaves each PDF in the working
// folder, to be looked at as a picture.
#include "ReportFixtures.h"
#include "StableSteps.h"
#include "TestMain.h"

#include "owners_horses/OwnerHorseRecords.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "reports/ReportBuild.h"
#include "reports/ReportFill.h"

#include <QDir>
#include <QRegularExpression>

using namespace reporttest;

namespace {

const QString GoldenFolder = QStringLiteral(GOLDEN_DIR);

const QString PeriodLine = QStringLiteral("-- period: ");

// The staging tables their own code fills, keeping numbers as numbers.
const QStringList OwnFills{QStringLiteral("rptBillHeader"), QStringLiteral("rptBilldetails"),
                           QStringLiteral("rptStall")};

// The farm's rows: those of a table its own code fills go in as they stand,
// the others through a table of the same columns without types, from which
// the fill copies them as it copies a report query's rows.
class GoldenFarm {
public:
    void run(const QString& statement)
    {
        static const QRegularExpression insert(QStringLiteral(R"(^INSERT INTO (\w+))"));
        const QRegularExpressionMatch match = insert.match(statement);
        const QString table = match.captured(1);
        if (!match.hasMatch() || OwnFills.contains(table)) {
            db::run(statement);
            return;
        }
        if (!queried_.contains(table)) {
            QStringList columns;
            for (const QString& column : db::columnNames(table))
                columns << sql::quoteIdentifier(column);
            db::run(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(source(table), columns.join(QStringLiteral(", "))));
            queried_ << table;
        }
        db::run(QStringLiteral("INSERT INTO temp.") + source(table) + statement.mid(match.capturedEnd()));
    }

    void stage() const
    {
        for (const QString& table : queried_) {
            reports::ReportQuery query;
            query.sql = QStringLiteral("SELECT * FROM temp.%1 ORDER BY rowid").arg(source(table));
            reports::appendRows(query, table, false);
            db::run(QStringLiteral("DROP TABLE temp.") + source(table));
        }
    }

private:
    static QString source(const QString& table) { return sql::quoteIdentifier(QStringLiteral("golden_") + table); }

    QStringList queried_;
};

// Stages the farm's rows and returns its period, if it names one.
QString runStatements(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // One statement a line; blank lines and other -- comments are passed over.
    QString period;
    GoldenFarm farm;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString statement = inDesksForms(line.trimmed());
        if (statement.startsWith(PeriodLine))
            period = statement.mid(PeriodLine.size());
        else if (!statement.isEmpty() && !statement.startsWith(QLatin1String("--")))
            farm.run(statement);
    }
    farm.stage();
    return period;
}

// golden/<template><kind>.txt on an en_US desk, with the locale's name
// before .txt on another.
QString goldenFile(const QString& file, const QString& kind = {})
{
    const QString locale = localeformat::locale().name();
    const QString desk = locale == QLatin1String("en_US") ? QString() : QLatin1Char('.') + locale;
    return QDir(GoldenFolder).filePath(file + kind + desk + QStringLiteral(".txt"));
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
        reports::ReportParameters parameters{farm.folder(), FarmFixture::today(), QPageSize(QPageSize::Letter),
                                             ofTheProgram ? &reports::ReportCatalogue::program() : &owners};
        const QString farmFile = QDir(GoldenFolder).filePath(file + QStringLiteral(".sql"));
        QVERIFY2(QFile::exists(farmFile), qPrintable(farmFile + QStringLiteral(" is missing")));
        parameters.period = runStatements(farmFile);
        const auto report = reports::buildReport(file, parameters);
        const QString pdf = farm.path(QStringLiteral("report.pdf"));
        QVERIFY(report->writePdf(pdf));
        compareWithGolden(pdf, goldenFile(file));
    }

    // Apollo of X and Y, Bolt of Y alone, each with a $100 vaccination, a
    // booking of a $100 stud fee and a foal: every horse report adds up to
    // $200.00, the lines chosen as a user chooses them.
    void theCoOwnedFarmAddsUpToWhatItsRecordsCost_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("vaccinations.rpt") << "vaccinations.rpt" << 0 << "optVaccin"
                                          << QStringList{"Apollo -- X", "Apollo -- Y", "Bolt"};
        // Where a horse takes part through one line only.
        QTest::newRow("allhorseexpenses.rpt") << "allhorseexpenses.rpt" << 1 << "" << QStringList{"Apollo", "Bolt"};
        QTest::newRow("studbooking.rpt") << "studbooking.rpt" << int(StudTab) << "optBooking"
                                         << QStringList{"Apollo", "Bolt"};
        QTest::newRow("marepoductivity.rpt") << "marepoductivity.rpt" << int(MareTab) << ""
                                             << QStringList{"Apollo", "Bolt"};
    }
    void theCoOwnedFarmAddsUpToWhatItsRecordsCost()
    {
        QFETCH(QString, file);
        QFETCH(int, tab);
        QFETCH(QString, option);
        QFETCH(QStringList, lines);
        FarmFixture farm;
        farm.upgradeOwnership();
        const QString sex = tab == StudTab ? QStringLiteral("Stallion") : QStringLiteral("Mare");
        const int apollo = addHorse(QStringLiteral("Apollo"), QStringLiteral("X"), sex);
        const int bolt = addHorse(QStringLiteral("Bolt"), QStringLiteral("Y"), sex);
        ownerhorse::addShare(QStringLiteral("Y"), apollo, 50);
        for (const auto& [horse, mare, foal] : {std::tuple{apollo, "Bella", "Little Apollo"}, {bolt, "Cora", "Bolt Junior"}}) {
            sql::insert(QStringLiteral("tblVaccination"), {{QStringLiteral("HorseID"), horse},
                                                          {QStringLiteral("Date_Administered"), QStringLiteral("2026-03-01")},
                                                          {QStringLiteral("Vaccination_Type"), QStringLiteral("Rabies")},
                                                          {QStringLiteral("Cost"), 100}});
            addBooking(horse, QStringLiteral("2026-05-01"), QString::fromLatin1(mare), 0, 100);
            sql::insert(QStringLiteral("tblFoalInfo"), {{QStringLiteral("HorseID"), horse},
                                                        {QStringLiteral("DOB"), QStringLiteral("2026-04-01")},
                                                        {QStringLiteral("FoalName"), QString::fromLatin1(foal)}});
        }
        view(farm, tab, lines, option);
        QVERIFY2(farm.dialogs.shown().isEmpty(), qPrintable(farm.dialogs.messageTexts().join(QLatin1Char('\n'))));
        const auto report = reports::buildReport(file, {farm.folder(), FarmFixture::today()});
        const QString pdf = farm.path(QStringLiteral("report.pdf"));
        QVERIFY(report->writePdf(pdf));
        compareWithGolden(pdf, goldenFile(file, QStringLiteral(".coowned")));
    }
};

BRINDLEWICK_TEST_CLASS(ReportGoldenTest)
#include "tst_report_golden.moc"
