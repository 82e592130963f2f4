#include "standins/ui/CatalogueStandIns.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QVBoxLayout>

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
