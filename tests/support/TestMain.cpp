#include "TestMain.h"

#include "gui/Application.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <exception>
#include <vector>

namespace testmain {

namespace {

struct TestClass {
    QString file;  // the test file's name without its folder and suffix
    Factory make;
};

std::vector<TestClass>& testClasses()
{
    static std::vector<TestClass> all;
    return all;
}

void recordFailure(const QString& message, const char* file, int line)
{
    QTest::qFail(qPrintable(message), file, line);
}

} // namespace

void endTest(const QString& message, std::source_location where)
{
    recordFailure(message, where.file_name(), int(where.line()));
    throw TestEnded{};
}

bool add(const char* path, Factory factory)
{
    testClasses().push_back({QFileInfo(QString::fromLocal8Bit(path)).completeBaseName(), std::move(factory)});
    return true;
}

namespace {

// Takes the test file the first argument names out of the arguments; empty
// when it names none.
QString takeFileArgument(std::vector<char*>& arguments)
{
    if (arguments.size() < 2)
        return {};
    const QString named = QString::fromLocal8Bit(arguments[1]);
    for (const TestClass& testClass : testClasses()) {
        if (testClass.file == named) {
            arguments.erase(arguments.begin() + 1);
            return named;
        }
    }
    return {};
}

} // namespace

void runGuarded(QMetaObject::Data::StaticMetacallFunction call, QObject* test, QMetaObject::Call kind, int index,
                void** arguments)
{
    try {
        call(test, kind, index, arguments);
    } catch (const TestEnded&) {
        // Its failure is recorded already.
    } catch (const std::exception& e) {
        recordFailure(QStringLiteral("unexpected exception: ") + QString::fromUtf8(e.what()), __FILE__, __LINE__);
    } catch (...) {
        recordFailure(QStringLiteral("unexpected exception of an unknown type"), __FILE__, __LINE__);
    }
}

} // namespace testmain

int main(int argc, char* argv[])
{
    // The running copies' channels of this program's tests, and of the
    // programs they start, in a folder of their own that only this user may
    // enter, whatever the session provides.
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    Application app(argc, argv);
    std::vector<char*> arguments(argv, argv + argc);
    const QString file = testmain::takeFileArgument(arguments);
    if (file.isEmpty() && argc > 1 && QByteArray(argv[1]).startsWith("tst_")) {
        qCritical("This program holds no test file %s.", argv[1]);
        return 2;
    }
    int failures = 0;
    for (const testmain::TestClass& testClass : testmain::testClasses()) {
        if (!file.isEmpty() && testClass.file != file)
            continue;
        const std::unique_ptr<QObject> test = testClass.make();
        failures += QTest::qExec(test.get(), int(arguments.size()), arguments.data()) != 0 ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}
