#include "reports/MoneyReportEntries.h"

namespace reports {

namespace {

ReportColumn text(const char* field, const char* heading, double width = 1)
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Text, width};
}
ReportColumn date(const char* field, const char* heading)
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Date, 0.9};
}
ReportColumn money(const char* field, const char* heading = "")
{
    return {QString::fromLatin1(field), QString::fromLatin1(heading), ColumnKind::Money, 0.9};
}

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
                        {text("FeeDesc", "Description", 4), money("FeeAmount", "Amount")}},
                       {QStringLiteral("rptBillHeader"),
                        {money("PrevInvoiceTotal"), money("LastPaymentAmount")}}},
            .sums = {QStringLiteral("FeeAmount")}};
}

ReportEntry incomeBreakdown()
{
    return {.file = QStringLiteral("Incomebreakdown.rpt"),
            .title = QStringLiteral("Income Breakdown"),
            .tables = {{QStringLiteral("rptBilldetails"),
                        {text("InvoiceNum", "Invoice #", 0.7), text("BillingPeriod", "Period", 1.1),
                         text("OwnerID", "Owner", 2), money("FeeAmount", "Amount")}}},
            .groups = {{QStringLiteral("FeeDesc"), QStringLiteral("Service")}},
            .sums = {QStringLiteral("FeeAmount")}};
}

} // namespace

QList<ReportEntry> moneyReportEntries()
{
    const QStringList none;
    return {
        accountStatement(),
        incomeBreakdown(),
        facilityReport("inventory.rpt", "Feed Inventory", "rptInven",
                       {date("DateEdited", "Date"), text("ItemType", "Type", 1.6), text("Amount", "Amount", 0.8),
                        text("Grade", "Grade", 0.8), text("Note", "Note", 2.2)},
                       none),
        facilityReport("tackinventory.rpt", "Equipment Inventory", "rptTackInv",
                       {text("ItemDesc", "Item", 3), {QStringLiteral("TackQuantity"), QStringLiteral("Quantity"),
                                                      ColumnKind::Number, 0.8},
                        money("Value", "Value")},
                       {QStringLiteral("TackQuantity")}),
        facilityReport("expense.rpt", "Facility Expenses", "rptExpenses",
                       {date("ExpenseDate", "Date"), text("ExpenseFor", "Paid To / For", 2.4), money("Amount", "Amount"),
                        text("BalanceOrSupplier", "Balance / Supplier", 1.6)},
                       {QStringLiteral("Amount")}),
        facilityReport("BoardingIncome.rpt", "Billing System Payments", "rptBoardInc",
                       {date("DatePaid", "Date Paid"), text("OwnerID", "Owner", 1.8), text("FeeID", "Period", 1.1),
                        money("PreviousBalance", "Previous Balance"), money("AmountDue", "Amount Due"),
                        money("AmountPaid", "Amount Paid"), money("NewBalance", "New Balance")},
                       {QStringLiteral("AmountPaid")}, QPageLayout::Landscape),
        facilityReport("Income.rpt", "Facility Income", "rptIncome",
                       {date("IncomeDate", "Date"), text("IncomeSource", "Service / Track / Show", 2.2),
                        money("Amount", "Amount"), text("NoteOrHorseName", "Note / Horse", 2)},
                       {QStringLiteral("Amount")}),
        facilityReport("horsesales.rpt", "Horse Sales", "rptBreedSales",
                       {date("SaleDate", "Date"), text("HorseSold", "Horse", 1.4), text("NewOwner", "Sold To", 1.4),
                        text("OwnerAddress", "Address", 2.2), money("SoldFor", "Sold For")},
                       {QStringLiteral("SoldFor")}),
        facilityReport("breedincome.rpt", "Breeding Income", "rptBreedIncome",
                       {text("HorseName", "Stallion", 1.3), text("Owner", "Mare Owner", 1.3),
                        date("DateBookingFeePaid", "Booking Paid"), money("BookingFee", "Booking Fee"),
                        date("DateStudFeesPaid", "Stud Fee Paid"), money("StudFee", "Stud Fee"),
                        text("Note", "Note", 1.8)},
                       {QStringLiteral("BookingFee"), QStringLiteral("StudFee")}, QPageLayout::Landscape),
    };
}

} // namespace reports
