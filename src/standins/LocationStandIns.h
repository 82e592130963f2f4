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
