#pragma once

#include "health_performance/HealthTables.h"

#include <QDate>
#include <QString>
#include <QStringList>

// One screen of a horse's present health: the latest record of each kind
// (the latest day; of several that day, the last entered) and the kinds of
// vaccination given this calendar year. Texts are as the summary shows
// them, dates in the short date form; a missing record leaves them empty.
struct HealthSummary {
    QString legDate, legDescription, legNotes;
    QString wormDate, wormBrand;
    QString hoofDate, hoofNotes;
    bool trimmed = false, reset = false, newShoes = false;
    QStringList vaccinationsThisYear;
    QString cogginsDate, cogginsResults;
    QString generalDate, generalCondition, generalNotes;

    // Reads it for the horse. Throws db::DbError.
    static HealthSummary read(qint64 horseId, const QDate& today);

    // What it runs: for the latest record of a kind, the HorseID bound; for
    // the year's vaccinations, the HorseID three times, then the year's
    // first day and the next year's.
    static QString latestSql(health::Kind kind);
    static QString vaccinationsOfYearSql();
};
