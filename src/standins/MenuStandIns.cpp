#include "standins/MenuStandIns.h"

#include <QVBoxLayout>

frmPictures::frmPictures(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmPictures"), QStringLiteral("Change Pictures"))
{
    body().addStretch();
}

frmCalendar::frmCalendar(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmCalendar"), QStringLiteral("Calendar"))
{
    body().addStretch();
}

frmemail1::frmemail1(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmemail1"), QStringLiteral("Send Email"))
{
    body().addStretch();
}

frmCalculator::frmCalculator(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmCalculator"), QStringLiteral(" Finance Calculator"))
{
    body().addStretch();
}

frmMain::frmMain(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmMain"), QStringLiteral(" Open / Save Text File"))
{
    body().addStretch();
}

frmLinks::frmLinks(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmLinks"), QStringLiteral("Change Links"))
{
    body().addStretch();
}

frmAbout::frmAbout(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmAbout"), QStringLiteral("About Brindlewick"))
{
    body().addStretch();
}
