// The steps on the start page and the windows of a horse and of the farm:
// each opened, timed beside the rows it shows, and closed again.

#include "BenchRun.h"

#include "common/Services.h"
#include "gui/Form.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/ui/HorseWindow.h"
#include "owners_horses/ui/StartPage.h"
#include "platform/Clock.h"
#include "platform/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstdio>

namespace bench {

namespace {

// The horse's row and its owners' shares.
std::vector<Read> horseRow(const QVariant& horseId)
{
    return {{QStringLiteral("SELECT * FROM tblHorseInfo WHERE HorseID = ?"), {horseId}},
            {QStringLiteral("SELECT OwnerID, Percent FROM tblMultiOwner WHERE HorseID = ?"), {horseId}}};
}

// The window's first entry, where it opens before it finds the horse.
std::vector<Read> withFirstEntry(std::vector<Read> reads)
{
    reads.push_back({QStringLiteral(
        "SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName, tblHorseInfo.OwnerName, tblMultiOwner.rowid, "
        "tblMultiOwner.OwnerID FROM tblHorseInfo CROSS JOIN tblMultiOwner "
        "ON tblMultiOwner.HorseID = tblHorseInfo.HorseID "
        "ORDER BY tblHorseInfo.HorseName ASC, tblHorseInfo.HorseID, tblMultiOwner.rowid LIMIT 1")});
    return reads;
}

// The locations, and the location's expenses of the month with their sums.
std::vector<Read> expenseMonthReads(const QVariant& location, const QDate& today)
{
    const QDate first(today.year(), today.month(), 1);
    const QVariantList month{location, db::toDbDate(first), db::toDbDate(first.addMonths(1).addDays(-1))};
    return {{QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC")},
            {QStringLiteral("SELECT * FROM tblLocation WHERE LocationID = ?"), {location}},
            {QStringLiteral("SELECT * FROM tblExpenseMisc WHERE LocationID = ? AND ExpDate BETWEEN ? AND ? "
                            "ORDER BY ExpDate DESC"), month},
            {QStringLiteral("SELECT * FROM tblExpenseMonthly WHERE LocationID = ? AND DatePaid BETWEEN ? AND ? "
                            "ORDER BY DatePaid DESC"), month},
            {QStringLiteral("SELECT SUM(Expense) FROM tblExpenseMisc WHERE LocationID = ? "
                            "AND ExpDate BETWEEN ? AND ?"), month},
            {QStringLiteral("SELECT SUM(AmountPaid) FROM tblExpenseMonthly WHERE LocationID = ? "
                            "AND DatePaid BETWEEN ? AND ?"), month}};
}

const QString HorseNext = QStringLiteral("Horse window: Next");
const QString HorseSave = QStringLiteral("Horse window: Save one field");
const QString PedigreeOpen = QStringLiteral("Pedigree window: open");
const QString PedigreePreview = QStringLiteral("Pedigree window: print preview");

} // namespace

bool Run::startUp()
{
    measure(QStringLiteral("Start-up to the start page"), [this] { main_.startUp(); },
            {{QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY OwnersName")}});
    page_ = main_.windows().find<StartPage>();
    if (!page_) {
        std::fprintf(stderr, "farm-bench: the start page did not come up\n");
        return false;
    }
    return true;
}

void Run::chooseOwnerAndHorse()
{
    const QString owner = subjects().owner;
    const QString switchOwner = QStringLiteral("Start page: switch owner");
    const QString typeAhead = QStringLiteral("Start page: type-ahead key");
    const QString pickHorse = QStringLiteral("Start page: pick a horse");
    if (lacks(owner.isEmpty(), {switchOwner, typeAhead, pickHorse}, QStringLiteral("no horse has an owner")))
        return;
    auto* ownerBox = page_->findChild<QComboBox*>(QStringLiteral("ComboOwner"));
    auto* horseList = page_->findChild<QListWidget*>(QStringLiteral("lstHorse"));
    measure(switchOwner, [&] { ownerBox->setEditText(owner); },
            {{QStringLiteral("SELECT tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                             "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                             "ORDER BY tblMultiOwner.rowid"),
              {owner}}});
    // The last key of the owner's name, typed into the box.
    ownerBox->setEditText(owner.chopped(1));
    ownerBox->lineEdit()->end(false);
    measure(typeAhead, [&] { QTest::keyClick(ownerBox, owner.back().toLatin1()); },
            {{QStringLiteral("SELECT OwnersName FROM tblHorseOwners WHERE OwnersName >= ? "
                             "ORDER BY OwnersName LIMIT 1"),
              {owner}}});
    ownerBox->setEditText(owner);
    settle();
    const QList<QListWidgetItem*> heavy = horseList->findItems(subjects().heavyHorseName, Qt::MatchExactly);
    measure(
        pickHorse, [&] { horseList->setCurrentItem(heavy.value(0)); },
        {{QStringLiteral("SELECT * FROM tblHorseInfo WHERE HorseID = ?"), {subjects().heavyHorse}}},
        [&] { return !heavy.isEmpty(); });
    settle();
}

// The first two reads of the windows that open on the owner's horses:
// the first 200 owners in the order given, and the owner's horses.
std::vector<Read> Run::ownersAndHorses(const QString& ownerOrder) const
{
    return {{QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY %1 LIMIT 200").arg(ownerOrder)},
            {QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName FROM tblHorseInfo, tblMultiOwner "
                            "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                            "ORDER BY tblMultiOwner.rowid"),
             {subjects().owner}}};
}

void Run::addEachTable(std::vector<Read>& reads, const QString& statement,
                       std::initializer_list<std::pair<const char*, const char*>> tables) const
{
    for (const auto& [table, words] : tables)
        reads.push_back({statement.arg(QLatin1String(table), QLatin1String(words)), {subjects().heavyHorse}});
}

// The performance window opens on its award summary: the owners in the
// order they were added, the owner's horses and the sums of three logs.
std::vector<Read> Run::performanceSummaryReads() const
{
    std::vector<Read> reads = ownersAndHorses(QStringLiteral("rowid"));
    addEachTable(reads, QStringLiteral("SELECT COUNT(*), SUM(%2) FROM %1 WHERE HorseID = ?"),
                 {{"tblRaceRecords", "Winnings + EntryFee + Purse"},
                  {"tblPerformance", "WinningsValue + EntryFee"},
                  {"tblDetailedTrainingLog", "Cost"}});
    return reads;
}

// The health window opens on its summary: the owners, the owner's
// horses, the latest record of five kinds and this year's vaccinations.
std::vector<Read> Run::healthSummaryReads() const
{
    std::vector<Read> reads = ownersAndHorses(QStringLiteral("OwnersName"));
    addEachTable(reads, QStringLiteral("SELECT * FROM %1 WHERE HorseID = ? ORDER BY %2 DESC LIMIT 1"),
                 {{"tblLegWatch", "Date DESC, LegID"},
                  {"tblWorming", "Worm_Date DESC, WormingID"},
                  {"tblHoofCare", "HoofDate DESC, HoofCareID"},
                  {"tblCoggins", "CogginsDate DESC, CogginsID"},
                  {"tblGeneralHealth", "HealthDate DESC, ConditionID"}});
    const int year = main_.services().clock.today().year();
    // The types of the horse stepped through on the index, each kept
    // when given this year.
    const QString from = QStringLiteral("%1-01-01").arg(year);
    const QString to = QStringLiteral("%1-01-01").arg(year + 1);
    const QVariant heavy = subjects().heavyHorse;
    reads.push_back(
        {QStringLiteral(
             "WITH RECURSIVE types(name) AS (SELECT min(Vaccination_Type) FROM tblVaccination WHERE HorseID = ? "
             "UNION ALL SELECT (SELECT min(Vaccination_Type) FROM tblVaccination WHERE HorseID = ? "
             "AND Vaccination_Type > name) FROM types WHERE name IS NOT NULL) "
             "SELECT name FROM types WHERE length(name) > 0 AND EXISTS (SELECT 1 FROM tblVaccination "
             "WHERE HorseID = ? AND Vaccination_Type = name AND Date_Administered >= ? AND Date_Administered < ?) "
             "ORDER BY name"),
         {heavy, heavy, heavy, from, to}});
    return reads;
}

// The owners, the owner's horses, and the lines of the horse's latest
// schedule.
std::vector<Read> Run::feedingReads() const
{
    const QString latest = QStringLiteral(
        "SELECT DISTINCT ScheduleID FROM tblFeedingHorse WHERE HorseID = ? "
        "AND Start_Date = (SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?)");
    std::vector<Read> reads = ownersAndHorses(QStringLiteral("OwnersName"));
    reads.push_back(
        {QStringLiteral("SELECT MAX(Start_Date) FROM tblFeedingHorse WHERE HorseID = ?"), {subjects().heavyHorse}});
    reads.push_back({QStringLiteral("SELECT Fs.ScheduleID, Fs.Code, Fs.FeedTime, Fd.Feed_Type, Fd.Amount "
                                    "FROM tblFeedingScheduleTime Fs JOIN tblFeedingDetails Fd ON Fs.TimeID = Fd.TimeID "
                                    "WHERE Fs.ScheduleID IN (%1) "
                                    "ORDER BY Fs.Code ASC, Fd.Orderby ASC, Fs.TimeID ASC, Fd.rowid ASC")
                         .arg(latest),
                     {subjects().heavyHorse, subjects().heavyHorse}});
    return reads;
}

void Run::openWindowsOnTheHorse()
{
    openAndClose(QStringLiteral("Health window (heavy horse)"), WindowKey::Health, healthSummaryReads());
    openAndClose(QStringLiteral("Performance window"), WindowKey::Performance, performanceSummaryReads());
    openAndClose(QStringLiteral("Feeding window"), WindowKey::Feeding, feedingReads());
    // The window opens on the heavy horse: his stud records when he is a stallion.
    openAndClose(QStringLiteral("Breeding window"), WindowKey::Breeding,
                 {{QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.Sex FROM tblHorseInfo, tblMultiOwner "
                                  "WHERE tblMultiOwner.OwnerID = ? AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                                  "AND tblHorseInfo.HorseName = ? ORDER BY tblMultiOwner.rowid LIMIT 1"),
                   {subjects().owner, subjects().heavyHorseName}}});
    listTheMares();
}

// Every share of every mare, and the first mare's chart, status and foals.
void Run::listTheMares()
{
    Form* breeding = main_.windows().show(WindowKey::Breeding);
    settle();
    const QVariant firstMare = firstValue(QStringLiteral(
        "SELECT tblHorseInfo.HorseID FROM tblHorseInfo, tblMultiOwner WHERE tblHorseInfo.Sex = 'Mare' "
        "AND tblMultiOwner.HorseID = tblHorseInfo.HorseID ORDER BY tblHorseInfo.HorseName LIMIT 1"));
    measure(QStringLiteral("Breeding window: list the mares"),
            [&] { clickButton(breeding, QStringLiteral("optSex(1)")); },
            {{QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName, tblMultiOwner.OwnerID "
                             "FROM tblHorseInfo, tblMultiOwner WHERE tblHorseInfo.Sex = ? "
                             "AND tblMultiOwner.HorseID = tblHorseInfo.HorseID "
                             "ORDER BY tblHorseInfo.HorseName, tblHorseInfo.HorseID, tblMultiOwner.rowid"),
              {QStringLiteral("Mare")}},
             {QStringLiteral("SELECT MareStatus, MareInFoalTo, MareDueDate FROM tblHorseInfo WHERE HorseID = ?"),
              {firstMare}},
             {QStringLiteral("SELECT Month, Day, Code FROM tblMareTeasingChart WHERE HorseID = ? AND Year = ? "
                             "ORDER BY rowid"),
              {firstMare, main_.services().clock.today().year()}},
             {QStringLiteral("SELECT * FROM tblFoalInfo WHERE HorseID = ?"), {firstMare}}});
    main_.windows().unload(WindowKey::Breeding);
    settle();
}

void Run::openFarmWindows()
{
    const QDate today = main_.services().clock.today();
    const QDate monthStart(today.year(), today.month(), 1);
    const QVariant location = firstValue(
        QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC LIMIT 1"));
    openAndClose(QStringLiteral("Facility window"), WindowKey::Facility,
                 {{QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC")},
                  {QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY rowid LIMIT 200")},
                  {QStringLiteral("SELECT * FROM tblLocation WHERE LocationID = ?"), {location}},
                  {QStringLiteral("SELECT * FROM tblTodoList WHERE LocationID = ? ORDER BY TaskPriority"), {location}},
                  {QStringLiteral("SELECT * FROM tblTackInventory WHERE LocationID = ? ORDER BY ItemDesc"),
                   {location}}});
    openAndClose(QStringLiteral("Event calendar (month)"), WindowKey::EventCalendar,
                 {{QStringLiteral("SELECT EventID, EventText, EventDate FROM tblEvent "
                                  "WHERE EventDate >= ? AND EventDate < ? ORDER BY EventDate, EventID"),
                   {db::toDbDate(monthStart), db::toDbDate(monthStart.addMonths(1))}}});
    incomeWindow(location);
    openAndClose(QStringLiteral("Expenses window"), WindowKey::Expenses, expenseMonthReads(location, today));
    openAndClose(QStringLiteral("Services catalogue"), WindowKey::ServicesCatalogue, {{QStringLiteral("SELECT * FROM XXX")}});
    openAndClose(QStringLiteral("Horse reports"), WindowKey::HorseReports,
                 {{QStringLiteral("SELECT count(*), max(length(OwnerID)) FROM tblMultiOwner "
                                  "WHERE HorseID IN (SELECT HorseID FROM tblHorseInfo)")},
                  {QStringLiteral("SELECT h.HorseID, h.HorseName, h.Sex, m.OwnerID FROM tblHorseInfo h "
                                  "CROSS JOIN tblMultiOwner m ON m.HorseID = h.HorseID "
                                  "ORDER BY h.HorseName, h.HorseID, m.rowid LIMIT 200 OFFSET 0")}});
    openAndClose(QStringLiteral("Facility reports"), WindowKey::FacilityReports,
                 {{QStringLiteral("SELECT LocationID, LocationName FROM tblLocation ORDER BY LocationID")}});
}

void Run::horseWindow()
{
    const auto horse = [this] { return main_.windows().find<HorseWindow>(); };
    measure(
        QStringLiteral("Horse window: open"),
        [&] { clickButton(page_, QStringLiteral("cmdshow(%1)").arg(StartPage::EditHorseInfo)); },
        withFirstEntry(horseRow(subjects().heavyHorse)), [&] { return horse() != nullptr; });
    const QVariant nextHorse =
        firstValue(QStringLiteral("SELECT HorseID FROM tblHorseInfo ORDER BY HorseName LIMIT 1 OFFSET 1"));
    if (lacks(!horse(), {HorseNext, HorseSave, PedigreeOpen, PedigreePreview},
              QStringLiteral("the horse window did not come up"))
        || lacks(nextHorse.isNull(), {HorseNext, HorseSave, PedigreeOpen, PedigreePreview},
                 QStringLiteral("the farm has one horse"))) {
        main_.windows().unload(WindowKey::Horse);
        return;
    }
    measure(
        HorseNext, [&] { clickButton(horse(), QStringLiteral("cmdNext")); }, horseRow(nextHorse));
    measure(HorseSave,
            [&] {
                horse()->findChild<QLineEdit*>(QStringLiteral("Text13"))->setText(QString::number(++weight_) + " lb");
                clickButton(horse(), QStringLiteral("cmdSave"));
            },
            {{QStringLiteral("UPDATE tblHorseInfo SET Weight = ? WHERE HorseID = ?"), {"1000 lb", nextHorse}}});
    pedigree(nextHorse);
    main_.windows().unload(WindowKey::Horse);
    settle();
}

void Run::pedigree(const QVariant& horseId)
{
    const std::vector<Read> row{{QStringLiteral("SELECT * FROM tblPedigree WHERE HorseID = ?"), {horseId}}};
    measure(
        PedigreeOpen, [&] { clickButton(main_.windows().find<HorseWindow>(), QStringLiteral("cmdPedegree")); }, row,
        [&] { return main_.windows().isLoaded(WindowKey::Pedigree); });
    Form* pedigree = main_.windows().find(WindowKey::Pedigree);
    if (lacks(!pedigree, {PedigreePreview}, QStringLiteral("the pedigree window did not come up")))
        return;
    measureReport(
        PedigreePreview, [&] { clickButton(pedigree, QStringLiteral("cmdPrint")); }, row);
    main_.windows().unload(WindowKey::Pedigree);
    settle();
}

} // namespace bench
