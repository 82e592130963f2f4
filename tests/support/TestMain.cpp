#include "TestMain.h"

#include "gui/Application.h"

#include <QTest>
#include <vector>

namespace testmain {

namespace {

std::vector<Factory>& factories()
{
    static std::vector<Factory> all;
    return all;
}

} // namespace

bool add(Factory factory)
{
    factories().push_back(std::move(factory));
    return true;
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
