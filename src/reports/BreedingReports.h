#pragma once

#include "reports/HorseReportQueries.h"

// The breeding reports of the horse report manager: the stallions' stud
// bookings or fertility tests, and the mares' foals, over a range of dates.
namespace horsereports {

enum class BreedingReport { Bookings, Fertility, Foals };

ReportFiles filesOf(BreedingReport report);

// The records of the selected stallions or mares, each line bringing its
// horse through its own share: bookings by breeding date, tests by test
// date, foals by date of birth. Rows come by the creating owner and the
// horse's name, foals also by date of birth.
reports::ReportQuery breedingQuery(BreedingReport report, const QList<ShareLine>& selected, const DateRange& range);

// Stages the report in one transaction (see fillInTransaction). Throws
// db::DbError when the data base refuses the query or the transaction.
FillResult fillBreedingReport(BreedingReport report, const QList<ShareLine>& selected, const DateRange& range);

} // namespace horsereports
