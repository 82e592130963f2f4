#include "FarmFixture.h"

#include "DeskLocale.h"

#include "app/WindowCatalogue.h"
#include "billing/LineDays.h"
#include "gui/ErrorBoundary.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"

#include <QDir>
#include <QLocale>
#include <QTest>

FarmFixture::FarmFixture()
{
    errorboundary::setFallbackDialogs(&dialogs);
    folder_ = QDir(temp_.path()).filePath(QStringLiteral("farm"));
    // Autostart entries land in this test's own configuration folder.
    environment_.set("XDG_CONFIG_HOME", QDir(temp_.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    services.appFolder = folder_;
    // The running copy listens in this test's own folder of channels.
    services.channelFolder = channelFolder();
    // A farm the program opened keeps its lines' days, whatever else of the
    // upgrade a test leaves to do.
    const programfolder::Made made = appfolder::ensure(folder_, &billing::keepLineDays);
    QString error = made.why;
    ok_ = temp_.isValid() && made.ready() && db::open(appfolder::databasePath(folder_), &error);
    if (!ok_)
        qWarning("farm fixture: %s", qPrintable(error));
    state.ConnStr = appfolder::databasePath(folder_);
}

FarmFixture::~FarmFixture()
{
    // Closing the windows may still ask a question and use its answer.
    mainWindow_.reset();
    db::close();
    errorboundary::setFallbackDialogs(nullptr);
    failOnUnusedAnswers();
}

void FarmFixture::failOnUnusedAnswers() const
{
    // After a failure the answers left over say nothing new.
    if (!QTest::currentTestFunction() || QTest::currentTestFailed() || dialogs.allAnswersUsed())
        return;
    QTest::qFail(qPrintable(QStringLiteral("scripted answers the program never asked for: ")
                            + dialogs.unusedAnswers().join(QStringLiteral("; "))),
                 __FILE__, __LINE__);
}

QString FarmFixture::path(const QString& fileName) const
{
    return QDir(folder_).filePath(fileName);
}

QString FarmFixture::channelFolder() const
{
    return QDir(temp_.path()).filePath(QStringLiteral("channels"));
}

QString FarmFixture::configFolder() const
{
    return QDir(temp_.path()).filePath(QStringLiteral("config"));
}

void FarmFixture::upgradeOwnership()
{
    ownerhorse::createOwnershipTable();
}

MainWindow& FarmFixture::mainWindow()
{
    if (!mainWindow_) {
        mainWindow_ = std::make_unique<MainWindow>(services);
        registerWindows(mainWindow_->windows());
        mainWindow_->show();
    }
    return *mainWindow_;
}

WindowKey FarmFixture::keyNamed(const QString& name, std::source_location where)
{
    const std::optional<WindowKey> key = windowKeyNamed(name);
    if (!key)
        testmain::endTest(QStringLiteral("no window named ") + name, where);
    return *key;
}

Form* FarmFixture::open(const QString& name, std::source_location where)
{
    return open(keyNamed(name, where));
}

Form* FarmFixture::find(const QString& name, std::source_location where)
{
    return mainWindow().windows().find(keyNamed(name, where));
}

Form* FarmFixture::open(WindowKey key)
{
    return mainWindow().windows().show(key);
}
