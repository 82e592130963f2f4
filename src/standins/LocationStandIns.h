#pragma once

#include "standins/StandInForm.h"

// Money windows that work on the default location when they load.
class DefaultLocationStandIn : public StandInForm {
    Q_OBJECT
public:
    using StandInForm::StandInForm;
    void load() override;
};

class frmIncome : public DefaultLocationStandIn {
    Q_OBJECT
public:
    explicit frmIncome(WindowRegistry& windows);
};

class frmExpenses : public DefaultLocationStandIn {
    Q_OBJECT
public:
    explicit frmExpenses(WindowRegistry& windows);
};

// The start page, until the full one is built: it opens after start-up
// and is enabled again by the windows it disables.
class frmStart : public StandInForm {
    Q_OBJECT
public:
    explicit frmStart(WindowRegistry& windows);
};
