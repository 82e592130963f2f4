// The days that care and service lines name in their descriptions, written
// in the short date of the desk that made the line, read back on another
// desk: the care record a line bills, and the day and service the income
// breakdown gives the line.
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "billing/BillableCare.h"
#include "billing/IncomeBreakdown.h"
#include "billing/Invoice.h"
#include "billing/InvoiceLines.h"
#include "billing/LineDays.h"
#include "main_window/Upgrade.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

#include <QtTest>

namespace {

const QString December = QStringLiteral("December/2026");
const billing::InvoiceAccount Margaret{QStringLiteral("Margaret"), December, 1};
const QDate Dec5(2026, 12, 5);

// The desks a line is written on and then read on.
void twoDesks()
{
    QTest::addColumn<QLocale>("writtenOn");
    QTest::addColumn<QLocale>("readOn");
    QTest::newRow("written in de_DE, read in en_US") << DeskLocale::german() << DeskLocale::us();
    QTest::newRow("written in en_US, read in de_DE") << DeskLocale::us() << DeskLocale::german();
}

// Silver Bell, Margaret's 40 % and Tom's 60 %.
qint64 sharedHorse()
{
    upgrade::run();
    const int horse = farmbuilder::addHorse(QStringLiteral("Silver Bell"), QStringLiteral("Margaret"));
    db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 40 WHERE HorseID = ?"), {horse});
    db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES ('Tom', ?, 60)"), {horse});
    return horse;
}

QString notesOf(const QString& table)
{
    return db::scalar(QStringLiteral("SELECT Notes FROM %1").arg(table)).toString();
}

QString stagedDay()
{
    return db::scalar(QStringLiteral("SELECT LineDate FROM rptBilldetails")).toString();
}

QString stagedDescription()
{
    return db::scalar(QStringLiteral("SELECT FeeDesc FROM rptBilldetails")).toString();
}

} // namespace

class DaysOnTwoDesksTest : public QObject {
    Q_OBJECT

private slots:
    // A care line made on one desk and deleted from its invoice on the other
    // makes its record billable again for the owner: the co-owner's share
    // can be billed later, and Tom's is untouched.
    void aCareLineDeletedOnTheOtherDeskUnbillsItsRecord_data()
    {
        QTest::addColumn<QLocale>("writtenOn");
        QTest::addColumn<QLocale>("readOn");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantMap>("columns");
        const QVariantMap kinds[] = {
            {{"Date_Administered", "2026-12-16"}, {"Vaccination_Type", "Rabies"}, {"Cost", 45}},
            {{"HoofDate", "2026-12-16"}, {"Trim", "Yes"}, {"NewShoes", "Yes"}, {"Cost", 95.5}},
            {{"TrainingDate", "2026-12-16"}, {"Cost", 40}},
            {{"CogginsDate", "2026-01-02"}, {"Cost", 25}},
        };
        const char* tables[] = {"tblVaccination", "tblHoofCare", "tblDetailedTrainingLog", "tblCoggins"};
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        for (const auto& [written, read, name] : {std::tuple{german, us, "de_DE to en_US"}, {us, german, "en_US to de_DE"}})
            for (int kind = 0; kind < 4; ++kind)
                QTest::addRow("%s, %s", tables[kind], name)
                    << written << read << QString::fromLatin1(tables[kind]) << kinds[kind];
    }
    void aCareLineDeletedOnTheOtherDeskUnbillsItsRecord()
    {
        QFETCH(QLocale, writtenOn);
        QFETCH(QLocale, readOn);
        QFETCH(QString, table);
        QFETCH(QVariantMap, columns);
        FarmFixture farm;
        columns.insert(QStringLiteral("HorseID"), sharedHorse());
        columns.insert(QStringLiteral("Notes"), QStringLiteral("(Billable)"));
        sql::insert(table, columns);
        qint64 id = 0;
        {
            const DeskLocale desk(writtenOn);
            billing::Invoice invoice = billing::Invoice::create(Margaret, FarmFixture::today());
            invoice.lines().append(billing::billableCare(Margaret.owner, {}).lines);
            QCOMPARE(invoice.lines().careRecords().size(), 1);
            invoice.save(Currency(), FarmFixture::today());
            id = invoice.id();
        }
        QCOMPARE(notesOf(table), QStringLiteral("(Billable) (Billed: Invoice #1001)"));

        const DeskLocale desk(readOn);
        billing::Invoice invoice = billing::Invoice::open(Margaret, id, FarmFixture::today());
        QCOMPARE(invoice.lines().careRecords().size(), 1);
        invoice.lines().remove(0);
        invoice.save(Currency(), FarmFixture::today());
        QCOMPARE(notesOf(table), QStringLiteral("(Billable)"));
        QCOMPARE(billing::billableCare(Margaret.owner, {}).lines.size(), 1);
        QCOMPARE(billing::billableCare(QStringLiteral("Tom"), {}).lines.size(), 1);
    }

