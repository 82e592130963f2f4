/*
 * Builds the catalogue entries of the five stable reports: each names its template file, title and
 * staging table with its typed columns, plus the fields the report groups on and, where needed,
 * its layout, page orientation, summed fields and table type size. The column and group helpers
 * turn plain literals into ReportColumn and ReportGroup values, and stableReportEntries hands the
 * five entries out in one fixed order.
 */
#include "reports/StableReportEntries.h"

namespace reports {

namespace {

// Each column is Text of width 1 unless given otherwise; the fertility report's six columns all
// keep that width.
ReportColumn column(const char* field, const char* heading, ColumnKind kind = ColumnKind::Text, double width = 1)
{
    // Both literals are read as Latin-1, so any byte above ASCII in a field or heading becomes the
    // Latin-1 character of that byte.
    return {QString::fromLatin1(field), QString::fromLatin1(heading), kind, width};
}

ReportGroup group(const char* field, const char* caption)
{
    return {QString::fromLatin1(field), QString::fromLatin1(caption)};
}

// The stallion's or mare's records, grouped by its share owner and by horse.
QList<ReportGroup> byOwnerAnd(const char* horse)
{
    // Groups on OwnerID, as the feeding schedule does; only the stall cards group on OwnersName.
    return {group("OwnerID", "Owner"), group("HorseName", horse)};
}

// One horse's schedule per share owner, its feed lines under their feed times.
ReportEntry feedingSchedule()
{
    // The file and table name are the ones StableReports.h calls FeedingTemplate and FeedingTable,
    // the table fillFeedingSchedule stages into, so a rename must change both places; only
    // Start_Date is declared a column.
    return {.file = QStringLiteral("crpfeedings.rpt"),
            .title = QStringLiteral("Feeding Schedule"),
            .layout = ReportLayout::Free,
            .tables = {{QStringLiteral("rptFeedingSchedule"), {column("Start_Date", "Start Date", ColumnKind::Date)}}},
            .groups = {group("OwnerID", "Owner"), group("Code", "Feed Time")}};
}

// A card per owner and horse, its feed lines under their feed times.
ReportEntry stallCards()
{
    // No columns are declared for rptStall; its groups use OwnersName, the first column
    // stallCardQuery selects, then the horse and the feed time code.
    return {.file = QStringLiteral("stallcard.rpt"),
            .title = QStringLiteral("Stall Cards"),
            .layout = ReportLayout::Free,
            .tables = {{QStringLiteral("rptStall"), {}}},
            .groups = {group("OwnersName", "Owner"), group("HorseName", "Horse"), group("Code", "Feed Time")}};
}

// Seventeen columns across a landscape page: in a smaller type, each
// column as wide as its dates and amounts need, names and notes wrapping.
ReportEntry studBookings()
{
    // The two sums name the only Money columns; the two Paid headings stay apart by their fields.
    // The widths total 72.8, of which Age takes 2 and Mare Owner 5.2, the most.
    return {.file = QStringLiteral("studbooking.rpt"),
            .title = QStringLiteral("Stud Bookings"),
            .orientation = QPageLayout::Landscape,
            .tables = {{QStringLiteral("rptStudBooking"),
                        {column("BookingDate", "Booked", ColumnKind::Date, 4.6),
                         column("BreedDate", "Bred", ColumnKind::Date, 4.6), column("Mare", "Mare", ColumnKind::Text, 4.4),
                         column("Owner", "Mare Owner", ColumnKind::Text, 5.2), column("Sire", "Sire", ColumnKind::Text, 4.6),
                         column("Dam", "Dam", ColumnKind::Text, 4.6), column("Breed", "Breed", ColumnKind::Text, 4),
                         column("Age", "Age", ColumnKind::Number, 2), column("Maiden", "Maiden", ColumnKind::Text, 3.6),
                         column("LastFoaled", "Last Foaled", ColumnKind::Text, 4.2),
                         column("Terms", "Terms", ColumnKind::Text, 4.2), column("Service", "Service", ColumnKind::Text, 4.2),
                         column("BookingFee", "Booking Fee", ColumnKind::Money, 4.8),
                         column("DateBookingFeePaid", "Paid", ColumnKind::Date, 4.6),
                         column("StudFee", "Stud Fee", ColumnKind::Money, 4.6),
                         column("DateStudFeesPaid", "Paid", ColumnKind::Date, 4.6),
                         column("Note", "Note", ColumnKind::Text, 4)}}},
            .groups = byOwnerAnd("Stallion"),
            .sums = {QStringLiteral("BookingFee"), QStringLiteral("StudFee")},
            .tablePoints = 7};
}

ReportEntry studFertility()
{
    // Six measures of each test, numbers but the test date, under the share owner and the
    // stallion.
    return {.file = QStringLiteral("studfertility.rpt"),
            .title = QStringLiteral("Stallion Fertility Tests"),
            .tables = {{QStringLiteral("rptStudFertility"),
                        {column("TestDate", "Test Date", ColumnKind::Date), column("SpermCount", "Sperm Count", ColumnKind::Number),
                         column("SpermVolume", "Sperm Volume", ColumnKind::Number),
                         column("GelVolume", "Gel Volume", ColumnKind::Number),
                         column("MotilityPercent", "Motility %", ColumnKind::Number),
                         column("MorphologyPercent", "Morphology %", ColumnKind::Number)}}},
            .groups = byOwnerAnd("Stallion")};
}

ReportEntry mareProductivity()
{
    // The widths total 7.6: Note at 1.8 takes the most, Sex at 0.7 the least.
    return {.file = QStringLiteral("marepoductivity.rpt"),
            .title = QStringLiteral("Mare Productivity"),
            .tables = {{QStringLiteral("rptFoal"),
                        {column("DOB", "Foaled", ColumnKind::Date, 0.9), column("FoalName", "Foal", ColumnKind::Text, 1.3),
                         column("RegNum", "Reg. #", ColumnKind::Text, 0.9), column("Sire", "Sire", ColumnKind::Text, 1.2),
                         column("Color", "Color", ColumnKind::Text, 0.8), column("Sex", "Sex", ColumnKind::Text, 0.7),
                         column("Note", "Note", ColumnKind::Text, 1.8)}}},
            .groups = byOwnerAnd("Mare")};
}

} // namespace

QList<ReportEntry> stableReportEntries()
{
    // Each call builds fresh entries, in this order: feeding schedule, stall cards, stud bookings,
    // fertility, mare productivity.
    return {feedingSchedule(), stallCards(), studBookings(), studFertility(), mareProductivity()};
}

} // namespace reports
