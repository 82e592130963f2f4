// The steps that handle money: the export of a year, the income window
// with its owner accounts and invoice editor, the statement and the
// facility report manager's money reports.

#include "BenchRun.h"

#include "billing/BillableCare.h"
#include "billing/BillingPeriod.h"
#include "books/BilledMarks.h"
#include "books/InvoiceNumber.h"
#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/Form.h"
#include "main_window/ui/MainWindow.h"
#include "platform/Clock.h"
#include "platform/Database.h"

#include <QListWidget>
#include <QTabWidget>

namespace bench {

namespace {

// The location's other income and horse sales of the month, newest first.
std::vector<Read> otherIncomeReads(const QVariant& location, const QString& period)
{
    return {{QStringLiteral("SELECT * FROM tblBreedingIncome WHERE LocationID = ? AND BreedingIncomeID = ? "
                            "ORDER BY PaidDate DESC"), {location, period}},
            {QStringLiteral("SELECT * FROM tblBreedingSales WHERE LocationID = ? AND IncomeID = ? "
                            "ORDER BY SaleDate DESC"), {location, period}}};
}

// The month's three totals and the location's owner accounts.
std::vector<Read> incomeMonthReads(const QVariant& location, const QString& period)
{
    return {{QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC")},
            {QStringLiteral("SELECT * FROM tblLocation WHERE LocationID = ?"), {location}},
            {QStringLiteral("SELECT SUM(AmountPaid) FROM tblIncomeBoarding WHERE LocationID = ? AND FeeID = ?"),
             {location, period}},
            {QStringLiteral("SELECT SUM(SoldFor) FROM tblBreedingSales WHERE LocationID = ? AND IncomeID = ?"),
             {location, period}},
            {QStringLiteral("SELECT SUM(AmountRecieved) FROM tblBreedingIncome WHERE LocationID = ? "
                            "AND BreedingIncomeID = ?"),
             {location, period}},
            {QStringLiteral("SELECT tblMultiOwner.OwnerID, tblMultiOwner.rowid FROM tblLocation JOIN tblHorseInfo "
                            "ON tblHorseInfo.LocationID = tblLocation.LocationName JOIN tblMultiOwner "
                            "ON tblMultiOwner.HorseID = tblHorseInfo.HorseID WHERE tblLocation.LocationID = ?"),
             {location}},
            {QStringLiteral("SELECT \"2\" FROM ZZZ WHERE \"1\" = ? AND \"3\" = ?"),
             {period, location.toString()}}};
}

// The owner's balance over every month, and the month's invoices and payments.
std::vector<Read> ownerAccountReads(const QVariant& location, const QString& period, const QString& owner)
{
    return {{QStringLiteral("SELECT SUM(AmountPaid) FROM tblIncomeBoarding WHERE OwnerID = ? AND LocationID = ?"),
             {owner, location}},
            {QStringLiteral("SELECT SUM(FeeAmount) FROM tblIncomeFee WHERE OwnerID = ? AND LocationID = ? "
                            "AND CAST(FeeID AS INTEGER) IN (SELECT ID FROM ZZZ WHERE \"2\" = ?)"),
             {owner, location, owner}},
            {QStringLiteral("SELECT ID, \"4\" FROM ZZZ WHERE \"1\" = ? AND \"2\" = ? AND \"3\" = ?"),
             {period, owner, location.toString()}},
            {QStringLiteral("SELECT PaymentID, DatePaid, AmountPaid FROM tblIncomeBoarding WHERE OwnerID = ? "
                            "AND FeeID = ? AND LocationID = ? AND AmountPaid <> 0"),
             {owner, period, location}}};
}

// What a new invoice of the owner reads: the boarding shares at the
// location and the seven kinds of billable records.
std::vector<Read> newInvoiceReads(const QVariant& location, const QString& owner)
{
    std::vector<Read> reads{
        {QStringLiteral("SELECT tblHorseInfo.HorseName, tblHorseInfo.BoardingFee, tblMultiOwner.Percent "
                        "FROM (tblHorseInfo INNER JOIN tblMultiOwner ON tblHorseInfo.HorseID = tblMultiOwner.HorseID) "
                        "INNER JOIN tblLocation ON tblHorseInfo.LocationID = tblLocation.LocationName "
                        "WHERE tblMultiOwner.OwnerID = ? AND tblLocation.LocationID = ?"),
         {owner, location}}};
    for (const char* table : {"tblDetailedTrainingLog", "tblVaccination", "tblWorming", "tblHoofCare",
                              "tblLegWatch", "tblGeneralHealth", "tblCoggins"})
        reads.push_back({QStringLiteral("SELECT t.* FROM %1 AS t JOIN tblMultiOwner AS m ON m.HorseID = t.HorseID "
                                        "WHERE t.Notes LIKE '%Billable%' AND m.OwnerID = ?")
                             .arg(QLatin1String(table)),
                         {owner}});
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
    openAndClose(steps.first(), WindowKey::ExportSettings, {{QStringLiteral("SELECT * FROM tblSystemInfo")}});
    const int year = main_.services().clock.today().year();
    const QVariantList range{location, db::toDbDate(QDate(year, 1, 1)), db::toDbDate(QDate(year + 1, 1, 1))};
    const std::vector<Read> reads{
        {QStringLiteral("SELECT DatePaid, OwnerID, AmountPaid, AmountDue FROM tblIncomeBoarding "
                        "WHERE LocationID = ? AND DatePaid >= ? AND DatePaid < ? AND AmountPaid <> 0 ORDER BY PaymentID"),
         range},
        {QStringLiteral("SELECT DatePaid, ExpenseTo, AmountPaid FROM tblExpenseMonthly "
                        "WHERE LocationID = ? AND DatePaid >= ? AND DatePaid < ? ORDER BY ExpenseID"),
         range}};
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
        OtherIncomeStep, [&] { income->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2); },
        otherIncomeReads(location, period));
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
                  {{QStringLiteral("SELECT * FROM tblIncomeFee WHERE FeeID = ?"), {invoice.toString()}}});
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
