/*
 * The page picture window holds only its heading and a stretch below it.
 */
#include "standins/MenuStandIns.h"

#include <QVBoxLayout>

frmPictures::frmPictures(WindowRegistry& windows)
    : StandInForm(windows, QStringLiteral("frmPictures"), QStringLiteral("Change Pictures"))
{
    body().addStretch();
}

