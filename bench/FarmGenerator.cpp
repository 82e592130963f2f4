// Builds a farm folder of a given scale for the speed benchmark:
//   farm-generator <folder> <scale> [default | other]
// Scale 1: 1,000 horses, 600 owners, 1,500 shares, 200,000 health records
// (60,000 vaccinations of the first horse), 20,000 events, 500,000 invoice
// lines over 50,000 invoices with about two payments each in the ledger,
// 10,000 monthly expenses, a pedigree for every horse and 180 charted days
// for every mare; feeding schedules of three feed times for nine horses in
// ten, and for the stallions (one horse in ten) stud bookings and fertility
// tests, for the mares (one in two) foals. Horses and invoices are spread
// over three locations; each location has a year, to this month, of ten
// monthly bills, ten miscellaneous expenses, ten other incomes and ten horse
// sales a month; at every scale but 0, one owner whose new invoice has
// thirty lines.
// Scale 5 is five times each; scale 0 is a farm with the delivered rows
// alone. The folder must not exist yet. The other spread (FarmSpread.cpp)
// has the same counts in other proportions.

#include "BenchArguments.h"
#include "FarmSpread.h"

#include "billing/BillingPeriod.h"
#include "books/Ledger.h"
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
#include <array>
#include <cstdio>
#include <stdexcept>

using farmgen::Share;
using farmgen::Spread;

