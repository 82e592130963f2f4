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
    lstServices = addNamed<QListWidget>(QStringLiteral("lstServices"));
}

void ServicesCatalogueWindow::load()
{
    QSqlQuery services = db::run(QStringLiteral("SELECT \"1\", \"2\" FROM XXX ORDER BY ID"));
    while (services.next())
        lstServices->addItem(services.value(0).toString() + QStringLiteral("\t") + services.value(1).toString());
}

HorseReportsWindow::HorseReportsWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral(" Horse Reports"))
{
    body().addStretch();
}

FacilityReportsWindow::FacilityReportsWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Facility Reports"))
{
    body().addStretch();
}

ExportSettingsWindow::ExportSettingsWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Export"))
{
    txtBank = addNamed<QLineEdit>(QStringLiteral("txtBank"), tr("Bank account"));
    txtExpense = addNamed<QLineEdit>(QStringLiteral("txtExpense"), tr("Expense account"));
    txtIncome = addNamed<QLineEdit>(QStringLiteral("txtIncome"), tr("Income account"));
    auto* save = addNamed<QPushButton>(QStringLiteral("cmdSave"));
    save->setText(tr("Save"));
    connect(save, &QPushButton::clicked, this, &ExportSettingsWindow::saveAccounts);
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
    if (systeminfo::rowCount() > 1) {
        const QStringList accounts = systeminfo::row(2);
        txtBank->setText(accounts.value(0));
        txtExpense->setText(accounts.value(1));
        txtIncome->setText(accounts.value(2));
    }
}

void ExportSettingsWindow::saveAccounts()
{
    try {
        db::Transaction transaction;
        if (systeminfo::rowCount() == 1)
            systeminfo::addRow();
        systeminfo::setValue(2, 0, txtBank->text());
        systeminfo::setValue(2, 1, txtExpense->text());
        systeminfo::setValue(2, 2, txtIncome->text());
        transaction.commit();
    } catch (const db::DbError&) {
        services().dialogs.message(QStringLiteral("Error, Try again."));
    }
}
