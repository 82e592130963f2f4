#include "FarmFixture.h"

#include "common/General.h"
#include "main_window/MDIForm1.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/AppFolder.h"
#include "platform/Database.h"

#include <QDir>
#include <QLocale>

FarmFixture::FarmFixture()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    General::reset();
    folder_ = QDir(temp_.path()).filePath(QStringLiteral("farm"));
    // Autostart entries land in this test's own configuration folder.
    qputenv("XDG_CONFIG_HOME", QDir(temp_.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    services.appFolder = folder_;
    QString error;
    ok_ = temp_.isValid() && appfolder::ensure(folder_, &error)
        && db::open(appfolder::databasePath(folder_), &error);
    if (!ok_)
        qWarning("farm fixture: %s", qPrintable(error));
    General::ConnStr = appfolder::databasePath(folder_);
}

FarmFixture::~FarmFixture()
{
    mainWindow_.reset();
    db::close();
    General::reset();
}

QString FarmFixture::path(const QString& fileName) const
{
    return QDir(folder_).filePath(fileName);
}

QString FarmFixture::configFolder() const
{
    return QDir(temp_.path()).filePath(QStringLiteral("config"));
}

void FarmFixture::upgradeOwnership()
{
    ownerhorse::createOwnershipTable();
}

MDIForm1& FarmFixture::mainWindow()
{
    if (!mainWindow_) {
        mainWindow_ = std::make_unique<MDIForm1>(services);
        mainWindow_->show();
    }
    return *mainWindow_;
}

Form* FarmFixture::open(const QString& className)
{
    return mainWindow().windows().show(className);
}
