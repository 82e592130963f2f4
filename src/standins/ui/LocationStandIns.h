#pragma once

#include "standins/ui/StandInForm.h"

// Money windows that work on the default location when they load.
class DefaultLocationStandIn : public StandInForm {
    Q_OBJECT
public:
    using StandInForm::StandInForm;
    void load() override;
    // The name of the location it works on, for the export.
    QString locationName() const { return locationName_; }

private:
    QString locationName_;
};

class IncomeWindow : public DefaultLocationStandIn {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Income;
    explicit IncomeWindow(WindowRegistry& windows);
};

class ExpensesWindow : public DefaultLocationStandIn {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Expenses;
    explicit ExpensesWindow(WindowRegistry& windows);
};
