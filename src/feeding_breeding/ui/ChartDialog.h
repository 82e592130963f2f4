#pragma once

#include "gui/Form.h"

#include <QWidget>

// A dialog of the chart tab: centred across the main window, its middle a
// little above the main window's.
class ChartDialog : public Form {
public:
    using Form::Form;

protected:
    void placeAboveMiddle()
    {
        constexpr int Above = 200 / 15;   // 200 twips
        QWidget* frame = parentWidget();
        QWidget* area = frame ? frame->parentWidget() : nullptr;
        if (!area)
            return;
        const int frameExtra = qMax(0, frame->height() - height());
        centreAcross(qMax(0, area->height() / 2 - Above - (height() + frameExtra) / 2));
    }
};
