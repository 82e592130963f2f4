#pragma once

#include "export/ExportSource.h"
#include "standins/ui/StandInForm.h"

// The expense window works on the default location when it loads.
class ExpensesWindow : public StandInForm, public exporting::Source {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Expenses;
    explicit ExpensesWindow(WindowRegistry& windows);
    void load() override;
    // The name of the location it works on, for the export.
    exporting::SourceTexts exportTexts() const override { return {locationName_, {}, {}}; }

private:
    QString locationName_;
};
