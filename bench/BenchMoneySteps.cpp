// The steps that handle money: the export of a year, the income window
// with its owner accounts and invoice editor, the statement and the
// facility report manager's money reports.

#include "BenchRun.h"

#include "billing/BillableCare.h"
#include "billing/BillingPeriod.h"
#include "billing/IncomeMonth.h"
#include "billing/InvoiceLines.h"
#include "billing/OwnerAccount.h"
#include "billing/Statement.h"
#include "books/Balance.h"
#include "books/BilledMarks.h"
#include "books/InvoiceNumber.h"
#include "common/Services.h"
#include "common/SystemInfo.h"
#include "export/ExportRows.h"
#include "facilities/Locations.h"
#include "gui/DateBox.h"
#include "gui/Form.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Clock.h"
#include "platform/Database.h"

#include <QListWidget>
#include <QTabWidget>

namespace bench {

namespace {

// The month's three totals and the location's owner accounts.
std::vector<Read> incomeMonthReads(const QVariant& location, const QString& period)
{
    std::vector<Read> reads{{locations::LocationRecordSet::openSql()}, {locations::readRowSql(), {location}}};
    for (const QString& total : income::monthTotalsSql())
        reads.push_back({total, {location, period}});
    reads.push_back({income::coOwnersSql(), {location}});
    reads.push_back({income::invoicedOwnersSql(), {period, location.toString()}});
    return reads;
}

// The owner's balance over every month, and the month's invoices and payments.
std::vector<Read> ownerAccountReads(const QVariant& location, const QString& period, const QString& owner)
{
    return {{books::paidSql(), {owner, location}},
            {books::chargedSql(), {owner, location, owner}},
            {account::invoicesSql(), {period + QLatin1Char('%'), owner, location.toString()}},
            {account::paymentsSql(), {owner, period, location}}};
}

// What a new invoice of the owner reads: the boarding shares at the
// location and the seven kinds of billable records.
std::vector<Read> newInvoiceReads(const QVariant& location, const QString& owner)
{
    const books::HeldBy held = books::heldBy(QStringLiteral("s"), owner);
    std::vector<Read> reads{{billing::boardingSharesSql(held), held.values + QVariantList{location}}};
    for (const QString& records : billing::billableCareSql(held))
        reads.push_back({records, QVariantList{QStringLiteral("%Billable%")} + held.values});
    return reads;
}

// Takes the invoice back out of the farm, its care billable again and its
// ledger rows (those after `lastLedgerRow`) gone, so that the next run
// finds the farm as it was.
void forgetInvoice(qint64 id, const QString& owner, const QVariant& lastLedgerRow)
{
    db::Transaction transaction;
    const qint64 number = books::invoiceNumber(id);
    books::storeMarks(number, owner, {}, billing::recordsBilledOn(number));
    db::run(QStringLiteral("DELETE FROM tblIncomeFee WHERE FeeID = ?"), {QString::number(id)});
    db::run(QStringLiteral("DELETE FROM ZZZ WHERE ID = ?"), {id});
    db::run(QStringLiteral("DELETE FROM tblIncomeBoarding WHERE PaymentID > ? AND OwnerID = ?"),
            {lastLedgerRow.isNull() ? QVariant(0) : lastLedgerRow, owner});
    transaction.commit();
}

const QString OtherIncomeStep = QStringLiteral("Income window: other income tab");
const QString AccountStep = QStringLiteral("Income window: owner account");
const QString EditorOpenStep = QStringLiteral("Invoice editor: open");
const QString InvoiceStep = QStringLiteral("Invoice: create with billable care and save");
const QString StatementStep = QStringLiteral("Statement: Print to preview");

} // namespace

// Opens the export for the kind on the location, chooses the year and the
// format, and exports.
void Run::exportOnce(OpenMode kind, const QVariant& location, int year, int format)
{
    AppState& state = main_.services().state;
    state.ModeStr = kind;
    state.CurLocationID = location.toLongLong();
    Form* window = main_.windows().show(WindowKey::ExportSettings);
    clickButton(window, QStringLiteral("optExport(%1)").arg(format));
    clickButton(window, QStringLiteral("ChkDates(1)"));
    window->findChild<DateBox*>(QStringLiteral("DTPicker1"))->setDate(QDate(year, 1, 1));
    window->findChild<DateBox*>(QStringLiteral("DTPicker2"))->setDate(QDate(year, 12, 31));
    clickButton(window, QStringLiteral("cmdSave"));
}

// The busiest location's payments and monthly bills of this year, in
// each of the four formats; SQLite's figure reads the columns the export
// writes, as the export reads them.
void Run::exportYear()
{
    const char* formats[] = {"IIF", "QIF", "CSV", "text"};
    QStringList steps{QStringLiteral("Export window")};
    for (const char* format : formats)
        steps << QStringLiteral("Export: a year of one location (%1)").arg(QLatin1String(format));
    const QVariant location = subjects().exportLocation;
    if (lacks(location.isNull(), steps, QStringLiteral("the ledger is empty")))
        return;
    main_.services().state.ModeStr = OpenMode::MainIncome;
    openAndClose(steps.first(), WindowKey::ExportSettings,
                 {{systeminfo::exportAccountsSql(), {systeminfo::exportAccountsRowOffset()}}});
    const int year = main_.services().clock.today().year();
    const QVariantList range{location, db::toDbDate(QDate(year, 1, 1)), db::toDbDate(QDate(year + 1, 1, 1))};
    const std::vector<Read> reads{{exporting::rowsSql(exporting::Kind::MainIncome), range},
                                  {exporting::rowsSql(exporting::Kind::Expenses), range}};
    for (int format = 0; format < 4; ++format)
        measure(
            steps.at(format + 1),
            [&] {
                exportOnce(OpenMode::MainIncome, location, year, format);
                exportOnce(OpenMode::Expenses, location, year, format);
            },
            reads, [&] { return !main_.windows().isLoaded(WindowKey::ExportSettings); });
}

// Opens on the default location, then chooses the owner with the most
// invoices there on the billing tab.
void Run::incomeWindow(const QVariant& location)
{
    const QDate today = main_.services().clock.today();
    const QString period = billing::MonthOfYear::of(today).periodText();
    measure(QStringLiteral("Income window"), [&] { main_.windows().show(WindowKey::Income); },
            incomeMonthReads(location, period), [&] { return main_.windows().isLoaded(WindowKey::Income); });
    Form* income = main_.windows().find(WindowKey::Income);
    if (lacks(!income, {OtherIncomeStep, AccountStep, EditorOpenStep, InvoiceStep},
              QStringLiteral("the income window did not come up")))
        return;
    measure(
        OtherIncomeStep, [&] { income->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2); }, {},
        [] { return true; },
        [&] { return gridReads(income, {QStringLiteral("dgBreedingIncome"), QStringLiteral("dgHorseSales")}); });
    const QString owner = subjects().accountOwner;
    if (!lacks(owner.isEmpty(), {AccountStep}, QStringLiteral("no invoice at the default location"))) {
        income->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        settle();
        auto* owners = income->findChild<QListWidget*>(QStringLiteral("dblistOwners"));
        const QList<QListWidgetItem*> found = owners->findItems(owner, Qt::MatchExactly);
        measure(
            AccountStep, [&] { owners->setCurrentItem(found.value(0)); }, ownerAccountReads(location, period, owner),
            [&] { return !found.isEmpty(); });
    }
    invoiceEditor(income, location);
    main_.windows().unload(WindowKey::Income);
    settle();
}