    // Opened on the other desk and saved as it is, the invoice keeps its
    // care line billing its record.
    void aCareLineKeptOnTheOtherDeskStaysBilled_data() { twoDesks(); }
    void aCareLineKeptOnTheOtherDeskStaysBilled()
    {
        QFETCH(QLocale, writtenOn);
        QFETCH(QLocale, readOn);
        FarmFixture farm;
        sql::insert(QStringLiteral("tblWorming"), {{"HorseID", sharedHorse()}, {"Worm_Date", "2026-12-16"},
                                                   {"Cost", 30}, {"Notes", "(Billable)"}});
        qint64 id = 0;
        {
            const DeskLocale desk(writtenOn);
            billing::Invoice invoice = billing::Invoice::create(Margaret, FarmFixture::today());
            invoice.lines().append(billing::billableCare(Margaret.owner, {}).lines);
            invoice.save(Currency(), FarmFixture::today());
            id = invoice.id();
        }
        const DeskLocale desk(readOn);
        billing::Invoice invoice = billing::Invoice::open(Margaret, id, FarmFixture::today());
        QCOMPARE(invoice.lines().careRecords().size(), 1);
        // Its record is on the invoice: another look finds nothing to add.
        QVERIFY(billing::billableCare(Margaret.owner, invoice.lines().careRecords()).lines.isEmpty());
        invoice.save(Currency(), FarmFixture::today());
        QCOMPARE(notesOf(QStringLiteral("tblWorming")), QStringLiteral("(Billable) (Billed: Invoice #1001)"));
    }

    // A care or service line keeps the day it was made with: read back on
    // the desk that wrote it, whose short date puts the day first, and on
    // another whose form reads the text as another day. The invoice opened
    // and saved there keeps it, its care line still bills its record, and
    // the breakdown dates the line by it and lists it under its service.
    void aLineKeepsItsDayOnEveryDesk_data()
    {
        QTest::addColumn<QLocale>("writtenOn");
        QTest::addColumn<QLocale>("readOn");
        QTest::addColumn<bool>("care");      // a vaccination's line, else a service's
        QTest::addColumn<QString>("written");   // the description, as the desk that made the line wrote it
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        QTest::newRow("service, fr_FR on fr_FR") << french << french << false << "Lessons: 05/12/2026";
        QTest::newRow("service, en_GB on en_GB") << british << british << false << "Lessons: 05/12/2026";
        QTest::newRow("service, fr_FR on en_US") << french << us << false << "Lessons: 05/12/2026";
        QTest::newRow("service, en_GB on en_US") << british << us << false << "Lessons: 05/12/2026";
        QTest::newRow("service, en_US on fr_FR") << us << french << false << "Lessons: 12/5/2026";
        QTest::newRow("service, en_GB on de_DE") << british << german << false << "Lessons: 05/12/2026";
        QTest::newRow("care, fr_FR on fr_FR") << french << french << true << "Vaccination: 05/12/2026 Rabies (45 * 40%)";
        QTest::newRow("care, fr_FR on en_US") << french << us << true << "Vaccination: 05/12/2026 Rabies (45 * 40%)";
        QTest::newRow("care, en_US on en_GB") << us << british << true << "Vaccination: 12/5/2026 Rabies (45 * 40%)";
    }
    void aLineKeepsItsDayOnEveryDesk()
    {
        QFETCH(QLocale, writtenOn);
        QFETCH(QLocale, readOn);
        QFETCH(bool, care);
        QFETCH(QString, written);
        FarmFixture farm;
        // No location holds the horse: the invoice has no boarding line.
        const qint64 horse = sharedHorse();
        sql::insert(QStringLiteral("tblVaccination"), {{"HorseID", horse}, {"Date_Administered", "2026-12-05"},
                                                       {"Vaccination_Type", "Rabies"}, {"Cost", 45},
                                                       {"Notes", "(Billable)"}});
        qint64 id = 0;
        {
            const DeskLocale desk(writtenOn);
            billing::Invoice invoice = billing::Invoice::create(Margaret, FarmFixture::today());
            if (care)
                invoice.lines().append(billing::billableCare(Margaret.owner, {}).lines);
            else
                invoice.lines().append(std::get<billing::InvoiceLine>(
                    billing::serviceLine(QStringLiteral("Lessons"), QStringLiteral("45"), Dec5)));
            QCOMPARE(invoice.lines().lines().last().description, written);
            invoice.save(Currency(), FarmFixture::today());
            id = invoice.id();
        }

        const DeskLocale desk(readOn);
        billing::Invoice invoice = billing::Invoice::open(Margaret, id, FarmFixture::today());
        const billing::InvoiceLine line = invoice.lines().lines().last();
        QCOMPARE(line.description, written);
        QCOMPARE(line.day, Dec5);
        QCOMPARE(invoice.lines().careRecords().size(), care ? 1 : 0);
        invoice.save(Currency(), FarmFixture::today());
        QCOMPARE(db::scalar(QStringLiteral("SELECT LineDate FROM tblIncomeFee")).toString(), QStringLiteral("2026-12-05"));
        // The next start still knows the farm, its lines' added column and all.
        QVERIFY(appfolder::holdsFarm(QSqlDatabase::database()));
        QCOMPARE(notesOf(QStringLiteral("tblVaccination")),
                 care ? QStringLiteral("(Billable) (Billed: Invoice #1001)") : QStringLiteral("(Billable)"));

        QCOMPARE(breakdown::fill({1, QStringLiteral("Home Barn"), QStringLiteral("December"), QStringLiteral("2026"),
                                  true}),
                 1);
        QCOMPARE(stagedDay(), QStringLiteral("2026-12-05"));
        QCOMPARE(billing::serviceAndDay(stagedDescription()).service,
                 care ? QStringLiteral("Vaccination") : QStringLiteral("Lessons"));
    }

