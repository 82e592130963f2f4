#include "platform/Indexes.h"

#include "platform/Database.h"
#include "platform/Sql.h"

#include <utility>

namespace indexes {

namespace {

// The tables whose rows belong to one horse by HorseID: feeding, breeding,
// the pedigree and the ownership shares. A stallion's bookings, the health
// tables and the performance logs have theirs below, with the day.
const QStringList HorseTables = {
    QStringLiteral("tblFeedingHorse"), QStringLiteral("tblFoalInfo"),         QStringLiteral("tblStudFees"),
    QStringLiteral("tblStudHistory"),  QStringLiteral("tblMareTeasingChart"), QStringLiteral("tblPedigree"),
    QStringLiteral("tblMultiOwner"),
};

// The day column of each health table.
const std::pair<QString, QString> HealthDays[] = {
    {QStringLiteral("tblLegWatch"), QStringLiteral("Date")},
    {QStringLiteral("tblHoofCare"), QStringLiteral("HoofDate")},
    {QStringLiteral("tblVaccination"), QStringLiteral("Date_Administered")},
    {QStringLiteral("tblWorming"), QStringLiteral("Worm_Date")},
    {QStringLiteral("tblGeneralHealth"), QStringLiteral("HealthDate")},
    {QStringLiteral("tblCoggins"), QStringLiteral("CogginsDate")},
};

// The day column of each performance log.
const std::pair<QString, QString> PerformanceDays[] = {
    {QStringLiteral("tblDetailedTrainingLog"), QStringLiteral("TrainingDate")},
    {QStringLiteral("tblPerformance"), QStringLiteral("PerformanceDate")},
    {QStringLiteral("tblRaceRecords"), QStringLiteral("RaceDate")},
};

// Indexes of older versions that a wider one now serves: dropped, for
// each takes up room in the file and time on every write of its table.
const QStringList Superseded = {
    QStringLiteral("idx_tblIncomeBoarding_OwnerID"),
    QStringLiteral("idx_tblIncomeBoarding_FeeID_LocationID"),
    QStringLiteral("idx_ZZZ_1_3"),
    QStringLiteral("idx_tblIncomeFee_OwnerID"),
    QStringLiteral("idx_ZZZ_2"),
};

bool indexExists(const QSqlDatabase& connection, const QString& name)
{
    return db::run(connection, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
                   {name})
        .next();
}

QList<Index> missing(const QSqlDatabase& connection)
{
    QList<Index> wanted;
    for (const Index& index : all())
        if (db::tableExists(index.table, connection) && !indexExists(connection, index.name()))
            wanted << index;
    return wanted;
}

QStringList superseded(const QSqlDatabase& connection)
{
    QStringList present;
    for (const QString& name : Superseded)
        if (indexExists(connection, name))
            present << name;
    return present;
}

void make(const QSqlDatabase& connection, const Index& index)
{
    QStringList columns;
    for (const QString& column : index.columns())
        columns << sql::quoteIdentifier(column);
    const QString where = index.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + index.where;
    db::run(connection, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)%4")
                            .arg(sql::quoteIdentifier(index.name()), sql::quoteIdentifier(index.table),
                                 columns.join(QStringLiteral(", ")), where));
}

void makeAll(const QSqlDatabase& connection, const QList<Index>& wanted, const Progress& progress)
{
    for (qsizetype made = 0; made < wanted.size(); ++made) {
        if (progress)
            progress(int(made), int(wanted.size()));
        make(connection, wanted.at(made));
    }
    if (progress)
        progress(int(wanted.size()), int(wanted.size()));
}

} // namespace

