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
};

using linkedlists::fill;
using linkedlists::keepInStep;
using linkedlists::list;
using linkedlists::selectedLine;

} // namespace facilityui
