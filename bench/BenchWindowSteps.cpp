// The steps on the start page and the windows of a horse and of the farm:
// each opened, timed beside the rows it shows, and closed again.

#include "BenchRun.h"

#include "billing/BillingPeriod.h"
#include "billing/FacilityExpenses.h"
#include "billing/ServicesCatalogue.h"
#include "common/Services.h"
#include "facilities/Events.h"
#include "facilities/Locations.h"
#include "facilities/Supplies.h"
#include "facilities/Tasks.h"
#include "feeding_breeding/Breeding.h"
#include "feeding_breeding/BreedingList.h"
#include "feeding_breeding/FeedingSchedules.h"
#include "feeding_breeding/TeasingChart.h"
#include "gui/Form.h"
#include "health_performance/CarePicker.h"
#include "health_performance/HealthSummary.h"
#include "health_performance/PerformanceLogs.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/HorseEntryOrder.h"
#include "owners_horses/HorseRecordSet.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/Pedigree.h"
#include "owners_horses/StartPageChoice.h"
#include "owners_horses/ui/HorseWindow.h"
#include "owners_horses/ui/StartPage.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/PagedRows.h"
#include "platform/Sql.h"
#include "reports/FacilityReportQueries.h"
#include "reports/HorseReportLists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstdio>

namespace bench {

namespace {

// A page of a list of rows read a page at a time: its first.
const QVariantList FirstPage{PagedRows<QString>::PageSize, 0};

// The horse window's first entry, where it opens before it finds the horse
// by name.
std::vector<Read> horseWindowFinds(const QString& horseName)
{
    using horseorder::Order;
    return {{horseorder::firstSql(Order::HorseName)}, {horseorder::namedSql(Order::HorseName), {horseName}}};
}

// The horse of the entry after the heavy horse's share of the start page's
// owner, in the horse window's order: the one Next shows.
QVariant horseAfter(const QString& horseName, const QString& owner)
{
    using horseorder::Order;
    const auto ofOwner = [&owner](const horseorder::Listed& entry) { return entry.shareOwner == owner; };
    const std::optional<horseorder::Listed> shown = horseorder::firstNamed(Order::HorseName, horseName, ofOwner);
    const std::optional<horseorder::Listed> next = shown ? horseorder::after(Order::HorseName, *shown) : std::nullopt;
    return next ? QVariant(next->horseId) : QVariant();
}

// The locations, and the location's expenses of the month: the sums here,
// the rows as the window's grids read them.
std::vector<Read> expenseMonthReads(const QVariant& location, const QDate& today)
{
    std::vector<Read> reads{{locations::LocationRecordSet::openSql()}, {locations::readRowSql(), {location}}};
    for (const expenses::Table* table : {&expenses::miscTable(), &expenses::monthlyTable()}) {
        const expenses::MonthRows rows =
            expenses::monthRows(*table, location.toLongLong(), billing::MonthOfYear::of(today));
        reads.push_back({expenses::monthSumSql(*table, rows), rows.values});
    }
    return reads;
}

const QString HorseNext = QStringLiteral("Horse window: Next");
const QString HorseSave = QStringLiteral("Horse window: Save one field");
const QString PedigreeOpen = QStringLiteral("Pedigree window: open");
const QString PedigreePreview = QStringLiteral("Pedigree window: print preview");

} // namespace

bool Run::startUp()
{
    measure(QStringLiteral("Start-up to the start page"), [this] { main_.startUp(); }, {{startpage::ownerNamesSql()}});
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
    measure(switchOwner, [&] { ownerBox->setEditText(owner); }, ownerChosen());
    // The last key of the owner's name, typed into the box: the name is
    // complete, and the owner chosen.
    ownerBox->setEditText(owner.chopped(1));
    ownerBox->lineEdit()->end(false);
    measure(typeAhead, [&] { QTest::keyClick(ownerBox, owner.back().toLatin1()); }, ownerChosen());
    ownerBox->setEditText(owner);
    settle();
    const QList<QListWidgetItem*> heavy = horseList->findItems(subjects().heavyHorseName, Qt::MatchExactly);
    // The owner's first horse is picked as the owner is chosen: with no
    // horse current, choosing the heavy one is a pick even when it is first.
    horseList->setCurrentRow(-1);
    settle();
    measure(
        pickHorse, [&] { horseList->setCurrentItem(heavy.value(0)); },
        {{startpage::horseRowSql(), {owner, subjects().heavyHorseName}}}, [&] { return !heavy.isEmpty(); });
    settle();
}

std::vector<Read> Run::ownerChosen() const
{
    const QString owner = subjects().owner;
    return {{ownerhorse::horseNamesOfSql(), {owner}},
            {startpage::horseRowSql(), {owner, ownerhorse::horseNamesOf(owner).value(0)}}};
}

Read Run::horseEntry(const QVariant& horseId) const
{
    const std::optional<horseorder::Listed> share = horseorder::firstShareOf(horseId.toLongLong());
    const QVariant row = share ? QVariant(share->shareRow) : QVariant();
    return {HorseRecordSet::wholeEntrySql(), {row, row, horseId}};
}

// The first two reads of the windows that open on the owner's horses:
// the first page of owners in the order given, and the owner's horses.
std::vector<Read> Run::ownersAndHorses(NameListModel::Order ownerOrder) const
{
    return {{NameListModel::pageSql(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), ownerOrder),
             FirstPage},
            {carepicker::horsesOfSql(), {subjects().owner}}};
}

