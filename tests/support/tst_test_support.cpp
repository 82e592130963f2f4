/*
 * Runs the probe test program named by TEST_SUPPORT_PROBE once, keeps its merged output, and
 * parses Qt Test's plain text log into LogLine records that the data-driven checks look up by
 * function (with row) and result kind. The probe's tests fail on purpose, so the checks require
 * each expected failure exactly once with its exact message, the probe's other tests to pass, and
 * no sign in the output that an ended test went on. One more test drives ScriptedDialogs directly,
 * without the probe.
 */
#include "ScriptedDialogs.h"
#include "TestMain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// One result or message line of the probe's plain text log.
struct LogLine {
    QString kind;       // PASS, FAIL!, QINFO, ...
    QString test;       // function(row)
    QString text;
    QString location;   // a failure's file
};

QList<LogLine> parseLog(const QString& log)
{
    // A result line reads like "FAIL!  : SupportProbe::missingControl() no control ...", which
    // gives kind "FAIL!", test "missingControl()" and the rest as text. The test keeps the row tag
    // in its parentheses, so "rowsAfterAnEndedRow(missing)" and "rowsAfterAnEndedRow(present)"
    // stay apart.
    static const QRegularExpression entry(QStringLiteral("^(\\S+)\\s*: SupportProbe::(\\w+\\([^)]*\\)) ?(.*)$"));
    // Matches a failure's "  Loc: [path(line)]" line and keeps the path without the line number.
    static const QRegularExpression location(QStringLiteral("^\\s+Loc: \\[(.*)\\(\\d+\\)\\]$"));
    QList<LogLine> lines;
    for (const QString& line : log.split(QLatin1Char('\n'))) {
        // A Loc line belongs to the entry just before it; one that comes before any entry is
        // dropped, and lines matching neither pattern are ignored.
        if (const auto match = entry.match(line); match.hasMatch())
            lines.append({match.captured(1), match.captured(2), match.captured(3), {}});
        else if (const auto loc = location.match(line); loc.hasMatch() && !lines.isEmpty())
            lines.last().location = loc.captured(1);
    }
    return lines;
}

// Both test and kind must match exactly, so a function with a row tag is only found under that
// tag.
QList<LogLine> linesOf(const QList<LogLine>& log, const QString& test, const QString& kind)
{
    QList<LogLine> found;
    for (const LogLine& line : log)
        if (line.test == test && line.kind == kind)
            found << line;
    return found;
}

} // namespace

// The probe's tests fail on purpose; here each must fail alone, with its
// own message, and every other test of the probe must still run.
class TestSupportTest : public QObject {
    Q_OBJECT

    QString output_;
    // Filled once by initTestCase and only read by the test functions after it.
    QList<LogLine> log_;

private slots:
    void initTestCase()
    {
        QProcess probe;
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QStringLiteral(TEST_SUPPORT_PROBE), {});
        // The probe gets at most 60 seconds. It must end normally with exit code 1, which the
        // shared main returns when any of its classes failed.
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 1);
        output_ = QString::fromUtf8(probe.readAll());
        log_ = parseLog(output_);
    }

    // Each row names one probe test that ends on purpose and the whole text its failure must
    // carry.
    void eachFailsAloneWithItsMessage_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing control") << "missingControl()"
                                         << "no control cmdMissing of type QPushButton in probeWindow";
        QTest::newRow("missing control in a row") << "rowsAfterAnEndedRow(missing)"
                                                  << "no control cmdGone of type QPushButton in probeWindow";
        QTest::newRow("unknown window") << "unknownWindowName()" << "no window named frmNoSuchWindow";
        // Left-over scripted answers are listed in queue order as "kind value" and joined by "; ".
        QTest::newRow("unused answers") << "unusedAnswers()"
                                        << "scripted answers the program never asked for: answer Yes; "
                                           "input \"Bob\"; file \"\"";
        QTest::newRow("leftovers after a failure") << "leftoversAfterAFailureAddNothing()"
                                                   << "the test's own failure";
        QTest::newRow("escaping exception") << "escapingException()" << "unexpected exception: disk on fire";
        QTest::newRow("a box inside a transaction") << "aBoxInsideATransaction()"
                                                    << "a box shown inside an open transaction: Saved.";
    }
    // One FAIL! line means the test ended at its first failure and added no second one.
    void eachFailsAloneWithItsMessage()
    {
        QFETCH(QString, test);
        QFETCH(QString, message);
        const QList<LogLine> failures = linesOf(log_, test, QStringLiteral("FAIL!"));
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.first().text, message);
        QCOMPARE(linesOf(log_, test, QStringLiteral("QINFO")).size(), 1);   // cleanup ran, nothing more
    }

    // These must pass although other probe tests, and another row of the same function, failed
    // first.
    void theOthersPass_data()
    {
        QTest::addColumn<QString>("test");
        QTest::newRow("next function") << "nextFunctionRuns()";
        QTest::newRow("next row") << "rowsAfterAnEndedRow(present)";
        QTest::newRow("answers used") << "usedAnswersPass()";
        QTest::newRow("a box once the transaction ended") << "aBoxOnceTheTransactionEnded()";
        // A passing cleanupTestCase shows that the run reached the end of the class.
        QTest::newRow("end of the class") << "cleanupTestCase()";
    }
    void theOthersPass()
    {
        QFETCH(QString, test);
        QCOMPARE(linesOf(log_, test, QStringLiteral("PASS")).size(), 1);
    }

    void anEndedTestGoesNoFurther()
    {
        // Searches the raw output, not the parsed log, so a matching line outside any result entry
        // also counts; the whole output is printed when it fails.
        QVERIFY2(!output_.contains(QStringLiteral("went on")), qPrintable(output_));
        QVERIFY2(!output_.contains(QStringLiteral("Caught unhandled exception")), qPrintable(output_));
    }

    void aMissingControlIsReportedWhereTheTestAskedForIt()
    {
        const QList<LogLine> failures = linesOf(log_, QStringLiteral("missingControl()"), QStringLiteral("FAIL!"));
        QCOMPARE(failures.size(), 1);
        // endTest takes its source_location by default argument, so the failure should point into
        // the probe's own file, not into the support code.
        QVERIFY2(failures.first().location.endsWith(QStringLiteral("SupportProbe.cpp")),
                 qPrintable(failures.first().location));
    }

    void aQueuedAnswerWaitsForAQuestion()
    {
        ScriptedDialogs scripted;
        scripted.queueAnswer(dialogs::Answer::No);
        // A question with the default buttons answers Ok and leaves the queued No in place.
        QCOMPARE(scripted.message(QStringLiteral("Saved.")), dialogs::Answer::Ok);
        // Only the shown messages are forgotten; the queued answer stays, as unusedAnswers shows.
        scripted.forgetShown();
        QCOMPARE(scripted.unusedAnswers(), QStringList{QStringLiteral("answer No")});
        // The yes/no question is the first to take the queued answer.
        QCOMPARE(scripted.message(QStringLiteral("Sure?"), dialogs::Buttons::YesNo), dialogs::Answer::No);
        QVERIFY(scripted.allAnswersUsed());
        // "Saved." is gone because forgetShown cleared it, so only the later question remains.
        QCOMPARE(scripted.messageTexts(), QStringList{QStringLiteral("Sure?")});
    }
};

// Registers the class with the shared main, which runs it wrapped in Guarded.
BRINDLEWICK_TEST_CLASS(TestSupportTest)
#include "tst_test_support.moc"
