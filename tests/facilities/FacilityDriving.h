/*
 * FacilityView wraps one facility window, opened through the farm fixture, and drives its controls
 * by object name with simulated mouse and key events, as a user would. A test calls open() once.
 * It then steps through click, choose, type, typeInto, showTab and clickLine, and reads results
 * back with text() and lines().
 */
#pragma once

#include "FarmFixture.h"

#include "facilities/ui/FacilityWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

// Driving the facility window as a user does, by its controls' names.
struct FacilityView {
    FacilityWindow* window = nullptr;

    static FacilityView open(FarmFixture& farm)
    {
        // The cast gives null when the opened form is not a FacilityWindow, and every helper below
        // reaches its controls through this pointer.
        return {qobject_cast<FacilityWindow*>(farm.open(WindowKey::Facility))};
    }

    QLineEdit* box(const QString& name) const { return control<QLineEdit>(window, name); }
    QPushButton* button(const QString& name) const { return control<QPushButton>(window, name); }
    QListWidget* list(const QString& name) const { return control<QListWidget>(window, name); }
    QString text(const QString& name) const { return box(name)->text(); }

    void click(const QString& name) const
    {
        QPushButton* b = button(name);
        // Qt drops clicks on a disabled button without a sign, so this check names the button
        // rather than letting the click pass unnoticed.
        QVERIFY2(b->isEnabled(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void choose(const QString& optionName) const
    {
        // On the button's circle: a wide option takes clicks only near its caption.
        QRadioButton* option = control<QRadioButton>(window, optionName);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    void type(const QString& name, const QString& text) const
    {
        QLineEdit* target = box(name);
        // The field is cleared first, so the typed keys replace the old text instead of being
        // inserted at the cursor.
        target->clear();
        QTest::keyClicks(target, text);
    }
    void typeInto(const QString& comboName, const QString& text) const
    {
        QComboBox* combo = control<QComboBox>(window, comboName);
        // The edit text is emptied so the typed keys make up the whole entry.
        combo->setEditText(QString());
        QTest::keyClicks(combo, text);
    }
    // The index counts from zero, as QTabWidget does.
    void showTab(int index) const { control<QTabWidget>(window, QStringLiteral("SSTab1"))->setCurrentIndex(index); }
    void clickLine(const QString& listName, int row) const
    {
        QListWidget* l = list(listName);
        // This guards against an absent row before its rect is read for the click.
        QVERIFY(l->item(row));
        // List widgets take mouse presses on their viewport, so the click goes to the centre of
        // the row's rect there.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
    }
    QStringList lines(const QString& listName) const
    {
        QStringList texts;
        const QListWidget* l = list(listName);
        // Each row's text is read top to bottom; an empty list gives an empty result.
        for (int i = 0; i < l->count(); ++i)
            texts << l->item(i)->text();
        return texts;
    }
};