// The performance window opens on its award summary: the owners in the
// order they were added, the owner's horses and the sums of three logs.
std::vector<Read> Run::performanceSummaryReads() const
{
    std::vector<Read> reads = ownersAndHorses(NameListModel::Order::AsAdded);
    for (const performance::LogTable& log : performance::tables())
        reads.push_back({performance::totalsSql(log.log), {subjects().heavyHorse}});
    return reads;
}

// The health window opens on its summary: the owners, the owner's
// horses, the latest record of five kinds and this year's vaccinations.
std::vector<Read> Run::healthSummaryReads() const
{
    using health::Kind;
    std::vector<Read> reads = ownersAndHorses(NameListModel::Order::ByName);
    const QVariant heavy = subjects().heavyHorse;
    for (Kind kind : {Kind::Leg, Kind::Worming, Kind::Hoof, Kind::Coggins, Kind::General})
        reads.push_back({HealthSummary::latestSql(kind), {heavy}});
    const int year = main_.services().clock.today().year();
    reads.push_back({HealthSummary::vaccinationsOfYearSql(),
                     {heavy, heavy, heavy, db::toDbDate(QDate(year, 1, 1)), db::toDbDate(QDate(year + 1, 1, 1))}});
    return reads;
}

// The owners, the owner's horses, and the lines of the horse's latest
// schedule.
std::vector<Read> Run::feedingReads() const
{
    const QVariant heavy = subjects().heavyHorse;
    std::vector<Read> reads = ownersAndHorses(NameListModel::Order::ByName);
    reads.push_back({feeding::latestStartDateSql(), {heavy}});
    reads.push_back({feeding::shownScheduleSql(), {heavy, heavy}});
    return reads;
}

void Run::openWindowsOnTheHorse()
{
    openAndClose(QStringLiteral("Health window (heavy horse)"), WindowKey::Health, healthSummaryReads());
    openAndClose(QStringLiteral("Performance window"), WindowKey::Performance, performanceSummaryReads());
    openAndClose(QStringLiteral("Feeding window"), WindowKey::Feeding, feedingReads());
    // The window opens on the heavy horse: his stud records when he is a stallion.
    openAndClose(QStringLiteral("Breeding window"), WindowKey::Breeding,
                 {{breeding::findHandedOverSql(), {subjects().owner, subjects().heavyHorseName}}});
    listTheMares();
}

// The first page of the mares' shares, and the first mare's chart, status
// and foals.
void Run::listTheMares()
{
    Form* breeding = main_.windows().show(WindowKey::Breeding);
    settle();
    // The list's first line is the mare the window then shows.
    breeding::HorseListModel mares;
    mares.list(breeding::Sex::Mare);
    const std::optional<breeding::ListedHorse> first = mares.horseAt(0);
    const QVariant firstMare = first ? QVariant(first->horseId) : QVariant();
    measure(
        QStringLiteral("Breeding window: list the mares"), [&] { clickButton(breeding, QStringLiteral("optSex(1)")); },
        {{breeding::HorseListModel::pageSql(), QVariantList{breeding::sexText(breeding::Sex::Mare)} + FirstPage},
         {breeding::mareStatusSql(), {firstMare}},
         {teasingchart::codedDaysSql(), {firstMare, main_.services().clock.today().year()}}},
        [] { return true; }, [&] { return gridReads(breeding, {QStringLiteral("ProductivityGrid")}); });
    main_.windows().unload(WindowKey::Breeding);
    settle();
}

