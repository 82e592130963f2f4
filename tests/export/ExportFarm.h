#pragma once

#include "../health_performance/HealthFarm.h"

#include "common/SystemInfo.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"

#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>

// A farm whose money and performance rows the export window writes, and
// the steps of a user at that window.
namespace exportfarm {

using healthfarm::HealthFarm;

inline const systeminfo::ExportAccounts Stored{QStringLiteral("Checking"), QStringLiteral("Expense Account"),
                                               QStringLiteral("Income Account")};

// Ann holds Dusty and Star, Bob holds Blaze (the health farm); the default
// location is Home Barn, with rows of every money table, and the horses
// have shows, races and (Star) stud bookings.
struct ExportFarm : HealthFarm {
    ExportFarm()
    {
        farmbuilder::addLocation(QStringLiteral("Home Barn"), true);
        farmbuilder::addLocation(QStringLiteral("Back Pasture"));
        home = int(db::scalar(QStringLiteral("SELECT LocationID FROM tblLocation WHERE LocationName = 'Home Barn'")).toLongLong());
        systeminfo::addExportDefaults();
    }

    void addExpense(int location, const QString& day, const QString& to, double amount)
    {
        sql::insert(QStringLiteral("tblExpenseMonthly"), {{QStringLiteral("LocationID"), location},
                                                          {QStringLiteral("DatePaid"), day},
                                                          {QStringLiteral("ExpenseTo"), to},
                                                          {QStringLiteral("AmountPaid"), amount}});
    }

    void addRace(int horse, const QString& day, const QString& track, double winnings)
    {
        sql::insert(QStringLiteral("tblRaceRecords"),
                    {{QStringLiteral("HorseID"), horse}, {QStringLiteral("RaceDate"), day},
                     {QStringLiteral("Racetrack"), track}, {QStringLiteral("Winnings"), winnings},
                     {QStringLiteral("EntryFee"), 50}, {QStringLiteral("Purse"), 25.5}});
    }

    // The expense window's export, as it will hand over its location.
    Form* openForExpenses()
    {
        farm.open(WindowKey::Expenses);
        farm.state.ModeStr = OpenMode::Expenses;
        return exportWindow = farm.open(WindowKey::ExportSettings);
    }

    // The performance window's tabs: 2 shows, 3 races.
    void showLog(int tab) { control<QTabWidget>(window, QStringLiteral("SSTab1"))->setCurrentIndex(tab); }

    Form* openFromPerformance(int tab, const QString& button)
    {
        farm.state.CurOwnerName = QStringLiteral("Ann");
        farm.state.CurHorseName = QStringLiteral("Star");
        window = farm.open(WindowKey::Performance);
        showLog(tab);
        click(button);
        return exportWindow = farm.find(QStringLiteral("frmExportSettings"));
    }

    void choose(const QString& option) { control<QRadioButton>(exportWindow, option)->setChecked(true); }
    QLineEdit* name(const char* box) { return control<QLineEdit>(exportWindow, QString::fromLatin1(box)); }
    void setNames(const QString& bank, const QString& expense, const QString& income)
    {
        name("txtBank")->setText(bank);
        name("txtExpense")->setText(expense);
        name("txtIncome")->setText(income);
    }
    void press(const char* button)
    {
        QTest::mouseClick(control<QPushButton>(exportWindow, QString::fromLatin1(button)), Qt::LeftButton);
    }
    bool exportOpen() { return farm.find(QStringLiteral("frmExportSettings")) != nullptr; }
    QString path(const QString& name) const { return folder.filePath(name); }

    int home = 0;
    Form* exportWindow = nullptr;
    QTemporaryDir folder;
};

} // namespace exportfarm
