#pragma once

#include "FarmFixture.h"

#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Driving the feeding windows as a user does.
namespace feedingdriving {

inline void click(QWidget* window, const QString& name)
{
    auto* button = control<QPushButton>(window, name);
    QVERIFY2(button->isEnabled(), qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QStringList texts(const QListWidget* list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

inline QStringList listed(QWidget* window, const QString& name)
{
    return texts(control<QListWidget>(window, name));
}

inline QString boxText(QWidget* window, const QString& name)
{
    return control<QLineEdit>(window, name)->text();
}

inline QString labelText(QWidget* window, const QString& name)
{
    return control<QLabel>(window, name)->text();
}

// Picks an entry of a combo box from its list.
inline void pick(QWidget* window, const QString& box, const QString& entry)
{
    auto* combo = control<QComboBox>(window, box);
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The feeding window opened as the start page or horse window opens it.
inline Form* openFeeding(FarmFixture& farm, const QString& owner, const QString& horse)
{
    farm.state.CurOwnerName = owner;
    farm.state.CurHorseName = horse;
    return farm.open(WindowKey::Feeding);
}

inline Form* find(FarmFixture& farm, WindowKey key)
{
    return farm.mainWindow().windows().find(key);
}

} // namespace feedingdriving
