#pragma once

#include <QString>
#include <optional>

// Farm locations. The default location carries Priority true (-1), so it
// comes first in ascending order of Priority.
namespace locations {

// The LocationID of the first row in ascending order of Priority.
std::optional<int> defaultLocationId();

} // namespace locations
