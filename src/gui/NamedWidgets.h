#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Controls made with their object names, by which the farm's files and the
// tests find them.
namespace namedwidgets {

template <class W>
W* named(QWidget* parent, const QString& name)
{
    auto* widget = new W(parent);
    widget->setObjectName(name);
    return widget;
}

inline QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    auto* made = named<QPushButton>(parent, name);
    made->setText(caption);
    return made;
}

inline QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* made = named<QLabel>(parent, name);
    made->setText(text);
    return made;
}

} // namespace namedwidgets
