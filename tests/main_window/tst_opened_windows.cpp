#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "common/General.h"
#include "common/SystemInfo.h"
#include "main_window/ui/MainWindow.h"
#include "owners_horses/OwnerHorseRecords.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using farmbuilder::addHorse;

class OpenedWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void breedingWindowSelectsTheHorse()
    {
        FarmFixture farm;
        farm.upgradeOwnership();
        addHorse(QStringLiteral("Belle"), QStringLiteral("Ann"));
        const int star = addHorse(QStringLiteral("Star"), QStringLiteral("Bob"));
        addHorse({.name = QStringLiteral("Duke"), .creator = QStringLiteral("Bob"), .sex = QStringLiteral("Stallion")});
        farm.state.CurOwnerName = QStringLiteral("Bob");
        farm.state.CurHorseName = QStringLiteral("Star");
        Form* breeding = farm.open(WindowKey::Breeding);
        QCOMPARE(farm.state.CurHorseID, star);
        QVERIFY(control<QRadioButton>(breeding, QStringLiteral("optSex(1)"))->isChecked());
        auto* list = control<QListView>(breeding, QStringLiteral("lstHorses"));
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Star          --          Bob"));
    }

    void facilityWindowReportsAMissingPicture()
    {
        FarmFixture farm;
        QFile file(farm.path(QStringLiteral("Picture2.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"/no/such/barn.jpg\"\r\n");
        file.close();
        farm.open(WindowKey::Facility);
        const auto* shown = farm.dialogs.lastMessage();
        QVERIFY(shown);
        QCOMPARE(shown->title, QStringLiteral("Picture Missing"));
        QCOMPARE(shown->icon, dialogs::Icon::Critical);
        QVERIFY(shown->text.startsWith(QStringLiteral("The picture for this page is missing.\r")));
    }
};

BRINDLEWICK_TEST_CLASS(OpenedWindowsTest)
#include "tst_opened_windows.moc"
