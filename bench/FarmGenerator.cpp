// Builds a farm folder of a given scale for the speed benchmark:
//   farm-generator <folder> <scale>
// Scale 1: 1,000 horses, 600 owners, 1,500 shares, 200,000 health records
// (60,000 vaccinations of the first horse), 20,000 events, 500,000 invoice
// lines over 50,000 invoices with about two payments each in the ledger,
// 10,000 monthly expenses, a pedigree for every horse and 180 charted days
// for every mare. Horses and invoices are spread over three locations.
// Scale 5 is five times each; scale 0 is a farm with the delivered rows
// alone. The folder must not exist yet.

#include "billing/BillingPeriod.h"
#include "billing/Ledger.h"
#include "common/SystemInfo.h"
#include "main_window/Upgrade.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"
#include "platform/Sql.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

struct Counts {
    int owners, horses, healthRecords, heavyVaccinations, events, invoiceLines, expenses;
};

constexpr int LinesPerInvoice = 10;
constexpr int LineAmount = 100;
// The default location first: its LocationID is 1.
const QStringList LocationNames = {QStringLiteral("Home Barn"), QStringLiteral("Back Pasture"),
                                   QStringLiteral("Ridge Stable")};
const QDate FirstDay(2020, 1, 1);

// One prepared insert, bound again for every row: the bulk of the farm goes
// through here, and preparing each row anew would take longer than the rows.
class Inserter {
public:
    Inserter(const QString& table, const QStringList& columns)
    {
        QStringList quoted;
        for (const QString& column : columns)
            quoted << sql::quoteIdentifier(column);
        const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
        if (!query_.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(sql::quoteIdentifier(table), quoted.join(QLatin1Char(',')), marks)))
            throw std::runtime_error(query_.lastError().text().toStdString());
    }
    qint64 add(const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            query_.bindValue(i, values.at(i));
        if (!query_.exec())
            throw std::runtime_error(query_.lastError().text().toStdString());
        return query_.lastInsertId().toLongLong();
    }

private:
    QSqlQuery query_;
};

QString ownerName(int i) { return QStringLiteral("Owner %1").arg(i + 1, 4, 10, QLatin1Char('0')); }
QString horseName(int i) { return QStringLiteral("Horse %1").arg(i + 1, 5, 10, QLatin1Char('0')); }
QString day(int i) { return db::toDbDate(FirstDay.addDays(i % 2900)).toString(); }
// An owner keeps its horses, and is invoiced, at one location; its
// co-owned horses stand at the location of the owner before it.
int locationIndexOf(int owner) { return owner % int(LocationNames.size()); }

void addOwnersAndHorses(const Counts& n)
{
    Inserter owners(QStringLiteral("tblHorseOwners"),
                    {"OwnersName", "PhoneNumber", "Email", "City", "Notes"});
    for (int i = 0; i < n.owners; ++i)
        owners.add({ownerName(i), QStringLiteral("555-%1").arg(i, 4, 10, QLatin1Char('0')),
                    QStringLiteral("owner%1@example.com").arg(i), QStringLiteral("Lexington"), QStringLiteral("Pays monthly")});

    Inserter horses(QStringLiteral("tblHorseInfo"),
                    {"HorseName", "OwnerName", "Sex", "Breed", "Color", "LocationID", "BoardingFee", "Age", "Notes"});
    Inserter shares(QStringLiteral("tblMultiOwner"), {"OwnerID", "HorseID", "Percent"});
    Inserter pedigrees(QStringLiteral("tblPedigree"), {"HorseID", "SirSir", "SirDame", "DameSir", "DameDame"});
    for (int i = 0; i < n.horses; ++i) {
        const QString creator = ownerName(i % n.owners);
        const qint64 id = horses.add({horseName(i), creator, i % 2 ? "Mare" : "Gelding", "Morgan", "Bay",
                                      LocationNames.at(locationIndexOf(i % n.owners)), 350, QString::number(3 + i % 20), "Quiet in the trailer"});
        // Every other horse is shared half and half: 1.5 shares a horse.
        const bool shared = i % 2 == 0;
        shares.add({creator, id, shared ? 50 : 100});
        if (shared)
            shares.add({ownerName((i + 1) % n.owners), id, 50});
        pedigrees.add({id, "Grand Sire " + QString::number(i), "Grand Dam " + QString::number(i),
                       "Dam Sire " + QString::number(i), "Dam Dam " + QString::number(i)});
    }
}

// Every mare's teasing chart: a heat of five days in each month of the
// years around today.
void addTeasingCharts(const Counts& n)
{
    Inserter chart(QStringLiteral("tblMareTeasingChart"), {"Year", "Month", "Day", "HorseID", "Code"});
    for (int i = 1; i < n.horses; i += 2)
        for (int year = QDate::currentDate().year() - 1; year <= QDate::currentDate().year() + 1; ++year)
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= 5; ++day)
                    chart.add({year, month, 10 + day, i + 1, "H = In Heat"});
}

