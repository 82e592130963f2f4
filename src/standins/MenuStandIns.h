#pragma once

#include "standins/StandInForm.h"

// The page picture window, reached from the File menu.

class frmPictures : public StandInForm {
    Q_OBJECT
public:
    explicit frmPictures(WindowRegistry& windows);
};

