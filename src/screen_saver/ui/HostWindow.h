#pragma once

#include <QSize>

// The size of a window of the X display by its id; empty when there is no
// X display or no such window.
QSize hostWindowSize(quint64 window);