void addHealthRecords(const Counts& n)
{
    Inserter vaccination(QStringLiteral("tblVaccination"),
                         {"HorseID", "Vaccination_Type", "Date_Administered", "Administered_By", "Cost", "Notes"});
    Inserter worming(QStringLiteral("tblWorming"), {"HorseID", "Worm_Date", "Worming_Brand", "Cost", "Notes"});
    Inserter general(QStringLiteral("tblGeneralHealth"), {"HorseID", "HealthDate", "Condition", "Costs", "Notes"});
    Inserter hoof(QStringLiteral("tblHoofCare"), {"HorseID", "HoofDate", "Trim", "Farrier", "Cost", "Notes"});
    Inserter leg(QStringLiteral("tblLegWatch"), {"HorseID", "Date", "Description", "Cost", "Notes"});
    Inserter coggins(QStringLiteral("tblCoggins"), {"HorseID", "CogginsDate", "Laboritory", "Results", "Cost"});

    // Horse 1 carries the heavy history; the rest is dealt round the others.
    for (int i = 0; i < n.heavyVaccinations; ++i)
        vaccination.add({1, "Tetanus", day(i), "Dr. Hale", 25, "Booster"});
    const int others = n.healthRecords - n.heavyVaccinations;
    for (int i = 0; i < others; ++i) {
        const int horse = 2 + i % (n.horses - 1);
        switch (i % 6) {
        case 0: vaccination.add({horse, "Rabies", day(i), "Dr. Hale", 30, "Yearly"}); break;
        case 1: worming.add({horse, day(i), "Ivermectin", 12, "Paste"}); break;
        case 2: general.add({horse, day(i), "Cough", 80, "Rest a week"}); break;
        case 3: hoof.add({horse, day(i), "Yes", "Sam Ward", 45, "Trim only"}); break;
        case 4: leg.add({horse, day(i), "Swelling", 20, "Cold hose"}); break;
        case 5: coggins.add({horse, day(i), "State Lab", "Negitive", 35}); break;
        }
    }
}

void addEvents(const Counts& n)
{
    Inserter events(QStringLiteral("tblEvent"), {"EventText", "EventDate", "RemindDate"});
    for (int i = 0; i < n.events; ++i)
        events.add({QStringLiteral("Farrier visit %1").arg(i), day(i), QVariant()});
}

// Each invoice in the stored forms (its location's number as text, the
// period "January/2020"), its invoice row in the ledger and about two
// payments: one, two or three in turn.
void addInvoices(const Counts& n)
{
    Inserter invoices(QStringLiteral("ZZZ"), {"1", "2", "3", "4", "5"});
    Inserter lines(QStringLiteral("tblIncomeFee"),
                   {"FeeID", "LocationID", "PaymentID", "FeeDesc", "FeeAmount", "OwnerID", "BillTotal"});
    Inserter ledgerRows(QStringLiteral("tblIncomeBoarding"),
                        {"FeeID", "LocationID", "OwnerID", "DatePaid", "PreviousBalance", "AmountDue", "AmountPaid",
                         "NewBalance", "CheckNum", "Bank"});
    const QStringList invoiceColumns = {"FeeID", "LocationID", "OwnerID", "DatePaid", "PreviousBalance", "AmountDue",
                                        "AmountPaid", "NewBalance"};
    for (int first = 0; first < n.invoiceLines; first += LinesPerInvoice) {
        const int invoice = first / LinesPerInvoice;
        const int ownerIndex = invoice % n.owners;
        const QString owner = ownerName(ownerIndex);
        const int location = locationIndexOf(ownerIndex) + 1;
        const QDate created = FirstDay.addMonths(invoice % 84);
        const QString period = billing::MonthOfYear::of(created).periodText();
        const int count = std::min(LinesPerInvoice, n.invoiceLines - first);
        const Currency total = Currency::fromWhole(qint64(LineAmount) * count);
        const qint64 id = invoices.add({period, owner, QString::number(location), "$1,000.00", invoice});
        for (int line = 0; line < count; ++line)
            lines.add({QString::number(id), location, line, "Horse Boarding", LineAmount, owner, "$0.00"});

        const QVariantMap row = *ledger::invoiceRow({period, location, owner, created, Currency(), total});
        QVariantList values;
        for (const QString& column : invoiceColumns)
            values << row.value(column);
        ledgerRows.add(values << QVariant() << QVariant());
        const int payments = 1 + invoice % 3;
        for (int p = 0; p < payments; ++p) {
            const Currency paid = Currency::fromWhole(total.units() / Currency::Scale / payments);
            ledgerRows.add({period, location, owner, db::toDbDate(created.addDays(10 + p)), total.toDbValue(),
                            (-total).toDbValue(), paid.toDbValue(), (paid - total).toDbValue(),
                            QString::number(1000 + p), "First Bank"});
        }
    }
}

