#include "standins/CatalogueStandIns.h"

#include "common/General.h"
#include "common/SystemInfo.h"
#include "main_window/WindowRegistry.h"
#include "platform/Database.h"
#include "platform/Services.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmBillable::frmBillable(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmBillable"), QStringLiteral("Services"))
{
    lstServices = addNamed<QListWidget>(QStringLiteral("lstServices"));
}

void frmBillable::load()
{
    // Each row becomes one list line, its two columns joined by a tab, in ID order.
    QSqlQuery services = db::run(QStringLiteral("SELECT \"1\", \"2\" FROM XXX ORDER BY ID"));
    while (services.next())
        lstServices->addItem(services.value(0).toString() + QStringLiteral("\t") + services.value(1).toString());
}

frmHorseReports::frmHorseReports(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmHorseReports"), QStringLiteral(" Horse Reports"))
{
    body().addStretch();
}

frmFacilityReports::frmFacilityReports(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmFacilityReports"), QStringLiteral("Facility Reports"))
{
    body().addStretch();
}

frmExportSettings::frmExportSettings(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmExportSettings"), QStringLiteral("Export"))
{
    txtBank = addNamed<QLineEdit>(QStringLiteral("txtBank"), tr("Bank account"));
    txtExpense = addNamed<QLineEdit>(QStringLiteral("txtExpense"), tr("Expense account"));
    txtIncome = addNamed<QLineEdit>(QStringLiteral("txtIncome"), tr("Income account"));
    auto* save = addNamed<QPushButton>(QStringLiteral("cmdSave"));
    save->setText(tr("Save"));
    connect(save, &QPushButton::clicked, this, &frmExportSettings::saveAccounts);
    body().addStretch();
}

// Maps a mode name to the class name of its window. For example, "Racing" gives frmPerformance,
// while an unknown or empty mode gives an empty string, which load takes as no opener.
QString frmExportSettings::openerFor(const QString& mode)
{
    if (mode == QLatin1String("Shows") || mode == QLatin1String("Racing"))
        return QStringLiteral("frmPerformance");
    if (mode == QLatin1String("Expenses") || mode == QLatin1String("Misc Expenses"))
        return QStringLiteral("frmExpenses");
    if (mode == QLatin1String("Stud"))
        return QStringLiteral("frmBreeding");
    if (mode == QLatin1String("Other Income") || mode == QLatin1String("Horse Sale")
        || mode == QLatin1String("Main Income"))
        return QStringLiteral("frmIncome");
    return {};
}

void frmExportSettings::load()
{
    // The mode is read from General::ModeStr at each load, so the opener follows the mode in force
    // when the window opens.
    const QString opener = openerFor(General::ModeStr);
    if (!opener.isEmpty())
        windows().attachOpener(*this, opener);
    // Row 2 is read only when the table has more than one row; otherwise the three boxes keep what
    // they hold.
    if (systeminfo::rowCount() > 1) {
        const QStringList accounts = systeminfo::row(2);
        txtBank->setText(accounts.value(0));
        txtExpense->setText(accounts.value(1));
        txtIncome->setText(accounts.value(2));
    }
}

void frmExportSettings::saveAccounts()
{
    // All three writes sit in one transaction: a database error jumps past commit and is answered
    // with a message asking the user to try again.
    try {
        db::Transaction transaction;
        // A table with exactly one row gets a second one first, so the writes to row 2 have a row
        // to land in.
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
