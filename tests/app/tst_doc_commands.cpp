// The commands README.md and the pages of docs/ give, in their sh blocks
// and in their text, run as written from the source folder: each starts a
// script of the source folder, a program the build made, or a program of
// the system; the tests a `./test.sh -R` picks are there, and so is the
// test file a test program is asked for.
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QDir SourceFolder(QStringLiteral(SOURCE_FOLDER));
// The build folder the commands call build/, wherever this build is.
const QDir BuildFolder(QStringLiteral(BUILD_FOLDER));
// Programs of other packages the docs show how to use, with the package.
const QStringList OutsidePrograms{QStringLiteral("xautolock")};

QString readDoc(const QString& path)
{
    QFile file(SourceFolder.filePath(path));
    if (!file.open(QIODevice::ReadOnly))
        testmain::endTest(path + QStringLiteral(" cannot be read"));
    return QString::fromUtf8(file.readAll());
}

// A command's words, its comment left off; the settings before the program
// (NAME=value) are left off too.
QStringList wordsOf(const QString& line)
{
    QString command = line;
    command.remove(QRegularExpression(QStringLiteral("\\s#.*$")));
    QStringList words = command.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    while (!words.isEmpty() && words.first().contains(QRegularExpression(QStringLiteral("^[A-Z_]+="))))
        words.removeFirst();
    return words;
}

// Where the path names a file or folder, in the build folder for build/.
QFileInfo located(const QString& path)
{
    return QFileInfo(path.startsWith(QLatin1String("build/")) ? BuildFolder.filePath(path.mid(6))
                                                             : SourceFolder.filePath(path));
}

// The command lines of the sh blocks, and each `code` of the text that is a
// command: one that starts with settings or with a path of the source or
// the build folder.
QStringList commandsOf(const QString& doc)
{
    QStringList commands;
    static const QRegularExpression block(QStringLiteral("```sh\\n(.*?)\\n\\s*```"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto match = block.globalMatch(doc); match.hasNext();) {
        // A line ending in a backslash goes on in the next, as the shell reads it.
        QString lines = match.next().captured(1);
        lines.replace(QRegularExpression(QStringLiteral("\\\\\\n\\s*")), QStringLiteral(" "));
        for (const QString& line : lines.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                commands << line.trimmed();
    }
    QString text = doc;
    text.remove(block);
    static const QRegularExpression code(QStringLiteral("`([^`\\n]+)`"));
    static const QRegularExpression command(QStringLiteral("^([A-Z_]+=\\S* +)+\\S|^(\\./|build/|bench/|\\.ci/)"));
    for (auto match = code.globalMatch(text); match.hasNext();) {
        const QString span = match.next().captured(1);
        // A placeholder (<file>) is not a command to run, nor is a folder.
        if (command.match(span).hasMatch() && !span.contains(QLatin1Char('<')) && !span.endsWith(QLatin1Char('/'))
            && !located(span).isDir())
            commands << span;
    }
    return commands;
}

QStringList testNames()
{
    QProcess ctest;
    ctest.setWorkingDirectory(BuildFolder.path());
    ctest.start(QStringLiteral("ctest"), {QStringLiteral("-N")});
    if (!ctest.waitForFinished(60000) || ctest.exitCode() != 0)
        testmain::endTest(QStringLiteral("ctest -N did not list the tests"));
    QStringList names;
    static const QRegularExpression listed(QStringLiteral("Test +#\\d+: (\\S+)"));
    for (auto match = listed.globalMatch(QString::fromUtf8(ctest.readAllStandardOutput())); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

// What is wrong with the command; empty when it runs as written.
QString fault(const QString& commandLine, const QStringList& tests)
{
    const QStringList words = wordsOf(commandLine);
    if (words.isEmpty())
        return QStringLiteral("it names no program");
    const QString program = words.first();
    if (!program.contains(QLatin1Char('/')))
        return OutsidePrograms.contains(program) || !QStandardPaths::findExecutable(program).isEmpty()
            ? QString()
            : program + QStringLiteral(" is no program");
    const QFileInfo file = located(program);
    if (!file.isFile() || !file.isExecutable())
        return program + QStringLiteral(" is no program of the source or the build folder");
    const qsizetype pattern = words.indexOf(QStringLiteral("-R")) + 1;
    if (file.fileName() == QLatin1String("test.sh") && pattern > 0 && pattern < words.size()) {
        const QRegularExpression picked(words.at(pattern));
        if (std::none_of(tests.cbegin(), tests.cend(), [&](const QString& test) { return picked.match(test).hasMatch(); }))
            return QStringLiteral("no test is named like ") + words.at(pattern);
    }
    if (file.fileName().startsWith(QLatin1String("tests_")) && words.size() > 1) {
        const QString testFile = QStringLiteral("tests/%1/%2.cpp").arg(file.fileName().mid(6), words.at(1));
        if (!QFileInfo::exists(SourceFolder.filePath(testFile)))
            return testFile + QStringLiteral(" is no test file");
    }
    return {};
}

} // namespace

class DocCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void theDocsCommandsRunAsWritten_data()
    {
        QTest::addColumn<QString>("command");
        for (const QString& doc : {QStringLiteral("README.md"), QStringLiteral("docs/development.md"),
                                   QStringLiteral("docs/screen-saver.md")}) {
            QStringList commands = commandsOf(readDoc(doc));
            commands.removeDuplicates();
            QVERIFY2(!commands.isEmpty(), qPrintable(doc));
            for (const QString& command : commands)
                QTest::newRow(qPrintable(doc + QStringLiteral(": ") + command)) << command;
        }
    }
    void theDocsCommandsRunAsWritten()
    {
        QFETCH(QString, command);
        static const QStringList tests = testNames();
        const QString wrong = fault(command, tests);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // What the test takes for a command that does not run.
    void aCommandThatDoesNotRunIsFound_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("a test for a program") << "BRINDLEWICK_WRITE_GOLDEN=1 tst_report_golden";
        QTest::newRow("a script that is not there") << "./build.sh";
        QTest::newRow("a program not built") << "build/brindlewick-tray";
        QTest::newRow("a test that is not there") << "./test.sh -R tst_no_such_test";
        QTest::newRow("a test file that is not there") << "build/tests_billing tst_no_such_file";
    }
    void aCommandThatDoesNotRunIsFound()
    {
        QFETCH(QString, command);
        QVERIFY(!fault(command, testNames()).isEmpty());
    }
};

BRINDLEWICK_TEST_CLASS(DocCommandsTest)
#include "tst_doc_commands.moc"
