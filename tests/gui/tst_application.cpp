#include "ScopedEnvironment.h"
#include "TestMain.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's file dialogs keep no settings of their own, which Qt writes under
    // a lock it waits on for ever: a dialog closes whatever stands where Qt
    // would keep them (a folder where its lock goes), and nothing is written
    // there.
    void aFileDialogClosesWhateverStandsWhereQtKeepsItsSettings()
    {
        QTemporaryDir config;
        const ScopedEnvironment home("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QVERIFY(QDir(config.path()).mkdir(QStringLiteral("QtProject.conf.lock")));
        ::alarm(120);  // a dialog that waited would wait for ever: the test ends instead, failed
        {
            QFileDialog dialog;
            dialog.show();
            dialog.close();
        }
        ::alarm(0);
        QCOMPARE(QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("QtProject.conf.lock")});
    }
};

BRINDLEWICK_TEST_CLASS(ApplicationTest)
#include "tst_application.moc"
