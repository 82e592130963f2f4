// The days that care and service lines name in their descriptions, written
// in the short date of the desk that made the line, read back on the other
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
#include "main_window/Upgrade.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

#include <QtTest>

namespace {

const QString December = QStringLiteral("December/2026");
const billing::InvoiceAccount Margaret{QStringLiteral("Margaret"), December, 1};
const QDate Dec16(2026, 12, 16);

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

    // The breakdown dates a line by the day it names and lists it under its
    // service, whichever desk wrote the day.
    void theBreakdownReadsTheDayTheOtherDeskWrote_data()
    {
        QTest::addColumn<QLocale>("writtenOn");
        QTest::addColumn<QLocale>("readOn");
        QTest::addColumn<QString>("description");   // %1: the day as the writing desk writes it
        QTest::addColumn<QString>("category");   // staged: a care line's kind; a service's line as it is
        QTest::addColumn<QString>("service");    // listed under
        const QLocale us = DeskLocale::us();
        const QLocale german = DeskLocale::german();
        for (const auto& [written, read, name] : {std::tuple{german, us, "de_DE to en_US"}, {us, german, "en_US to de_DE"}}) {
            QTest::addRow("a service, %s", name) << written << read << "Riding Lesson: %1" << "" << "Riding Lesson";
            QTest::addRow("a vaccination, %s", name) << written << read << "Vaccination: %1 Rabies (45 * 40%)"
                                                     << "Vaccination" << "Vaccination";
            QTest::addRow("hoof care, %s", name) << written << read << "Hoof Care: Trim: %1(80 * 100%)"
                                                 << "Hoof Care" << "Hoof Care";
        }
    }
    void theBreakdownReadsTheDayTheOtherDeskWrote()
    {
        QFETCH(QLocale, writtenOn);
        QFETCH(QLocale, readOn);
        QFETCH(QString, description);
        QFETCH(QString, category);
        QFETCH(QString, service);
        FarmFixture farm;
        upgrade::run();
        farmbuilder::addLocation(QStringLiteral("Home Barn"));
        QString written;
        {
            const DeskLocale desk(writtenOn);
            written = description.arg(localeformat::shortDate(Dec16));
        }
        const qint64 invoice = sql::insert(QStringLiteral("ZZZ"), {{"1", December}, {"2", "Ann"}, {"3", "1"},
                                                                   {"4", "10"}, {"6", "2026-12-01"}});
        sql::insert(QStringLiteral("tblIncomeFee"), {{"FeeID", QString::number(invoice)}, {"LocationID", 1},
                                                     {"FeeDesc", written}, {"FeeAmount", 10}, {"OwnerID", "Ann"}});

        const DeskLocale desk(readOn);
        QCOMPARE(breakdown::fill({1, QStringLiteral("Home Barn"), QStringLiteral("December"), QStringLiteral("2026"),
                                  true}),
                 1);
        QCOMPARE(stagedDay(), QStringLiteral("2026-12-16"));
        const QString staged = db::scalar(QStringLiteral("SELECT FeeDesc FROM rptBilldetails")).toString();
        QCOMPARE(staged, category.isEmpty() ? written : category);
        const billing::ServiceAndDay read = billing::serviceAndDay(staged);
        QCOMPARE(read.service, service);
        QCOMPARE(read.day, category.isEmpty() ? Dec16 : QDate());
    }
};

BRINDLEWICK_TEST_CLASS(DaysOnTwoDesksTest)
#include "tst_days_on_two_desks.moc"