    // A line stored before its day was kept beside it: the breakdown reads
    // the day its description names as the desk it runs on writes days
    // first, then in the other desks' forms, and lists it under its service.
    void aLineWithoutAKeptDayIsReadAsThisDeskWritesDays_data()
    {
        QTest::addColumn<QLocale>("readOn");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("category");   // staged: a care line's kind; a service's line as it is
        QTest::addColumn<QString>("service");    // listed under
        QTest::addColumn<QDate>("day");
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale british(QLocale::English, QLocale::UnitedKingdom);
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        const QDate dec16(2026, 12, 16);
        QTest::newRow("fr_FR, its own form") << french << "Lessons: 05/12/2026" << "" << "Lessons" << Dec5;
        QTest::newRow("en_GB, its own form") << british << "Lessons: 05/12/2026" << "" << "Lessons" << Dec5;
        QTest::newRow("en_US, its own form") << us << "Lessons: 05/12/2026" << "" << "Lessons" << QDate(2026, 5, 12);
        QTest::newRow("en_US, day first") << us << "Lessons: 16/12/2026" << "" << "Lessons" << dec16;
        QTest::newRow("de_DE, month first") << german << "Lessons: 12/16/2026" << "" << "Lessons" << dec16;
        QTest::newRow("en_US, a de_DE vaccination")
            << us << "Vaccination: 16.12.2026 Rabies (45 * 40%)" << "Vaccination" << "Vaccination" << dec16;
        QTest::newRow("de_DE, en_US hoof care")
            << german << "Hoof Care: Trim: 12/16/2026(80 * 100%)" << "Hoof Care" << "Hoof Care" << dec16;
        QTest::newRow("fr_FR, a training")
            << french << "Training: 05/12/2026(60 * 50%)" << "Training" << "Training" << Dec5;
    }
    void aLineWithoutAKeptDayIsReadAsThisDeskWritesDays()
    {
        QFETCH(QLocale, readOn);
        QFETCH(QString, description);
        QFETCH(QString, category);
        QFETCH(QString, service);
        QFETCH(QDate, day);
        FarmFixture farm;
        upgrade::run();
        farmbuilder::addLocation(QStringLiteral("Home Barn"));
        const qint64 invoice = sql::insert(QStringLiteral("ZZZ"), {{"1", December}, {"2", "Ann"}, {"3", "1"},
                                                                   {"4", "10"}, {"6", "2026-12-01"}});
        sql::insert(QStringLiteral("tblIncomeFee"), {{"FeeID", QString::number(invoice)}, {"LocationID", 1},
                                                     {"FeeDesc", description}, {"FeeAmount", 10}, {"OwnerID", "Ann"}});

        const DeskLocale desk(readOn);
        QCOMPARE(breakdown::fill({1, QStringLiteral("Home Barn"), QStringLiteral("December"), QStringLiteral("2026"),
                                  true}),
                 1);
        QCOMPARE(stagedDay(), db::toDbDate(day).toString());
        QCOMPARE(stagedDescription(), category.isEmpty() ? description : category);
        QCOMPARE(billing::serviceAndDay(stagedDescription()).service, service);
        QCOMPARE(billing::lineDay(description, QVariant()), day);
    }
};

BRINDLEWICK_TEST_CLASS(DaysOnTwoDesksTest)
#include "tst_days_on_two_desks.moc"
