#pragma once

#include "FarmFixture.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Driving the owner and horse windows as a user does.
namespace driving {

inline void click(QPushButton* button)
{
    QVERIFY(button);
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QTest::mouseClick(button, Qt::LeftButton);
}

inline void clickRow(QListWidget* list, int row)
{
    QVERIFY(list && list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Whether the picture box shows the picture of that file.
inline bool shows(const QLabel* box, const QString& path)
{
    const QImage expected(path);
    return box && !expected.isNull()
        && box->pixmap().toImage().convertToFormat(QImage::Format_RGB32)
               == expected.convertToFormat(QImage::Format_RGB32);
}

// Makes a window the active one again, as the user does by coming back to it.
inline Form* comeBackTo(FarmFixture& farm, WindowKey window)
{
    farm.open(WindowKey::HorseReports);
    return farm.open(window);
}

} // namespace driving
