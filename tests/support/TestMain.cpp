#include "TestMain.h"

#include "gui/Application.h"

#include <QTest>
#include <exception>
#include <vector>

namespace testmain {

namespace {

std::vector<Factory>& factories()
{
    static std::vector<Factory> all;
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

bool add(Factory factory)
{
    factories().push_back(std::move(factory));
    return true;
}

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
    Application app(argc, argv);
    int failures = 0;
    for (const auto& make : testmain::factories()) {
        const std::unique_ptr<QObject> test = make();
        failures += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
    }
    return failures == 0 ? 0 : 1;
}
