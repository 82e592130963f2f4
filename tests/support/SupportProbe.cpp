// Tests that fail on purpose, run by tst_test_support to see how the shared
// main and the fixture end and fail them. Not a test program of its own.
#include "FarmFixture.h"
#include "TestMain.h"

#include "platform/Database.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <stdexcept>

// The `qInfo` lines show in the output whether a slot went on past the call meant to fail it.
class SupportProbe : public QObject {
    Q_OBJECT

private slots:
    // Printed after every slot, failed ones too, so the output shows whether cleanup still ran.
    void cleanup() { qInfo("cleanup ran"); }

    void missingControl()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("probeWindow"));
        // There is no child by this name, so the next line is printed only if the lookup did not
        // end the slot.
        control<QPushButton>(&window, QStringLiteral("cmdMissing"));
        qInfo("went on after the missing control");
    }

    void nextFunctionRuns() { QVERIFY(true); }

    // The first row asks for a missing control and the second for a present one, to show whether a
    // row runs after a row that ended early.
    void rowsAfterAnEndedRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "cmdGone";
        QTest::newRow("present") << "cmdThere";
    }
    void rowsAfterAnEndedRow()
    {
        QFETCH(QString, name);
        QWidget window;
        window.setObjectName(QStringLiteral("probeWindow"));
        (new QPushButton(&window))->setObjectName(QStringLiteral("cmdThere"));
        QCOMPARE(control<QPushButton>(&window, name)->objectName(), QStringLiteral("cmdThere"));
    }

    void unknownWindowName()
    {
        FarmFixture farm;
        farm.open(QStringLiteral("frmNoSuchWindow"));
        qInfo("went on after the unknown window");
    }

    // None of the three queued items is used, so all are still queued when `farm` goes out of
    // scope.
    void unusedAnswers()
    {
        FarmFixture farm;
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        farm.dialogs.queueInput(QStringLiteral("Bob"));
        farm.dialogs.queueFile(QString());
    }

    // Fails on its own with one answer still queued.
    void leftoversAfterAFailureAddNothing()
    {
        FarmFixture farm;
        farm.dialogs.queueAnswer(dialogs::Answer::No);
        QFAIL("the test's own failure");
    }

    void usedAnswersPass()
    {
        FarmFixture farm;
        farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        // The Yes/No question takes the queued Yes, which leaves every queue empty.
        QCOMPARE(farm.dialogs.message(QStringLiteral("Sure?"), dialogs::Buttons::YesNo), dialogs::Answer::Yes);
    }

    // The exception leaves the slot uncaught.
    void escapingException() { throw std::runtime_error("disk on fire"); }

    void aBoxInsideATransaction()
    {
        FarmFixture farm;
        // Still open when the box below is shown, unlike in the next slot.
        db::Transaction transaction;
        farm.dialogs.message(QStringLiteral("Saved."));
    }

    void aBoxOnceTheTransactionEnded()
    {
        FarmFixture farm;
        {
            db::Transaction transaction;
            // Committed before its scope ends, so no transaction is open when the box is shown.
            transaction.commit();
        }
        farm.dialogs.message(QStringLiteral("Saved."));
    }
};

BRINDLEWICK_TEST_CLASS(SupportProbe)
#include "SupportProbe.moc"
