/*
 * Drives the horse window in tests, opening it either straight through the fixture or through the
 * start page's button for adding a horse. Both ways return a HorseView, which finds controls by
 * object name to type into them, read them and click them. HorseView holds a reference to the
 * FarmFixture, so it must not outlive the fixture. prepareFarm gives a farm the ownership upgrade,
 * a default Home Barn location and the owner Smith, and fillRequired types Home Barn as the
 * location.
 */
#pragma once

#include "FarmFixture.h"
#include "FarmBuilder.h"

#include "main_window/ui/MainWindow.h"
#include "owners_horses/ui/HorseWindow.h"
#include "owners_horses/ui/StartPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The horse window in tests: opened as its openers do, driven through its
// controls.
namespace horsewindow {

inline const QStringList browsingOnlyButtons = {
    "cmdAddNew", "cmdBreeding", "cmdDelete", "cmdPedegree", "cmdFeeding", "cmdHorseHealth", "cmdNext",
    "cmdPerformance", "cmdPicture", "cmdSearch", "cmdPrevious", "cmdMulti", "cmdDeletePicture"};

// The horse window of a farm, driven through its controls.
struct HorseView {
    FarmFixture& farm;
    ::HorseWindow* window;

    QLineEdit* line(const QString& name) const { return control<QLineEdit>(window, name); }
    QComboBox* combo(const QString& name) const { return control<QComboBox>(window, name); }
    // A combo box is read by its current text; any other name is read as a line edit.
    QString text(const QString& name) const
    {
        if (auto* box = window->findChild<QComboBox*>(name))
            return box->currentText();
        return line(name)->text();
    }
    void type(const QString& name, const QString& value) const
    {
        // Tries a combo box, then a plain-text box, then a line edit, so one call types into any
        // of the three.
        if (auto* box = window->findChild<QComboBox*>(name))
            box->setEditText(value);
        else if (auto* notes = window->findChild<QPlainTextEdit*>(name))
            notes->setPlainText(value);
        else
            line(name)->setText(value);
    }
    void click(const QString& name) const
    {
        QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
    }
    bool enabled(const QString& name) const { return control<QPushButton>(window, name)->isEnabled(); }
    bool isOpen() const { return farm.mainWindow().windows().isLoaded(WindowKey::Horse); }
    // Fills the six required boxes.
    void fillRequired(const QString& name, const QString& fee = QStringLiteral("350")) const
    {
        type(QStringLiteral("txtHorseName"), name);
        type(QStringLiteral("cboBreed"), QStringLiteral("Arabian"));
        type(QStringLiteral("cboSex"), QStringLiteral("Mare"));
        type(QStringLiteral("cboLocation"), QStringLiteral("Home Barn"));
        // The fee is typed as text like the other boxes and defaults to 350.
        type(QStringLiteral("txtBoarding"), fee);
    }
};

inline HorseView openHorseWindow(FarmFixture& farm)
{
    // farm.open returns a Form; qobject_cast gives null when that form is not a HorseWindow.
    return {farm, qobject_cast<::HorseWindow*>(farm.open(WindowKey::Horse))};
}

// The start page's "Add a Horse" pressed for the owner.
inline HorseView addHorseFromStartPage(FarmFixture& farm, const QString& owner)
{
    Form* start = farm.open(WindowKey::StartPage);
    control<QComboBox>(start, QStringLiteral("ComboOwner"))->setEditText(owner);
    // The button is found by a name built from StartPage::AddAHorse.
    QTest::mouseClick(control<QPushButton>(start, QStringLiteral("cmdshow(%1)").arg(StartPage::AddAHorse)),
                      Qt::LeftButton);
    auto* window = farm.mainWindow().windows().find<::HorseWindow>();
    // If the click opened no horse window, the test ends with a message naming the owner, rather
    // than handing on a null window.
    if (!window)
        testmain::endTest(QStringLiteral("the start page opened no horse window for ") + owner);
    return {farm, window};
}

// A farm with its default location and the owner Smith.
inline void prepareFarm(FarmFixture& farm)
{
    // The ownership upgrade runs before any row is added, so later rows meet the upgraded tables.
    farm.upgradeOwnership();
    farmbuilder::addLocation(QStringLiteral("Home Barn"), true);
    farmbuilder::addOwner(QStringLiteral("Smith"));
}

} // namespace horsewindow
