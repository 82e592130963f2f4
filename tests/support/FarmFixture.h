#pragma once

#include "DeskLocale.h"
#include "RecordingShell.h"
#include "ScopedEnvironment.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"

#include "gui/Form.h"
#include "common/Services.h"

#include <QTemporaryDir>
#include <memory>
#include <source_location>

class MainWindow;

// A new farm for each test: a fresh farm folder with the delivered data
// base opened (the invoice lines' day column added as the upgrade adds it;
// the rest of the upgrade is left to the test), scripted dialogs, a
// recording shell, a folder of channels of its own, a fixed today (14
// December 2026, 9:30) and the locale of the desk the test runs on (en_US,
// de_DE for the runs on a German desk), whatever a test before it chose;
// the locale and the environment it changed are put back as it ends. At its
// end it fails the test that left a scripted answer, input or file unused:
// the test expected a question the program never asked.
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
    // Where the main window's running copy listens (Services::channelFolder).
    QString channelFolder() const;

    ScriptedDialogs dialogs;
    RecordingShell shell;
    FixedClock clock{QDateTime(today(), QTime(9, 30))};
    AppState state;
    Services services{dialogs, shell, clock, state, {}};

    // Creates the tblMultiOwner table, as an upgraded farm has it.
    void upgradeOwnership();

    // The main window, created on first use.
    MainWindow& mainWindow();
    // Opens a window of the main program by its object name; a name no
    // window has ends the test.
    Form* open(const QString& name, std::source_location where = std::source_location::current());
    Form* open(WindowKey key);
    // The open window of that object name, or nullptr.
    Form* find(const QString& name, std::source_location where = std::source_location::current());

private:
    WindowKey keyNamed(const QString& name, std::source_location where);
    void failOnUnusedAnswers() const;

    const DeskLocale desk_{DeskLocale::ofThisDesk()};
    ScopedEnvironment environment_;
    QTemporaryDir temp_;
    QString folder_;
    bool ok_ = false;
    std::unique_ptr<MainWindow> mainWindow_;
};

// A control of a window by its object name. A missing one fails the test
// and ends it there, so the test never goes on with a null control.
template <class T>
T* control(const QObject* window, const QString& name, std::source_location where = std::source_location::current())
{
    if (!window)
        testmain::endTest(QStringLiteral("no window to find the control %1 in").arg(name), where);
    T* found = window->findChild<T*>(name);
    if (!found) {
        const QString windowName = window->objectName().isEmpty()
            ? QString::fromLatin1(window->metaObject()->className()) : window->objectName();
        testmain::endTest(QStringLiteral("no control %1 of type %2 in %3")
                              .arg(name, QString::fromLatin1(T::staticMetaObject.className()), windowName),
                          where);
    }
    return found;
}