const QList<Index>& all()
{
    static const QList<Index> list = [] {
        QList<Index> made;
        for (const QString& table : HorseTables)
            made << Index{table, QStringLiteral("HorseID")};
        // A stallion's bookings, and those of some days.
        made << Index{QStringLiteral("tblStudBooking"), QStringLiteral("HorseID"), {QStringLiteral("BreedDate")}};
        made << Index{QStringLiteral("tblMultiOwner"), QStringLiteral("OwnerID")}
             << Index{QStringLiteral("tblHorseInfo"), QStringLiteral("HorseName")}
             << Index{QStringLiteral("tblHorseInfo"), QStringLiteral("OwnerName")}
             // The breeding list reads the mares or stallions a page at a time, by name.
             << Index{QStringLiteral("tblHorseInfo"), QStringLiteral("Sex"),
                      {QStringLiteral("HorseName"), QStringLiteral("HorseID")}}
             << Index{QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName")}
             << Index{QStringLiteral("tblEvent"), QStringLiteral("RemindDate")}
             // The calendar reads a month's events, in order, from the index alone.
             << Index{QStringLiteral("tblEvent"), QStringLiteral("EventDate"),
                      {QStringLiteral("EventID"), QStringLiteral("EventText")}}
             << Index{QStringLiteral("tblIncomeFee"), QStringLiteral("FeeID")}
             // An owner's ledger at a location: the balance sums its
             // payments, the statement takes the latest by day and the
             // account those of a month, each from the index alone.
             << Index{QStringLiteral("tblIncomeBoarding"), QStringLiteral("OwnerID"),
                      {QStringLiteral("LocationID"), QStringLiteral("DatePaid"), QStringLiteral("PaymentID"),
                       QStringLiteral("AmountPaid"), QStringLiteral("FeeID")}}
             << Index{QStringLiteral("tblFeedingHorse"), QStringLiteral("ScheduleID")}
             << Index{QStringLiteral("tblFeedingScheduleTime"), QStringLiteral("ScheduleID")}
             << Index{QStringLiteral("tblFeedingDetails"), QStringLiteral("TimeID")};
        // A location's tasks, feed counts and supplies.
        for (const char* table : {"tblTodoList", "tblTackInventory", "tblHayTypesInventory", "tblGrainInventory",
                                  "tblSupInventory"})
            made << Index{QString::fromLatin1(table), QStringLiteral("LocationID")};
        // A horse's health records are read newest first, a year at a time,
        // and its vaccinations one type at a time.
        for (const auto& [table, day] : HealthDays)
            made << Index{table, QStringLiteral("HorseID"), {day}};
        // So are its training sessions, shows and races.
        for (const auto& [table, day] : PerformanceDays)
            made << Index{table, QStringLiteral("HorseID"), {day}};
        made << Index{QStringLiteral("tblVaccination"), QStringLiteral("HorseID"),
                      {QStringLiteral("Vaccination_Type"), QStringLiteral("Date_Administered")}}
             << Index{QStringLiteral("XXX"), QStringLiteral("1")};
        // The income window: a location's horses and its invoices, sales
        // and other income of a month; an owner's invoices, lines and ledger.
        made << Index{QStringLiteral("tblHorseInfo"), QStringLiteral("LocationID")}
             // A month's invoices at a location and their owners, in order, from the index alone.
             << Index{QStringLiteral("ZZZ"), QStringLiteral("1"),
                      {QStringLiteral("3"), QStringLiteral("ID"), QStringLiteral("2")}}
             // An owner's invoices at a location, in order, with their
             // months and totals: the account's invoices of a month, the
             // latest, the one before a statement's and those the balance
             // counts, from the index alone.
             << Index{QStringLiteral("ZZZ"), QStringLiteral("2"),
                      {QStringLiteral("3"), QStringLiteral("ID"), QStringLiteral("1"), QStringLiteral("4")}}
             // An owner's invoice lines at a location, which the balance
             // sums from the index alone: an owner's lines lie spread over
             // the whole table, one look into it each.
             << Index{QStringLiteral("tblIncomeFee"), QStringLiteral("OwnerID"),
                      {QStringLiteral("LocationID"), QStringLiteral("FeeID"), QStringLiteral("FeeAmount")}}
             // A location's payments of a month, summed from the index alone.
             << Index{QStringLiteral("tblIncomeBoarding"), QStringLiteral("FeeID"),
                      {QStringLiteral("LocationID"), QStringLiteral("AmountPaid")}}
             // The invoices opened and never saved, looked for at every
             // start: a new invoice's header before its first save
             // (billing::UnsavedInvoice). Few or none, however many invoices.
             << Index{QStringLiteral("ZZZ"), QStringLiteral("ID"), {}, QStringLiteral("\"4\" = '0'"),
                      QStringLiteral("unsaved")}
             << Index{QStringLiteral("tblBreedingIncome"), QStringLiteral("BreedingIncomeID")}
             << Index{QStringLiteral("tblBreedingSales"), QStringLiteral("IncomeID")};
        // The expense window: a location's bills and purchases of a month.
        made << Index{QStringLiteral("tblExpenseMonthly"), QStringLiteral("LocationID"), {QStringLiteral("DatePaid")}}
             << Index{QStringLiteral("tblExpenseMisc"), QStringLiteral("LocationID"), {QStringLiteral("ExpDate")}};
        // A location's payments of some days, in the payments report's order
        // (day, then the order they were stored in), with every column the
        // report and the export read of them: a month or a year of a busy
        // ledger is read from the index alone, without a look into the
        // table for each row.
        made << Index{QStringLiteral("tblIncomeBoarding"),
                      QStringLiteral("LocationID"),
                      {QStringLiteral("DatePaid"), QStringLiteral("PaymentID"), QStringLiteral("AmountPaid"),
                       QStringLiteral("OwnerID"), QStringLiteral("AmountDue"), QStringLiteral("PreviousBalance"),
                       QStringLiteral("NewBalance"), QStringLiteral("FeeID")}};
        return made;
    }();
    return list;
}

void create(const QSqlDatabase& connection, const Progress& progress)
{
    makeAll(connection, missing(connection), progress);
}

bool ensure(const QSqlDatabase& connection, const Progress& progress)
{
    // Looked for first, so a data base that has them all is not written to.
    const QList<Index> wanted = missing(connection);
    const QStringList dropped = superseded(connection);
    if (wanted.isEmpty() && dropped.isEmpty())
        return false;
    try {
        db::Transaction transaction(connection);
        makeAll(connection, wanted, progress);
        for (const QString& name : dropped)
            db::run(connection, QStringLiteral("DROP INDEX %1").arg(sql::quoteIdentifier(name)));
        transaction.commit();
    } catch (const db::DbError& e) {
        // A farm that can only be read is read without them; start-up says
        // it can only be read.
        if (e.kind() == db::DbError::Kind::ReadOnly)
            return false;
        throw;
    }
    return true;
}

} // namespace indexes
