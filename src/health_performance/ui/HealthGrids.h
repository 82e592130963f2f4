#pragma once

#include "gui/RecordsPanel.h"
#include "health_performance/HealthTables.h"

// How each health grid looks: its object name, caption, columns in the
// table's stored order, and the controls that belong to it.
namespace healthgrids {

RecordsPlan plan(health::Kind kind);

} // namespace healthgrids