// The location's monthly bills, a few a day.
void addExpenses(const Counts& n)
{
    Inserter expenses(QStringLiteral("tblExpenseMonthly"), {"LocationID", "DatePaid", "ExpenseTo", "AmountPaid"});
    for (int i = 0; i < n.expenses; ++i)
        expenses.add({1, day(i), i % 2 ? "Hay Supplier" : "Farrier", 120.5});
}

// Each location's feed and equipment counts; a race, a show and, for every
// tenth horse, a stud booking at the horse's location.
void addFacilityRecords(const Counts& n)
{
    Inserter hay(QStringLiteral("tblHayTypesInventory"), {"LocationID", "HayType", "DateEdited", "Tonage", "Grade"});
    Inserter grain(QStringLiteral("tblGrainInventory"), {"LocationID", "GrainType", "DateEdited", "Amount", "Grade"});
    Inserter tack(QStringLiteral("tblTackInventory"), {"LocationID", "ItemDesc", "TackQuantity", "Value"});
    for (int i = 0; i < n.owners / 6; ++i) {
        const int location = 1 + i % int(LocationNames.size());
        hay.add({location, i % 2 ? "Timothy" : "Alfalfa", day(i * 7), 12.5, "A"});
        grain.add({location, "Sweet feed", day(i * 7), "40 bags", "B"});
        tack.add({location, QStringLiteral("Halter %1").arg(i), 1 + i % 5, "$19.99"});
    }
    Inserter races(QStringLiteral("tblRaceRecords"), {"HorseID", "RaceDate", "Racetrack", "Winnings", "EntryFee"});
    Inserter shows(QStringLiteral("tblPerformance"), {"HorseID", "PerformanceDate", "ShowName", "WinningsValue", "EntryFee"});
    Inserter bookings(QStringLiteral("tblStudBooking"), {"HorseID", "BookingDate", "Mare", "Owner", "DateBookingFeePaid",
                                                         "BookingFee", "DateStudFeesPaid", "StudFee", "LocationID"});
    for (int i = 0; i < n.horses; ++i) {
        races.add({i + 1, day(i * 3), "Keeneland", 900, 150});
        shows.add({i + 1, day(i * 5), "Spring Classic", 500, 45});
        if (i % 10 == 0)
            bookings.add({i + 1, day(i), "Mare " + QString::number(i), ownerName(i % n.owners), day(i), 500, day(i + 60),
                          1500, LocationNames.at(locationIndexOf(i % n.owners))});
    }
}

// The invoice the statement is timed on: the last one, of thirty lines.
void addStatementInvoice()
{
    const QString owner = ownerName(0);
    const qint64 id = sql::insert(QStringLiteral("ZZZ"), {{"1", "December/2026"}, {"2", owner}, {"3", "1"},
                                                         {"4", "$3,000.00"}, {"6", "2026-12-01"}, {"7", "2026-12-31"}});
    Inserter lines(QStringLiteral("tblIncomeFee"), {"FeeID", "LocationID", "PaymentID", "FeeDesc", "FeeAmount", "OwnerID"});
    for (int line = 0; line < 30; ++line)
        lines.add({QString::number(id), 1, line, "Vaccination: Horse " + QString::number(line), LineAmount, owner});
}

void generate(const QString& folder, int scale)
{
    const Counts n{600 * scale,   1000 * scale,   200000 * scale, 60000 * scale,
                   20000 * scale, 500000 * scale, 10000 * scale};
    QString error;
    if (QDir(folder).exists())
        throw std::runtime_error("the folder exists already: " + folder.toStdString());
    if (!appfolder::ensure(folder, &error) || !db::open(appfolder::databasePath(folder), &error))
        throw std::runtime_error(error.toStdString());
    // Upgraded first, so the benchmark's start-up finds nothing to migrate.
    upgrade::run();
    systeminfo::setSwitch(systeminfo::Switch::FirstRun, false);
    {
        db::Transaction transaction;
        for (const QString& name : LocationNames)
            sql::insert(QStringLiteral("tblLocation"), {{QStringLiteral("LocationName"), name},
                                                        {QStringLiteral("Priority"), db::toYesNo(name == LocationNames.first())}});
        addOwnersAndHorses(n);
        addHealthRecords(n);
        addTeasingCharts(n);
        addEvents(n);
        addInvoices(n);
        addExpenses(n);
        addFacilityRecords(n);
        addStatementInvoice();
        transaction.commit();
    }
    db::close();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3 || QByteArray(argv[2]).toInt() < 0) {
        std::fprintf(stderr, "usage: farm-generator <new folder> <scale: 0 for an empty farm, 1 or more>\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    try {
        generate(QString::fromLocal8Bit(argv[1]), QByteArray(argv[2]).toInt());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "farm-generator: %s\n", e.what());
        return 1;
    }
    std::printf("farm of scale %s built in %s in %.1f s\n", argv[2], argv[1], timer.elapsed() / 1000.0);
    return 0;
}
