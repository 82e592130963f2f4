#pragma once

#include "standins/StandInForm.h"

// Windows reached from the main window's menus and toolbar.

class frmPictures : public StandInForm {
    Q_OBJECT
public:
    explicit frmPictures(WindowRegistry& windows);
};

class frmCalendar : public StandInForm {
    Q_OBJECT
public:
    explicit frmCalendar(WindowRegistry& windows);
};

class frmemail1 : public StandInForm {
    Q_OBJECT
public:
    explicit frmemail1(WindowRegistry& windows);
};

class frmCalculator : public StandInForm {
    Q_OBJECT
public:
    explicit frmCalculator(WindowRegistry& windows);
};

// The journal, a window of its own beside the main window.
class frmMain : public StandInForm {
    Q_OBJECT
public:
    explicit frmMain(WindowRegistry& windows);
};

class frmLinks : public StandInForm {
    Q_OBJECT
public:
    explicit frmLinks(WindowRegistry& windows);
};

class frmAbout : public StandInForm {
    Q_OBJECT
public:
    explicit frmAbout(WindowRegistry& windows);
};
