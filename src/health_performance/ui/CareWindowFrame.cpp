/*
 * Lays out a care window: the picker bar on top, the tab widget below it and Close alone at the
 * right of the bottom row, pushed there by a stretch.
 */
#include "health_performance/ui/CareWindowFrame.h"

#include "widgets/CarePickerBar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

void layOutCareWindow(QWidget& window, CarePickerBar& picker, QTabWidget& tabs, QPushButton& closeButton)
{
    closeButton.setObjectName(QStringLiteral("cmdClose"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(&closeButton);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&picker);
    // Stretch factor 1 gives the tabs all the height that the picker and the button row leave
    // over.
    layout->addWidget(&tabs, 1);
    layout->addLayout(bottom);
}
