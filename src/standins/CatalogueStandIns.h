#pragma once

#include "standins/StandInForm.h"

class QLineEdit;
class QListWidget;

// The services catalogue.
class frmBillable : public StandInForm {
    Q_OBJECT
public:
    explicit frmBillable(WindowRegistry& windows);
    void load() override;

private:
    QListWidget* lstServices;
};

class frmHorseReports : public StandInForm {
    Q_OBJECT
public:
    explicit frmHorseReports(WindowRegistry& windows);
};

class frmFacilityReports : public StandInForm {
    Q_OBJECT
public:
    explicit frmFacilityReports(WindowRegistry& windows);
};

// The accounting export: the account names of tblSystemInfo's second row.
class frmExportSettings : public StandInForm {
    Q_OBJECT
public:
    explicit frmExportSettings(WindowRegistry& windows);
    void load() override;
    void saveAccounts();

    // The window the export serves, by the mode it was opened in.
    static QString openerFor(const QString& mode);

private:
    QLineEdit* txtBank;
    QLineEdit* txtExpense;
    QLineEdit* txtIncome;
};
