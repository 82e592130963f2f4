#include "standins/ui/CatalogueStandIns.h"

#include "common/General.h"
#include "common/SystemInfo.h"
#include "gui/WindowRegistry.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ServicesCatalogueWindow::ServicesCatalogueWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Services"))
{
    serviceList = addNamed<QListWidget>(QStringLiteral("lstServices"));
}

void ServicesCatalogueWindow::load()
{
    QSqlQuery services = db::run(QStringLiteral("SELECT \"1\", \"2\" FROM XXX ORDER BY ID"));
    while (services.next())
        serviceList->addItem(services.value(0).toString() + QStringLiteral("\t") + services.value(1).toString());
}

FacilityReportsWindow::FacilityReportsWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Facility Reports"))
{
    body().addStretch();
}

ExportSettingsWindow::ExportSettingsWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Export"))
{
    bankBox = addNamed<QLineEdit>(QStringLiteral("txtBank"), tr("Bank account"));
    expenseBox = addNamed<QLineEdit>(QStringLiteral("txtExpense"), tr("Expense account"));
    incomeBox = addNamed<QLineEdit>(QStringLiteral("txtIncome"), tr("Income account"));
    auto* saveButton = addNamed<QPushButton>(QStringLiteral("cmdSave"));
    saveButton->setText(tr("Save"));
    onClicked(saveButton, [this] { saveAccounts(); });
    body().addStretch();
}

std::optional<WindowKey> ExportSettingsWindow::openerFor(const QString& mode)
{
    if (mode == QLatin1String("Shows") || mode == QLatin1String("Racing"))
        return WindowKey::Performance;
    if (mode == QLatin1String("Expenses") || mode == QLatin1String("Misc Expenses"))
        return WindowKey::Expenses;
    if (mode == QLatin1String("Stud"))
        return WindowKey::Breeding;
    if (mode == QLatin1String("Other Income") || mode == QLatin1String("Horse Sale")
        || mode == QLatin1String("Main Income"))
        return WindowKey::Income;
    return {};
}

void ExportSettingsWindow::load()
{
    if (const std::optional<WindowKey> opener = openerFor(state().ModeStr))
        windows().attachOpener(*this, *opener);
    if (const std::optional<systeminfo::ExportAccounts> accounts = systeminfo::readExportAccounts()) {
        bankBox->setText(accounts->bank);
        expenseBox->setText(accounts->expense);
        incomeBox->setText(accounts->income);
    }
}

void ExportSettingsWindow::saveAccounts()
{
    try {
        systeminfo::writeExportAccounts({bankBox->text(), expenseBox->text(), incomeBox->text()});
    } catch (const db::DbError&) {
        services().dialogs.message(QStringLiteral("Error, Try again."));
    }
}
