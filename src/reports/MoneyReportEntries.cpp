#include "reports/MoneyReportEntries.h"

#include "billing/InvoiceLines.h"
#include "facilities/Supplies.h"
#include "reports/ReportShape.h"

namespace reports {

namespace {

// A facility report: its rows under a heading per location, the summed
// columns totalled per location and overall.
ReportEntry facilityReport(const char* file, const char* title, const char* table, QList<ReportColumn> columns,
                           QStringList sums, QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    return {.file = QString::fromLatin1(file),
            .title = QString::fromLatin1(title),
            .orientation = orientation,
            .tables = {{QString::fromLatin1(table), std::move(columns)}},
            .groups = {{QStringLiteral("LocationName"), QStringLiteral("Facility")}},
            .sums = std::move(sums)};
}

ReportEntry accountStatement()
{
    // The lines are the table; the header row fills the letter head above it.
    return {.file = QStringLiteral("statement.rpt"),
            .title = QStringLiteral("Account Statement"),
            .tables = {{QStringLiteral("rptBilldetails"),
                        {textColumn("FeeDesc", "Description", 4), moneyColumn("FeeAmount", "Amount")}},
                       {QStringLiteral("rptBillHeader"),
                        {moneyColumn("PrevInvoiceTotal"), moneyColumn("LastPaymentAmount")}}},
            .sums = {QStringLiteral("FeeAmount")}};
}

// The breakdown's lines by service, a service's lines by their day, those
// of one day by invoice as staged: a service line's day ("Riding Lesson:
// 12/15/2026") is left out of its service, so that the service's lines of
// every day come under one heading.
ReportEntry incomeBreakdown()
{
    const auto service = [](const QVariantList& staged) -> QVariant {
        const QVariant& description = staged.front();
        return description.isNull() ? description : QVariant(billing::serviceAndDay(description.toString()).service);
    };
    return {.file = QStringLiteral("Incomebreakdown.rpt"),
            .title = QStringLiteral("Income Breakdown"),
            .tables = {{QStringLiteral("rptBilldetails"),
                        {dateColumn("LineDate", "Date"), textColumn("InvoiceNum", "Invoice #", 0.7),
                         textColumn("BillingPeriod", "Period", 1.1), textColumn("OwnerID", "Owner", 2),
                         moneyColumn("FeeAmount", "Amount")},
                        {{QStringLiteral("Service"), {QStringLiteral("FeeDesc")}, service}}}},
            .groups = {{QStringLiteral("Service"), QStringLiteral("Service")}},
            .sums = {QStringLiteral("FeeAmount")},
            .rowOrder = QStringLiteral("LineDate")};
}

// The equipment of the chosen locations: each line's total and the totals
// are those of the Inventory tab (supplies::SupplyLine), quantity times unit
// value. Quantities of unlike things are not added up. A line without a
// quantity or a value has no total to print.
ReportEntry equipmentInventory()
{
    const auto lineTotal = [](const QVariantList& staged) -> QVariant {
        const supplies::SupplyLine line{{}, moneyValue(staged.at(0)), moneyValue(staged.at(1))};
        return line.quantity && line.unitValue ? line.total()->toDbValue() : QVariant();
    };
    ReportEntry entry = facilityReport(
        "tackinventory.rpt", "Equipment Inventory", "rptTackInv",
        {textColumn("ItemDesc", "Item", 3), {QStringLiteral("TackQuantity"), QStringLiteral("Quantity"), ColumnKind::Number, 0.8},
         moneyColumn("Value", "Value"), moneyColumn("LineTotal", "Total")},
        {QStringLiteral("LineTotal")});
    entry.tables.front().derived = {
        {QStringLiteral("LineTotal"), {QStringLiteral("TackQuantity"), QStringLiteral("Value")}, lineTotal}};
    return entry;
}

} // namespace

QList<ReportEntry> moneyReportEntries()
{
    const QStringList none;
    return {
        accountStatement(),
        incomeBreakdown(),
        facilityReport("inventory.rpt", "Feed Inventory", "rptInven",
                       {dateColumn("DateEdited", "Date"), textColumn("ItemType", "Type", 1.6), textColumn("Amount", "Amount", 0.8),
                        textColumn("Grade", "Grade", 0.8), textColumn("Note", "Note", 2.2)},
                       none),
        equipmentInventory(),
        facilityReport("expense.rpt", "Facility Expenses", "rptExpenses",
                       {dateColumn("ExpenseDate", "Date"), textColumn("ExpenseFor", "Paid To / For", 2.4), moneyColumn("Amount", "Amount"),
                        textColumn("BalanceOrSupplier", "Balance / Supplier", 1.6)},
                       {QStringLiteral("Amount")}),
        // A payment row keeps the last invoice's total in PreviousBalance and
        // the balance before the payment in AmountDue: each row reads
        // balance before + paid = balance after.
        facilityReport("BoardingIncome.rpt", "Billing System Payments", "rptBoardInc",
                       {dateColumn("DatePaid", "Date Paid"), textColumn("OwnerID", "Owner", 1.8), textColumn("FeeID", "Period", 1.1),
                        moneyColumn("PreviousBalance", "Last Invoice"), moneyColumn("AmountDue", "Balance Before"),
                        moneyColumn("AmountPaid", "Paid"), moneyColumn("NewBalance", "Balance After")},
                       {QStringLiteral("AmountPaid")}, QPageLayout::Landscape),
        facilityReport("Income.rpt", "Facility Income", "rptIncome",
                       {dateColumn("IncomeDate", "Date"), textColumn("IncomeSource", "Service / Track / Show", 2.2),
                        moneyColumn("Amount", "Amount"), textColumn("NoteOrHorseName", "Note / Horse", 2)},
                       {QStringLiteral("Amount")}),
        facilityReport("horsesales.rpt", "Horse Sales", "rptBreedSales",
                       {dateColumn("SaleDate", "Date"), textColumn("HorseSold", "Horse", 1.4), textColumn("NewOwner", "Sold To", 1.4),
                        textColumn("OwnerAddress", "Address", 2.2), moneyColumn("SoldFor", "Sold For")},
                       {QStringLiteral("SoldFor")}),
        facilityReport("breedincome.rpt", "Breeding Income", "rptBreedIncome",
                       {textColumn("HorseName", "Stallion", 1.3), textColumn("Owner", "Mare Owner", 1.3),
                        dateColumn("DateBookingFeePaid", "Booking Paid"), moneyColumn("BookingFee", "Booking Fee"),
                        dateColumn("DateStudFeesPaid", "Stud Fee Paid"), moneyColumn("StudFee", "Stud Fee"),
                        textColumn("Note", "Note", 1.8)},
                       {QStringLiteral("BookingFee"), QStringLiteral("StudFee")}, QPageLayout::Landscape),
    };
}

} // namespace reports
