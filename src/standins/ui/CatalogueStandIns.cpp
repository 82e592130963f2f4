/*
 * The facility reports window: its registry key, caption and a stretch that keeps the heading at
 * the top.
 */
#include "standins/ui/CatalogueStandIns.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QVBoxLayout>

FacilityReportsWindow::FacilityReportsWindow(WindowRegistry& windows)
    : StandInForm(windows, Key, QStringLiteral("Facility Reports"))
{
    body().addStretch();
}
