#pragma once

#include "widgets/LinkedLists.h"

#include <functional>

class Form;

// What the tabs of the facility window share: the window they work
// through, and the side by side lists.
namespace facilityui {

struct TabContext {
    Form& window;
    // A tab started or ended something that keeps the window on its
    // location (a new location, a new count).
    std::function<void()> movesChanged;
    // Runs the writes of an action that takes the tabs to another location
    // in one transaction with the lines taken out of the location left for
    // editing, which go back to it.
    std::function<void(const std::function<void()>& writes)> leaveLocation;
};

using linkedlists::fill;
using linkedlists::keepInStep;
using linkedlists::list;
using linkedlists::selectedLine;

} // namespace facilityui
