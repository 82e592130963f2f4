/*
 * Opens the breeding window on one mare, Belle, created by Ann after the ownership upgrade, and
 * wraps it in ChartTab to read and drive the chart tab. openOnBelle must run first. It sets the
 * current owner and horse in the fixture state before opening the window, so the window shows
 * Belle. ChartTab's helpers look each control up by name on every call, so they see whatever grid
 * or dialog the window holds at that moment.
 */
#pragma once

#include "FarmBuilder.h"
#include "FarmFixture.h"

#include "feeding_breeding/ChartKey.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

// The breeding window open on Ann's mare Belle, its chart tab driven as a
// user drives it.
namespace chartfarm {

struct ChartTab {
    FarmFixture& farm;
    Form* window;
    int belle;

    QTableWidget* grid() const { return control<QTableWidget>(window, QStringLiteral("BreedingChart")); }
    QString cell(int month, int day) const
    {
        const QTableWidgetItem* item = grid()->item(month, day);
        return item ? item->text() : QStringLiteral("<none>");
    }
    QString year() const { return control<QLabel>(window, QStringLiteral("lblYear"))->text(); }
    void click(const QString& name) const { clickIn(window, name); }
    static void clickIn(Form* form, const QString& name)
    {
        auto* button = control<QAbstractButton>(form, name);
        // On failure QVERIFY2 returns from this function, so a hidden or disabled button is never
        // clicked and the test fails naming it.
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(name));
        button->click();
    }
    // A mouse press on the cell, as the user gives it.
    void press(int row, int column) const
    {
        QTableWidget* view = grid();
        // The cell is scrolled into view first, so its visual rectangle lies inside the viewport
        // that receives the press.
        view->scrollToItem(view->item(row, column));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(view->item(row, column)).center());
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {},
                            view->visualItemRect(view->item(row, column)).center());
    }
    Form* dayDialog() const { return farm.find(QStringLiteral("frmBreedChartAdd")); }
};

inline ChartTab openOnBelle(FarmFixture& farm)
{
    farm.upgradeOwnership();
    const int belle = farmbuilder::addHorse({.name = QStringLiteral("Belle"), .creator = QStringLiteral("Ann")});
    farm.state.CurOwnerName = QStringLiteral("Ann");
    farm.state.CurHorseName = QStringLiteral("Belle");
    return {farm, farm.open(WindowKey::Breeding), belle};
}

} // namespace chartfarm