// The owner with the most horses at the location: the editor opening on
// a new invoice, and a new invoice with its billable care, saved.
void Run::invoiceEditor(Form* income, const QVariant& location)
{
    const QString owner = subjects().billedOwner;
    if (lacks(owner.isEmpty(), {EditorOpenStep, InvoiceStep}, QStringLiteral("no horse at the default location")))
        return;
    income->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    auto* owners = income->findChild<QListWidget*>(QStringLiteral("dblistOwners"));
    owners->setCurrentItem(owners->findItems(owner, Qt::MatchExactly).value(0));
    settle();
    const auto editorOpen = [this] { return main_.windows().isLoaded(WindowKey::CreateBill); };
    measure(
        EditorOpenStep, [&] { clickButton(income, QStringLiteral("cmdCreateBill(0)")); },
        {newInvoiceReads(location, owner).front()}, editorOpen);
    // Deleted at once: the dialogs answer Yes.
    clickButton(main_.windows().find(WindowKey::CreateBill), QStringLiteral("cmdCancel"));
    settle();
    const QVariant lastLedgerRow = firstValue(QStringLiteral("SELECT MAX(PaymentID) FROM tblIncomeBoarding"));
    qint64 id = 0;
    measure(
        InvoiceStep,
        [&] {
            clickButton(income, QStringLiteral("cmdCreateBill(0)"));
            Form* editor = main_.windows().find(WindowKey::CreateBill);
            id = firstValue(QStringLiteral("SELECT MAX(ID) FROM ZZZ")).toLongLong();
            clickButton(editor, QStringLiteral("cmdBillable"));
            clickButton(editor, QStringLiteral("cmdCreate"));
        },
        newInvoiceReads(location, owner),
        [&] {
            return !editorOpen()
                   && firstValue(QStringLiteral("SELECT COUNT(*) FROM tblIncomeFee WHERE FeeID = ?"),
                                 {QString::number(id)})
                              .toInt()
                          > 0;
        });
    if (id)
        forgetInvoice(id, owner, lastLedgerRow);
}

// Finds the invoice with the income window's search, then times its
// statement to the first page.
void Run::statement()
{
    const QVariant invoice = subjects().statementInvoice;
    if (lacks(invoice.isNull(), {StatementStep}, QStringLiteral("no invoice with lines at the default location")))
        return;
    Form* income = main_.windows().show(WindowKey::Income);
    if (lacks(!income, {StatementStep}, QStringLiteral("the income window did not come up")))
        return;
    income->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    static_cast<SilentDialogs&>(main_.services().dialogs).inputText =
        QString::number(books::invoiceNumber(invoice.toLongLong()));
    clickButton(income, QStringLiteral("cmdCreateBill(3)"));
    settle();
    measureReport(StatementStep, [&] { clickButton(income, QStringLiteral("cmdCreateBill(2)")); },
                  {{statement::linesSql(), {books::invoiceNumber(invoice.toLongLong()), invoice.toString()}}});
    main_.windows().unload(WindowKey::Income);
    settle();
}

// The default location's statement, expenses of a year and payments of a
// month.
void Run::moneyReports()
{
    statement();
    const QString expenses = QStringLiteral("Facility expense report: one location, one year");
    const int year = subjects().expenseYear;
    if (!lacks(!year, {expenses}, QStringLiteral("no monthly bill at the default location")))
        facilityReport(expenses, 1, QStringLiteral("optAll"), facilityreports::Report::AllExpenses, QDate(year, 1, 1),
                       QDate(year, 12, 31));
    const QString payments = QStringLiteral("Billing System Payments: one location, one month");
    const QDate month = subjects().paymentsMonth;
    if (!lacks(!month.isValid(), {payments}, QStringLiteral("no payment at the default location")))
        facilityReport(payments, 2, QStringLiteral("optBoardInc"), facilityreports::Report::BoardingPayments, month,
                       month.addMonths(1).addDays(-1));
}

} // namespace bench