namespace {

struct Counts {
    int owners, horses, healthRecords, heavyVaccinations, events, invoiceLines, expenses;
    // Of each kind of a location's month money.
    int monthRows;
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
// The days of the rows spread over eight years.
constexpr int DaysSpread = 2900;
QString day(int i)
{
    return db::toDbDate(FirstDay.addDays(i % DaysSpread)).toString();
}

const char* sexOf(const Spread& spread, int horse)
{
    if (horse % 2)
        return "Mare";
    return spread.isStallion(horse) ? "Stallion" : "Gelding";
}

// The location where the horse stands: its creator's.
const QString& locationOfHorse(const Spread& spread, const Counts& n, int horse)
{
    return LocationNames.at(spread.locationOf(spread.sharesOf(horse, n.owners).first().owner));
}

void addOwnersAndHorses(const Spread& spread, const Counts& n)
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
        const QList<Share> owners = spread.sharesOf(i, n.owners);
        const qint64 id =
            horses.add({horseName(i), ownerName(owners.first().owner), sexOf(spread, i), "Morgan", "Bay",
                        locationOfHorse(spread, n, i), 350, QString::number(3 + i % 20), "Quiet in the trailer"});
        for (const Share& share : owners)
            shares.add({ownerName(share.owner), id, share.percent});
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

// Nine horses in ten have a schedule of three feed times, a few lines each;
// every fourth of them an older one too, which the reports pass over.
void addFeedingSchedules(const Counts& n)
{
    Inserter links(QStringLiteral("tblFeedingHorse"), {"HorseID", "ScheduleID", "Start_Date"});
    Inserter times(QStringLiteral("tblFeedingScheduleTime"), {"ScheduleID", "FeedTime", "Code"});
    Inserter lines(QStringLiteral("tblFeedingDetails"), {"TimeID", "Feed_Type", "Amount", "Orderby"});
    const QList<std::pair<const char*, QStringList>> feedTimes{
        {"6:30 AM", {"Timothy hay", "Sweet feed", "Joint supplement"}},
        {"12:00 PM", {"Alfalfa", "Salt"}},
        {"5:30 PM", {"Timothy hay", "Beet pulp", "Oats"}}};
    const auto started = [](int daysIn) { return db::toDbDate(FirstDay.addDays(daysIn)); };
    int schedule = 0;
    for (int i = 0; i < n.horses; ++i) {
        if (i % 10 == 9)
            continue;
        if (i % 4 == 0) {
            links.add({i + 1, ++schedule, started(i % 1000)});
            lines.add({times.add({schedule, "7:00 AM", "A"}), "Grass hay", "2 flakes", 0});
        }
        links.add({i + 1, ++schedule, started(1500 + i % 1000)});
        for (int time = 0; time < feedTimes.size(); ++time) {
            const qint64 timeId = times.add({schedule, feedTimes[time].first, QString(QChar(u'A' + time))});
            for (int line = 0; line < feedTimes[time].second.size(); ++line)
                lines.add({timeId, feedTimes[time].second[line], QStringLiteral("%1 qt").arg(line + 1), line});
        }
    }
}

// Each stallion's bookings and fertility tests over the years, each mare's foals.
void addBreedingRecords(const Spread& spread, const Counts& n)
{
    Inserter bookings(QStringLiteral("tblStudBooking"),
                      {"HorseID", "BookingDate", "BreedDate", "Mare", "Owner", "Breed", "Age", "Terms", "BookingFee",
                       "StudFee", "Note"});
    Inserter tests(QStringLiteral("tblStudHistory"),
                   {"HorseID", "TestDate", "SpermCount", "SpermVolume", "GelVolume", "MotilityPercent",
                    "MorphologyPercent"});
    Inserter foals(QStringLiteral("tblFoalInfo"), {"HorseID", "FoalName", "RegNum", "Sire", "DOB", "Color", "Sex"});
    for (int i = 0; i < n.horses; ++i) {
        if (spread.isStallion(i)) {
            const int bookingDays = DaysSpread / spread.bookingsPerStallion();
            for (int b = 0; b < spread.bookingsPerStallion(); ++b)
                bookings.add({i + 1, day(i + b * bookingDays), day(i + b * bookingDays + 30),
                              horseName((i + b * 2 + 1) % n.horses), ownerName((i + b) % n.owners), "Morgan",
                              4 + b % 12, "Live foal guarantee", 250, 1500, "Booked by phone"});
            for (int t = 0; t < 10; ++t)
                tests.add({i + 1, day(i + t * 290), 120.5, 60, 15, 65, 70});
        } else if (i % 2) {
            for (int f = 0; f < 3; ++f)
                foals.add({i + 1, horseName(i) + QStringLiteral(" foal %1").arg(f + 1), QStringLiteral("MR-%1").arg(i),
                           horseName(i / 10 * 10), day(i + f * 365), "Bay", f % 2 ? "Colt" : "Filly"});
        }
    }
}

void addHealthRecords(const Spread& spread, const Counts& n)
{
    Inserter vaccination(QStringLiteral("tblVaccination"),
                         {"HorseID", "Vaccination_Type", "Date_Administered", "Administered_By", "Cost", "Notes"});
    Inserter worming(QStringLiteral("tblWorming"), {"HorseID", "Worm_Date", "Worming_Brand", "Cost", "Notes"});
    Inserter general(QStringLiteral("tblGeneralHealth"), {"HorseID", "HealthDate", "Condition", "Costs", "Notes"});
    Inserter hoof(QStringLiteral("tblHoofCare"), {"HorseID", "HoofDate", "Trim", "Farrier", "Cost", "Notes"});
    Inserter leg(QStringLiteral("tblLegWatch"), {"HorseID", "Date", "Description", "Cost", "Notes"});
    Inserter coggins(QStringLiteral("tblCoggins"), {"HorseID", "CogginsDate", "Laboritory", "Results", "Cost"});

    // One horse carries the heavy history; the rest is dealt round the others.
    const int heavy = spread.heavyHorse(n.horses);
    for (int i = 0; i < n.heavyVaccinations; ++i)
        vaccination.add({heavy + 1, "Tetanus", day(i), "Dr. Hale", 25, "Booster"});
    const int others = n.healthRecords - n.heavyVaccinations;
    for (int i = 0; i < others; ++i) {
        const int other = i % (n.horses - 1);
        const int horse = (other < heavy ? other : other + 1) + 1;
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
void addInvoices(const Spread& spread, const Counts& n)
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
        const int ownerIndex = spread.ownerOfInvoice(invoice, n.owners);
        const QString owner = ownerName(ownerIndex);
        const int location = spread.locationOf(ownerIndex) + 1;
        const QDate created = FirstDay.addMonths(invoice % 84);
        const QString period = billing::MonthOfYear::of(created).periodText();
        const int count = std::min(LinesPerInvoice, n.invoiceLines - first);
        const Currency total = Currency::fromWhole(qint64(LineAmount) * count);
        const qint64 id = invoices.add({period, owner, QString::number(location), "$1,000.00", invoice});
        for (int line = 0; line < count; ++line)
            lines.add({QString::number(id), location, line, "Horse Boarding", LineAmount, owner, "$0.00"});

        // Every invoice here is above zero, so each has its row.
        if (const std::optional<QVariantMap> row =
                books::newInvoiceRow({period, location, owner, created, Currency(), total})) {
            QVariantList values;
            for (const QString& column : invoiceColumns)
                values << row->value(column);
            ledgerRows.add(values << QVariant() << QVariant());
        }
        const int payments = 1 + invoice % 3;
        for (int p = 0; p < payments; ++p) {
            const Currency paid = Currency::fromWhole(total.units() / Currency::Scale / payments);
            ledgerRows.add({period, location, owner, db::toDbDate(spread.paymentDay(created, invoice, p)),
                            total.toDbValue(), (-total).toDbValue(), paid.toDbValue(), (paid - total).toDbValue(),
                            QString::number(1000 + p), "First Bank"});
        }
    }
}

// The owner the benchmark bills: ten horses of its own at the default
// location and twenty billable care and training records, so that a new
// invoice there has thirty lines.
const QString BilledOwner = QStringLiteral("Billed Owner");
constexpr int BilledHorses = 10;
constexpr int BillableRecords = 20;

void addBilledOwner()
{
    sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), BilledOwner}});
    QList<qint64> horses;
    for (int i = 0; i < BilledHorses; ++i) {
        horses << sql::insert(QStringLiteral("tblHorseInfo"),
                              {{QStringLiteral("HorseName"), QStringLiteral("Billed %1").arg(i + 1)},
                               {QStringLiteral("OwnerName"), BilledOwner},
                               {QStringLiteral("LocationID"), LocationNames.first()},
                               {QStringLiteral("BoardingFee"), 350}});
        sql::insert(QStringLiteral("tblMultiOwner"), {{QStringLiteral("OwnerID"), BilledOwner},
                                                      {QStringLiteral("HorseID"), horses.last()},
                                                      {QStringLiteral("Percent"), 100}});
    }
    // Each kind of record in turn: table, date column, cost column.
    const std::array<std::array<const char*, 3>, 7> kinds = {{
        {"tblDetailedTrainingLog", "TrainingDate", "Cost"}, {"tblVaccination", "Date_Administered", "Cost"},
        {"tblWorming", "Worm_Date", "Cost"},                {"tblHoofCare", "HoofDate", "Cost"},
        {"tblLegWatch", "Date", "Cost"},                    {"tblGeneralHealth", "HealthDate", "Costs"},
        {"tblCoggins", "CogginsDate", "Cost"},
    }};
    for (int i = 0; i < BillableRecords; ++i) {
        const auto& [table, date, cost] = kinds.at(std::size_t(i) % kinds.size());
        sql::insert(QString::fromLatin1(table), {{QStringLiteral("HorseID"), horses.at(i % BilledHorses)},
                                                 {QString::fromLatin1(date), day(i)},
                                                 {QString::fromLatin1(cost), 40},
                                                 {QStringLiteral("Notes"), QStringLiteral("(Billable)")}});
    }
}

