#include "ScopedEnvironment.h"
#include "TestMain.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's file dialogs keep no settings of their own, which Qt reads
    // without care for what it opens and writes under a lock it waits on for
    // ever: a dialog opens and closes whatever stands where Qt would keep
    // them, and nothing is written there.
    void aFileDialogOpensAndClosesWhateverStandsWhereQtKeepsItsSettings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pipe");
        QTest::newRow("a pipe where the settings go") << "QtProject.conf" << true;
        QTest::newRow("a pipe where their lock goes") << "QtProject.conf.lock" << true;
        QTest::newRow("a folder where their lock goes") << "QtProject.conf.lock" << false;
    }
    void aFileDialogOpensAndClosesWhateverStandsWhereQtKeepsItsSettings()
    {
        QFETCH(QString, name);
        QFETCH(bool, pipe);
        QTemporaryDir config;
        const ScopedEnvironment home("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        const QString path = config.filePath(name);
        QVERIFY(pipe ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QDir().mkdir(path));
        ::alarm(120);  // a dialog that waited would wait for ever: the test ends instead, failed
        {
            QFileDialog dialog;
            dialog.show();
            dialog.close();
        }
        ::alarm(0);
        QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{name});
    }
};

BRINDLEWICK_TEST_CLASS(ApplicationTest)
#include "tst_application.moc"
