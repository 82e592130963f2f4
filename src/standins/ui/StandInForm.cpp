#include "standins/ui/StandInForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

StandInForm::StandInForm(WindowRegistry& windows, WindowKey key, const QString& caption)
    : Form(windows, key, caption), body_(new QVBoxLayout(this))
{
    // The heading drops leading and trailing spaces, so " Horse Breeding" shows without its first
    // space.
    auto* heading = new QLabel(caption.trimmed(), this);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);
    body_->addWidget(heading);
    resize(480, 320);
}

void StandInForm::addRow(const QString& label, QWidget* widget)
{
    // With an empty label the widget stands alone; otherwise label and widget share a row, and the
    // widget takes the spare width.
    if (label.isEmpty()) {
        body_->addWidget(widget);
        return;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, this));
    row->addWidget(widget, 1);
    body_->addLayout(row);
}