// The location's monthly bills, a few a day.
void addExpenses(const Counts& n)
{
    Inserter expenses(QStringLiteral("tblExpenseMonthly"), {"LocationID", "DatePaid", "ExpenseTo", "AmountPaid"});
    for (int i = 0; i < n.expenses; ++i)
        expenses.add({1, day(i), i % 2 ? "Hay Supplier" : "Farrier", 120.5});
}

// The last twelve months' money of each location that is not invoiced:
// bills, purchases, other income and horse sales, dated through the month.
void addMonthMoney(const Counts& n)
{
    Inserter monthly(QStringLiteral("tblExpenseMonthly"),
                     {"LocationID", "DatePaid", "ExpenseTo", "AmountPaid", "RemainingBalance"});
    Inserter misc(QStringLiteral("tblExpenseMisc"),
                  {"ExpDate", "ExpenseDescription", "Expense", "Supplier", "LocationID"});
    Inserter income(QStringLiteral("tblBreedingIncome"),
                    {"BreedingIncomeID", "LocationID", "PaidDate", "Service", "AmountRecieved", "Note"});
    Inserter sales(QStringLiteral("tblBreedingSales"),
                   {"IncomeID", "LocationID", "SaleDate", "NewOwner", "OwnerAddress", "HorseSold", "SoldFor",
                    "Notes"});
    const QDate thisMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    for (int location = 1; location <= int(LocationNames.size()); ++location) {
        for (int back = 0; back < 12; ++back) {
            const QDate first = thisMonth.addMonths(-back);
            const QString period = billing::MonthOfYear::of(first).periodText();
            for (int i = 0; i < n.monthRows; ++i) {
                const QVariant day = db::toDbDate(first.addDays(i % first.daysInMonth()));
                monthly.add({location, day, i % 2 ? "Electric" : "Labor", 210.25, "Paid in full"});
                misc.add({day, "Fence boards", 48.99, "Hill Lumber", location});
                income.add({period, location, day, "Riding lesson", 45, ownerName(i)});
                sales.add({period, location, day, ownerName(i), "12 Mill Road", horseName(i), 4500, "Papers sent"});
            }
        }
    }
}

