#pragma once

#include "gui/RecordGridModel.h"
#include "health_performance/HealthTables.h"

// How each health grid looks: its object name, caption, columns in the
// table's stored order, and the controls that belong to it.
namespace healthgrids {

enum class SortBoxes { None, AscendingOnly, Both };

struct Plan {
    health::Kind kind;
    QString gridName;
    QString caption;
    int buttonIndex;        // Save is cmdUpdate(i), Add New Record cmdUpdate(i + 6)
    QString deleteName;
    QString sortName;       // the sort boxes are sortName(0), sortName(1)
    SortBoxes sortBoxes;
};

const Plan& plan(health::Kind kind);
GridSource source(health::Kind kind);

} // namespace healthgrids
