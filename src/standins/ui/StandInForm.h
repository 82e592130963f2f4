#pragma once

#include "gui/Form.h"

class QVBoxLayout;

// A plain window that stands where a fuller window will come: it carries
// the class name, caption and the few boxes that other windows rely on.
class StandInForm : public Form {
    Q_OBJECT
public:
    StandInForm(WindowRegistry& windows, WindowKey key, const QString& caption);

protected:
    QVBoxLayout& body() { return *body_; }
    // Adds a labelled widget to the window and names it.
    template <class W>
    W* addNamed(const QString& objectName, const QString& label = {})
    {
        auto* widget = new W(this);
        widget->setObjectName(objectName);
        addRow(label, widget);
        return widget;
    }

private:
    void addRow(const QString& label, QWidget* widget);
    QVBoxLayout* body_;
};