// Each location's feed and equipment counts; a race, a show and, for every
// tenth horse, a stud booking at the horse's location.
void addFacilityRecords(const Spread& spread, const Counts& n)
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
        if (spread.isStallion(i))
            bookings.add({i + 1, day(i), "Mare " + QString::number(i),
                          ownerName(spread.sharesOf(i, n.owners).first().owner), day(i), 500, day(i + 60), 1500,
                          locationOfHorse(spread, n, i)});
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

void generate(const QString& folder, int scale, const Spread& spread)
{
    const Counts n{600 * scale,   1000 * scale,   200000 * scale, 60000 * scale,
                   20000 * scale, 500000 * scale, 10000 * scale, 10 * scale};
    if (QDir(folder).exists())
        throw std::runtime_error("the folder exists already: " + folder.toStdString());
    const programfolder::Made made = appfolder::ensure(folder);
    QString error = made.why;
    if (!made.ready() || !db::open(appfolder::databasePath(folder), &error))
        throw std::runtime_error(error.toStdString());
    // Upgraded first, so the benchmark's start-up finds nothing to migrate.
    upgrade::run();
    systeminfo::setSwitch(systeminfo::Switch::FirstRun, false);
    {
        db::Transaction transaction;
        for (const QString& name : LocationNames)
            sql::insert(QStringLiteral("tblLocation"), {{QStringLiteral("LocationName"), name},
                                                        {QStringLiteral("Priority"), db::toYesNo(name == LocationNames.first())}});
        addOwnersAndHorses(spread, n);
        addHealthRecords(spread, n);
        addTeasingCharts(n);
        addFeedingSchedules(n);
        addBreedingRecords(spread, n);
        addEvents(n);
        addInvoices(spread, n);
        addExpenses(n);
        addMonthMoney(n);
        if (scale > 0)
            addBilledOwner();
        addFacilityRecords(spread, n);
        addStatementInvoice();
        transaction.commit();
    }
    db::close();
}

const char* const Usage =
    "farm-generator <new folder> <scale: 0 for an empty farm, 1 or more> [spread: default or other]";

} // namespace

int main(int argc, char* argv[])
{
    const bench::CommandLine line = bench::readCommandLine(argc, argv, Usage, 2, 3);
    if (line.exitCode)
        return *line.exitCode;
    const QString folder = line.arguments.at(0);
    bool isNumber = false;
    const int scale = line.arguments.at(1).toInt(&isNumber);
    if (!isNumber || scale < 0)
        return bench::refuse(QStringLiteral("Not a scale: %1").arg(line.arguments.at(1)), Usage);
    const std::unique_ptr<farmgen::Spread> spread = farmgen::Spread::named(line.arguments.value(2));
    if (!spread)
        return bench::refuse(QStringLiteral("Not a spread: %1").arg(line.arguments.at(2)), Usage);

    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    try {
        generate(folder, scale, *spread);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "farm-generator: %s\n", e.what());
        return 1;
    }
    std::printf("farm of scale %d built in %s in %.1f s\n", scale, qPrintable(folder), timer.elapsed() / 1000.0);
    return 0;
}
