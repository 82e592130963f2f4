#pragma once

class CarePickerBar;
class QPushButton;
class QTabWidget;
class QWidget;

// The frame of a care window: the owner and horse boxes on top, the tabs
// below them taking the room, and Close (cmdClose) at the bottom right.
void layOutCareWindow(QWidget& window, CarePickerBar& picker, QTabWidget& tabs, QPushButton& closeButton);
