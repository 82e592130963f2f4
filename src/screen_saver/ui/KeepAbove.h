#pragma once

class QWidget;

// Puts a window above all others, or back among them; a window on screen
// stays on screen.
void keepAbove(QWidget& window, bool above);
