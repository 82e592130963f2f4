#pragma once

#include "standins/ui/StandInForm.h"

class QLineEdit;
class QListWidget;

// The services catalogue.
class ServicesCatalogueWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::ServicesCatalogue;
    explicit ServicesCatalogueWindow(WindowRegistry& windows);
    void load() override;

private:
    QListWidget* serviceList;
};

class FacilityReportsWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::FacilityReports;
    explicit FacilityReportsWindow(WindowRegistry& windows);
};

// The accounting export: the account names of tblSystemInfo's second row.
class ExportSettingsWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::ExportSettings;
    explicit ExportSettingsWindow(WindowRegistry& windows);
    void load() override;

    // The window the export serves, by the mode it was opened in.
    static std::optional<WindowKey> openerFor(const QString& mode);

private:
    void saveAccounts();

    QLineEdit* bankBox;
    QLineEdit* expenseBox;
    QLineEdit* incomeBox;
};
