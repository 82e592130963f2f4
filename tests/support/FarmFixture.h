#pragma once

#include "RecordingShell.h"
#include "ScriptedDialogs.h"

#include "gui/Form.h"
#include "common/Services.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

class MainWindow;

// A new farm for each test: a fresh farm folder with the delivered data
// base opened, scripted dialogs, a recording shell, a fixed today
// (14 December 2026, 9:30) and the en_US locale.
class FarmFixture {
public:
    FarmFixture();
    ~FarmFixture();
    FarmFixture(const FarmFixture&) = delete;
    FarmFixture& operator=(const FarmFixture&) = delete;

    static QDate today() { return QDate(2026, 12, 14); }

    bool ok() const { return ok_; }
    QString folder() const { return folder_; }
    QString path(const QString& fileName) const;
    QString configFolder() const;

    ScriptedDialogs dialogs;
    RecordingShell shell;
    FixedClock clock{QDateTime(today(), QTime(9, 30))};
    AppState state;
    Services services{dialogs, shell, clock, state, {}};

    // Creates the tblMultiOwner table, as an upgraded farm has it.
    void upgradeOwnership();

    // The main window, created on first use.
    MainWindow& mainWindow();
    // Opens a window of the main program by its object name.
    Form* open(const QString& name);
    Form* open(WindowKey key);
    // The open window of that object name, or nullptr.
    Form* find(const QString& name);

private:
    QTemporaryDir temp_;
    QString folder_;
    bool ok_ = false;
    std::unique_ptr<MainWindow> mainWindow_;
};

// A control of a window by its object name; fails the test when missing.
template <class T>
T* control(QObject* window, const QString& name)
{
    T* found = window ? window->findChild<T*>(name) : nullptr;
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control ") + name), __FILE__, __LINE__);
    return found;
}
