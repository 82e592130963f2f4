#pragma once

#include <QObject>
#include <functional>
#include <memory>

// One test program per source folder holds several test classes: each test
// file adds its class with BRINDLEWICK_TEST_CLASS, and the shared main runs
// them all, failing when any fails.
namespace testmain {

using Factory = std::function<std::unique_ptr<QObject>()>;
bool add(Factory factory);

} // namespace testmain

#define BRINDLEWICK_TEST_CLASS(Class) \
    static const bool Class##Added = testmain::add([] { return std::make_unique<Class>(); });
