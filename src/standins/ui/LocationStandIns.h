#pragma once

#include "standins/ui/StandInForm.h"

// The expense window works on the default location when it loads.
class ExpensesWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Expenses;
    explicit ExpensesWindow(WindowRegistry& windows);
    void load() override;
    // The name of the location it works on, for the export.
    QString locationName() const { return locationName_; }

private:
    QString locationName_;
};