void Run::openFarmWindows()
{
    const QDate today = main_.services().clock.today();
    const QDate monthStart(today.year(), today.month(), 1);
    const std::optional<int> defaultLocation = locations::defaultLocationId();
    const QVariant location = defaultLocation ? QVariant(*defaultLocation) : QVariant();
    openAndClose(QStringLiteral("Facility window"), WindowKey::Facility,
                 {{locations::LocationRecordSet::openSql()},
                  {NameListModel::pageSql(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"),
                                          NameListModel::Order::AsAdded),
                   FirstPage},
                  {locations::readRowSql(), {location}},
                  {tasks::TaskList::linesSql(tasks::Order::ByPriority), {location}},
                  {supplies::SupplyList::linesSql(), {location}}});
    openAndClose(QStringLiteral("Event calendar (month)"), WindowKey::EventCalendar,
                 {{events::monthSql(), {db::toDbDate(monthStart), db::toDbDate(monthStart.addMonths(1))}}});
    incomeWindow(location);
    openAndClose(QStringLiteral("Expenses window"), WindowKey::Expenses, expenseMonthReads(location, today),
                 {QStringLiteral("dbMisExpense"), QStringLiteral("DataGrid1")});
    openAndClose(QStringLiteral("Services catalogue"), WindowKey::ServicesCatalogue,
                 {{billing::ServicesCatalogue::readSql()}});
    openAndClose(QStringLiteral("Horse reports"), WindowKey::HorseReports,
                 {{horsereports::countShareLinesSql()}, {horsereports::shareLinesSql(), FirstPage}});
    openAndClose(QStringLiteral("Facility reports"), WindowKey::FacilityReports, {{facilityreports::locationsSql()}});
}

void Run::horseWindow()
{
    const auto horse = [this] { return main_.windows().find<HorseWindow>(); };
    measure(
        QStringLiteral("Horse window: open"),
        [&] { clickButton(page_, QStringLiteral("cmdshow(%1)").arg(StartPage::EditHorseInfo)); },
        [&] {
            std::vector<Read> reads = horseWindowFinds(subjects().heavyHorseName);
            reads.push_back(horseEntry(subjects().heavyHorse));
            return reads;
        }(),
        [&] { return horse() != nullptr; });
    const QVariant nextHorse = horseAfter(subjects().heavyHorseName, subjects().owner);
    if (lacks(!horse(), {HorseNext, HorseSave, PedigreeOpen, PedigreePreview},
              QStringLiteral("the horse window did not come up"))
        || lacks(nextHorse.isNull(), {HorseNext, HorseSave, PedigreeOpen, PedigreePreview},
                 QStringLiteral("the farm has one horse"))) {
        main_.windows().unload(WindowKey::Horse);
        return;
    }
    measure(
        HorseNext, [&] { clickButton(horse(), QStringLiteral("cmdNext")); }, {horseEntry(nextHorse)});
    measure(HorseSave,
            [&] {
                horse()->findChild<QLineEdit*>(QStringLiteral("Text13"))->setText(QString::number(++weight_) + " lb");
                clickButton(horse(), QStringLiteral("cmdSave"));
            },
            {{sql::updateSql(QStringLiteral("tblHorseInfo"), {QStringLiteral("Weight")}, QStringLiteral("HorseID")),
              {"1000 lb", nextHorse}}});
    pedigree(nextHorse);
    main_.windows().unload(WindowKey::Horse);
    settle();
}

// The pedigree window finds the horse's row, creating it the first time,
// and reads it; the preview's fill copies it.
void Run::pedigree(const QVariant& horseId)
{
    const auto rowOf = [&] { return firstValue(pedigree::rowIdSql(), {horseId}); };
    measure(
        PedigreeOpen, [&] { clickButton(main_.windows().find<HorseWindow>(), QStringLiteral("cmdPedegree")); },
        {{pedigree::rowIdSql(), {horseId}}}, [&] { return main_.windows().isLoaded(WindowKey::Pedigree); },
        [&] { return std::vector<Read>{{pedigree::rowSql(), {rowOf()}}}; });
    Form* pedigree = main_.windows().find(WindowKey::Pedigree);
    if (lacks(!pedigree, {PedigreePreview}, QStringLiteral("the pedigree window did not come up")))
        return;
    measureReport(PedigreePreview, [&] { clickButton(pedigree, QStringLiteral("cmdPrint")); },
                  {{pedigree::rowIdSql(), {horseId}},
                   {pedigree::printRowSql(), {QString(), QString(), QString(), rowOf()}}});
    main_.windows().unload(WindowKey::Pedigree);
    settle();
}

} // namespace bench
