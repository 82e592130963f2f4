#include "standins/ui/CatalogueStandIns.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QListWidget>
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
